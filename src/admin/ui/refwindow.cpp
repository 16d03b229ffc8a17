/*
 * Provides the base of the reference maintenance windows: a top box with a three-column field grid
 * and button rows, and a TSumGrid below that lists the table. Subclasses add fields and buttons in
 * their constructors, then call start(), which wires grid clicks to PickRow and runs the first
 * Refresh. m_edited records whether a field changed since the last pick, which the AddRow
 * overrides use to tell a new entry from a cleared form. deleteMarked carries the shared delete
 * sequence: check, confirm, collect keys, delete, and report a referenced entry.
 */
#include "refwindow.h"

#include "admin/referenceobjs.h"
#include "core/codes.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qavo {

const QString TRefWindow::ErrorTitle = QStringLiteral("错误");
const QString TRefWindow::PlainTitle = QStringLiteral("提示");

TRefWindow::TRefWindow(QWidget* parent) : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    auto* top = new QGroupBox(this);
    auto* topLayout = new QHBoxLayout(top);
    m_fields = new QGridLayout;
    // Column 1 holds the fields and takes the spare width; column 0 holds the labels, and column 2
    // the optional hints.
    m_fields->setColumnStretch(1, 1);
    topLayout->addLayout(m_fields, 1);
    m_buttons = new QHBoxLayout;
    m_buttonColumn = new QVBoxLayout;
    // The stretch above pushes the button rows to the bottom of the column.
    m_buttonColumn->addStretch();
    m_buttonColumn->addLayout(m_buttons);
    topLayout->addLayout(m_buttonColumn);
    outer->addWidget(top);
    m_grid = new TSumGrid(this);
    m_grid->setObjectName(QStringLiteral("SumGrid"));
    m_grid->setStretchCol(true);
    // Stretch 1 gives the grid all the spare height.
    outer->addWidget(m_grid, 1);
}

void TRefWindow::addField(const QString& objectName, const QString& label, QWidget* field, const QString& hint)
{
    field->setObjectName(objectName);
    auto* l = new QLabel(label, this);
    // setBuddy ties the label to the field for keyboard focus.
    l->setBuddy(field);
    m_fields->addWidget(l, m_fieldRow, 0);
    m_fields->addWidget(field, m_fieldRow, 1);
    if (!hint.isEmpty())
        m_fields->addWidget(new QLabel(hint, this), m_fieldRow, 2);
    // Each field takes the next grid row, so fields appear in the order they are added.
    ++m_fieldRow;
}

QLineEdit* TRefWindow::addNameEdit(const QString& objectName, const QString& label, const QString& hint)
{
    auto* e = new QLineEdit(this);
    // At most 50 characters can be entered.
    e->setMaxLength(50);
    addField(objectName, label, e, hint);
    watch(e);
    return e;
}

TComboKeyBox* TRefWindow::addStateBox(const QString& objectName, const QString& label)
{
    auto* box = new TComboKeyBox(this);
    // The listings' state words, so a picked row finds its state here.
    box->AddItem(listedText("有效"), State::Valid);
    box->AddItem(listedText("无效"), State::Invalid);
    // No state is chosen at first, so the AddRow check on ItemIndex() < 0 asks for one.
    box->setItemIndex(-1);
    addField(objectName, label.isEmpty() ? tr("选择是否有效:") : label, box);
    watch(box);
    return box;
}

QPushButton* TRefWindow::addButton(const QString& objectName, const QString& caption, void (TRefWindow::*slot)())
{
    // The member pointer is called on this, so a virtual slot such as AddRow reaches the subclass
    // override.
    return addButton(objectName, caption, [this, slot] { (this->*slot)(); });
}

QPushButton* TRefWindow::addButton(const QString& objectName, const QString& caption, std::function<void()> action)
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(objectName);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [action] { action(); });
    m_buttons->addWidget(b);
    return b;
}

void TRefWindow::newButtonRow()
{
    // Later addButton calls go into this new row, which is placed below the earlier ones.
    m_buttons = new QHBoxLayout;
    m_buttonColumn->addLayout(m_buttons);
}

void TRefWindow::addStandardButtons(const QString& deleteCaption)
{
    addButton(QStringLiteral("btnAdd"), tr("新 增&v"), &TRefWindow::AddRow);
    addButton(QStringLiteral("btnDelete"), deleteCaption.isEmpty() ? tr("删 除&c") : deleteCaption, &TRefWindow::DeleteRows);
    addButton(QStringLiteral("btnModify"), tr("修 改&x"), &TRefWindow::ModifyRow);
    addButton(QStringLiteral("btnClose"), tr("退 出&z"), [this] { close(); });
}

void TRefWindow::watch(QLineEdit* edit)
{
    // textChanged also fires when the window itself sets or clears the text, as PickRow does;
    // pickFromGrid resets m_edited after PickRow for this reason.
    connect(edit, &QLineEdit::textChanged, this, [this] { m_edited = true; });
}

void TRefWindow::watch(TComboKeyBox* box)
{
    // Only the user's choices count; the window setting a choice does not.
    connect(box, &QComboBox::activated, this, [this] { m_edited = true; });
}

void TRefWindow::start()
{
    // Must be the last call of a subclass constructor: it calls the virtual Refresh, and the grid
    // handlers call PickRow and clickTogglesMark.
    setAttribute(Qt::WA_DeleteOnClose);
    connect(m_grid, &TSumGrid::OnClick, this, [this](int col, int row) {
        // Rows below 1 are not picked; a click toggles the mark only when the subclass allows it
        // and the column is past 0.
        if (row >= 1)
            pickFromGrid(clickTogglesMark() && col > 0);
    });
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& now, const QModelIndex& before) {
        // Moving the current row, for example with the keys, picks the new row without toggling;
        // the first current row, which has no valid previous index, is ignored.
        if (now.isValid() && before.isValid() && now.row() != before.row())
            pickFromGrid(false);
    });
    Refresh();
}

void TRefWindow::pickFromGrid(bool toggle)
{
    const int row = m_grid->Row();
    if (row < 1 || m_grid->isEmpty())
        return;
    PickRow();
    // Cleared after PickRow because its setText calls set m_edited through textChanged.
    m_edited = false;
    if (toggle)
        m_grid->SetRowMark(row, !m_grid->IsRowMarked(row));
}

void TRefWindow::loadGrid(const SqlResult& result, const QSet<int>& keyFields)
{
    m_grid->LoadData(result, TSumGrid::AllRows, {}, keyFields);
}

void TRefWindow::error(const QString& text)
{
    MessageBox::information(this, tr("错误"), text);
}

void TRefWindow::plain(const QString& text)
{
    MessageBox::information(this, tr("提示"), text);
}

bool TRefWindow::accepted(const WriteResult& r)
{
    // A failure with no refusal text shows nothing; the caller only sees false.
    if (!r.ok && !r.refusal.isEmpty())
        error(r.refusal);
    return r.ok;
}

// Only marked rows with a non-blank key count. When rows is given, it receives their row numbers
// in step with keys; for example, marked rows 2, 3 and 5, with row 3's key blank, give keys [k2,
// k5] and rows [2, 5].
QList<qint64> TRefWindow::markedKeys(const QString& keyField, QList<int>* rows) const
{
    QList<qint64> keys;
    for (int row : m_grid->MarkedRows()) {
        const QString k = m_grid->GetKeyValue(keyField, row).trimmed();
        if (k.isEmpty())
            continue;
        keys << k.toLongLong();
        if (rows)
            *rows << row;
    }
    return keys;
}

qint64 TRefWindow::currentKey(const QString& keyField) const
{
    const int row = m_grid->Row();
    if (row < 1)
        return 0;
    // A blank or non-numeric key also gives 0, because toLongLong returns 0 when it fails.
    return m_grid->GetKeyValue(keyField, row).trimmed().toLongLong();
}

void TRefWindow::chooseText(TComboKeyBox* box, const QString& text)
{
    // findText returns -1 when no item matches, which leaves the box unchosen.
    box->setItemIndex(box->findText(text.trimmed()));
}

void TRefWindow::chooseNothing(TComboKeyBox* box)
{
    box->setItemIndex(-1);
}

bool TRefWindow::deleteMarked(const QString& keyField, const QString& noneText, const QString& question, const QString& nameCaption,
                              const QString& what, const std::function<DeleteResult(const QList<qint64>&)>& del)
{
    if (!m_grid->HasSelectEd()) {
        error(noneText);
        return false;
    }
    // Answering no ends the delete without a message.
    if (!MessageBox::question(this, tr("错误"), question))
        return false;
    QList<int> rows;
    const QList<qint64> keys = markedKeys(keyField, &rows);
    // Confirmed but no keyed rows: nothing is deleted, yet true is returned, so the callers clear
    // their fields.
    if (keys.isEmpty())
        return true;
    const DeleteResult r = del(keys);
    if (r.outcome == DeleteResult::Referenced) {
        // referencedIndex indexes keys, so rows gives the grid row whose nameCaption cell names
        // the blocking entry; an index outside rows reads row 0.
        error(tr("%1[%2]已经被引用,不能删除！").arg(what, m_grid->GetCellText(rows.value(r.referencedIndex), nameCaption)));
        return false;
    }
    // A plain failure shows nothing and leaves the grid as it was.
    if (r.outcome == DeleteResult::Failed)
        return false;
    Refresh();
    return true;
}

} // namespace qavo
