#pragma once
// TDatePanel, the month panel of the reservation calendar, with its day cells TDayPanel. Each
// day of the month shows how many reservations wait, are being consumed and are settled; a
// click on a day asks for the reservation list of that day.
#include "core/ui/windowcontracts.h"

#include <QColor>
#include <QDate>
#include <QFont>
#include <QFrame>
#include <QStringList>
#include <QVector>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace qavo {

class ChangeListener;

class TDayPanel : public QFrame {
    Q_OBJECT
public:
    explicit TDayPanel(QWidget* parent = nullptr);

    // A cell of the month: its date, number and colours; an invalid date empties it.
    void setDay(const QDate& date, const QColor& background, const QColor& numberColour);
    QDate date() const { return m_date; }
    QString numberText() const;
    void setText(const QString& text);
    // The day text as given ("\r" separators and all).
    QString text() const { return m_text; }
    QString shownText() const;
    QColor background() const { return m_background; }
    QColor numberColour() const { return m_numberColour; }
    bool isPressed() const { return m_pressed; }

    // What a day text shows: every run of separators becomes one line break.
    static QString displayText(const QString& text);

signals:
    void clicked(const QDate& date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void press(bool down);
    void release(bool inside);
    QFrame* m_inner;
    QLabel* m_number;
    QPlainTextEdit* m_memo;
    QDate m_date;
    QString m_text;
    QColor m_background;
    QColor m_numberColour;
    bool m_pressed = false;
};

class TDatePanel : public CalendarBase {
    Q_OBJECT
    Q_PROPERTY(QDate Date READ Date WRITE setDate)
public:
    static constexpr int Cells = 42;
    static const QString TitlePrefix; // "日程安排表          "
    static const QColor TodayColour;  // RGB (181, 227, 232)

    explicit TDatePanel(QWidget* parent = nullptr);
    ~TDatePanel() override;

    QDate Date() const { return m_date; }
    void setDate(const QDate& date);
    QDate SelectedDate() const { return m_selected; }

    QColor TitleBackColor() const { return m_titleBack; }
    void setTitleBackColor(const QColor& c);
    QColor WeekBackColor() const { return m_weekBack; }
    void setWeekBackColor(const QColor& c);
    QColor FirstBackColor() const { return m_firstBack; }
    void setFirstBackColor(const QColor& c);
    QColor SecondBackColor() const { return m_secondBack; }
    void setSecondBackColor(const QColor& c);
    QFont TitleFont() const { return m_titleFont; }
    void setTitleFont(const QFont& f);

    // The 31 day texts (day 1 first), written into the cells by ShowTexts.
    QStringList DayTexts() const { return m_texts; }
    void setDayTexts(const QStringList& texts);
    void ShowTexts();

    QString TitleText() const;
    TDayPanel* Cell(int k) const { return m_cells.value(k); } // 0 .. 41
    // The cell of a day of the shown month, null when the day is not in it.
    TDayPanel* CellOfDay(int day) const;

public slots:
    void LeftButtonClick();
    void RightButtonClick();
    // The day texts from the database's counts for the shown month.
    void RefreshCounts() override;

signals:
    void OnLeftButtonClick();
    void OnRightButtonClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    void layoutBands();
    void dayClicked(const QDate& date);
    void refresh(bool quiet);
    QDate m_date;
    QDate m_selected;
    QColor m_titleBack;
    QColor m_weekBack;
    QColor m_firstBack;
    QColor m_secondBack;
    QFont m_titleFont;
    QStringList m_texts;
    QWidget* m_titleBand;
    QLabel* m_title;
    QToolButton* m_left;
    QToolButton* m_right;
    QVector<QLabel*> m_weekdays;
    QVector<TDayPanel*> m_cells;
    ChangeListener* m_listener = nullptr;
};

} // namespace qavo
