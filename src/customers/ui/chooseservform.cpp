/*
 * Dialog for picking one valid customer. It fills its grid from ChooseServices, first unfiltered
 * and then with the name and phone boxes on each search. Clicks and Space toggle a row's mark, and
 * the grid allows a single mark. Confirm accepts only when a customer is listed and one is marked.
 * The static choose runs the dialog modally and, once accepted, reads the marked row into a
 * ChosenCustomer.
 */
#include "chooseservform.h"

#include "customers/captions.h"
#include "core/ui/keyedcontrols.h"

#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qavo {

namespace {

void load(TSumGrid* grid, const GridListing& listing)
{
    grid->LoadListing(listing);
}

} // namespace

const QString TfrmChooseServ::NoChoiceText = QStringLiteral("请选择客户！");

TfrmChooseServ::TfrmChooseServ(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TfrmChooseServ"));
    setWindowTitle(tr("选择客户"));
    resize(720, 460);

    auto* layout = new QVBoxLayout(this);
    auto* filters = new QHBoxLayout;
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("edtName"));
    m_phone = new QLineEdit(this);
    m_phone->setObjectName(QStringLiteral("edtPhone"));
    auto* search = newButton(QStringLiteral("btnSearch"), tr("查 询&c"), this);
    filters->addWidget(new QLabel(tr("客户姓名"), this));
    filters->addWidget(m_name, 1);
    filters->addSpacing(12);
    filters->addWidget(new QLabel(tr("电话号码"), this));
    filters->addWidget(m_phone, 1);
    filters->addSpacing(12);
    filters->addWidget(search);
    layout->addLayout(filters);

    m_grid = new TSumGrid(this);
    m_grid->setObjectName(QStringLiteral("SGServ"));
    // A single mark keeps Chosen's use of the first marked row unambiguous.
    m_grid->setMuitSelect(false);
    layout->addWidget(m_grid, 1);

    auto* buttons = new QHBoxLayout;
    auto* ok = newButton(QStringLiteral("btnOk"), tr("确 定&z"), this);
    auto* cancel = newButton(QStringLiteral("btnCancel"), tr("取 消&x"), this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(search, &QPushButton::clicked, this, &TfrmChooseServ::Search);
    connect(ok, &QPushButton::clicked, this, &TfrmChooseServ::Confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grid, &TSumGrid::OnClick, this, &TfrmChooseServ::rowClicked);
    // The filter lets Space mark rows, which the grid alone does not do outside the number column.
    m_grid->installEventFilter(this);

    load(m_grid, m_customers.ChooseServices());
}

bool TfrmChooseServ::choose(QWidget* parent, ChosenCustomer* chosen)
{
    TfrmChooseServ dialog(parent);
    // Chosen is only reached after Accepted, so a cancelled dialog never fills *chosen.
    return dialog.exec() == QDialog::Accepted && dialog.Chosen(chosen);
}

void TfrmChooseServ::Search()
{
    load(m_grid, m_customers.ChooseServices(m_name->text(), m_phone->text()));
}

void TfrmChooseServ::rowClicked(int col, int row)
{
    // The check box in the number column toggles itself; a click anywhere else in the row does.
    if (col == 0 || m_grid->isEmpty() || row < 1 || row > m_grid->DataRowCount())
        return;
    m_grid->SetRowMark(row, !m_grid->IsRowMarked(row));
}

bool TfrmChooseServ::eventFilter(QObject* watched, QEvent* event)
{
    // Space marks or unmarks the current row from the keyboard, as a click does.
    if (watched == m_grid && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space
        && m_grid->Col() != 0) {
        rowClicked(m_grid->Col(), m_grid->Row());
        // Returning true keeps the grid from also acting on this Space.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmChooseServ::Confirm()
{
    // An empty grid, or one whose first row has no archive number, counts as listing no customer.
    const bool listed = !m_grid->isEmpty() && !m_grid->GetCellText(1, CustomerColumn::Number).isEmpty();
    if (!listed || !m_grid->HasSelectEd()) {
        MessageBox::information(this, tr("提示"), tr("请选择客户！"));
        return;
    }
    accept();
}

bool TfrmChooseServ::Chosen(ChosenCustomer* chosen) const
{
    const QList<int> marked = m_grid->MarkedRows();
    if (marked.isEmpty() || !chosen)
        return false;
    const int row = marked.first();
    const auto cell = [&](const char* caption) { return m_grid->GetCellText(row, QString::fromUtf8(caption)); };
    const auto hidden = [&](const char* field) { return m_grid->GetKeyValue(QString::fromUtf8(field), row).trimmed(); };
    ChosenCustomer c;
    c.servId = cellId(cell("档案编号"));
    c.name = cell("客户名称");
    c.sex = cell("性别");
    // The first filled phone wins: with phone 1 empty and phone 2 "555", phone is "555". With all
    // three empty, phone stays empty.
    for (const char* phone : {"联系电话1", "联系电话2", "联系电话3"}) {
        c.phone = cell(phone);
        if (!c.phone.isEmpty())
            break;
    }
    c.birthday = cell("生日");
    c.workUnit = hidden("单位");
    c.workFunction = hidden("职务");
    c.favourite = hidden("喜好");
    // The card and source come from hidden columns as text and are turned into ids by cellId, as
    // the archive number is.
    c.cardId = cellId(hidden("所持卡"));
    c.recommendId = cellId(hidden("客源"));
    c.postNbr = hidden("邮编");
    c.carNbr = hidden("车牌号");
    *chosen = c;
    return true;
}

} // namespace qavo
