#pragma once
// What the main window may ask of the windows it embeds. A window offers a contract by deriving
// from it; the main window finds it with dynamic_cast and calls it directly, so a renamed or
// re-typed entry point fails to compile instead of doing nothing at run time.
#include <QDate>
#include <QFrame>
#include <QString>

namespace qavo {

// A window that fills itself after opening; mode "1" is the usual filling (today, every
// customer), "0" the narrower one its window documents.
class LoadableWindow {
public:
    virtual ~LoadableWindow();
    virtual void LoadWindow(const QString& mode) = 0;
};

// The two day screens, the reservation list and the room board: mode "0" shows the given date,
// any other mode today.
class DayScreen {
public:
    virtual ~DayScreen();
    virtual void LoadDay(const QString& mode, const QDate& date) = 0;
};

// The reservation list's own commands, which the tool bar runs on the list's chosen tile:
// "点单", "结帐", "转换", "合并", "撤消预约", "查看消费".
class ReservationActions {
public:
    virtual ~ReservationActions();
    virtual void GetBill() = 0;
    virtual void PayBill() = 0;
    virtual void ConvBill() = 0;
    virtual void GroupBill() = 0;
    virtual void CancelBill() = 0;
    virtual void ViewBill() = 0;
};
// One of the commands above, as the tool bar names it.
using ReservationAction = void (ReservationActions::*)();

// The month calendar the main window shows over the work area.
class CalendarBase : public QFrame {
    Q_OBJECT
public:
    using QFrame::QFrame;
    ~CalendarBase() override;
    // The day texts from the database's counts for the shown month.
    virtual void RefreshCounts() = 0;

signals:
    // A day of the month was clicked.
    void daySelected(const QDate& date);
};

} // namespace qavo
