#pragma once
// Settled visits with what was paid and how, for one customer or for all, each opening its bill.
#include "billing/billaccountinfo.h"
#include "billing/billinfo.h"
#include "billing/paybillinfo.h"

#include "core/ui/windowcontracts.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;

namespace qavo {

class TSumGrid;

class TfrmConsumeHistory : public QWidget, public LoadableWindow {
    Q_OBJECT
public:
    explicit TfrmConsumeHistory(QWidget* parent = nullptr);

    // The 消费情况 column, whose cells open the bill.
    static constexpr int LinkColumn = 7;

    // Mode "0": the customer's visits; any other: every customer's. All dates either way.
    void ShowHistory(const QString& mode, qint64 servId);
    // The main window's entry: "1" lists every customer's visits.
    Q_INVOKABLE void LoadWindow(const QString& mode) override;
    // "查 询": the chosen customer's visits in the days, or everyone's when none is chosen.
    void Query();
    // "选择客户"
    void ChooseCustomer();

    qint64 ChosenServId() const { return m_servId; }
    TSumGrid* Grid() const { return m_grid; }
    QDateEdit* FromDate() const { return m_from; }
    QDateEdit* ToDate() const { return m_to; }
    QLineEdit* NameField() const { return m_name; }

private:
    void fill(const QString& mode, qint64 servId, const QDate& from, const QDate& to);
    void gridClicked(int col, int row);

    TPayBillInfoObj m_payBills;
    TBillAccountInfoObj m_accounts;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QLineEdit* m_name = nullptr;
    TSumGrid* m_grid = nullptr;
    qint64 m_servId = 0;
};

} // namespace qavo
