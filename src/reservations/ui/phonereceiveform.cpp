/*
 * Builds the call-log dialog: a filter bar with two dates, a read-only customer name with a
 * chooser, two check boxes that exclude each other and a query button, over a summary grid. Open
 * fills the grid for today without reading the filters. Query reads the filters and loads the grid
 * from TNotReceiveInfoObj, missed or answered according to the ticked box. ChooseCustomer keeps
 * the chosen customer's id in m_servId, and customerFilter turns it into the text filter that
 * Query passes on. Clicking a data row toggles its mark.
 */
#include "phonereceiveform.h"

#include "reservations/notreceiveinfoobj.h"

#include "core/ui/dialogregistry.h"
#include "core/ui/fieldwidth.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/sumgrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qavo {

TfrmPhoneReceive::TfrmPhoneReceive(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmPhoneReceive"));
    setWindowTitle(tr("来电记录"));
    resize(900, 560);
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    m_from = newDatePicker(this, QDate::currentDate());
    m_from->setObjectName(QStringLiteral("dtFrom"));
    m_to = newDatePicker(this, QDate::currentDate());
    m_to->setObjectName(QStringLiteral("dtTo"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtName"));
    m_name->setReadOnly(true);
    // Longer captions in other languages must not squeeze the chosen name away.
    m_name->setMinimumWidth(100);
    auto* choose = newButton(QStringLiteral("btnChoose"), tr("选择客户&c"), this);
    m_missed = new QCheckBox(tr("未接"), this);
    m_missed->setObjectName(QStringLiteral("chkMissed"));
    m_answered = new QCheckBox(tr("已接"), this);
    m_answered->setObjectName(QStringLiteral("chkAnswered"));
    auto* query = newButton(QStringLiteral("btnQuery"), tr("查 询&x"), this);
    bar->addWidget(new QLabel(tr("查询日期："), this));
    bar->addWidget(m_from);
    bar->addWidget(new QLabel(tr("到"), this));
    bar->addWidget(m_to);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(tr("客户姓名"), this));
    bar->addWidget(m_name, 1);
    bar->addWidget(choose);
    bar->addSpacing(12);
    bar->addWidget(m_missed);
    bar->addWidget(m_answered);
    bar->addWidget(query);
    layout->addLayout(bar);
    m_grid = new TSumGrid(this);
    m_grid->setObjectName(QStringLiteral("SGCalls"));
    layout->addWidget(m_grid, 1);

    // At most one list is asked for; both may be off.
    connect(m_missed, &QCheckBox::toggled, this, [this](bool on) { if (on) m_answered->setChecked(false); });
    connect(m_answered, &QCheckBox::toggled, this, [this](bool on) { if (on) m_missed->setChecked(false); });
    connect(query, &QPushButton::clicked, this, &TfrmPhoneReceive::Query);
    connect(choose, &QPushButton::clicked, this, &TfrmPhoneReceive::ChooseCustomer);
    // Clicks in column 0, on an empty grid, or on row 0 or rows past DataRowCount are ignored, so
    // they neither mark nor unmark anything.
    connect(m_grid, &TSumGrid::OnClick, this, [this](int col, int row) {
        if (col == 0 || m_grid->isEmpty() || row < 1 || row > m_grid->DataRowCount())
            return;
        m_grid->SetRowMark(row, !m_grid->IsRowMarked(row));
    });
}

void TfrmPhoneReceive::Open(const QString& mode)
{
    const QDate today = QDate::currentDate();
    TNotReceiveInfoObj calls;
    // Mode "1" reads answered calls and any other mode reads missed ones. Both use an empty
    // customer filter with today as both start and end day.
    m_grid->LoadData(mode == QLatin1String("1") ? calls.QueryReceive(QString(), today, today)
                                                : calls.QueryNotReceive(QString(), today, today));
}

QString TfrmPhoneReceive::customerFilter() const
{
    // Zero means no customer has been chosen and becomes an empty filter. Any other id is passed
    // as decimal text, e.g. 42 gives "42".
    return m_servId != 0 ? QString::number(m_servId) : QString();
}

void TfrmPhoneReceive::Query()
{
    TNotReceiveInfoObj calls;
    // With neither box ticked nothing is queried, and the grid keeps what it showed before.
    if (m_missed->isChecked())
        m_grid->LoadData(calls.QueryNotReceive(customerFilter(), m_from->date(), m_to->date()));
    else if (m_answered->isChecked())
        m_grid->LoadData(calls.QueryReceive(customerFilter(), m_from->date(), m_to->date()));
}

void TfrmPhoneReceive::ChooseCustomer()
{
    // Cleared before the chooser opens, so cancelling it drops the customer filter.
    m_servId = 0;
    const std::optional<ChosenCustomer> chosen = chooseCustomer(this);
    if (!chosen)
        return;
    m_name->setText(chosen->name);
    m_servId = chosen->servId;
}

} // namespace qavo
