#pragma once
// A customer's three special days; from the menu also the customers whose special days come
// within the week, so the front desk can call them in time.
#include "customers/memorialdays.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;

namespace qavo {

class TSumGrid;

class TfrmServSpeDay : public QWidget {
    Q_OBJECT
public:
    // oneCustomer: opened by another window for one customer, without the coming days.
    explicit TfrmServSpeDay(QWidget* parent = nullptr, bool oneCustomer = false);

    static constexpr int UpcomingDays = 7;

    // Fills the list with the customer's three days; the name field is left as it is.
    void ShowCustomer(qint64 servId);

    void ChooseCustomer();
    void LoadUpcoming(const QDate& from = QDate::currentDate());

    QListWidget* DayList() const { return m_days; }
    TSumGrid* UpcomingGrid() const { return m_upcoming; }

private:
    void upcomingClicked(int row);

    TSpecialDayObj m_obj;
    QLineEdit* m_name = nullptr;
    QListWidget* m_days = nullptr;
    QLabel* m_upcomingCaption = nullptr;
    TSumGrid* m_upcoming = nullptr;
};

} // namespace qavo
