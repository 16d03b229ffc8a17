/*
 * Draws a month as a title band with arrows, a weekday row and 42 day cells, six weeks starting on
 * Sunday, and fills the cells with day texts. TDatePanel keeps the shown month in m_date. redraw
 * gives each cell its date and clears its text, then ShowTexts writes m_texts back. The texts
 * therefore survive a redraw but stay those of the last load until RefreshCounts or the change
 * listener reloads them. TDayPanel turns a press and release inside a dated cell into clicked,
 * which the month panel stores as the selection and passes on as daySelected.
 */
#include "calendarpanel.h"

#include "reservations/daycounts.h"

#include "core/changenotice.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QToolButton>

namespace qavo {

namespace {

void fill(QWidget* w, const QColor& colour)
{
    // autoFillBackground is needed as well, or a child widget would not paint the Window colour
    // set in its palette.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

// ---- TDayPanel ----

TDayPanel::TDayPanel(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    m_inner = new QFrame(this);
    m_inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_inner->setLineWidth(1);
    m_number = new QLabel(m_inner);
    m_number->setObjectName(QStringLiteral("lblDay"));
    m_number->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QFont nf = m_number->font();
    nf.setBold(true);
    m_number->setFont(nf);
    m_memo = new QPlainTextEdit(m_inner);
    m_memo->setObjectName(QStringLiteral("mmDay"));
    m_memo->setReadOnly(true);
    m_memo->setFrameShape(QFrame::NoFrame);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo->setFocusPolicy(Qt::NoFocus);
    m_memo->setContextMenuPolicy(Qt::NoContextMenu);
    // The read-only text covers most of the cell and would take the mouse itself. Filtering its
    // viewport lets presses on the text press the cell too.
    m_memo->viewport()->installEventFilter(this);
    m_memo->viewport()->setCursor(Qt::ArrowCursor);
    // Starts as an empty, hidden cell until redraw gives it a date.
    setDay(QDate(), palette().color(QPalette::Window), Qt::black);
}

void TDayPanel::setDay(const QDate& date, const QColor& background, const QColor& numberColour)
{
    m_date = date;
    m_background = background;
    m_numberColour = numberColour;
    fill(this, background);
    fill(m_inner, background);
    // A padding cell outside the month hides the inner frame, so only the plain background shows.
    m_inner->setVisible(date.isValid());
    QPalette np = m_number->palette();
    np.setColor(QPalette::WindowText, numberColour);
    m_number->setPalette(np);
    m_number->setText(date.isValid() ? QString::number(date.day()) : QString());
    QPalette mp = m_memo->palette();
    mp.setColor(QPalette::Base, background);
    mp.setColor(QPalette::Text, Qt::blue);
    m_memo->setPalette(mp);
    // Every setDay clears the day text, so the caller has to write the texts again afterwards, as
    // redraw does through ShowTexts.
    setText(QString());
}

QString TDayPanel::numberText() const
{
    return m_number->text();
}

QString TDayPanel::displayText(const QString& text)
{
    // Tabs followed by one or more carriage returns become a single line break. For example,
    // "A\t\r\rB" shows as "A\nB", while a tab with no \r after it stays.
    static const QRegularExpression separators(QStringLiteral("\\t*\\r+"));
    QString shown = text;
    shown.replace(separators, QStringLiteral("\n"));
    return shown;
}

void TDayPanel::setText(const QString& text)
{
    // Rewrites the text only when the stored text or the text shown differs, so repeated refreshes
    // with the same counts leave the text alone.
    if (text == m_text && m_memo->toPlainText() == displayText(text))
        return;
    m_text = text;
    m_memo->setPlainText(displayText(text));
}

QString TDayPanel::shownText() const
{
    return m_memo->toPlainText();
}

void TDayPanel::press(bool down)
{
    m_pressed = down;
    m_inner->setFrameShadow(down ? QFrame::Sunken : QFrame::Raised);
}

void TDayPanel::release(bool inside)
{
    const bool was = m_pressed;
    press(false);
    // A click needs a press that began on this cell, a release inside it and a real date, so
    // padding cells never emit clicked.
    if (was && inside && m_date.isValid())
        emit clicked(m_date);
}

bool TDayPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_memo->viewport() && event->type() == QEvent::MouseButtonPress) {
        press(true);
        // Returning true keeps the text widget from handling the press itself.
        return true;
    }
    if (watched == m_memo->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* e = static_cast<QMouseEvent*>(event);
        // The release position is in viewport coordinates, so it is tested against the viewport's
        // rectangle, not the cell's.
        release(m_memo->viewport()->rect().contains(e->position().toPoint()));
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void TDayPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        press(true);
}

void TDayPanel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        release(rect().contains(event->position().toPoint()));
}

void TDayPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const QRect r = rect().adjusted(2, 2, -2, -2);
    m_inner->setGeometry(r);
    const QRect in = m_inner->rect().adjusted(2, 1, -2, -2);
    // The day number takes the top third of the inner area and the text the rest. For an inner
    // height of 86, the content is 83 high, the number gets 27 and the text 56.
    const int top = in.height() / 3;
    m_number->setGeometry(in.x() + 2, in.y(), in.width() - 2, top);
    m_memo->setGeometry(in.x(), in.y() + top, in.width(), in.height() - top);
}

// ---- TDatePanel ----

const QString TDatePanel::TitlePrefix = QStringLiteral(QT_TRANSLATE_NOOP("qavo::TDatePanel", "日程安排表          "));
// The prefix is marked in the context qavo::TDatePanel, the same context tr() uses for this class,
// so TitleText finds its translation.
const QColor TDatePanel::TodayColour(181, 227, 232);

TDatePanel::TDatePanel(QWidget* parent)
    : CalendarBase(parent), m_date(QDate::currentDate()), m_titleBack(Qt::white), m_weekBack(182, 203, 235), m_firstBack(Qt::white),
      m_secondBack(182, 203, 235), m_titleFont(QStringLiteral("宋体"), 12, QFont::Bold)
{
    setObjectName(QStringLiteral("DatePanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setMinimumSize(420, 320);
    // Starts with 31 empty day texts, so ShowTexts has an entry for any day before counts are
    // loaded.
    for (int i = 0; i < 31; ++i)
        m_texts << QString();

    m_titleBand = new QWidget(this);
    fill(m_titleBand, m_titleBack);
    m_title = new QLabel(m_titleBand);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setFont(m_titleFont);
    m_left = new QToolButton(m_titleBand);
    m_left->setObjectName(QStringLiteral("btnLeft"));
    m_left->setText(QStringLiteral("<"));
    m_left->setAutoRaise(true);
    m_right = new QToolButton(m_titleBand);
    m_right->setObjectName(QStringLiteral("btnRight"));
    m_right->setText(QStringLiteral(">"));
    m_right->setAutoRaise(true);
    connect(m_left, &QToolButton::clicked, this, &TDatePanel::LeftButtonClick);
    connect(m_right, &QToolButton::clicked, this, &TDatePanel::RightButtonClick);

    const char* const names[] = {QT_TR_NOOP("日"), QT_TR_NOOP("一"), QT_TR_NOOP("二"), QT_TR_NOOP("三"),
                                 QT_TR_NOOP("四"), QT_TR_NOOP("五"), QT_TR_NOOP("六")};
    for (int i = 0; i < 7; ++i) {
        auto* l = new QLabel(tr(names[i]), this);
        l->setAlignment(Qt::AlignCenter);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        QPalette p = l->palette();
        // The labels start on Sunday, in red, and end on Saturday, in blue, matching the cell
        // columns that redraw fills.
        p.setColor(QPalette::WindowText, i == 0 ? QColor(Qt::red) : i == 6 ? QColor(Qt::blue) : QColor(Qt::black));
        l->setPalette(p);
        fill(l, m_weekBack);
        m_weekdays << l;
    }
    // 42 cells give six rows of seven, enough for any month: at most 6 leading cells plus 31 days
    // fill 37.
    for (int k = 0; k < Cells; ++k) {
        auto* c = new TDayPanel(this);
        c->setObjectName(QStringLiteral("DayPanel%1").arg(k));
        connect(c, &TDayPanel::clicked, this, &TDatePanel::dayClicked);
        m_cells << c;
    }
    m_title->setText(TitleText());
    redraw();

    m_listener = new ChangeListener(DayChannel, nullptr, this);
    m_listener->setSpread(ChangeListener::DayScreenSpreadMs);
    // Changes on the day channel reload the counts quietly, and only while the panel is visible.
    connect(m_listener, &ChangeListener::changed, this, [this] {
        if (isVisible())
            refresh(true);
    });
}

TDatePanel::~TDatePanel() = default;

QString TDatePanel::TitleText() const
{
    // The month's format is part of the translation: each language writes it its own way.
    return tr(TitlePrefix.toUtf8().constData()) + m_date.toString(tr("yyyy年-MM月"));
}

void TDatePanel::setDate(const QDate& date)
{
    // An invalid date or the same month's date changes nothing. A new date redraws with the old
    // texts; counts are not reloaded here.
    if (!date.isValid() || date == m_date)
        return;
    m_date = date;
    m_title->setText(TitleText());
    redraw();
}

void TDatePanel::setTitleBackColor(const QColor& c)
{
    m_titleBack = c;
    fill(m_titleBand, c);
}

void TDatePanel::setWeekBackColor(const QColor& c)
{
    m_weekBack = c;
    for (QLabel* l : std::as_const(m_weekdays))
        fill(l, c);
}

void TDatePanel::setFirstBackColor(const QColor& c)
{
    m_firstBack = c;
    // Padding cells take this colour, so a redraw is needed for it to show.
    redraw();
}

void TDatePanel::setSecondBackColor(const QColor& c)
{
    m_secondBack = c;
    redraw();
}

void TDatePanel::setTitleFont(const QFont& f)
{
    m_titleFont = f;
    m_title->setFont(f);
}

void TDatePanel::setDayTexts(const QStringList& texts)
{
    // Extra entries are dropped and missing ones filled with empty strings, so m_texts always
    // holds 31 entries. The cells change only on ShowTexts.
    m_texts = texts.mid(0, 31);
    while (m_texts.size() < 31)
        m_texts << QString();
}

TDayPanel* TDatePanel::CellOfDay(int day) const
{
    if (day < 1 || day > m_date.daysInMonth())
        return nullptr;
    // Qt numbers Monday 1 to Sunday 7, and % 7 turns Sunday into column 0. For a month starting on
    // Wednesday, first is 3, so day 1 sits in cell 3 and day 31 in cell 33.
    const int first = QDate(m_date.year(), m_date.month(), 1).dayOfWeek() % 7;
    return m_cells.value(first + day - 1);
}

void TDatePanel::ShowTexts()
{
    // The loop stays within the month, so CellOfDay never returns null here.
    for (int d = 1; d <= m_date.daysInMonth(); ++d)
        CellOfDay(d)->setText(m_texts.value(d - 1));
}

void TDatePanel::redraw()
{
    const int n = m_date.daysInMonth();
    const int first = QDate(m_date.year(), m_date.month(), 1).dayOfWeek() % 7;
    const QDate today = QDate::currentDate();
    const QColor face = palette().color(QPalette::Button);
    for (int k = 0; k < Cells; ++k) {
        const int day = k - first + 1;
        const int column = k % 7;
        if (day >= 1 && day <= n) {
            const QDate date(m_date.year(), m_date.month(), day);
            const QColor number = column == 0 ? QColor(Qt::red) : column == 6 ? QColor(Qt::blue) : QColor(Qt::black);
            m_cells[k]->setDay(date, date == today ? TodayColour : face, number);
        } else {
            // Padding cells take the two colours by row, alternating. With first = 3, cells 0 to 2
            // in row 0 get m_firstBack, and cells 35 to 41 in row 5 get m_secondBack.
            m_cells[k]->setDay(QDate(), (k / 7) % 2 == 0 ? m_firstBack : m_secondBack, Qt::black);
        }
    }
    ShowTexts();
}

void TDatePanel::LeftButtonClick()
{
    // addMonths keeps the day where it can and otherwise moves to the month's last day, so 31
    // March goes back to the end of February.
    m_date = m_date.addMonths(-1);
    m_title->setText(TitleText());
    // The signal goes out before the cells are redrawn and counts reloaded, so a receiver still
    // sees the old cell texts but already the new Date.
    emit OnLeftButtonClick();
    redraw();
    RefreshCounts();
}

void TDatePanel::RightButtonClick()
{
    m_date = m_date.addMonths(1);
    m_title->setText(TitleText());
    emit OnRightButtonClick();
    redraw();
    RefreshCounts();
}

void TDatePanel::RefreshCounts()
{
    refresh(false);
}

void TDatePanel::refresh(bool quiet)
{
    TDayCountInfoObj counts;
    counts.runner().setQuiet(quiet);
    const auto rows = counts.CountMonth(m_date);
    // On a failed count a quiet refresh keeps the current texts. A refresh that is not quiet
    // clears them all, through the empty list that setDayTexts fills up to 31.
    if (!rows && quiet)
        return;
    setDayTexts(rows ? dayCountTexts(*rows) : QStringList());
    ShowTexts();
}

void TDatePanel::dayClicked(const QDate& date)
{
    m_selected = date;
    emit daySelected(date);
}

void TDatePanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    layoutBands();
}

void TDatePanel::layoutBands()
{
    const QRect area = contentsRect();
    // The height is split into eight bands: the title, the weekday row and six week rows. At 320
    // pixels each band is 40, and the arrows are min(36, 28) = 28 high.
    const int band = area.height() / 8;
    const int cell = area.width() / 7;
    m_titleBand->setGeometry(area.x(), area.y(), area.width(), band);
    const int bh = qMin(band - 4, 28);
    // The arrows and title are children of the title band, so their positions are relative to it,
    // not to area.
    m_left->setGeometry(2, (band - bh) / 2, 28, bh);
    m_right->setGeometry(area.width() - 30, (band - bh) / 2, 28, bh);
    m_title->setGeometry(32, 0, area.width() - 64, band);
    for (int i = 0; i < 7; ++i)
        m_weekdays[i]->setGeometry(area.x() + i * cell, area.y() + band, cell, band);
    for (int k = 0; k < Cells; ++k)
        m_cells[k]->setGeometry(area.x() + (k % 7) * cell, area.y() + (2 + k / 7) * band, cell, band);
}

} // namespace qavo
