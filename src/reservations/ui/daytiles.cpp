#include "daytiles.h"

#include <QMouseEvent>

namespace qavo {

int tilePageCount(int rows, int perPage)
{
    if (perPage <= 0 || rows <= 0)
        return 1;
    return (rows + perPage - 1) / perPage;
}

int clampPage(int page, int pageCount)
{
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
    p.setColor(QPalette::Text, Qt::black);
    setPalette(p);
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
