/*
 * Shows one day's reservations as a page of room tiles, with a read-only detail panel for the
 * chosen one and the bill actions that work on it. query() reads the day's rows into m_rows and
 * fillTiles() paints one page of them. Focus on a tile, through TileFocusFilter, reaches
 * tileFocused() and selectReservation(), which load the hidden detail grid that fillDetails(),
 * detail() and every bill action read. After any refill, keepChoice() brings the focus back to the
 * chosen reservation or drops the choice. The refresh timer, the change listener and the filter
 * boxes all refill through guarded paths: m_loading and m_busy block overlapping reloads, and
 * m_refocusing stops focus moved by code from choosing a tile.
 */
#include "destinelistform.h"

#include "billing/billaccountinfo.h"
#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "billing/customersummary.h"
#include "reservations/captions.h"
#include "reservations/daytileinfo.h"
#include "reservations/destineinfoobj.h"

#include "core/changenotice.h"
#include "core/codes.h"
#include "core/currentoperator.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/fieldwidth.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"

#include <QDateEdit>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qavo {

namespace {

const QColor SkyBlue(166, 202, 240);
const QColor Red(255, 0, 0);

// Focus arriving on a tile chooses its reservation, whether by mouse, Tab or an arrow key; the
// arrow and page keys move between tiles instead of inside the tile's text.
class TileFocusFilter : public QObject {
public:
    // Holds the two callbacks: one is told which tile got the focus, the other decides whether a
    // key press on a tile was used.
    TileFocusFilter(std::function<void(TDayTile*)> onFocus, std::function<bool(TDayTile*, int)> onKey, QObject* parent)
        : QObject(parent), m_onFocus(std::move(onFocus)), m_onKey(std::move(onKey))
    {
    }
    // Focus-in is reported but never eaten, so the tile still takes the focus and draws it; a key
    // press goes to the key callback only when no modifier other than the keypad one is held, so
    // Shift+Left still reaches the tile's text.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_onFocus(static_cast<TDayTile*>(watched));
        if (event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            // The keypad flag is masked off so keypad arrows count as plain arrows; Ctrl+Right,
            // for example, is left to the tile.
            if ((k->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) == Qt::NoModifier)
                return m_onKey(static_cast<TDayTile*>(watched), k->key());
        }
        // Every other event, and any key press the callback declines, goes on to the tile
        // unchanged.
        return false;
    }

private:
    std::function<void(TDayTile*)> m_onFocus;
    std::function<bool(TDayTile*, int)> m_onKey;
};

// The details beside the tiles: caption and field name.
const std::pair<const char*, const char*> DetailRows[] = {
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "电话号码"), "edtPhone"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "姓名"), "edtName"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "性别"), "edtSex"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "所持卡"), "edtCard"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "单位"), "edtUnit"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "职务"), "edtFunction"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "喜好"), "edtFavourite"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "客源"), "edtSource"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "房台类型"), "edtRoomType"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "房台编号"), "edtRoomName"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "备注"), "edtRemark"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "预定时间"), "edtStart"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "邮政编号"), "edtPost"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "车牌号码"), "edtCar"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "平均消费"), "edtAverage"},
    {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "前消费额"), "edtLastCharge"},
};

// One customer button: its object name, its untranslated caption and the customer dialog it opens.
struct CustomerButton {
    const char* name;
    const char* caption;
    CustomerDialog dialog;
};
// buildDetailPanel makes one button per entry, in this order, each opening its dialog for the
// customer in edtServId.
const CustomerButton CustomerButtons[] = {{"btnHistory", QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "消费历史"), CustomerDialog::History},
                                          {"btnComment", QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "客户留言"), CustomerDialog::Comments},
                                          {"btnImage", QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "客户相片"), CustomerDialog::Photos},
                                          {"btnSpeDay", QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "客户节日"), CustomerDialog::SpecialDays}};
// The sexes the detail listing writes.
[[maybe_unused]] const char* const Sexes[] = {QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "男"), QT_TRANSLATE_NOOP("qavo::TfrmDestineList", "女")};

} // namespace

// Writes a 12-hour clock with a prefix: hour 0 shows 12 and hour 12 counts as PM. For example
// 00:05:09 gives "AM:12:05:09" and 13:07:00 gives "PM:01:07:00".
QString TfrmDestineList::clockText(const QTime& time)
{
    const int h = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return (time.hour() < 12 ? QStringLiteral("AM:") : QStringLiteral("PM:")) + QStringLiteral("%1:%2:%3")
                                                                                     .arg(h, 2, 10, QLatin1Char('0'))
                                                                                     .arg(time.minute(), 2, 10, QLatin1Char('0'))
                                                                                     .arg(time.second(), 2, 10, QLatin1Char('0'));
}

// Builds the filter row, then the tile grid beside the detail panel (3:1 width). The refresh timer
// is only set up here; LoadDestineList starts it.
TfrmDestineList::TfrmDestineList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDestineList"));
    setWindowTitle(tr("预定列表"));

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(buildFilters());
    auto* body = new QHBoxLayout;
    body->addLayout(buildTiles(), 3);
    body->addWidget(buildDetailPanel(), 1);
    outer->addLayout(body, 1);

    // The detail grid is never shown; it only holds the chosen reservation's row, which detail()
    // reads by column title.
    m_detailGrid = new TSumGrid(this);
    m_detailGrid->setObjectName(QStringLiteral("sgDetail"));
    m_detailGrid->hide();

    m_refresh.setInterval(RefreshMs);
    connect(&m_refresh, &QTimer::timeout, this, [this] { TimerTick(QDateTime::currentDateTime()); });
    m_clock.setInterval(1000);
    connect(&m_clock, &QTimer::timeout, this, &TfrmDestineList::tickClock);
    // Filled at once so the clock label is not blank for its first second.
    tickClock();
    m_clock.start();

    // Notices of day changes reach onDayChanged, which marks the gate and refreshes.
    m_listener = new ChangeListener(DayChannel, nullptr, this);
    m_listener->setSpread(ChangeListener::DayScreenSpreadMs);
    connect(m_listener, &ChangeListener::changed, this, &TfrmDestineList::onDayChanged);
}

// The date, room type and day part, the counts, the clock and the page buttons.
QHBoxLayout* TfrmDestineList::buildFilters()
{
    auto* filters = new QHBoxLayout;
    m_date = newDatePicker(this, QDate::currentDate());
    m_date->setObjectName(QStringLiteral("dtpDate"));
    m_roomType = new TComboKeyBox(this);
    m_roomType->setObjectName(QStringLiteral("cbRoomType"));
    m_roomType->setMinimumWidth(120);
    m_part = new TComboKeyBox(this);
    m_part->setObjectName(QStringLiteral("cbPart"));
    m_part->AddItem(tr("午餐"), QStringLiteral("0"));
    m_part->AddItem(tr("晚餐"), QStringLiteral("1"));
    // No day part is selected until LoadDestineList picks one by the hour.
    m_part->setItemIndex(-1);
    m_countLabel = new QLabel(QCoreApplication::translate("TDayTileInfoObj", "当前占用客房数:%1").arg(0), this);
    m_countLabel->setObjectName(QStringLiteral("lblCount"));
    m_clockLabel = new QLabel(this);
    m_clockLabel->setObjectName(QStringLiteral("lblClock"));
    QFont cf = m_clockLabel->font();
    cf.setBold(true);
    m_clockLabel->setFont(cf);
    auto* prior = newButton(QStringLiteral("btnPrior"), tr("上一页&x"), this);
    auto* next = newButton(QStringLiteral("btnNext"), tr("下一页&z"), this);
    filters->addWidget(new QLabel(tr("查询日期"), this));
    filters->addWidget(m_date);
    filters->addWidget(new QLabel(tr("客房类型"), this));
    filters->addWidget(m_roomType);
    filters->addWidget(new QLabel(tr("午晚选择"), this));
    filters->addWidget(m_part);
    filters->addSpacing(12);
    filters->addWidget(m_countLabel);
    filters->addStretch(1);
    filters->addWidget(m_clockLabel);
    filters->addSpacing(12);
    filters->addWidget(prior);
    filters->addWidget(next);

    connect(prior, &QPushButton::clicked, this, &TfrmDestineList::PriorPage);
    connect(next, &QPushButton::clicked, this, &TfrmDestineList::NextPage);
    // A new room type always filters again; a new day part only does so once a room type is
    // chosen.
    connect(m_roomType, &QComboBox::currentIndexChanged, this, [this] { applyFilters(); });
    connect(m_part, &QComboBox::currentIndexChanged, this, [this] {
        if (m_roomType->currentIndex() >= 0)
            applyFilters();
    });
    // A new date queries only after LoadDestineList has started the refresh timer. The date that
    // LoadDestineList sets itself is ignored, because Tick returns while m_loading is set.
    connect(m_date, &QDateEdit::dateChanged, this, [this] {
        if (m_refresh.isActive())
            Tick();
    });
    return filters;
}

// The page of room tiles; focus on a tile chooses its reservation.
QGridLayout* TfrmDestineList::buildTiles()
{
    auto* tiles = new QGridLayout;
    tiles->setSpacing(4);
    // One filter serves every tile and reports back which tile it saw.
    auto* focusFilter = new TileFocusFilter([this](TDayTile* t) { tileFocused(t); },
                                            [this](TDayTile* t, int key) { return tileKey(t, key); }, this);
    for (int i = 0; i < TilesPerPage; ++i) {
        auto* t = new TDayTile(this);
        t->setObjectName(QStringLiteral("mmDestine%1").arg(i + 1));
        t->installEventFilter(focusFilter);
        // Tiles go row by row: tile i is placed at row i / TileColumns, column i % TileColumns,
        // which is the layout tileKey's up and down steps rely on.
        tiles->addWidget(t, i / TileColumns, i % TileColumns);
        m_tiles << t;
    }
    return tiles;
}

// The chosen reservation's details, read-only, with the buttons for its customer's windows.
QGroupBox* TfrmDestineList::buildDetailPanel()
{
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("gbDetail"));
    auto* form = new QGridLayout(panel);
    // Every detail field is registered in m_fields under its object name, which is how
    // fillDetails, clearFields, Field and openCustomerWindow find it.
    const auto field = [this, panel](const char* name) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(true);
        // Shown, never edited: a click here must not take the focus, and with it the choice, off the tile.
        e->setFocusPolicy(Qt::NoFocus);
        m_fields.insert(e->objectName(), e);
        return e;
    };
    auto* callTime = new QHBoxLayout;
    auto* month = field("edtCallMonth");
    auto* day = field("edtCallDay");
    month->setMaximumWidth(36);
    day->setMaximumWidth(36);
    callTime->addWidget(month);
    callTime->addWidget(new QLabel(tr("月"), panel));
    callTime->addWidget(day);
    callTime->addWidget(new QLabel(tr("日"), panel));
    callTime->addWidget(field("edtCallTime"), 1);
    int row = 0;
    form->addWidget(new QLabel(tr("来电时间"), panel), row, 0);
    form->addLayout(callTime, row++, 1);
    for (const auto& [label, name] : DetailRows) {
        form->addWidget(new QLabel(tr(label), panel), row, 0);
        form->addWidget(field(name), row++, 1);
    }
    // Kept for the windows of the customer; not shown.
    field("edtServId")->hide();
    auto* buttons = new QHBoxLayout;
    for (const CustomerButton& c : CustomerButtons) {
        auto* b = newButton(QString::fromLatin1(c.name), tr(c.caption), panel);
        b->setFocusPolicy(Qt::TabFocus); // clicked, the tile keeps the focus
        buttons->addWidget(b);
        // Copied into the lambda so each button keeps its own dialog.
        const CustomerDialog dialog = c.dialog;
        connect(b, &QPushButton::clicked, this, [this, dialog] { openCustomerWindow(dialog); });
    }
    form->addLayout(buttons, row++, 0, 1, 2);
    // A stretch after the last row keeps the fields at the top of the panel.
    form->setRowStretch(row, 1);
    return panel;
}

TfrmDestineList::~TfrmDestineList() = default;

// Loads the list for the date: mode "0" with a valid date uses that date, anything else uses
// today. m_loading keeps the combo and date signals from querying during the load.
void TfrmDestineList::LoadDestineList(const QString& mode, const QDate& date)
{
    m_loading = true;
    m_date->setDate(mode == QLatin1String("0") && date.isValid() ? date : QDate::currentDate());
    // Evening from 16:00: an hour of 15 still gives "0" and an hour of 16 gives "1".
    const QString part = QTime::currentTime().hour() > 15 ? QStringLiteral("1") : QStringLiteral("0");
    m_part->SelectKey(part);
    query(QString(), part, false);
    TDestineInfoObj().MarkDueRooms();
    fillRoomTypes(m_roomType);
    // Filling the room types may select one; clearing it here leaves the list unfiltered by room
    // type, as queried.
    m_roomType->setItemIndex(-1);
    m_page = 1;
    m_pageCount = tilePageCount(m_rows.RecordCount(), TilesPerPage);
    fillTiles();
    m_loading = false;
    m_refresh.start();
    show();
    // The keyboard starts on the tiles: the first one is chosen, unless the list was loaded again
    // with a choice that is still listed.
    const auto onTile = [this] { return m_tiles.contains(qobject_cast<TDayTile*>(window()->focusWidget())); };
    keepChoice();
    if (!onTile())
        focusTile(0);
    // Checked again once the event loop has run, because showing the window may have moved the
    // focus off the tiles.
    QTimer::singleShot(0, this, [this, onTile] {
        if (isVisible() && !onTile())
            focusTile(0);
    });
}

// An index outside the tiles does nothing. The focus event is muted with m_refocusing and the tile
// is chosen by the direct call instead, so a choice is made even when the window is not yet
// active.
void TfrmDestineList::focusTile(int index)
{
    TDayTile* t = m_tiles.value(index);
    if (!t)
        return;
    // Chosen here, not by the focus event: a window not yet active sends none until it is.
    m_refocusing = true;
    t->setFocus(Qt::OtherFocusReason);
    m_refocusing = false;
    tileFocused(t);
    for (TDayTile* each : std::as_const(m_tiles))
        each->syncFocusFrame();
}

// Gives the index of the last painted tile on the page, or -1 when the page is empty.
int TfrmDestineList::lastFilledTile() const
{
    for (int i = TilesPerPage - 1; i >= 0; --i)
        if (!m_tiles[i]->isEmptyTile())
            return i;
    return -1;
}

// Moves between tiles with the arrow and page keys and returns true when the key is used. Once a
// tile is known, even a move that cannot happen uses the key, so it never reaches the tile's text.
bool TfrmDestineList::tileKey(TDayTile* tile, int key)
{
    int step = 0;
    switch (key) {
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Right: step = 1; break;
    case Qt::Key_Up: step = -TileColumns; break;
    case Qt::Key_Down: step = TileColumns; break;
    case Qt::Key_PageUp: step = -TilesPerPage; break;
    case Qt::Key_PageDown: step = TilesPerPage; break;
    default: return false;
    }
    // A tile that is not one of this list's tiles leaves the key to it.
    const int from = m_tiles.indexOf(tile);
    if (from < 0)
        return false;
    int to = from + step;
    int page = m_page;
    // Past the first or last tile of a page: on to the neighbouring page, same column.
    if (to < 0 && m_page > 1) {
        page = m_page - 1;
        to += TilesPerPage;
    } else if (to >= TilesPerPage && m_page < m_pageCount) {
        page = m_page + 1;
        to -= TilesPerPage;
    }
    // At the first or last page there is nowhere to go; the key is used and the focus stays.
    if (to < 0 || to >= TilesPerPage)
        return true;
    const bool turned = page != m_page;
    if (turned) {
        m_page = page;
        m_refocusing = true; // the tile keeps the focus while the page changes under it
        fillTiles();
        m_refocusing = false;
    }
    // The last page ends early: its last reservation is as far as the keys go.
    const int last = lastFilledTile();
    // Example: with last = 5, Right from 5 gives 6, and the focus stays on 5; Down from 3 with 4
    // columns gives 7, and since last > from the focus lands on 5. After a page turn or a backward
    // step the focus always lands on the last tile.
    if (to > last)
        to = turned || to < from || last > from ? last : from;
    // An empty page has last = -1, so the focus falls back to the first tile.
    if (to < 0)
        to = 0;
    focusTile(to);
    // Only happens on an empty page: no reservation is chosen and the details are emptied.
    if (m_tiles[to]->isEmptyTile()) {
        m_chosen = 0;
        clearFields();
    }
    return true;
}

// Queries the day's tiles for the room type and part. Quiet mode keeps message boxes down, and on
// an error keeps the old rows and returns false. A non-quiet query replaces the rows even after an
// error. A successful one tells the gate which filter was loaded and when.
bool TfrmDestineList::query(const QString& roomTypeId, const QString& part, bool quiet)
{
    TDayTileInfoObj tiles;
    tiles.runner().setQuiet(quiet);
    QString count;
    SqlResult rows = tiles.QueryDayTiles(roomTypeId, part, m_date->date(), &count);
    if (tiles.runner().lastError().isValid() && quiet)
        return false;
    m_rows = std::move(rows);
    m_countLabel->setText(count);
    m_gate.reloaded(filterKey(roomTypeId, part), QDateTime::currentDateTime());
    return true;
}

// Paints the current page: tile i shows row (m_page - 1) * TilesPerPage + i, so on page 2 tile 0
// shows row TilesPerPage.
void TfrmDestineList::fillTiles()
{
    const int id = m_rows.fieldIndex(DestineColumn::Destine);
    const int type = m_rows.fieldIndex(DestineColumn::RoomTypeName);
    const int room = m_rows.fieldIndex(DestineColumn::RoomName);
    const int state = m_rows.fieldIndex(DestineColumn::PayState);
    const int card = m_rows.fieldIndex(DestineColumn::Card);
    const int called = m_rows.fieldIndex(DestineColumn::Booked);
    const QColor window = palette().color(QPalette::Base);
    bool stopped = false;
    for (int i = 0; i < TilesPerPage; ++i) {
        const int row = (m_page - 1) * TilesPerPage + i;
        TDayTile* t = m_tiles[i];
        QString s;
        // The first row with no booking time ends the page: it and every later tile are blanked,
        // even if later rows are filled.
        if (stopped || row >= m_rows.RecordCount() || m_rows.value(row, called).toString().trimmed().isEmpty()) {
            stopped = true;
            t->setLines({});
        } else {
            const auto text = [&](int col) { return m_rows.value(row, col).toString().trimmed(); };
            s = text(state);
            // The id is the first line because TileOf and selectReservation read it from there.
            t->setLines({QString::number(cellId(text(id))), text(type), text(room), tileStateShown(s), text(card)});
        }
        // The colour follows the stored state, whatever language shows it.
        if (s == QStringLiteral("未消费")) {
            t->setTileColor(SkyBlue);
            t->setHandCursor(false);
        } else if (s == QStringLiteral("未结账")) {
            t->setTileColor(Red);
            t->setHandCursor(true);
        } else if (s == QStringLiteral("已结账")) {
            t->setTileColor(Qt::white);
            t->setHandCursor(true);
        } else {
            t->setTileColor(window);
            t->setHandCursor(false);
        }
    }
}

// Finds the tile on the current page whose first line is the id. An id of 0 or less finds none.
TDayTile* TfrmDestineList::TileOf(qint64 destineId) const
{
    if (destineId <= 0)
        return nullptr;
    const QString id = QString::number(destineId);
    for (TDayTile* t : m_tiles)
        if (t->firstLine() == id)
            return t;
    return nullptr;
}

// After the tiles changed under it, the focus follows the chosen reservation; when it is gone
// from the page no tile keeps the focus, so an action cannot hit a reservation nobody chose.
void TfrmDestineList::keepChoice()
{
    auto* focused = qobject_cast<TDayTile*>(focusWidget());
    if (!focused || !m_tiles.contains(focused))
        focused = nullptr;
    TDayTile* chosen = TileOf(m_chosen);
    // The chosen reservation left the page, so its details are emptied too.
    if (!chosen && m_chosen != 0) {
        m_chosen = 0;
        clearFields();
    }
    if (focused && focused != chosen) {
        m_refocusing = true;
        if (chosen)
            chosen->setFocus(Qt::OtherFocusReason);
        else
            focused->clearFocus();
        m_refocusing = false;
    }
    // Also when the focus moved while a box of this window was up, which sends no focus events.
    for (TDayTile* t : std::as_const(m_tiles))
        t->syncFocusFrame();
}

// Ignores focus moved by code. An empty tile drops the choice but leaves the details as they were.
void TfrmDestineList::tileFocused(TDayTile* tile)
{
    if (m_refocusing || !tile)
        return;
    if (tile->isEmptyTile()) {
        m_chosen = 0;
        return;
    }
    selectReservation();
}

// Works from the focused tile, not from m_chosen, so every bill action needs the focus on a filled
// tile. When the query finds nothing it returns 0 and leaves m_chosen and the fields as they were.
qint64 TfrmDestineList::selectReservation()
{
    auto* tile = qobject_cast<TDayTile*>(focusWidget());
    if (!tile || !m_tiles.contains(tile) || tile->isEmptyTile())
        return 0;
    const qint64 id = cellId(tile->firstLine());
    if (id <= 0)
        return 0;
    TDestineInfoObj destines;
    m_detailGrid->LoadData(destines.QueryDestine(id, m_date->date()));
    if (m_detailGrid->isEmpty())
        return 0;
    m_chosen = id;
    fillDetails();
    return id;
}

// Reads row 1 of the detail grid by column title; with no row loaded it gives an empty string.
QString TfrmDestineList::detail(const QString& title) const
{
    return m_detailGrid->isEmpty() ? QString() : m_detailGrid->GetCellText(1, title);
}

void TfrmDestineList::clearFields()
{
    for (QLineEdit* e : std::as_const(m_fields))
        e->clear();
}

// Fills every field from the detail grid. The booking time is cut by position, so it assumes the
// "yyyy-MM-dd hh:mm:ss" layout: month at 5, day at 8, time at 11.
void TfrmDestineList::fillDetails()
{
    clearFields();
    const auto set = [this](const char* name, const QString& text) { m_fields.value(QString::fromLatin1(name))->setText(text); };
    const QString called = detail(DestineColumn::Booked);
    set("edtCallMonth", called.mid(5, 2));
    set("edtCallDay", called.mid(8, 2));
    set("edtCallTime", called.mid(11, 8));
    set("edtPhone", detail(DestineColumn::Phone));
    set("edtName", detail(DestineColumn::Name));
    set("edtSex", tr(detail(DestineColumn::Sex).toUtf8().constData()));
    set("edtCard", detail(DestineColumn::Card));
    set("edtUnit", detail(DestineColumn::WorkUnit));
    set("edtFunction", detail(DestineColumn::WorkFunction));
    set("edtFavourite", detail(DestineColumn::Favourite));
    // A missing customer becomes "0", which openCustomerWindow treats as no customer.
    const qint64 servId = cellId(detail(DestineColumn::Customer));
    set("edtServId", QString::number(servId));
    set("edtSource", detail(DestineColumn::SourceName).trimmed());
    set("edtRoomType", detail(DestineColumn::RoomTypeName));
    set("edtRoomName", detail(DestineColumn::RoomName));
    set("edtRemark", detail(DestineColumn::Remark));
    set("edtStart", detail(DestineColumn::Start));
    set("edtPost", detail(DestineColumn::PostCode));
    set("edtCar", detail(DestineColumn::CarNumber));
    // The average is always written; the last charge only when the summary has one, so otherwise
    // the field stays cleared.
    const CustomerSummary summary = summarizeCustomer(servId);
    set("edtAverage", summary.average);
    if (!summary.lastCharge.isEmpty())
        set("edtLastCharge", summary.lastCharge);
}

QLineEdit* TfrmDestineList::Field(const QString& objectName) const
{
    return m_fields.value(objectName);
}

// Opens nothing without a customer: an empty id or "0".
void TfrmDestineList::openCustomerWindow(CustomerDialog dialog)
{
    const QString servId = m_fields.value(QStringLiteral("edtServId"))->text().trimmed();
    if (servId.isEmpty() || servId == QLatin1String("0"))
        return;
    openCustomerDialog(dialog, this, servId.toLongLong());
}

// The entry reads its captions from the current detail grid, so it must be built right after
// selectReservation.
BillWindowEntry TfrmDestineList::billEntry(qint64 destineId, bool merged) const
{
    return billWindowEntry(destineId, merged, [this](const QString& caption) { return detail(caption); });
}

// An empty text means there is nothing to say. Already merged is a warning, anything else plain
// information, with a default title.
void TfrmDestineList::showResult(const BillActionResult& r)
{
    if (r.text.isEmpty())
        return;
    const QString title = r.title.isEmpty() ? tr("提示") : r.title;
    if (r.message == BillMessage::AlreadyMerged)
        MessageBox::warning(this, title, r.text);
    else
        MessageBox::information(this, title, r.text);
}

// The list is refreshed once if opening the bill changed it, and again after the ordering window
// closes.
void TfrmDestineList::GetBill()
{
    const qint64 id = selectReservation();
    if (id == 0) {
        MessageBox::information(this, tr("提示"), tr("请选择进行消费的客房！"));
        return;
    }
    const QString servName = detail(DestineColumn::Name);
    const BillActionResult r = OpenBillForOrdering(id, currentOperator().OperatorId);
    showResult(r);
    if (r.changed)
        refreshAfterAction();
    if (!r.openOrdering)
        return;
    dialogs::ordering().run(this, id, servName);
    refreshAfterAction();
}

void TfrmDestineList::PayBill()
{
    const qint64 id = selectReservation();
    if (id == 0) {
        MessageBox::information(this, tr("提示"), tr("请选择进行结帐的客房！"));
        return;
    }
    // Checkout goes ahead only when CheckoutAllowed says so; otherwise its reason is shown.
    const BillActionResult r = CheckoutAllowed(id);
    if (!r.proceed) {
        showResult(r);
        return;
    }
    dialogs::checkout().run(this, billEntry(id, false));
    refreshAfterAction();
}

void TfrmDestineList::GroupBill()
{
    const qint64 id = selectReservation();
    if (id == 0) {
        MessageBox::information(this, tr("提示"), tr("请选择要合并的列表！"));
        return;
    }
    // The room is read before anything else runs, while the detail grid still holds this
    // reservation; the chooser is given it.
    const qint64 roomId = cellId(detail(DestineColumn::Room));
    const BillActionResult allowed = MergeAllowed(id);
    if (!allowed.proceed) {
        showResult(allowed);
        return;
    }
    const std::optional<qint64> target = dialogs::mergeTargetChooser().run(this, roomId);
    if (!target)
        return;
    const BillActionResult r = MergeBill(id, *target);
    // The list is refreshed before the result box, so the box sits over the new state.
    if (r.changed)
        refreshAfterAction();
    showResult(r);
}

void TfrmDestineList::ConvBill()
{
    const qint64 id = selectReservation();
    if (id == 0) {
        MessageBox::information(this, tr("提示"), tr("请选择要转换的列表！"));
        return;
    }
    const BillActionResult allowed = TransferAllowed(id);
    if (!allowed.proceed) {
        showResult(allowed);
        return;
    }
    const std::optional<ChosenRoom> room = dialogs::transferRoomChooser().run(this, id);
    if (!room)
        return;
    const BillActionResult r = TransferBill(id, room->roomId, room->roomName.trimmed(), int(room->roomTypeId));
    if (r.changed) {
        refreshAfterAction();
        // The details show the new room, as the tile does.
        if (TileOf(id) && TileOf(id) == focusWidget())
            selectReservation();
    }
    showResult(r);
}

// Cancelling a settled bill is refused. An open bill is confirmed first, and a bill that another
// workstation opened in the meantime is confirmed when CancelReservation reports it. Every refusal
// of the question empties the details and refreshes.
void TfrmDestineList::CancelBill()
{
    const qint64 id = selectReservation();
    if (id == 0) {
        MessageBox::information(this, tr("提示"), tr("请选择要撤消的列表！"));
        clearFields();
        refreshAfterAction();
        return;
    }
    // The question comes before any transaction, so no lock is held while the box waits; the
    // action then decides again on the state it reads itself.
    const auto ask = [this] {
        // Yes deletes the bill's lines: Enter and Esc keep them.
        return MessageBox::confirmDestructive(this, tr("提示"), billMessageText(BillMessage::CancelAsk), QMessageBox::Ok | QMessageBox::Cancel,
                                              QMessageBox::Information);
    };
    // A failed look-up counts as no reservation, so CancelReservation runs unconfirmed and decides
    // for itself.
    const std::optional<TDestine> d = TDestineInfoObj().GetDestine(id).valueOr(std::nullopt);
    if (d && d->PayState == PayState::Settled) {
        MessageBox::information(this, tr("提示"), billMessageText(BillMessage::AlreadySettled));
        return;
    }
    bool confirmed = false;
    if (d && d->PayState == PayState::Open) {
        if (!ask()) {
            clearFields();
            refreshAfterAction();
            return;
        }
        confirmed = true;
    }
    // The answer given is passed on; an unconfirmed call returns CancelAsk when it finds an open
    // bill.
    BillActionResult r = CancelReservation(id, confirmed);
    // A bill opened meanwhile at another workstation is asked about too.
    if (r.message == BillMessage::CancelAsk) {
        if (!ask()) {
            clearFields();
            refreshAfterAction();
            return;
        }
        r = CancelReservation(id, true);
    }
    showResult(r);
    if (!r.changed)
        return;
    clearFields();
    m_chosen = 0;
    refreshAfterAction();
}

// The merge state chooses between the merged and the single bill view.
void TfrmDestineList::ViewBill()
{
    const qint64 id = selectReservation();
    if (id == 0) {
        MessageBox::information(this, tr("提示"), tr("请选择要查看的消费列表！"));
        return;
    }
    // A failed look-up has shown its box: no bill is shown on a guess.
    const Result<BillMerge> merge = TBillAccountInfoObj().MergeOfDestine(id);
    if (!merge)
        return;
    dialogs::billViewer().run(this, billEntry(id, *merge == BillMerge::Merged));
}

// Goes back to page 1, with no room type filter and the part chosen by the current hour (from
// 16:00 it is "1"), not by the combo boxes. A failed quiet query leaves the old rows, which are
// painted again.
void TfrmDestineList::refreshAfterAction()
{
    m_page = 1;
    const QString part = QTime::currentTime().hour() > 15 ? QStringLiteral("1") : QStringLiteral("0");
    query(QString(), part, true);
    m_pageCount = tilePageCount(m_rows.RecordCount(), TilesPerPage);
    fillTiles();
    keepChoice();
}

// Ignored during a load or a Tick. The page goes back to 1 because the filtered rows are a
// different list.
void TfrmDestineList::applyFilters()
{
    if (m_loading || m_busy)
        return;
    query(m_roomType->CurrentKey(), m_part->CurrentKey(), true);
    m_page = 1;
    m_pageCount = tilePageCount(m_rows.RecordCount(), TilesPerPage);
    fillTiles();
    keepChoice();
}

// m_busy stops a second Tick from starting while one runs. A failed query changes nothing on
// screen.
void TfrmDestineList::Tick()
{
    if (m_busy || m_loading)
        return;
    m_busy = true;
    if (query(m_roomType->CurrentKey(), chosenPart(), true)) {
        // Reservations added elsewhere beyond the old last page become reachable.
        m_pageCount = tilePageCount(m_rows.RecordCount(), TilesPerPage);
        // The page is kept where it can be; if the list shrank it is clamped to the new page
        // count.
        m_page = clampPage(m_page, m_pageCount);
        fillTiles();
        keepChoice();
    }
    m_busy = false;
}

// The gate decides, from whether the listener is listening, the current filter and the time,
// whether a query is due.
void TfrmDestineList::TimerTick(const QDateTime& now)
{
    if (m_gate.due(m_listener->listening(), filterKey(m_roomType->CurrentKey(), chosenPart()), now))
        Tick();
}

// Compares the shown text with the translated lunch caption, so no selection, or anything else,
// counts as part "1".
QString TfrmDestineList::chosenPart() const
{
    return m_part->currentText() == tr("午餐") ? QStringLiteral("0") : QStringLiteral("1");
}

// Example: room type "3" and part "0" give "3|0|" followed by the ISO date, so any change of date,
// room type or part is a new key for the gate.
QString TfrmDestineList::filterKey(const QString& roomTypeId, const QString& part) const
{
    return roomTypeId + QLatin1Char('|') + part + QLatin1Char('|') + m_date->date().toString(Qt::ISODate);
}

// The gate is told of the notice; the list refreshes at once only after LoadDestineList has
// started the timer.
void TfrmDestineList::onDayChanged()
{
    m_gate.noticed();
    if (m_refresh.isActive())
        Tick();
}

// Moves one page on, clamped to the page count; keepChoice drops the choice if its tile left the
// page.
void TfrmDestineList::NextPage()
{
    m_page = clampPage(m_page + 1, m_pageCount);
    fillTiles();
    keepChoice();
}

void TfrmDestineList::PriorPage()
{
    m_page = clampPage(m_page - 1, m_pageCount);
    fillTiles();
    keepChoice();
}

// The count text as last set by a query.
QString TfrmDestineList::CountText() const
{
    return m_countLabel->text();
}

QString TfrmDestineList::ClockText() const
{
    return m_clockLabel->text();
}

// Called every second by m_clock.
void TfrmDestineList::tickClock()
{
    m_clockLabel->setText(clockText(QTime::currentTime()));
}

} // namespace qavo
