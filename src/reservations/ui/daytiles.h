#pragma once
// The text tiles of the reservation list and the room status board, and their page rule.
#include <QColor>
#include <QPlainTextEdit>
#include <QStringList>

namespace qavo {

// A room's use state or a reservation's payment state as the listings give it ("空闲", "未结账"…),
// in the language shown. Decisions keep comparing the listing's own text.
QString tileStateShown(const QString& state);

// Number of data rows divided by the tiles of a page, rounded up, and at least 1.
int tilePageCount(int rows, int perPage);
// The page kept within 1 .. page count.
int clampPage(int page, int pageCount);

// A read-only multi-line tile. Text, colour and pointer are only touched when they change, so
// a refresh that finds nothing new costs next to nothing.
class TDayTile : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TDayTile(QWidget* parent = nullptr);

    void setLines(const QStringList& lines);
    QStringList lines() const { return m_lines; }
    // First line, empty for an empty tile.
    QString firstLine() const { return m_lines.value(0); }
    bool isEmptyTile() const { return m_lines.isEmpty(); }

    void setTileColor(const QColor& colour);
    QColor tileColor() const { return m_colour; }
    void setHandCursor(bool hand);
    bool handCursor() const { return m_hand; }
    // The thick frame in the selection colour that marks the tile the actions work on.
    bool focusFrameShown() const { return m_framed; }
    static constexpr int FocusFrameWidth = 4;
    // The frame again after the focus was moved without events (while another window was active).
    void syncFocusFrame();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QStringList m_lines;
    QColor m_colour;
    bool m_hand = false;
    bool m_framed = false;

    void showFocusFrame(bool on);
    void paintMargin();
};

} // namespace qavo
