/*
 * Builds the department window and the new sub-department dialog. The tree is loaded recursively
 * from the "0000" parent. Choosing a node reloads that department's staff grid, and clicking a
 * staff row fills the fields on the first page and sets what the operator may edit. Save, delete,
 * assign and unassign call TManagerInfoObj and then reload the affected grids. m_newMode decides
 * whether Save inserts or updates: ClearFields sets it and showing a staff member clears it.
 */
#include "deptform.h"

#include "core/cipher.h"
#include "core/codes.h"
#include "core/currentoperator.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qavo {

namespace {

// Each tree item shows the department name as its text and keeps the department code under this
// role.
constexpr int CodeRole = Qt::UserRole;

// Staff ids of the grid's rows.
QList<qint64> staffIds(const TSumGrid* grid, const QList<int>& rows)
{
    // A row whose key is not a number gives id 0, from toLongLong.
    QList<qint64> ids;
    for (int row : rows)
        ids << grid->GetKeyValue(QStringLiteral("VIP_MANAGER_ID"), row).toLongLong();
    return ids;
}

// Departments drawn as boxes: those with sub-departments and the leaves in different colours,
// the selected one's name in red.
class DeptDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Nodes with children get the blue pen and fill, leaves the green ones. The box is inset
        // from the cell so neighbouring boxes stay apart.
        const bool parentNode = index.model()->hasChildren(index);
        const QRect box = option.rect.adjusted(2, 3, -2, -3);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        p->setPen(QPen(parentNode ? QColor(0x1F, 0x4E, 0x79) : QColor(0x5A, 0x7D, 0x2A), 1.5));
        p->setBrush(parentNode ? QColor(0xDD, 0xEB, 0xF7) : QColor(0xEB, 0xF5, 0xDF));
        p->drawRoundedRect(box, 4, 4);
        // Selection shows only as red text, because the stylesheet keeps the branch area
        // transparent.
        p->setPen((option.state & QStyle::State_Selected) ? QColor(0xFF, 0, 0) : QColor(Qt::black));
        p->drawText(box, Qt::AlignCenter, index.data().toString());
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        // The fixed height of 34 fits the 3-pixel insets around the text. The extra 40 of width
        // leaves room beyond the text for the rounded box.
        s.setHeight(34);
        s.setWidth(s.width() + 40);
        return s;
    }
};

} // namespace

const QString TDeptForm::Title = QStringLiteral("提示");

// --- new department ---------------------------------------------------------------------------

TInDeptForm::TInDeptForm(const QString& parentName, const QStringList& existingCodes, QWidget* parent)
    : QDialog(parent), m_codes(existingCodes)
{
    setObjectName(QStringLiteral("TInDeptForm"));
    setWindowTitle(tr("增加部门"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(tr("输入%1的下级部门").arg(parentName), this), 0, 0, 1, 2);
    m_code = new QLineEdit(this);
    m_code->setObjectName(QStringLiteral("Ed_Code"));
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("Ed_name"));
    layout->addWidget(new QLabel(tr("部门代码："), this), 1, 0);
    layout->addWidget(m_code, 1, 1);
    layout->addWidget(new QLabel(tr("部门名称："), this), 2, 0);
    layout->addWidget(m_name, 2, 1);
    auto* buttons = new QHBoxLayout;
    auto* ok = newButton(QStringLiteral("btnOk"), tr("  确定"), this);
    auto* cancel = newButton(QStringLiteral("btnCancel"), tr("取消"), this);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 3, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &TInDeptForm::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Both values are trimmed, so the duplicate check and the insert see the same strings.
QString TInDeptForm::Code() const
{
    return m_code->text().trimmed();
}

QString TInDeptForm::Name() const
{
    return m_name->text().trimmed();
}

void TInDeptForm::confirm()
{
    // The checks run in order: code, then name, then duplicate. Only the first failing check is
    // reported.
    if (Code().isEmpty()) {
        MessageBox::information(this, tr("提示"), tr("请输入部门代码"));
        return;
    }
    if (Name().isEmpty()) {
        MessageBox::information(this, tr("提示"), tr("请输入部门名称"));
        return;
    }
    // The comparison is exact and case-sensitive. With "01" in the tree, " 01 " is refused after
    // trimming, but "01A" and "01a" both pass.
    if (m_codes.contains(Code())) {
        MessageBox::information(this, tr("提示"), tr("输入部门代码重复"));
        return;
    }
    accept();
}

// --- department window ------------------------------------------------------------------------

TDeptForm::TDeptForm(QWidget* parent) : QWidget(parent)
{
    // Closing the window deletes it, so the exit button also frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("部门人员编辑"));
    // Admin rights are read once here; later changes to the operator are not seen by this window.
    m_isAdmin = currentOperator().isAdministrator();

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    outer->addLayout(top, 3);

    auto* treeBox = new QGroupBox(tr("部门结构"), this);
    auto* treeLayout = new QVBoxLayout(treeBox);
    m_tree = new QTreeWidget(treeBox);
    m_tree->setObjectName(QStringLiteral("TreeDept"));
    m_tree->setHeaderHidden(true);
    m_tree->setItemDelegate(new DeptDelegate(m_tree));
    m_tree->setIndentation(28);
    // Without this the branch area would paint a selection highlight beside the delegate's box.
    m_tree->setStyleSheet(QStringLiteral("QTreeView::branch:selected { background: transparent; }"));
    treeLayout->addWidget(m_tree);
    auto* treeButtons = new QHBoxLayout;
    auto* addDept = newButton(QStringLiteral("btnAddDept"), tr("增加部门&a"), treeBox);
    auto* delDept = newButton(QStringLiteral("btnDelDept"), tr("删除部门&s"), treeBox);
    treeButtons->addWidget(addDept);
    treeButtons->addWidget(delDept);
    treeLayout->addLayout(treeButtons);
    top->addWidget(treeBox, 1);

    auto* staffBox = new QGroupBox(tr("部门用户"), this);
    auto* staffLayout = new QVBoxLayout(staffBox);
    m_deptGrid = new TSumGrid(staffBox);
    m_deptGrid->setObjectName(QStringLiteral("SG_DeptUser"));
    m_deptGrid->setMuitSelect(false);
    m_deptGrid->setStretchCol(true);
    staffLayout->addWidget(m_deptGrid);
    auto* unassign = newButton(QStringLiteral("btnUnassign"), tr("取消分派&q"), staffBox);
    staffLayout->addWidget(unassign, 0, Qt::AlignRight);
    top->addWidget(staffBox, 1);

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("PageControl"));
    auto* userPage = new QWidget(m_pages);
    auto* fields = new QGridLayout(userPage);
    m_userId = new QLineEdit(userPage);
    m_userId->setObjectName(QStringLiteral("Ed_userId"));
    m_password = new QLineEdit(userPage);
    m_password->setObjectName(QStringLiteral("Ed_userPass"));
    m_name = new QLineEdit(userPage);
    m_name->setObjectName(QStringLiteral("Ed_Name"));
    m_level = new TComboKeyBox(userPage);
    m_level->setObjectName(QStringLiteral("CKB_Level"));
    m_admin = new QCheckBox(tr("系统管理员"), userPage);
    m_admin->setObjectName(QStringLiteral("admin"));
    m_validUser = new QCheckBox(tr("有效用户"), userPage);
    m_validUser->setObjectName(QStringLiteral("CB_efficuser"));
    m_leader = new QCheckBox(tr("暂停使用"), userPage);
    m_leader->setObjectName(QStringLiteral("CB_LeveFzr"));
    fields->addWidget(new QLabel(tr("用户名:"), userPage), 0, 0);
    fields->addWidget(m_userId, 0, 1);
    fields->addWidget(new QLabel(tr("密码:"), userPage), 0, 2);
    fields->addWidget(m_password, 0, 3);
    fields->addWidget(new QLabel(tr("用户姓名:"), userPage), 1, 0);
    fields->addWidget(m_name, 1, 1);
    fields->addWidget(new QLabel(tr("级别:"), userPage), 1, 2);
    fields->addWidget(m_level, 1, 3);
    fields->addWidget(new QLabel(tr("注意：新增用户必须选一项"), userPage), 2, 0, 1, 2);
    fields->addWidget(m_admin, 3, 0);
    fields->addWidget(new QLabel(tr("（开放所有权限）"), userPage), 3, 1);
    fields->addWidget(m_validUser, 4, 0);
    fields->addWidget(new QLabel(tr("（可以进入系统没有权限  由管理员受权才能使用）"), userPage), 4, 1, 1, 3);
    fields->addWidget(m_leader, 5, 0);
    auto* userButtons = new QHBoxLayout;
    m_save = newButton(QStringLiteral("btnSave"), tr("保 存&c"), userPage);
    auto* clear = newButton(QStringLiteral("btnClear"), tr("清 空&v"), userPage);
    auto* del = newButton(QStringLiteral("btnDelete"), tr("删 除&x"), userPage);
    auto* exit = newButton(QStringLiteral("btnClose"), tr("退 出&z"), userPage);
    for (QPushButton* b : {m_save, clear, del, exit})
        userButtons->addWidget(b);
    fields->addLayout(userButtons, 6, 0, 1, 4);
    m_pages->addTab(userPage, tr("用户信息"));

    auto* freePage = new QWidget(m_pages);
    auto* freeLayout = new QVBoxLayout(freePage);
    m_freeGrid = new TSumGrid(freePage);
    m_freeGrid->setObjectName(QStringLiteral("SG_NoDept"));
    m_freeGrid->setStretchCol(true);
    freeLayout->addWidget(m_freeGrid);
    auto* assign = newButton(QStringLiteral("btnAssign"), tr("分派部门&w"), freePage);
    freeLayout->addWidget(assign, 0, Qt::AlignRight);
    m_pages->addTab(freePage, tr("未分派部门的人员"));
    outer->addWidget(m_pages, 2);

    connect(addDept, &QPushButton::clicked, this, &TDeptForm::AddDepartment);
    connect(delDept, &QPushButton::clicked, this, &TDeptForm::DeleteDepartment);
    connect(unassign, &QPushButton::clicked, this, &TDeptForm::Unassign);
    connect(m_save, &QPushButton::clicked, this, &TDeptForm::Save);
    connect(clear, &QPushButton::clicked, this, &TDeptForm::ClearFields);
    connect(del, &QPushButton::clicked, this, &TDeptForm::DeleteStaff);
    connect(exit, &QPushButton::clicked, this, &QWidget::close);
    connect(assign, &QPushButton::clicked, this, &TDeptForm::Assign);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this] { departmentChosen(); });
    connect(m_deptGrid, &TSumGrid::OnClick, this, [this] { deptGridClicked(); });
    connect(m_pages, &QTabWidget::currentChanged, this, &TDeptForm::pageChanged);
    // setEditable enables these buttons only for administrators, whatever else it is told.
    m_adminButtons = {addDept, delDept, unassign, m_save, clear, del, assign};

    // ClearFields runs after the levels are filled and leaves the window in new mode.
    // Non-administrators then start with everything locked.
    LoadTree();
    m_pages->setCurrentIndex(0);
    fillLevels();
    ClearFields();
    loadUnassigned();
    if (!m_isAdmin)
        setEditable(false, false);
}

void TDeptForm::info(const QString& text)
{
    MessageBox::information(this, tr("提示"), text);
}

void TDeptForm::setEditable(bool on, bool flags)
{
    // on governs the text fields, the level and Save, and flags governs the check boxes. Save is
    // set after the loop, so setEditable(true, false) for a non-administrator re-enables Save even
    // though the loop disabled it.
    for (QLineEdit* e : {m_userId, m_password, m_name})
        e->setReadOnly(!on);
    m_level->setEnabled(on);
    m_admin->setEnabled(flags);
    m_validUser->setEnabled(flags);
    m_leader->setEnabled(flags);
    for (QPushButton* b : m_adminButtons)
        b->setEnabled(m_isAdmin);
    m_save->setEnabled(on);
}

void TDeptForm::LoadTree()
{
    m_tree->clear();
    // "0000" is the parent code of the top-level departments.
    loadChildren(nullptr, QStringLiteral("0000"));
    m_tree->expandAll();
}

void TDeptForm::loadChildren(QTreeWidgetItem* parent, const QString& code)
{
    // Recursion is depth-first, with one query per department, children in code order.
    const SqlResult rows = m_depts.Children(code);
    for (int i = 0; i < rows.RecordCount(); ++i) {
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        node->setText(0, rows.text(i, QStringLiteral("DEPNAME")));
        node->setData(0, CodeRole, rows.text(i, QStringLiteral("CODE")));
        loadChildren(node, rows.text(i, QStringLiteral("CODE")));
    }
}

bool TDeptForm::SelectDepartment(const QString& code)
{
    // The "*" wildcard with MatchRecursive yields every item at every depth. The first item whose
    // code matches is selected.
    const auto items = m_tree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : items) {
        if (item->data(0, CodeRole).toString() == code) {
            m_tree->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

QString TDeptForm::selectedCode() const
{
    // An empty code means no department is selected, and callers test for this.
    return m_tree->currentItem() ? m_tree->currentItem()->data(0, CodeRole).toString() : QString();
}

QString TDeptForm::selectedName() const
{
    return m_tree->currentItem() ? m_tree->currentItem()->text(0) : QString();
}

QStringList TDeptForm::allCodes() const
{
    QStringList codes;
    const auto items = m_tree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
    for (QTreeWidgetItem* item : items)
        codes << item->data(0, CodeRole).toString();
    return codes;
}

void TDeptForm::departmentChosen()
{
    loadDeptStaff();
}

void TDeptForm::loadDeptStaff()
{
    const QString code = selectedCode();
    // With no department chosen, the staff grid is emptied rather than left showing another
    // department.
    if (code.isEmpty()) {
        m_deptGrid->ClearGrid();
        return;
    }
    m_deptGrid->LoadData(m_staff.DepartmentStaff(code), TSumGrid::AllRows, {}, {1, 2, 3, 4, 5, 6});
}

void TDeptForm::loadUnassigned()
{
    m_freeGrid->LoadData(m_staff.UnassignedStaff(), TSumGrid::AllRows, {}, {1, 2, 3, 4, 5, 6});
}

void TDeptForm::fillLevels()
{
    fillCombo(m_level, m_staff.ValidLevels(), false);
}

void TDeptForm::AddDepartment()
{
    // A new department must go under a selected one, so the top level can't be extended here.
    if (selectedCode().isEmpty()) {
        info(tr("请选择部门"));
        return;
    }
    TInDeptForm dialog(selectedName(), allCodes(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // A refusal is shown. A plain failure returns silently and leaves the tree unchanged.
    const WriteResult r = m_depts.Add(dialog.Code(), dialog.Name(), selectedCode());
    if (!r.ok) {
        if (!r.refusal.isEmpty())
            info(r.refusal);
        return;
    }
    // The node is added under the parent directly, without reloading the tree from the database.
    auto* node = new QTreeWidgetItem(m_tree->currentItem());
    node->setText(0, dialog.Name());
    node->setData(0, CodeRole, dialog.Code());
    m_tree->currentItem()->setExpanded(true);
}

void TDeptForm::DeleteDepartment()
{
    QTreeWidgetItem* node = m_tree->currentItem();
    if (!node) {
        info(tr("请选择部门"));
        return;
    }
    const QString name = node->text(0);
    const QString code = node->data(0, CodeRole).toString();
    // Departments with sub-departments are refused first, then the root code, then the operator is
    // asked.
    if (node->childCount() > 0) {
        info(tr("部门%1有下级部门，不能删除").arg(name));
        return;
    }
    if (code.trimmed() == RootDepartmentCode) {
        info(tr("部门%1 ，不能删除").arg(name));
        return;
    }
    if (!MessageBox::question(this, tr("提示"), tr("是否删除部门：%1").arg(name)))
        return;
    // On failure the node stays, so the tree still matches the database.
    if (!m_depts.Delete(code))
        return;
    // Deleting moved this department's staff to the unassigned list, so both grids are reloaded.
    delete node;
    loadDeptStaff();
    loadUnassigned();
}

void TDeptForm::deptGridClicked()
{
    // On the unassigned page a click only refreshes that list. Otherwise it fills the fields from
    // the clicked row.
    if (m_pages->currentIndex() == 1)
        loadUnassigned();
    else
        showStaffMember();
}

void TDeptForm::pageChanged(int page)
{
    if (page == 1)
        loadUnassigned();
    else
        showStaffMember();
}

void TDeptForm::showStaffMember()
{
    const int row = m_deptGrid->Row();
    // Row numbers below 1 and an empty grid leave the fields as they are.
    if (row < 1 || m_deptGrid->isEmpty())
        return;
    const qint64 id = m_deptGrid->GetKeyValue(QStringLiteral("VIP_MANAGER_ID"), row).toLongLong();
    const QString cipher = m_deptGrid->GetKeyValue(QStringLiteral("VIP_MANAGER_PASSWORD_CRYPT"), row);
    // own is true only for the operator's own record. Id 0 never counts as own.
    const bool own = id != 0 && id == currentOperator().OperatorId;
    m_name->setText(m_deptGrid->GetCellText(row, QStringLiteral("客户经理")));
    m_userId->setText(m_deptGrid->GetKeyValue(QStringLiteral("VIP_MANAGER_USERID"), row));
    // Only administrators and the member themselves see the deciphered password; everyone else
    // sees a mask.
    if (m_isAdmin || own)
        m_password->setText(Decipher(cipher, PasswordKey));
    else
        m_password->setText(QStringLiteral("*****"));
    // A non-administrator may edit only their own record, and never the type check boxes.
    if (!m_isAdmin)
        setEditable(own, false);
    m_level->SelectKey(m_deptGrid->GetKeyValue(QStringLiteral("LEVE_ID"), row).trimmed());
    const QString type = m_deptGrid->GetKeyValue(QStringLiteral("VIP_MANAGER_TYPE"), row);
    // The type letters map to the two check boxes. For example, "AB" checks both and "" checks
    // neither.
    m_admin->setChecked(type.contains(QLatin1Char('A')));
    m_validUser->setChecked(type.contains(QLatin1Char('B')));
    m_leader->setChecked(m_deptGrid->GetKeyValue(QStringLiteral("LEVE_LEARD"), row).trimmed() == QStringLiteral("1"));
    // From now on Save updates this member instead of inserting.
    m_newMode = false;
}

void TDeptForm::ClearFields()
{
    m_userId->clear();
    m_password->clear();
    m_name->clear();
    // With no level chosen, Save refuses until one is picked.
    m_level->setItemIndex(-1);
    m_admin->setChecked(false);
    m_validUser->setChecked(false);
    m_leader->setChecked(false);
    m_newMode = true;
}

void TDeptForm::Save()
{
    // Only the name is trimmed for the empty check. An all-blank user id or password still passes.
    if (m_name->text().trimmed().isEmpty()) {
        info(tr("请输入用户姓名"));
        return;
    }
    if (m_userId->text().isEmpty()) {
        info(tr("请输入用户名"));
        return;
    }
    if (m_password->text().isEmpty()) {
        info(tr("请输入用户口令"));
        return;
    }
    if (m_level->currentText().isEmpty()) {
        info(tr("请输入用户级别"));
        return;
    }
    TManager m;
    m.userId = m_userId->text();
    m.name = m_name->text();
    // Builds "A", "B", "AB" or "" in that order, the same letters showStaffMember reads back.
    m.type = QString(m_admin->isChecked() ? QStringLiteral("A") : QString()) + (m_validUser->isChecked() ? QStringLiteral("B") : QString());
    m.password = m_password->text();
    m.leveId = m_level->CurrentKey().toLongLong();
    m.leader = m_leader->isChecked() ? 1 : 0;
    // In update mode the id comes from the current staff row. If there is none, Save stops
    // silently rather than sending id 0, which would insert.
    if (!m_newMode) {
        const int row = m_deptGrid->Row();
        m.id = row >= 1 ? m_deptGrid->GetKeyValue(QStringLiteral("VIP_MANAGER_ID"), row).toLongLong() : 0;
        if (m.id == 0)
            return;
    }
    const WriteResult r = m_staff.Save(m);
    if (!r.ok) {
        if (!r.refusal.isEmpty())
            info(r.refusal);
        return;
    }
    // After success the fields are cleared back to new mode. Both grids reload because a new
    // member appears among the unassigned.
    ClearFields();
    loadDeptStaff();
    loadUnassigned();
    if (!m_isAdmin)
        setEditable(false, false);
}

void TDeptForm::DeleteStaff()
{
    // Works on the marked rows, not the current row, and asks before deleting.
    const QList<int> rows = m_deptGrid->MarkedRows();
    if (rows.isEmpty()) {
        info(tr("请选择要删除的客户经理"));
        return;
    }
    if (!MessageBox::question(this, tr("提示"), tr("是否删除选择的客户经理")))
        return;
    const QList<qint64> ids = staffIds(m_deptGrid, rows);
    // Only the department grid is reloaded afterwards.
    if (m_staff.Delete(ids))
        loadDeptStaff();
}

void TDeptForm::Assign()
{
    const QList<int> rows = m_freeGrid->MarkedRows();
    if (rows.isEmpty()) {
        info(tr("请选择用户"));
        return;
    }
    // Both marked staff and a selected department are needed before the question is asked.
    if (selectedCode().isEmpty()) {
        info(tr("请选择部门"));
        return;
    }
    if (!MessageBox::question(this, tr("提示"), tr("是否将选择的用户分派到部门[%1]?").arg(selectedName())))
        return;
    const QList<qint64> ids = staffIds(m_freeGrid, rows);
    if (!m_staff.Assign(ids, selectedCode()))
        return;
    loadUnassigned();
    loadDeptStaff();
}

void TDeptForm::Unassign()
{
    // Unassigning asks no question. On success the members move from the department grid to the
    // unassigned grid, so both are reloaded.
    const QList<int> rows = m_deptGrid->MarkedRows();
    if (rows.isEmpty()) {
        info(tr("请选择部门用户"));
        return;
    }
    const QList<qint64> ids = staffIds(m_deptGrid, rows);
    if (!m_staff.Unassign(ids))
        return;
    loadUnassigned();
    loadDeptStaff();
}

} // namespace qavo
