/*
 * Builds a query window with a date range, a read-only customer name that only the chooser fills,
 * and a TSumGrid that lists consumption history read through m_payBills. ChooseCustomer sets
 * m_servId. Query reads it to pick mode "0" for that customer or "1" for every customer, and
 * passes the two pickers' dates. ShowHistory and LoadWindow go through the same fill call with no
 * dates. A click in LinkColumn on a data row looks up that row's destine id and merge state, then
 * opens the registered bill viewer on it.
 */
#include "consumehistoryform.h"

#include "billing/captions.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/fieldwidth.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/sumgrid.h"

#include <QDateEdit>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qavo {

TfrmConsumeHistory::TfrmConsumeHistory(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TfrmConsumeHistory"));
    setWindowTitle(tr("客户消费查询"));

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    const QDate today = QDate::currentDate();
    // Both pickers start on today, so a Query run before either is changed covers that single day.
    m_from = newDatePicker(this, today);
    m_from->setObjectName(QStringLiteral("dtpFrom"));
    m_to = newDatePicker(this, today);
    m_to->setObjectName(QStringLiteral("dtpTo"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtName"));
    // The name comes only from ChooseCustomer, which keeps the shown name in step with m_servId.
    m_name->setReadOnly(true);
    m_name->setMaximumWidth(160);
    QPushButton* choose = newButton(QStringLiteral("btnChoose"), tr("选择客户"), this);
    QPushButton* query = newButton(QStringLiteral("btnQuery"), tr("查 询"), this);
    top->addWidget(new QLabel(tr("查询日期："), this));
    top->addWidget(m_from);
    top->addWidget(new QLabel(tr("到"), this));
    top->addWidget(m_to);
    top->addSpacing(16);
    top->addWidget(new QLabel(tr("客户姓名："), this));
    top->addWidget(m_name);
    top->addWidget(choose);
    top->addWidget(query);
    top->addStretch(1);
    outer->addLayout(top);

    m_grid = new TSumGrid(this);
    m_grid->setObjectName(QStringLiteral("sgHistory"));
    m_grid->setStretchCol(true);
    outer->addWidget(m_grid, 1);

    connect(choose, &QPushButton::clicked, this, &TfrmConsumeHistory::ChooseCustomer);
    connect(query, &QPushButton::clicked, this, &TfrmConsumeHistory::Query);
    connect(m_grid, &TSumGrid::OnClick, this, &TfrmConsumeHistory::gridClicked);
}

void TfrmConsumeHistory::fill(const QString& mode, qint64 servId, const QDate& from, const QDate& to)
{
    // Every listing goes through this call, from ShowHistory, LoadWindow and Query alike; only the
    // mode, id and dates differ.
    m_grid->LoadListing(m_payBills.ListConsumeHistory(mode, servId, from, to), TSumGrid::AllRows, {LinkColumn});
}

void TfrmConsumeHistory::ShowHistory(const QString& mode, qint64 servId)
{
    // Null QDates go in for both ends here, while Query passes the pickers' dates.
    fill(mode, servId, {}, {});
}

void TfrmConsumeHistory::LoadWindow(const QString& mode)
{
    // The id is 0 whatever the mode.
    ShowHistory(mode, 0);
}

void TfrmConsumeHistory::Query()
{
    // A zero m_servId means no customer is chosen. For example, after a cancelled chooser, Query
    // lists every customer's visits with mode "1" within the picked dates.
    if (m_servId != 0)
        fill(QStringLiteral("0"), m_servId, m_from->date(), m_to->date());
    else
        fill(QStringLiteral("1"), 0, m_from->date(), m_to->date());
}

void TfrmConsumeHistory::ChooseCustomer()
{
    // The name goes with the customer it names: a chooser left without a choice leaves neither.
    m_servId = 0;
    m_name->clear();
    const std::optional<ChosenCustomer> chosen = chooseCustomer(this);
    if (!chosen)
        return;
    // A chosen entry whose servId is 0 leaves the name empty, so the field never shows a name that
    // Query would not use.
    m_servId = chosen->servId;
    if (m_servId != 0)
        m_name->setText(chosen->name);
}

void TfrmConsumeHistory::gridClicked(int col, int row)
{
    // Only clicks in LinkColumn on data rows 1 to DataRowCount go on. Row 0, rows past the data
    // and clicks on an empty grid open nothing.
    if (col != LinkColumn || m_grid->isEmpty() || row < 1 || row > m_grid->DataRowCount())
        return;
    const qint64 destineId = cellId(m_grid->GetKeyValue(BillColumn::Destine, row));
    // A row without a destine id has no bill to open.
    if (destineId == 0)
        return;
    const Result<BillMerge> merge = m_accounts.MergeOfDestine(destineId);
    // A failed merge lookup opens nothing, and no message is shown here.
    if (!merge)
        return;
    // The name is a shown cell, the others hidden key columns of the row.
    dialogs::billViewer().run(this, billWindowEntry(destineId, *merge == BillMerge::Merged, [this, row](const QString& caption) {
        return caption == BillColumn::CustomerName ? m_grid->GetCellText(row, caption) : m_grid->GetKeyValue(caption, row);
    }));
}

} // namespace qavo
