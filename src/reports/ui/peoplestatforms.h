#pragma once
// The staff, cashier and payment-method statistics windows: one period, one choice, a grid of
// the settled lines (or the payments by method) with its " 合计" row, and the five amounts.
#include "reports/gridexport.h"
#include "reports/peoplerules.h"
#include "billing/printlayout.h"

#include <QWidget>

class QDateEdit;
class QPushButton;

namespace qavo {

class TComboKeyBox;
class TDataTypeEdit;
class TStatChart;
class TSumGrid;

class TPeopleStatForm : public QWidget {
    Q_OBJECT
public:
    TComboKeyBox* Selector() const { return m_selector; }
    TSumGrid* Grid() const { return m_grid; }
    QDateEdit* FromDate() const { return m_from; }
    QDateEdit* ToDate() const { return m_to; }
    // StatField order: "持卡折扣费：", "房间费：", "服务费：", "全单折扣费：", "总计：".
    TDataTypeEdit* Field(int index) const { return m_fields.value(index); }
    TStatChart* Chart() const { return m_chart; }
    QPushButton* PrintButton() const { return m_print; }

    // "统 计"
    void Run();
    // What "打 印" prints: the grid and the fields as shown.
    ReportInput reportInput() const;
    void Print();

protected:
    TPeopleStatForm(PeopleWindow window, const QString& title, const QString& selectorCaption, bool printable,
                    bool chart, QWidget* parent);
    TComboKeyBox* m_selector = nullptr;
    // An empty grid under the captions of the chosen view, before the first run.
    void showCaptions();

private:
    QVector<ExportField> exportFields() const;
    void showOutcome(const PeopleOutcome& o);
    void clearFigures();

    PeopleWindow m_window;
    QString m_selectorCaption;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    TSumGrid* m_grid = nullptr;
    TStatChart* m_chart = nullptr;
    QPushButton* m_print = nullptr;
    QVector<TDataTypeEdit*> m_fields;
};

// "员工报表": lines of the bills a staff member earned.
class TfrmEmpSta : public TPeopleStatForm {
    Q_OBJECT
public:
    explicit TfrmEmpSta(QWidget* parent = nullptr);
};

// Lines of the bills a cashier settled; prints the cashier report.
class TfrmSySta : public TPeopleStatForm {
    Q_OBJECT
public:
    explicit TfrmSySta(QWidget* parent = nullptr);
};

// Payments by method ("全部") or the lines of one method; prints the payment method report.
class TfrmCardSta : public TPeopleStatForm {
    Q_OBJECT
public:
    explicit TfrmCardSta(QWidget* parent = nullptr);
};

} // namespace qavo
