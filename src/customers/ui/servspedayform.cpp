/*
 * Builds the special-day form and fills it. A customer picked with the chooser button or by a
 * click in the coming-days grid has their name put in the read-only field and their three days
 * listed through ShowCustomer. For a single customer the grid and its caption are hidden, and the
 * day list takes the spare height; otherwise the grid is loaded at once from today.
 */
#include "servspedayform.h"

#include "customers/captions.h"
#include "customerswindows.h"

#include "core/ui/dialogregistry.h"
#include "core/ui/sumgrid.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qavo {

TfrmServSpeDay::TfrmServSpeDay(QWidget* parent, bool oneCustomer) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmServSpeDay"));
    setWindowTitle(tr("客户节日"));

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtName"));
    m_name->setReadOnly(true);
    auto* choose = new QPushButton(tr("选择客户&x"), this);
    choose->setObjectName(QStringLiteral("btnChoose"));
    choose->setAutoDefault(false);
    top->addWidget(new QLabel(tr("客户姓名:"), this));
    top->addWidget(m_name, 1);
    top->addWidget(choose);
    outer->addLayout(top);

    m_days = new QListWidget(this);
    m_days->setObjectName(QStringLiteral("lstDays"));
    // Stretch 1 only for one customer; otherwise the grid below takes the height and the list is
    // capped at 110 pixels further down.
    outer->addWidget(m_days, oneCustomer ? 1 : 0);

    m_upcomingCaption = new QLabel(tr("%1天内的客户节日").arg(UpcomingDays), this);
    m_upcomingCaption->setObjectName(QStringLiteral("lblUpcoming"));
    outer->addWidget(m_upcomingCaption);
    m_upcoming = new TSumGrid(this);
    m_upcoming->setObjectName(QStringLiteral("sgUpcoming"));
    m_upcoming->setStretchCol(true);
    outer->addWidget(m_upcoming, 1);

    connect(choose, &QPushButton::clicked, this, &TfrmServSpeDay::ChooseCustomer);
    // The grid reports column and row; only the row matters, since the customer is read from fixed
    // columns of that row.
    connect(m_upcoming, &TSumGrid::OnClick, this, [this](int, int row) { upcomingClicked(row); });

    if (oneCustomer) {
        m_upcomingCaption->hide();
        m_upcoming->hide();
    } else {
        m_days->setMaximumHeight(110);
        LoadUpcoming();
    }
}

void TfrmServSpeDay::ShowCustomer(qint64 servId)
{
    // Cleared first, so a failed lookup leaves an empty list rather than the previous customer's
    // days.
    m_days->clear();
    const Result<QStringList> found = m_obj.SpecialDays(servId);
    if (!found)
        return;
    const QStringList& days = *found;
    // A lunar day shows the Gregorian date it falls on next.
    const QDate today = QDate::currentDate();
    // Three rows whenever the lookup succeeds: value(i) gives an empty string past the end of a
    // shorter list.
    for (int i = 0; i < 3; ++i)
        m_days->addItem(specialDayCaption(days.value(i), nextOccurrence(days.value(i), today)));
}

void TfrmServSpeDay::ChooseCustomer()
{
    const std::optional<ChosenCustomer> chosen = chooseCustomer(this);
    // A cancelled chooser and an id of 0 both leave the form unchanged.
    if (!chosen || chosen->servId == 0)
        return;
    m_name->setText(chosen->name);
    ShowCustomer(chosen->servId);
}

void TfrmServSpeDay::LoadUpcoming(const QDate& from)
{
    const GridListing listing = m_obj.UpcomingSpecialDays(from, UpcomingDays);
    m_upcoming->LoadListing(listing);
}

void TfrmServSpeDay::upcomingClicked(int row)
{
    // Rows count from 1; row 0, an empty grid and rows beyond the data rows are ignored.
    if (row < 1 || m_upcoming->isEmpty() || row > m_upcoming->DataRowCount())
        return;
    const qint64 servId = cellId(m_upcoming->GetCellText(row, CustomerColumn::Number));
    // A row whose number cell gives 0 is not followed.
    if (servId == 0)
        return;
    m_name->setText(m_upcoming->GetCellText(row, QStringLiteral("客户名称")));
    ShowCustomer(servId);
}

} // namespace qavo
