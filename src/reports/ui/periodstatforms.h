#pragma once
// The day, month and cost statistics windows: a period, the settled lines (or their costs) with
// a " 合计" row, the payment sums in a row of amount fields, and a chart beside the grid.
#include "reports/gridexport.h"
#include "reports/statrules.h"

#include <QWidget>

class QDateEdit;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace qavo {

class TComboKeyBox;
class TDataTypeEdit;
class TStatChart;
class TSumGrid;

class TPeriodStatForm : public QWidget {
    Q_OBJECT
public:
    // "统 计"
    virtual void Run() = 0;

    // StatField order: "持卡折扣费：", "房间费：", "服务费：", "全单折扣费：", "总计：" (or "利润总计：").
    TDataTypeEdit* Field(int index) const { return m_fields.value(index); }
    TSumGrid* Grid() const { return m_grid; }
    TStatChart* Chart() const { return m_chart; }
    QPushButton* StatButton() const { return m_stat; }

protected:
    TPeriodStatForm(const QString& objectName, const QString& title, const QString& lastField, QWidget* parent);
    // The period controls and selector go into this row, before the buttons.
    QHBoxLayout* periodRow() const { return m_periodRow; }
    void finishLayout();
    // The grid and the fields as the run says; the chart is the window's own.
    void showOutcome(const StatOutcome& outcome);
    virtual QVector<ExportField> periodFields() const = 0;

private:
    QVector<ExportField> exportFields() const;

    QString m_title;
    QHBoxLayout* m_periodRow = nullptr;
    QVector<QLabel*> m_labels;
    QVector<TDataTypeEdit*> m_fields;
    TSumGrid* m_grid = nullptr;
    TStatChart* m_chart = nullptr;
    QPushButton* m_stat = nullptr;
};

// "每日营业明细": a range of days.
class TfrmDaySta : public TPeriodStatForm {
    Q_OBJECT
public:
    explicit TfrmDaySta(QWidget* parent = nullptr);
    void Run() override;
    void RunFor(StatTrigger trigger);
    QDateEdit* FromDate() const { return m_from; }
    QDateEdit* ToDate() const { return m_to; }
    QPushButton* PrintButton() const { return m_print; }

protected:
    QVector<ExportField> periodFields() const override;

private:
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QPushButton* m_print = nullptr;
};

// "每月营业明细": a month that has bill lines.
class TfrmMonthSta : public TPeriodStatForm {
    Q_OBJECT
public:
    explicit TfrmMonthSta(QWidget* parent = nullptr);
    void Run() override;
    void RunFor(StatTrigger trigger);
    TComboKeyBox* Months() const { return m_months; }

protected:
    QVector<ExportField> periodFields() const override;

private:
    TComboKeyBox* m_months = nullptr;
};

// "部门成本分析": costs and sales of the lines, all or of one menu category, and the profit.
class TfrmCbSta : public TPeriodStatForm {
    Q_OBJECT
public:
    explicit TfrmCbSta(QWidget* parent = nullptr);
    void Run() override;
    void RunFor(StatTrigger trigger);
    QDateEdit* FromDate() const { return m_from; }
    QDateEdit* ToDate() const { return m_to; }
    TComboKeyBox* Categories() const { return m_categories; }

protected:
    QVector<ExportField> periodFields() const override;

private:
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    TComboKeyBox* m_categories = nullptr;
};

} // namespace qavo
