/*
 * The base form builds the grid, chart, stat button and five labelled amount fields, but lays them
 * out only in finishLayout, which subclasses call after putting their period controls into
 * periodRow. Construction and the stat button both go through each subclass's RunFor, with the
 * Create or Run trigger: it builds a StatRequest, passes it to performRun, shows the outcome in
 * grid and fields, and draws the window's own chart. Day and month charts show revenue per day,
 * and the cost chart is built from the listing. Export joins a subclass's periodFields with the
 * amount fields.
 */
#include "periodstatforms.h"

#include "exportbutton.h"
#include "statchart.h"
#include "statview.h"

#include "billing/billinfo.h"
#include "reports/statinfoobj.h"
#include "core/ui/fieldwidth.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/sumgrid.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace qavo {

namespace {

QString dayText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The run's own revenue per day when it read the payments, else a statement of its own.
StatChartData revenueOf(const QDate& from, const QDate& to, const StatOutcome& outcome)
{
    // When the run did not read payments, a fresh TStatInfoObj query over the same days supplies
    // the revenue.
    return revenueChart(from, to, outcome.revenueRead ? outcome.revenueByDay : TStatInfoObj().RevenueByDay(daysRange(from, to)).value());
}

} // namespace

// Widgets are created here but not laid out; labels and fields are parallel vectors, and lastField
// captions the fifth one ("总计：" or "利润总计：").
TPeriodStatForm::TPeriodStatForm(const QString& objectName, const QString& title, const QString& lastField, QWidget* parent)
    : QWidget(parent), m_title(title)
{
    setObjectName(objectName);
    setWindowTitle(title);
    m_periodRow = new QHBoxLayout;
    m_stat = newButton(QStringLiteral("btnStat"), tr("统 计"), this);
    m_grid = new TSumGrid(this);
    m_grid->setObjectName(QStringLiteral("sgStat"));
    m_grid->setStretchCol(true);
    m_chart = new TStatChart(this);
    const QStringList captions = {tr("持卡折扣费："), tr("房间费："), tr("服务费："),
                                  tr("全单折扣费："), lastField};
    const QStringList names = {QStringLiteral("edtCard"), QStringLiteral("edtRoom"), QStringLiteral("edtService"),
                               QStringLiteral("edtSpecial"), QStringLiteral("edtTotal")};
    for (int i = 0; i < FieldCount; ++i) {
        auto* f = new TDataTypeEdit(TEditDataType::dtFloat, this);
        f->setObjectName(names[i]);
        f->setReadOnly(true);
        f->setText(QStringLiteral("0"));
        f->setMaximumWidth(110);
        m_labels << new QLabel(captions[i], this);
        m_fields << f;
    }
    // The lambda defers the virtual Run to click time, when the subclass is fully built.
    connect(m_stat, &QPushButton::clicked, this, [this] { Run(); });
}

// Subclasses call this after adding their period controls, so the stat and export buttons and the
// stretch follow them in the row; the export button needs m_grid, created in the constructor.
void TPeriodStatForm::finishLayout()
{
    QPushButton* exportButton = newExportButton(this, m_grid, m_title, [this] { return exportFields(); });
    m_periodRow->addWidget(m_stat);
    m_periodRow->addWidget(exportButton);
    m_periodRow->addStretch(1);

    auto* amounts = new QHBoxLayout;
    for (int i = 0; i < FieldCount; ++i) {
        amounts->addWidget(m_labels[i]);
        amounts->addWidget(m_fields[i]);
    }
    amounts->addStretch(1);

    auto* results = new QSplitter(Qt::Horizontal, this);
    results->addWidget(m_grid);
    results->addWidget(m_chart);
    results->setStretchFactor(0, 3);
    results->setStretchFactor(1, 2);

    // Passing this makes it the window's layout: the period row, then grid and chart taking the
    // spare height, then the amounts.
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(m_periodRow);
    outer->addWidget(results, 1);
    outer->addLayout(amounts);
}

void TPeriodStatForm::showOutcome(const StatOutcome& outcome)
{
    // A run that did not happen leaves grid and fields untouched.
    if (!outcome.ran)
        return;
    showStatGrid(m_grid, outcome);
    // A null field text keeps the edit's previous text, such as the initial "0".
    for (int i = 0; i < outcome.fields.size() && i < m_fields.size(); ++i)
        if (!outcome.fields[i].isNull())
            m_fields[i]->setText(outcome.fields[i]);
}

QVector<ExportField> TPeriodStatForm::exportFields() const
{
    QVector<ExportField> out = periodFields();
    for (int i = 0; i < m_fields.size(); ++i)
        out.append({m_labels[i]->text(), m_fields[i]->text()});
    return out;
}

// --- day ---------------------------------------------------------------------------------

TfrmDaySta::TfrmDaySta(QWidget* parent) : TPeriodStatForm(QStringLiteral("TfrmDaySta"), tr("每日营业明细"),
                                                          tr("总计："), parent)
{
    const QDate today = QDate::currentDate();
    m_from = newDatePicker(this, today);
    m_from->setObjectName(QStringLiteral("dtpFrom"));
    m_to = newDatePicker(this, today);
    m_to->setObjectName(QStringLiteral("dtpTo"));
    m_print = newButton(QStringLiteral("btnPrint"), tr("打 印"), this);
    m_print->setVisible(false); // this window prints nothing
    periodRow()->addWidget(new QLabel(tr("统计日期："), this));
    periodRow()->addWidget(m_from);
    periodRow()->addWidget(new QLabel(tr("到"), this));
    periodRow()->addWidget(m_to);
    periodRow()->addWidget(m_print);
    finishLayout();
    // The first run comes after the layout is complete, marked as a Create trigger.
    RunFor(StatTrigger::Create);
}

void TfrmDaySta::Run()
{
    RunFor(StatTrigger::Run);
}

void TfrmDaySta::RunFor(StatTrigger trigger)
{
    StatRequest r;
    // Only the dates are set; the other three filter members stay empty.
    r.filter = {m_from->date(), m_to->date(), {}, {}, {}};
    const StatOutcome o = performRun(dayRun(trigger), r);
    showOutcome(o);
    // The chart is drawn even when the run did not happen; revenueOf then queries revenue itself.
    showStatChart(Chart(), revenueOf(m_from->date(), m_to->date(), o));
}

QVector<ExportField> TfrmDaySta::periodFields() const
{
    return {{tr("统计日期："), tr("%1 到 %2").arg(dayText(m_from->date()), dayText(m_to->date()))}};
}

// --- month -------------------------------------------------------------------------------

TfrmMonthSta::TfrmMonthSta(QWidget* parent) : TPeriodStatForm(QStringLiteral("TfrmMonthSta"), tr("每月营业明细"),
                                                              tr("总计："), parent)
{
    m_months = new TComboKeyBox(this);
    m_months->setObjectName(QStringLiteral("cbMonth"));
    m_months->setMinimumWidth(100);
    periodRow()->addWidget(new QLabel(tr("统计月份："), this));
    periodRow()->addWidget(m_months);
    finishLayout();
    // Each month is both key and text; the first one is selected, and with none the empty text
    // tells monthRun there is no month.
    for (const QString& m : TBillInfoObj().ListMonths().value())
        m_months->AddItem(m, m);
    if (m_months->count() > 0)
        m_months->setCurrentIndex(0);
    RunFor(StatTrigger::Create);
}

void TfrmMonthSta::Run()
{
    RunFor(StatTrigger::Run);
}

void TfrmMonthSta::RunFor(StatTrigger trigger)
{
    const QString month = m_months->currentText().trimmed();
    // When the rules say not to run, nothing on screen changes, chart included.
    const StatRun run = monthRun(trigger, !month.isEmpty());
    if (!run.runs)
        return;
    StatRequest r;
    r.month = month;
    const StatOutcome o = performRun(run, r);
    showOutcome(o);
    // The month text plus "-01" must parse as yyyy-MM-dd; the range ends the day before the first
    // of the next month, so a 30-day month gives days 1 to 30.
    const QDate first = QDate::fromString(month + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    showStatChart(Chart(), revenueOf(first, first.addMonths(1).addDays(-1), o));
}

QVector<ExportField> TfrmMonthSta::periodFields() const
{
    return {{tr("统计月份："), m_months->currentText()}};
}

// --- cost --------------------------------------------------------------------------------

TfrmCbSta::TfrmCbSta(QWidget* parent) : TPeriodStatForm(QStringLiteral("TfrmCbSta"), tr("部门成本分析"),
                                                        tr("利润总计："), parent)
{
    const QDate today = QDate::currentDate();
    m_from = newDatePicker(this, today);
    m_from->setObjectName(QStringLiteral("dtpFrom"));
    m_to = newDatePicker(this, today);
    m_to->setObjectName(QStringLiteral("dtpTo"));
    m_categories = new TComboKeyBox(this);
    m_categories->setObjectName(QStringLiteral("cbGroup"));
    m_categories->setMinimumWidth(120);
    periodRow()->addWidget(new QLabel(tr("统计日期："), this));
    periodRow()->addWidget(m_from);
    periodRow()->addWidget(new QLabel(tr("到"), this));
    periodRow()->addWidget(m_to);
    periodRow()->addWidget(new QLabel(tr("选择酒菜大类："), this));
    periodRow()->addWidget(m_categories);
    finishLayout();
    // Filled after the layout and before the first run; with nothing chosen CurrentKey is empty,
    // so costRun is told there is no category.
    fillResourceGroups(m_categories);
    RunFor(StatTrigger::Create);
}

void TfrmCbSta::Run()
{
    RunFor(StatTrigger::Run);
}

void TfrmCbSta::RunFor(StatTrigger trigger)
{
    const QString category = m_categories->CurrentKey();
    const StatRun run = costRun(trigger, !category.isEmpty());
    StatRequest r;
    r.filter = {m_from->date(), m_to->date(), {}, {}, {}};
    r.category = category;
    const StatOutcome o = performRun(run, r);
    showOutcome(o);
    showStatChart(Chart(), costChart(o.listing));
    // Clearing the selection after the run means the next run sees an empty category key.
    if (run.clearCategory)
        m_categories->setCurrentIndex(-1);
}

QVector<ExportField> TfrmCbSta::periodFields() const
{
    return {{tr("统计日期："), tr("%1 到 %2").arg(dayText(m_from->date()), dayText(m_to->date()))},
            {tr("选择酒菜大类："), m_categories->currentText()}};
}

} // namespace qavo
