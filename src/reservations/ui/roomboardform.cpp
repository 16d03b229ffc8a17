/*
 * Builds and runs the room status board: a title and clock, filters for date, day part and room
 * type, and a grid of TilesPerPage tiles paged over the rows of the room-state query.
 * LoadRoomBoard sets the filters with m_loading raised, reads once, marks due rooms and starts the
 * clock and refresh timers. From then on, filter changes, the gated refresh timer and
 * ChangeListener notices all end in reload. reload guards itself with m_busy and keeps the
 * previous rows when the query fails. fillTiles colours each tile from the stored state text, not
 * from the shown caption.
 */
#include "roomboardform.h"

#include "reservations/captions.h"
#include "reservations/destineinfoobj.h"

#include "core/changenotice.h"
#include "core/ui/fieldwidth.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/windowregistry.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace qavo {

namespace {

// The extra room-type entry that means all types. reload and filterKey recognise it by comparing
// the shown text with this translation, not by its key.
const char* const AllTypes = QT_TRANSLATE_NOOP("qavo::TfrmRoomListNew", "全部");
// Colours for held and occupied tiles. Free tiles take the palette's highlighted-text colour
// instead.
const QColor SkyBlue(BoardColour::Held);
const QColor Red(BoardColour::Occupied);

QLabel* caption(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

} // namespace

QString TfrmRoomListNew::titleText(const QDate& day)
{
    // Indexed by dayOfWeek() % 7. Qt numbers Monday 1 through Sunday 7, so Sunday becomes 0 and
    // picks the first name; a Wednesday gives 3.
    static const char* const names[] = {QT_TR_NOOP("星期日"), QT_TR_NOOP("星期一"), QT_TR_NOOP("星期二"), QT_TR_NOOP("星期三"),
                                        QT_TR_NOOP("星期四"), QT_TR_NOOP("星期五"), QT_TR_NOOP("星期六")};
    return tr("餐厅名称") + QStringLiteral("   ") + day.toString(QStringLiteral("yyyy.MM.dd")) + QStringLiteral("   ")
           + tr(names[day.dayOfWeek() % 7]);
}

TfrmRoomListNew::TfrmRoomListNew(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRoomListNew"));
    setWindowTitle(titleText(QDate::currentDate()));

    auto* outer = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    // The label repeats the window title; LoadRoomBoard later updates both together.
    m_title = new QLabel(windowTitle(), this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = m_title->font();
    tf.setBold(true);
    // Title and clock share this font at 1.3 times the default size, e.g. 10pt becomes 13pt.
    tf.setPointSizeF(tf.pointSizeF() * 1.3);
    m_title->setFont(tf);
    m_clockLabel = new QLabel(this);
    m_clockLabel->setObjectName(QStringLiteral("lblClock"));
    m_clockLabel->setFont(tf);
    head->addWidget(m_title, 1);
    // The kitchen's "厨房单未打印 N", when the billing windows are there.
    if (QWidget* kitchen = createWindowByClassName(QStringLiteral("TKitchenNotice"), this))
        head->addWidget(kitchen);
    head->addWidget(m_clockLabel);
    outer->addLayout(head);

    auto* filters = new QHBoxLayout;
    m_date = newDatePicker(this, QDate::currentDate());
    m_date->setObjectName(QStringLiteral("dtpDate"));
    m_part = new TComboKeyBox(this);
    m_part->setObjectName(QStringLiteral("cbPart"));
    m_part->AddItem(tr("午餐"), QStringLiteral("0"));
    m_part->AddItem(tr("晚餐"), QStringLiteral("1"));
    // No day part is selected until LoadRoomBoard picks one from the clock.
    m_part->setItemIndex(-1);
    m_roomType = new TComboKeyBox(this);
    m_roomType->setObjectName(QStringLiteral("cbRoomType"));
    m_roomType->setMinimumWidth(120);
    m_count = new QLineEdit(this);
    m_count->setObjectName(QStringLiteral("edtCount"));
    m_count->setReadOnly(true);
    m_count->setMaximumWidth(120);
    auto* prior = newButton(QStringLiteral("btnPrior"), tr("上一页&x"), this);
    auto* next = newButton(QStringLiteral("btnNext"), tr("下一页&z"), this);
    filters->addWidget(caption(tr("查询日期"), this));
    filters->addWidget(m_date);
    filters->addWidget(caption(tr("午晚选择"), this));
    filters->addWidget(m_part);
    filters->addWidget(caption(tr("客房类型"), this));
    filters->addWidget(m_roomType);
    filters->addWidget(m_count);
    filters->addStretch(1);
    filters->addWidget(prior);
    filters->addWidget(next);
    outer->addLayout(filters);

    auto* tiles = new QGridLayout;
    tiles->setSpacing(3);
    // Tiles fill row by row: tile i goes to row i / 8 and column i % 8, so tile 10 sits at row 1,
    // column 2. They are named mmRoom1 to mmRoom64.
    for (int i = 0; i < TilesPerPage; ++i) {
        auto* t = new TDayTile(this);
        t->setObjectName(QStringLiteral("mmRoom%1").arg(i + 1));
        t->setFocusPolicy(Qt::ClickFocus);
        tiles->addWidget(t, i / TileColumns, i % TileColumns);
        m_tiles << t;
    }
    outer->addLayout(tiles, 1);


    connect(prior, &QPushButton::clicked, this, &TfrmRoomListNew::PriorPage);
    connect(next, &QPushButton::clicked, this, &TfrmRoomListNew::NextPage);
    // Every filter change reloads. While LoadRoomBoard sets the filters, m_loading makes these
    // calls return at once.
    connect(m_date, &QDateEdit::dateChanged, this, [this] { reload(); });
    connect(m_part, &QComboBox::currentIndexChanged, this, [this] { reload(); });
    connect(m_roomType, &QComboBox::currentIndexChanged, this, [this] { reload(); });

    m_refresh.setInterval(RefreshMs);
    // Each timeout asks the gate, with the current time, whether a refresh is due.
    connect(&m_refresh, &QTimer::timeout, this, [this] { TimerTick(QDateTime::currentDateTime()); });
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &TfrmRoomListNew::tickClock);

    // Notices on DayChannel reach onDayChanged. That slot refreshes only once the first load has
    // started the refresh timer.
    m_listener = new ChangeListener(DayChannel, nullptr, this);
    m_listener->setSpread(ChangeListener::DayScreenSpreadMs);
    connect(m_listener, &ChangeListener::changed, this, &TfrmRoomListNew::onDayChanged);
}

TfrmRoomListNew::~TfrmRoomListNew() = default;

void TfrmRoomListNew::LoadRoomBoard(const QString& mode, const QDate& date)
{
    // Raised while the filters are set, so their change signals do not start reloads of their own.
    m_loading = true;
    const QDate today = QDate::currentDate();
    setWindowTitle(titleText(today));
    m_title->setText(windowTitle());
    // Only mode "0" with a valid date shows that date; every other case shows today.
    m_date->setDate(mode == QLatin1String("0") && date.isValid() ? date : today);
    // From 16:00 on, the dinner part "1" is chosen, otherwise lunch "0". For example, 15:59 gives
    // "0" and 16:00 gives "1".
    const QString part = QTime::currentTime().hour() > 15 ? QStringLiteral("1") : QStringLiteral("0");
    m_part->SelectKey(part);

    TDestineInfoObj destines;
    QString count;
    // The first read covers all room types (flag "1"), matching the all-types entry selected
    // below. count receives the text shown in the count field.
    m_rows = destines.QueryRoomState(QString(), part, m_date->date(), QStringLiteral("1"), &count);
    m_count->setText(count);
    // Runs after the read, so whatever it changes appears only from a later reload.
    destines.MarkDueRooms();

    // The room types are filled first, then the all-types entry is added last and selected. Its
    // key "0" is never sent as a type, because reload and filterKey test the text first.
    fillRoomTypes(m_roomType);
    m_roomType->AddItem(tr(AllTypes), QStringLiteral("0"));
    m_roomType->setItemIndex(m_roomType->count() - 1);

    m_page = 1;
    m_pageCount = tilePageCount(m_rows.RecordCount(), TilesPerPage);
    fillTiles();
    m_loading = false;
    // Records the filter key and time of this read with the gate, which TimerTick consults later.
    m_gate.reloaded(filterKey(), QDateTime::currentDateTime());

    tickClock();
    m_clock.start();
    m_refresh.start();
    show();
}

void TfrmRoomListNew::reload()
{
    // A reload requested while loading, or while another read runs, is dropped rather than queued.
    if (m_loading || m_busy)
        return;
    m_busy = true;
    // A reload that fails leaves the board as it was, without a box.
    TDestineInfoObj destines;
    destines.runner().setQuiet(true);
    const QString part = m_part->CurrentKey();
    QString count;
    // The all-types entry queries with an empty type and flag "1". Any other entry passes its key
    // with flag "0".
    SqlResult rows = m_roomType->currentText() == tr(AllTypes)
                         ? destines.QueryRoomState(QString(), part, m_date->date(), QStringLiteral("1"), &count)
                         : destines.QueryRoomState(m_roomType->CurrentKey(), part, m_date->date(), QStringLiteral("0"), &count);
    // Only a read without a database error replaces the rows, count, page count and gate record.
    if (!destines.runner().lastError().isValid()) {
        m_rows = std::move(rows);
            m_count->setText(count);
        // Rooms added elsewhere may change the page count: the kept page stays within it.
        m_pageCount = tilePageCount(m_rows.RecordCount(), TilesPerPage);
        m_page = clampPage(m_page, m_pageCount);
        fillTiles();
        m_gate.reloaded(filterKey(), QDateTime::currentDateTime());
    }
    m_busy = false;
}

void TfrmRoomListNew::Tick()
{
    // Guarded by the same flags as reload, so a notice arriving during a read does not start
    // another.
    if (m_busy || m_loading)
        return;
    m_busy = true;
    TDestineInfoObj destines;
    destines.runner().setQuiet(true);
    // Due rooms are marked while the busy flag is held. The flag is dropped before reload, which
    // raises it again itself.
    destines.MarkDueRooms();
    m_busy = false;
    reload();
}

void TfrmRoomListNew::TimerTick(const QDateTime& now)
{
    // The gate weighs whether the listener is working, the current filter key and the time.
    if (m_gate.due(m_listener->listening(), filterKey(), now))
        Tick();
}

QString TfrmRoomListNew::filterKey() const
{
    // The key is type|part|date. With all types in the dinner part it is an empty type, then
    // "|1|", then the ISO date.
    const QString type = m_roomType->currentText() == tr(AllTypes) ? QString() : m_roomType->CurrentKey();
    return type + QLatin1Char('|') + m_part->CurrentKey() + QLatin1Char('|') + m_date->date().toString(Qt::ISODate);
}

void TfrmRoomListNew::onDayChanged()
{
    m_gate.noticed();
    // Before the first load there is nothing to show yet.
    if (m_refresh.isActive())
        Tick();
}

void TfrmRoomListNew::fillTiles()
{
    // Column positions are looked up by name once per fill.
    const int state = m_rows.fieldIndex(DestineColumn::UseState);
    const int name = m_rows.fieldIndex(DestineColumn::RoomName);
    const QColor window = palette().color(QPalette::Base);
    const QColor freeColour = palette().color(QPalette::HighlightedText);
    bool stopped = false;
    for (int i = 0; i < TilesPerPage; ++i) {
        // Page p shows rows (p-1)*64 through (p-1)*64+63, so page 2 starts at row 64.
        const int row = (m_page - 1) * TilesPerPage + i;
        TDayTile* t = m_tiles[i];
        QString use, room;
        if (!stopped && row < m_rows.RecordCount()) {
            use = m_rows.value(row, state).toString().trimmed();
            room = m_rows.value(row, name).toString().trimmed();
        }
        // The first tile without a room name blanks itself and every later tile on the page, even
        // if later rows have names.
        if (room.isEmpty()) {
            stopped = true;
            t->setLines({});
        } else {
            t->setLines({tileStateShown(use), room});
        }
        // The colour follows the stored state, whatever language shows it.
        const QString first = room.isEmpty() ? QString() : use;
        // Free tiles get the highlighted-text colour and no hand cursor. Held and occupied tiles
        // get their board colours and a hand cursor. Blank tiles and unknown states take the base
        // colour.
        if (first == QStringLiteral("空闲")) {
            t->setTileColor(freeColour);
            t->setHandCursor(false);
        } else if (first == QStringLiteral("预占")) {
            t->setTileColor(SkyBlue);
            t->setHandCursor(true);
        } else if (first == QStringLiteral("占用")) {
            t->setTileColor(Red);
            t->setHandCursor(true);
        } else {
            t->setTileColor(window);
            t->setHandCursor(false);
        }
    }
}

void TfrmRoomListNew::NextPage()
{
    // The page goes through clampPage with m_pageCount before the tiles are refilled.
    m_page = clampPage(m_page + 1, m_pageCount);
    fillTiles();
}

void TfrmRoomListNew::PriorPage()
{
    m_page = clampPage(m_page - 1, m_pageCount);
    fillTiles();
}

QString TfrmRoomListNew::CountText() const
{
    return m_count->text();
}

QString TfrmRoomListNew::ClockText() const
{
    return m_clockLabel->text();
}

void TfrmRoomListNew::tickClock()
{
    // Uses the system locale's short time format, refreshed every second by m_clock.
    m_clockLabel->setText(QLocale::system().toString(QTime::currentTime(), QLocale::ShortFormat));
}

} // namespace qavo
