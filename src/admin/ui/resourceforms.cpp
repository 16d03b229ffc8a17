/*
 * Two maintenance windows built on TRefWindow. The first edits menu items: category, name, unit,
 * price, cost, validity, discount flag and quick key. The second edits stock-input rows, each an
 * item of a category with a quantity. Each constructor lays out its fields and buttons and ends
 * with start(); Refresh refills the combo boxes from the window's data object m_obj and reloads
 * the grid. PickRow copies the grid's current row into the fields, matching combo entries by their
 * shown text. The add and modify steps check the fields, write through m_obj, let accepted show
 * any refusal, and then refresh and clear.
 */
#include "resourceforms.h"

#include "admin/captions.h"
#include "core/codes.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/sumgrid.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QPushButton>

namespace qavo {

// --- menu items -------------------------------------------------------------------------------

TfrmResource::TfrmResource(QWidget* parent) : TRefWindow(parent)
{
    setWindowTitle(tr("酒菜项目明细"));
    m_subGroup = new TComboKeyBox(this);
    addField(QStringLiteral("CKB_ResourceType"), tr("选择酒菜类别："), m_subGroup, tr(" 例：卤水类"));
    // watch makes a user's choice here count as an edit, and AddRow saves nothing until some edit
    // has been made.
    watch(m_subGroup);
    // Only a user's choice emits activated, so filling the box in Refresh does not filter;
    // choosing a category reloads the grid with that category's items alone.
    connect(m_subGroup, &QComboBox::activated, this, [this] { filterBySubGroup(); });
    m_name = addNameEdit(QStringLiteral("ed_ResourceName"), tr("输入酒菜菜称："), tr(" 例：卤水拼盆、卤水金钱肚等"));
    m_unit = new QLineEdit(this);
    m_unit->setMaxLength(10);
    addField(QStringLiteral("ed_Unit"), tr("输入酒菜单位："), m_unit, tr(" 例：例、中、大等"));
    // Price and cost start at "0" and accept only digits with one optional point, so no sign and
    // no negative amount can be typed; fields() reads them back through FloatValue.
    m_price = new TDataTypeEdit(TEditDataType::dtFloat, this);
    m_price->setText(QStringLiteral("0"));
    addField(QStringLiteral("ed_UnitCharge"), tr("输入酒菜价格(元)："), m_price, tr("例：38 "));
    m_cost = new TDataTypeEdit(TEditDataType::dtFloat, this);
    m_cost->setText(QStringLiteral("0"));
    addField(QStringLiteral("ed_CbCharge"), tr("输入酒菜成本价(元)："), m_cost, tr("例：16 "));
    // Prices are kept to the cent: a third decimal cannot be typed.
    for (TDataTypeEdit* money : {m_price, m_cost})
        money->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*(\\.[0-9]{0,2})?")), money));
    m_state = addStateBox();
    // The discount box's keys are FeeFlag::Yes and FeeFlag::No, and fields() stores the chosen key
    // rather than the shown word.
    m_feeFlag = new TComboKeyBox(this);
    // The stored words, shown as the listing shows them.
    m_feeFlag->AddItem(listedText("是"), FeeFlag::Yes);
    m_feeFlag->AddItem(listedText("否"), FeeFlag::No);
    addField(QStringLiteral("CKB_FeeFlag"), tr("选择是否允许打折:"), m_feeFlag);
    watch(m_feeFlag);
    m_quickKey = new QLineEdit(this);
    m_quickKey->setMaxLength(10);
    addField(QStringLiteral("ed_QuickKey"), tr("输入拼音快捷方式："), m_quickKey, tr(" 例：卤水拼盆  LSPP 大小写都可以"));

    // These buttons call the virtual steps through member pointers, so the overrides below run;
    // their accelerator letters differ from those addStandardButtons gives.
    addButton(QStringLiteral("btnAdd"), tr("新 增&c"), &TRefWindow::AddRow);
    addButton(QStringLiteral("btnDelete"), tr("删 除&x"), &TRefWindow::DeleteRows);
    addButton(QStringLiteral("btnModify"), tr("修  改"), &TRefWindow::ModifyRow);
    addButton(QStringLiteral("btnClose"), tr("退 出"), [this] { close(); });
    start();
    // Yes is chosen only after start() has loaded the window. Since clearFields(false) leaves this
    // box alone, each new item keeps the last discount choice until a delete or modify empties it.
    m_feeFlag->SelectKey(FeeFlag::Yes);
}

void TfrmResource::Refresh()
{
    // The category box is refilled, but the unfiltered List() is loaded whatever category is
    // chosen.
    fillCombo(m_subGroup, m_obj.SubGroups(), false);
    // {2} is the key-field set handed to loadGrid; the stock-input listing passes {2, 3}.
    loadGrid(m_obj.List(), {2});
}

void TfrmResource::filterBySubGroup()
{
    // A key that converts to 0 or less leaves the grid as it was instead of reloading it.
    const qint64 key = m_subGroup->CurrentKey().toLongLong();
    if (key > 0)
        loadGrid(m_obj.List(key), {2});
}

// feeFlag decides whether the discount box is emptied too; every other field is always cleared.
void TfrmResource::clearFields(bool feeFlag)
{
    chooseNothing(m_subGroup);
    m_name->clear();
    m_unit->clear();
    m_price->clear();
    chooseNothing(m_state);
    m_cost->clear();
    m_quickKey->clear();
    if (feeFlag)
        chooseNothing(m_feeFlag);
}

// Gathers the fields into a TResource without any checks, so callers validate first.
TResource TfrmResource::fields() const
{
    TResource r;
    r.groupNextId = m_subGroup->CurrentKey().toLongLong();
    r.name = m_name->text();
    r.unit = m_unit->text();
    r.unitCharge = m_price->FloatValue();
    r.cbCharge = m_cost->FloatValue();
    r.state = m_state->CurrentKey();
    r.feeFlag = m_feeFlag->CurrentKey();
    r.quickKey = m_quickKey->text();
    return r;
}

void TfrmResource::AddRow()
{
    // While m_edited is false, a press only empties the fields, keeping the discount flag, and
    // writes nothing.
    if (!m_edited) {
        clearFields(false);
        return;
    }
    // Checks run in the order category, name, unit, state, discount flag, and only the first
    // failure is reported. The unit must hold more than spaces, while the name only has to be
    // non-empty.
    if (m_subGroup->ItemIndex() < 0) {
        error(tr("请选择资源类型!"));
        return;
    }
    if (m_name->text().isEmpty()) {
        error(tr("请输入资源名称!"));
        return;
    }
    if (m_unit->text().trimmed().isEmpty()) {
        error(tr("请输入资源单位!"));
        return;
    }
    if (m_state->ItemIndex() < 0) {
        error(tr("请选择是否有效!"));
        return;
    }
    if (m_feeFlag->ItemIndex() < 0) {
        error(tr("请选择是否打折!"));
        return;
    }
    // On a refusal accepted has shown the reason and the fields stay filled for correction; only a
    // success reloads the grid and clears them.
    if (!accepted(m_obj.Add(fields())))
        return;
    Refresh();
    clearFields(false);
}

// Rows are deleted by their RESOURCE_ID key, and after a deletion every field, the discount box
// included, is emptied.
void TfrmResource::DeleteRows()
{
    // An item still on an unsettled bill is refused with the data object's own words, which name
    // the item and the bill.
    if (deleteMarked(QStringLiteral("RESOURCE_ID"), tr("请选择要删除的资源！"), tr("是否删除所选择的资源？"), {}, {},
                     [this](const QList<qint64>& keys) -> DeleteResult {
                         ResourceDeleteResult r = m_obj.Delete(keys);
                         // Only a Referenced outcome that carries text is shown here and turned
                         // into Failed; a Referenced outcome without text reaches deleteMarked
                         // unchanged.
                         if (r.outcome == DeleteResult::Referenced && !r.refusal.isEmpty()) {
                             error(r.refusal);
                             r.outcome = DeleteResult::Failed;
                         }
                         return r;
                     }))
        clearFields(true);
}

void TfrmResource::ModifyRow()
{
    // An empty name is taken as no row picked, so nothing is checked or written.
    if (m_name->text().isEmpty()) {
        plain(tr("请选择要修改的资源！"));
        return;
    }
    // The key comes from the grid's current row, not from the fields. When it is 0 nothing is
    // written, but the fields are still cleared below.
    const qint64 key = currentKey(QStringLiteral("RESOURCE_ID"));
    if (key != 0) {
        if (m_subGroup->ItemIndex() < 0) {
            error(tr("请选择资源类型!"));
            return;
        }
        if (m_state->ItemIndex() < 0) {
            error(tr("请选择是否有效!"));
            return;
        }
        if (m_feeFlag->ItemIndex() < 0) {
            error(tr("请选择是否打折!"));
            return;
        }
        TResource r = fields();
        // The unit is stored without its surrounding spaces.
        r.unit = r.unit.trimmed();
        if (!accepted(m_obj.Modify(key, r)))
            return;
        Refresh();
    }
    clearFields(true);
}

void TfrmResource::PickRow()
{
    // Combo fields are chosen by the grid's shown text, which is why the discount box holds its
    // words as the listing shows them.
    const int row = m_grid->Row();
    chooseText(m_subGroup, m_grid->GetCellText(row, ItemColumn::SubGroup));
    m_name->setText(m_grid->GetCellText(row, ItemColumn::Name));
    m_unit->setText(m_grid->GetCellText(row, ItemColumn::Unit));
    m_price->setText(m_grid->GetCellText(row, ItemColumn::Price));
    chooseText(m_state, m_grid->GetCellText(row, ItemColumn::Validity));
    chooseText(m_feeFlag, m_grid->GetCellText(row, ItemColumn::Discountable));
    m_cost->setText(m_grid->GetCellText(row, ItemColumn::Cost));
    m_quickKey->setText(m_grid->GetCellText(row, ItemColumn::QuickKey));
}

// --- stock input ------------------------------------------------------------------------------

TfrmResourceInput::TfrmResourceInput(QWidget* parent) : TRefWindow(parent)
{
    setWindowTitle(tr("会员管理（不提供会员管理功能）"));
    m_subGroup = new TComboKeyBox(this);
    addField(QStringLiteral("CKB_ResourceType"), tr("酒菜类别名称："), m_subGroup);
    // Only a user's choice of category refills the item box with that category's items.
    connect(m_subGroup, &QComboBox::activated, this, [this] { fillItems(); });
    m_item = new TComboKeyBox(this);
    addField(QStringLiteral("CKB_ResourceName"), tr("资源名称："), m_item);
    m_quantity = new TDataTypeEdit(TEditDataType::dtInteger, this);
    m_quantity->setText(QStringLiteral("0"));
    addField(QStringLiteral("ed_InputNum"), tr("入库数量："), m_quantity);
    m_state = addStateBox(QStringLiteral("CKB_State"), tr("是否有效:"));

    // The member panel of the old program; nothing reads or writes it.
    auto* members = new QGroupBox(tr("会员信息（不提供会员管理功能）"), this);
    members->setObjectName(QStringLiteral("gbMember"));
    auto* form = new QGridLayout(members);
    int i = 0;
    for (const char* label : {QT_TR_NOOP("会员姓名："), QT_TR_NOOP("卡类型："), QT_TR_NOOP("卡号："), QT_TR_NOOP("联系电话："),
                              QT_TR_NOOP("联系地址："), QT_TR_NOOP("身份证号："), QT_TR_NOOP("性别："), QT_TR_NOOP("出生日期："),
                              QT_TR_NOOP("帐户余额："), QT_TR_NOOP("修改密码："), QT_TR_NOOP("充值金额："), QT_TR_NOOP("卡内余额：")}) {
        // Three label-and-edit pairs go on each row. Entry i goes to row i/3, with its label in
        // column (i%3)*2 and its edit one column to the right; for example i = 8 lands in row 2,
        // columns 4 and 5, so the twelve entries fill four rows.
        form->addWidget(new QLabel(tr(label), members), i / 3, (i % 3) * 2);
        form->addWidget(new QLineEdit(members), i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    // Disabling the group box disables every edit inside it.
    members->setEnabled(false);
    // The panel sits in column 3 from row 0 and spans m_fieldRow rows beside the field lines. The
    // stretches below share spare width 3 to 2 between the field column and the panel.
    m_fields->addWidget(members, 0, 3, m_fieldRow, 1);
    m_fields->setColumnStretch(1, 3);
    m_fields->setColumnStretch(3, 2);
    for (QWidget* field : std::initializer_list<QWidget*>{m_subGroup, m_item, m_quantity, m_state})
        field->setMinimumWidth(180);

    // Object names keep the source caption.
    for (const char* caption : {QT_TR_NOOP("删 除"), QT_TR_NOOP("新 增"), QT_TR_NOOP("充 值"), QT_TR_NOOP("写 卡")})
        addButton(QStringLiteral("btn") + QString::fromUtf8(caption).remove(QLatin1Char(' ')), tr(caption), &TRefWindow::DeleteRows);
    // Buttons added after this go on a second line.
    newButtonRow();
    for (const char* caption : {QT_TR_NOOP("修 改"), QT_TR_NOOP("加 载"), QT_TR_NOOP("取 消")})
        addButton(QStringLiteral("btn") + QString::fromUtf8(caption).remove(QLatin1Char(' ')), tr(caption), &TRefWindow::ModifyRow);
    addButton(QStringLiteral("btnReadCard"), tr("读 卡"), [] {});
    addButton(QStringLiteral("btnClose"), tr("退 出&z"), [this] { close(); });
    start();
}

void TfrmResourceInput::fillItems()
{
    // The item list is emptied first, so a category key of 0 or less leaves it empty rather than
    // holding the previous category's items.
    m_item->Clear();
    const qint64 sub = m_subGroup->CurrentKey().toLongLong();
    if (sub > 0)
        fillCombo(m_item, m_obj.Items(sub), false);
}

void TfrmResourceInput::Refresh()
{
    fillCombo(m_subGroup, m_obj.SubGroups(), false);
    // This must follow the category refill, because fillItems reads the category box's current
    // key.
    fillItems();
    loadGrid(m_obj.List(), {2, 3});
}

void TfrmResourceInput::clearFields()
{
    chooseNothing(m_subGroup);
    // The item list is emptied outright; it is filled again only when a category is chosen, a row
    // is picked or Refresh runs.
    m_item->Clear();
    m_quantity->clear();
    chooseNothing(m_state);
}

void TfrmResourceInput::DeleteRows()
{
    if (deleteMarked(QStringLiteral("ROW_ID"), tr("请填写会员内容"), tr("是否删除会员？"), {}, {},
                     [this](const QList<qint64>& keys) { return m_obj.Delete(keys); }))
        clearFields();
}

void TfrmResourceInput::ModifyRow()
{
    // No item shown is taken as nothing picked, so nothing is written.
    if (m_item->currentText().isEmpty()) {
        plain(tr("选择项目"));
        return;
    }
    const qint64 rowId = currentKey(QStringLiteral("ROW_ID"));
    // Without a key on the grid's current row the press does nothing, and the fields keep their
    // contents.
    if (rowId == 0)
        return;
    if (m_subGroup->ItemIndex() < 0 || m_state->ItemIndex() < 0) {
        // When both are missing, the missing category is reported rather than the missing state.
        error(m_subGroup->ItemIndex() < 0 ? tr("请选择酒菜类别!") : tr("请选择是否有效!"));
        return;
    }
    // The item's key and its shown name are both passed, with the quantity and the state key.
    if (!accepted(m_obj.Modify(rowId, m_subGroup->CurrentKey().toLongLong(), m_item->CurrentKey().toLongLong(), m_item->currentText(),
                               m_quantity->IntValue(), m_state->CurrentKey())))
        return;
    Refresh();
    clearFields();
}

void TfrmResourceInput::PickRow()
{
    const int row = m_grid->Row();
    chooseText(m_subGroup, m_grid->GetCellText(row, ItemColumn::SubGroup));
    // The category is chosen before fillItems runs and the item is chosen only afterwards, since
    // the item box holds only the chosen category's entries.
    fillItems();
    chooseText(m_item, m_grid->GetCellText(row, ItemColumn::Name));
    m_quantity->setText(m_grid->GetCellText(row, ItemColumn::Quantity));
    chooseText(m_state, m_grid->GetCellText(row, ItemColumn::Validity));
}

} // namespace qavo
