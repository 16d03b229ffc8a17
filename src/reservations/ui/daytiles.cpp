/*
 * Holds the page arithmetic and the tile widget of the day listings. tileStateShown passes a state
 * text the listing's SQL produced through the translator under the "DayTile" context, where
 * StateTexts only marks those texts for extraction. TDayTile is a read-only, non-wrapping text box
 * whose viewport margin doubles as its focus frame: setTileColor and showFocusFrame both end in
 * paintMargin, which paints the Window role either in the highlight colour or in the tile colour.
 * Each setter returns early on an unchanged value.
 */
#include "daytiles.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QMouseEvent>

namespace qavo {

namespace {
// The state texts the listings' SQL writes into the tiles.
[[maybe_unused]] const char* const StateTexts[] = {QT_TRANSLATE_NOOP("DayTile", "空闲"),   QT_TRANSLATE_NOOP("DayTile", "预占"),
                                                   QT_TRANSLATE_NOOP("DayTile", "占用"),   QT_TRANSLATE_NOOP("DayTile", "未消费"),
                                                   QT_TRANSLATE_NOOP("DayTile", "未结账"), QT_TRANSLATE_NOOP("DayTile", "已结账")};
} // namespace

QString tileStateShown(const QString& state)
{
    // The UTF-8 bytes are the lookup key; a text without a translation comes back unchanged.
    return QCoreApplication::translate("DayTile", state.toUtf8().constData());
}

int tilePageCount(int rows, int perPage)
{
    // No rows or a page size of zero or less still gives one page, so there is always a page 1 to
    // show.
    if (perPage <= 0 || rows <= 0)
        return 1;
    // Ceiling division: 25 rows at 10 per page gives (25 + 9) / 10 = 3 pages.
    return (rows + perPage - 1) / perPage;
}

int clampPage(int page, int pageCount)
{
    // qMax keeps the upper bound at least 1, so a page count of 0 yields page 1; page 5 of 3 gives
    // 3, page 0 gives 1.
    return qBound(1, page, qMax(1, pageCount));
}

TDayTile::TDayTile(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFocusPolicy(Qt::StrongFocus);
    setTabChangesFocus(true);
    setContextMenuPolicy(Qt::NoContextMenu);
    setMinimumSize(40, 24);
    // The margin around the text is where the focus frame shows; unfocused it takes the tile's colour.
    setViewportMargins(FocusFrameWidth, FocusFrameWidth, FocusFrameWidth, FocusFrameWidth);
    setAutoFillBackground(true);
    // m_colour starts invalid, so this first call always differs and sets both the palette and the
    // margin.
    setTileColor(palette().color(QPalette::Base));
    viewport()->setCursor(Qt::ArrowCursor);
}

void TDayTile::setLines(const QStringList& lines)
{
    if (lines == m_lines)
        return;
    m_lines = lines;
    setPlainText(lines.join(QLatin1Char('\n')));
}

void TDayTile::setTileColor(const QColor& colour)
{
    if (colour == m_colour)
        return;
    m_colour = colour;
    QPalette p = palette();
    p.setColor(QPalette::Base, colour);
    // Text is forced black so the lines stay readable whatever colour the tile is given.
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
    paintMargin();
}

void TDayTile::paintMargin()
{
    QPalette p = palette();
    // The Active group's highlight is used so the frame keeps its colour while the window is
    // inactive.
    const QColor margin = m_framed ? p.color(QPalette::Active, QPalette::Highlight) : m_colour;
    if (p.color(QPalette::Window) == margin)
        return;
    p.setColor(QPalette::Window, margin);
    setPalette(p);
}

void TDayTile::showFocusFrame(bool on)
{
    if (on == m_framed)
        return;
    m_framed = on;
    paintMargin();
}

void TDayTile::syncFocusFrame()
{
    // Compared with the window's focus widget rather than hasFocus(), which is false while another
    // window is active.
    showFocusFrame(window()->focusWidget() == this);
}

void TDayTile::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    showFocusFrame(true);
}

void TDayTile::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    // A box or another window in front does not change which tile the actions work on.
    const Qt::FocusReason r = event->reason();
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
        showFocusFrame(false);
}

void TDayTile::setHandCursor(bool hand)
{
    if (hand == m_hand)
        return;
    m_hand = hand;
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TDayTile::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit::mousePressEvent(event);
    emit clicked();
}

} // namespace qavo
