/*
 * Backs a comment window: a grid of customer comments, read-only name and phone fields, an
 * editable text and a date range. The grid is filled by listAll when the window opens, by
 * listCustomer after a customer is chosen, and by listRange for date-bounded queries in mode "0"
 * or "1". m_servId holds the customer chosen through the chooser dialog or ShowCustomer. m_newMode
 * decides whether Save adds a comment for that customer or updates the comment picked from the
 * grid, whose keys rowClicked keeps in m_editRowId and m_editServId.
 */
#include "commentform.h"

#include "customers/captions.h"
#include "core/ui/keyedcontrols.h"

#include "customerswindows.h"

#include "core/ui/dialogregistry.h"
#include "core/ui/fieldwidth.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qavo {

namespace {

} // namespace

const QString TfrmServComment::Title = QStringLiteral("提示");

TfrmServComment::TfrmServComment(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmServComment"));
    setWindowTitle(tr("客户留言"));

    auto* outer = new QVBoxLayout(this);
    auto* top = new QGroupBox(this);
    auto* fields = new QGridLayout(top);
    m_name = new QLineEdit(top);
    m_name->setObjectName(QStringLiteral("edtName"));
    m_name->setReadOnly(true);
    m_phone = new QLineEdit(top);
    m_phone->setObjectName(QStringLiteral("edtPhone"));
    m_phone->setReadOnly(true);
    m_text = new QPlainTextEdit(top);
    m_text->setObjectName(QStringLiteral("memComment"));
    m_text->setTabChangesFocus(true);
    m_text->setFixedHeight(90);
    m_from = newDatePicker(top, QDate::currentDate());
    m_from->setObjectName(QStringLiteral("dtpFrom"));
    m_to = newDatePicker(top, QDate::currentDate());
    m_to->setObjectName(QStringLiteral("dtpTo"));

    fields->addWidget(new QLabel(tr("客户姓名"), top), 0, 0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(new QLabel(tr("联系电话"), top), 0, 2);
    fields->addWidget(m_phone, 0, 3);
    fields->addWidget(new QLabel(tr("留言内容"), top), 1, 0, Qt::AlignTop);
    fields->addWidget(m_text, 1, 1, 1, 3);
    auto* dates = new QHBoxLayout;
    dates->addWidget(new QLabel(tr("查询日期："), top));
    dates->addWidget(m_from);
    dates->addWidget(new QLabel(tr("到"), top));
    dates->addWidget(m_to);
    dates->addStretch();
    fields->addLayout(dates, 2, 0, 1, 4);
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);

    auto* buttons = new QVBoxLayout;
    auto* choose = newButton(QStringLiteral("btnChoose"), tr("选择客户&v"), top);
    auto* save = newButton(QStringLiteral("btnSave"), tr("保 存&x"), top);
    auto* del = newButton(QStringLiteral("btnDelete"), tr("删 除&z"), top);
    auto* query = newButton(QStringLiteral("btnQuery"), tr("查 询&c"), top);
    for (QPushButton* b : {choose, save, del, query})
        buttons->addWidget(b);
    buttons->addStretch();
    fields->addLayout(buttons, 0, 4, 3, 1);
    outer->addWidget(top);

    m_grid = new TSumGrid(this);
    m_grid->setObjectName(QStringLiteral("SumGrid"));
    m_grid->setStretchCol(true);
    outer->addWidget(m_grid, 1);

    setTabOrder(m_text, m_from);
    setTabOrder(m_from, m_to);

    connect(choose, &QPushButton::clicked, this, &TfrmServComment::ChooseCustomer);
    connect(save, &QPushButton::clicked, this, &TfrmServComment::Save);
    connect(del, &QPushButton::clicked, this, &TfrmServComment::DeleteMarked);
    connect(query, &QPushButton::clicked, this, &TfrmServComment::Query);
    // The grid reports both column and row, but only the row is used, so a click anywhere on a row
    // picks that comment.
    connect(m_grid, &TSumGrid::OnClick, this, [this](int, int row) { rowClicked(row); });

    // The grid is filled on opening, before any customer is chosen, by asking QueryComments with
    // "1" and customer number 0.
    listAll();
}

void TfrmServComment::say(const QString& text)
{
    MessageBox::information(this, tr("提示"), text);
}

void TfrmServComment::load(const GridListing& listing)
{
    m_grid->LoadListing(listing);
}

void TfrmServComment::listAll()
{
    load(m_comments.QueryComments(QStringLiteral("1"), 0));
}

void TfrmServComment::listCustomer()
{
    // Lists the chosen customer's comments without passing dates, unlike listRange.
    load(m_comments.QueryComments(QStringLiteral("0"), m_servId));
}

void TfrmServComment::listRange(const QString& mode)
{
    // Both date pickers are read at call time, so callers must set the dates first, as
    // ShowCustomer does.
    load(m_comments.QueryCommentsInRange(mode, m_servId, m_from->date(), m_to->date()));
}

void TfrmServComment::LoadWindow(const QString& mode)
{
    // Mode "0" needs a chosen customer; with none the grid is left as it is. The mode is trimmed,
    // so " 0 " counts as "0".
    if (mode.trimmed() == QStringLiteral("0") && m_servId == 0)
        return;
    listRange(mode.trimmed());
}

void TfrmServComment::ShowCustomer(qint64 servId, const QDate& from, const QDate& to)
{
    // The dates are set before listRange reads them. The name fields and m_newMode are left alone,
    // so Save still refuses until a customer is chosen or a row is clicked.
    m_from->setDate(from);
    m_to->setDate(to);
    m_servId = servId;
    listRange(QStringLiteral("0"));
}

void TfrmServComment::clearFields()
{
    m_name->clear();
    m_phone->clear();
    m_text->clear();
    // With the edit keys reset, a later Save in edit mode returns without writing until another
    // row is clicked.
    m_editRowId = 0;
    m_editServId = 0;
}

void TfrmServComment::ChooseCustomer()
{
    const std::optional<qavo::ChosenCustomer> chosen = chooseCustomer(this);
    // A cancelled chooser or a customer number of 0 keeps the current customer, fields and mode.
    if (!chosen || chosen->servId == 0)
        return;
    clearFields();
    m_name->setText(chosen->name);
    m_phone->setText(chosen->phone);
    m_text->setFocus();
    m_servId = chosen->servId;
    // From here on, Save adds comments for this customer until a row of another customer is
    // clicked.
    m_newMode = true;
    listCustomer();
}

void TfrmServComment::rowClicked(int row)
{
    // Rows below 1 or past the data rows are ignored, and so is any click on an empty grid.
    if (row < 1 || m_grid->isEmpty() || row > m_grid->DataRowCount())
        return;
    m_name->setText(m_grid->GetCellText(row, QStringLiteral("客户名称")));
    m_phone->setText(m_grid->GetCellText(row, QStringLiteral("联系电话")));
    m_text->setPlainText(m_grid->GetCellText(row, QStringLiteral("客户留言")));
    m_editRowId = cellId(m_grid->GetKeyValue(QStringLiteral("记录号"), row));
    // Example: with customer 7 chosen, clicking one of customer 7's comments keeps new mode, so
    // Save adds a fresh comment for 7 with the shown text. Clicking one of customer 9's comments
    // turns new mode off.
    m_editServId = cellId(m_grid->GetCellText(row, CustomerColumn::Number));
    // A comment of another customer now fills the fields: saving changes that comment rather
    // than adding its text to the chosen customer under the other customer's name.
    if (m_newMode && m_editServId != m_servId)
        m_newMode = false;
}

void TfrmServComment::Save()
{
    // An empty name means that neither a chooser pick nor a row click has filled the fields.
    if (m_name->text().isEmpty()) {
        say(tr("请选择客户！"));
        return;
    }
    TPComment c;
    c.DEPICTION = m_text->toPlainText();
    WriteResult r;
    // New mode writes the chosen customer and the current time. Edit mode writes the stored record
    // and customer keys. Both write the edited text.
    if (m_newMode) {
        c.SERV_ID = m_servId;
        c.CREATE_DATE = QDateTime::currentDateTime();
        r = m_comments.AddComment(c);
    } else {
        // Edit mode without a picked record returns silently.
        if (m_grid->isEmpty() || m_editRowId == 0)
            return;
        c.ROW_ID = m_editRowId;
        c.SERV_ID = m_editServId;
        r = m_comments.UpdateComment(c);
    }
    if (!r.ok) {
        // The store's own refusal text is shown when it gives one; otherwise a generic failure
        // message is shown.
        say(r.refusal.isEmpty() ? tr("保存失败！") : r.refusal);
        return;
    }
    say(tr("保存成功！"));
    // After an update the fields are cleared. After an add they stay filled and new mode stays on,
    // so another Save adds a further comment for the same customer.
    if (!m_newMode)
        clearFields();
    // In both cases the grid is refilled in mode "1" over the date range.
    listRange(QStringLiteral("1"));
}

void TfrmServComment::DeleteMarked()
{
    // The marked rows, not the clicked one, decide what is deleted, and several can go at once.
    const QList<int> rows = m_grid->MarkedRows();
    if (m_grid->isEmpty() || rows.isEmpty()) {
        say(tr("请选择要删除的留言！"));
        return;
    }
    // Each key pairs the comment's record number with its customer number, both read from the grid
    // row.
    QList<QPair<qint64, qint64>> keys;
    for (int row : rows)
        keys.append({cellId(m_grid->GetKeyValue(QStringLiteral("记录号"), row)),
                     cellId(m_grid->GetCellText(row, CustomerColumn::Number))});
    const WriteResult r = m_comments.DeleteComments(keys);
    if (!r.ok) {
        say(r.refusal.isEmpty() ? tr("删除失败！") : r.refusal);
        return;
    }
    say(tr("删除成功！"));
    listRange(QStringLiteral("1"));
    // Clearing after the reload drops edit keys that may have pointed at a deleted comment.
    clearFields();
}

void TfrmServComment::Query()
{
    // Without a chosen customer there is nothing to query.
    if (m_servId == 0)
        return;
    // The fields and edit keys are cleared before the chosen customer's comments in the date range
    // are listed.
    clearFields();
    listRange(QStringLiteral("0"));
}

} // namespace qavo
