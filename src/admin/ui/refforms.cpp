/*
 * Implements three maintenance windows on TRefWindow, each adding a lookup combo to the usual name
 * and state fields. Each constructor adds its fields and then calls start(), which wires the grid
 * and calls Refresh to reload the lookup list and the grid. Add checks each field in turn and
 * stops at the first gap. Modify needs a picked row and writes by its key, and Delete goes through
 * deleteMarked with the table's key column. PickRow copies the current grid row back into the
 * fields, matching combo items by their text.
 */
#include "refforms.h"

#include "core/codes.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/sumgrid.h"

#include <QLineEdit>

namespace qavo {

// --- rooms ------------------------------------------------------------------------------------

TfrmRoom::TfrmRoom(QWidget* parent) : TRefWindow(parent)
{
    // The order of the add calls sets the rows of the form: type, name, capacity, state.
    setWindowTitle(tr("房台项目明细"));
    m_type = new TComboKeyBox(this);
    addField(QStringLiteral("CKB_RoomType"), tr("选择房台类型："), m_type, tr("例：贵宾房"));
    watch(m_type);
    m_name = addNameEdit(QStringLiteral("ed_RoomName"), tr("输入房台名称："), tr("  例：贵宾1"));
    m_capacity = new TDataTypeEdit(TEditDataType::dtInteger, this);
    m_capacity->setText(QStringLiteral("1"));
    addField(QStringLiteral("ed_Compacity"), tr("输入房台容量："), m_capacity, tr("  例：10"));
    m_state = addStateBox();
    addStandardButtons();
    // Colours each data row by its 使用状态 cell; rows below 1 are skipped, and an unknown state
    // leaves the colour the grid passed in.
    m_grid->setOnDrowRowColor([this](int row, QColor& color) {
        if (row >= 1)
            UseStateColor(m_grid->GetCellText(row, QStringLiteral("使用状态")), &color);
    });
    start();
}

// Returns true and sets *color when the trimmed text matches a listed word; for example, " 预占 "
// trims to 预占 and gives red. Any other text returns false and leaves *color as it was.
bool TfrmRoom::UseStateColor(const QString& useState, QColor* color)
{
    const QString s = useState.trimmed();
    // The listing gives the words in the user's language.
    if (s == listedText("空闲"))
        *color = QColor(128, 128, 0);
    else if (s == listedText("预占"))
        *color = QColor(255, 0, 0);
    else if (s == listedText("占用"))
        *color = QColor(0, 0, 255);
    else
        return false;
    return true;
}

void TfrmRoom::Refresh()
{
    // The type list is refilled on every refresh, so types added elsewhere appear; column 2 of the
    // listing is passed to the grid as its key field.
    fillCombo(m_type, m_obj.RoomTypes(), false);
    loadGrid(m_obj.List(), {2});
}

void TfrmRoom::clearFields()
{
    chooseNothing(m_type);
    m_name->clear();
    m_capacity->clear();
    chooseNothing(m_state);
}

// Read before it is narrowed to the column's integer: no private room seats a thousand.
bool TfrmRoom::capacityFits()
{
    // IntValue is compared before the callers cast it with int(): 1000 is refused and 999 passes.
    if (m_capacity->IntValue() > 999) {
        error(tr("房台容量不能超过999！"));
        return false;
    }
    return true;
}

void TfrmRoom::AddRow()
{
    // If nothing was edited since the last pick, Add only clears the form.
    if (!m_edited) {
        clearFields();
        return;
    }
    if (m_type->ItemIndex() < 0) {
        error(tr("请选择客房类型!"));
        return;
    }
    if (m_name->text().trimmed().isEmpty()) {
        error(tr("请输入客房名称!"));
        return;
    }
    if (m_state->ItemIndex() < 0) {
        error(tr("请选择是否有效!"));
        return;
    }
    // The capacity check runs last, after the three required choices.
    if (!capacityFits())
        return;
    // The name is trimmed for insert, while ModifyRow stores it as typed.
    const TRoom room{m_name->text().trimmed(), m_type->CurrentKey().toLongLong(), int(m_capacity->IntValue()), m_state->CurrentKey()};
    if (!accepted(m_obj.Add(room)))
        return;
    Refresh();
    clearFields();
}

void TfrmRoom::DeleteRows()
{
    // Fields are cleared only when deleteMarked reports success, which includes a confirmed delete
    // with no keyed rows.
    if (deleteMarked(QStringLiteral("ROOM_ID"), tr("请选择要删除的客房！"), tr("是否删除所选择的客房？"),
                     QStringLiteral("客房名称"), tr("客房"), [this](const QList<qint64>& keys) { return m_obj.Delete(keys); }))
        clearFields();
}

void TfrmRoom::ModifyRow()
{
    // The name check comes before the key, so a picked row whose name was erased is refused as
    // well.
    if (m_name->text().isEmpty()) {
        plain(tr("请选择要修改的客房！"));
        return;
    }
    const qint64 key = currentKey(QStringLiteral("ROOM_ID"));
    // Key 0 means there is no current row: nothing is written, but the fields still clear.
    if (key != 0) {
        if (m_type->ItemIndex() < 0) {
            error(tr("请选择客房类型!"));
            return;
        }
        if (m_state->ItemIndex() < 0) {
            error(tr("请选择是否有效!"));
            return;
        }
        if (!capacityFits())
            return;
        const TRoom room{m_name->text(), m_type->CurrentKey().toLongLong(), int(m_capacity->IntValue()), m_state->CurrentKey()};
        if (!accepted(m_obj.Modify(key, room)))
            return;
        Refresh();
    }
    clearFields();
}

// Type and state are matched by the cell text in their combos, and text that isn't found leaves
// them unchosen; the capacity cell goes into the edit as text.
void TfrmRoom::PickRow()
{
    const int row = m_grid->Row();
    chooseText(m_type, m_grid->GetCellText(row, QStringLiteral("客房类型")));
    m_name->setText(m_grid->GetCellText(row, QStringLiteral("客房名称")));
    m_capacity->setText(m_grid->GetCellText(row, QStringLiteral("客房容量")));
    chooseText(m_state, m_grid->GetCellText(row, QStringLiteral("状态")));
}

// --- ordering methods -------------------------------------------------------------------------

TfrmDoSet::TfrmDoSet(QWidget* parent) : TRefWindow(parent)
{
    setWindowTitle(tr("点单方式"));
    m_name = addNameEdit(QStringLiteral("ed_DoType"), tr("输入收费方式："), tr(" 例：散点、赠送、退款等"));
    m_payType = new TComboKeyBox(this);
    addField(QStringLiteral("CKB_PayType"), tr("选择收费方式:"), m_payType, tr("例：不收费、退款"));
    watch(m_payType);
    m_state = addStateBox();
    addStandardButtons();
    start();
}

void TfrmDoSet::Refresh()
{
    // The three charge options are rebuilt on every refresh, so repeated refreshes do not
    // duplicate them, and they are left unchosen.
    m_payType->Clear();
    // The listing's words, so a picked row finds its charge handling here.
    m_payType->AddItem(listedText("收费"), PayType::Charged);
    m_payType->AddItem(listedText("不收费"), PayType::Free);
    m_payType->AddItem(listedText("退费"), PayType::Refund);
    m_payType->setItemIndex(-1);
    // Column 1 of the listing is passed to the grid as its key field.
    loadGrid(m_obj.List(), {1});
}

void TfrmDoSet::clearFields()
{
    m_name->clear();
    chooseNothing(m_payType);
    chooseNothing(m_state);
}

void TfrmDoSet::AddRow()
{
    if (!m_edited) {
        clearFields();
        return;
    }
    if (m_name->text().trimmed().isEmpty()) {
        error(tr("请输入点单方式!"));
        return;
    }
    if (m_payType->ItemIndex() < 0) {
        error(tr("请选择收费处理方式!"));
        return;
    }
    if (m_state->ItemIndex() < 0) {
        error(tr("请输入是否有效!"));
        return;
    }
    // The name is sent untrimmed, although the check above trims it.
    if (!accepted(m_obj.Add(m_name->text(), m_payType->CurrentKey(), m_state->CurrentKey())))
        return;
    Refresh();
    clearFields();
}

void TfrmDoSet::DeleteRows()
{
    // The tr() of 点单方式 with the disambiguation "the row in use" is the word placed in the "already
    // referenced" message.
    if (deleteMarked(QStringLiteral("DO_METHOD"), tr("请选择要删除的点单方式！"), tr("是否删除所选择的点单方式？"),
                     QStringLiteral("点单方式"), tr("点单方式", "the row in use"), [this](const QList<qint64>& keys) { return m_obj.Delete(keys); }))
        clearFields();
}

void TfrmDoSet::ModifyRow()
{
    if (m_name->text().isEmpty()) {
        plain(tr("请选择要修改的点单方式！"));
        return;
    }
    const qint64 key = currentKey(QStringLiteral("DO_METHOD"));
    if (key != 0) {
        if (m_payType->ItemIndex() < 0) {
            error(tr("请选择收费处理方式!"));
            return;
        }
        if (m_state->ItemIndex() < 0) {
            error(tr("请选择是否有效!"));
            return;
        }
        if (!accepted(m_obj.Modify(key, m_name->text(), m_payType->CurrentKey(), m_state->CurrentKey())))
            return;
        Refresh();
    }
    clearFields();
}

void TfrmDoSet::PickRow()
{
    const int row = m_grid->Row();
    m_name->setText(m_grid->GetCellText(row, QStringLiteral("点单方式")));
    // The 收费处理 cell must equal one of the listedText words added in Refresh, or the box is left
    // unchosen.
    chooseText(m_payType, m_grid->GetCellText(row, QStringLiteral("收费处理")));
    chooseText(m_state, m_grid->GetCellText(row, QStringLiteral("状态")));
}

// --- menu sub-groups --------------------------------------------------------------------------

TfrmResourceTwoGroup::TfrmResourceTwoGroup(QWidget* parent) : TRefWindow(parent)
{
    setWindowTitle(tr("酒菜类别编辑"));
    m_group = new TComboKeyBox(this);
    addField(QStringLiteral("CKB_ResourceType"), tr("选择酒菜大类："), m_group, tr("  例：烧味档"));
    watch(m_group);
    m_name = addNameEdit(QStringLiteral("ed_ResourceType"), tr("输入酒菜类别名称："), tr("  例：凉菜类、卤水类、烧味类、"));
    m_state = addStateBox();
    addStandardButtons();
    start();
}

void TfrmResourceTwoGroup::Refresh()
{
    // The first-level list is refilled on every refresh; columns 1 and 2 of the listing are passed
    // as key fields.
    fillCombo(m_group, m_obj.Groups(), false);
    loadGrid(m_obj.List(), {1, 2});
}

// After a delete the first-level choice is kept (group false); after add, modify and a fresh add,
// it is reset too.
void TfrmResourceTwoGroup::clearFields(bool group)
{
    if (group)
        chooseNothing(m_group);
    m_name->clear();
    chooseNothing(m_state);
}

void TfrmResourceTwoGroup::AddRow()
{
    if (!m_edited) {
        clearFields(true);
        return;
    }
    if (m_group->ItemIndex() < 0) {
        error(tr("请选择一级资源类型!"));
        return;
    }
    if (m_name->text().trimmed().isEmpty()) {
        error(tr("请输入二级资源类别!"));
        return;
    }
    if (m_state->ItemIndex() < 0) {
        error(tr("请输入是否有效!"));
        return;
    }
    if (!accepted(m_obj.Add(m_group->CurrentKey().toLongLong(), m_name->text(), m_state->CurrentKey())))
        return;
    Refresh();
    clearFields(true);
}

void TfrmResourceTwoGroup::DeleteRows()
{
    if (deleteMarked(QStringLiteral("RESOURCE_GROUP_NEXT_ID"), tr("请选择要删除的二级资源类型！"),
                     tr("是否删除所选择的二级资源类型？"), QStringLiteral("二级资源类别"), tr("二级资源类别"),
                     [this](const QList<qint64>& keys) { return m_obj.Delete(keys); }))
        clearFields(false);
}

void TfrmResourceTwoGroup::ModifyRow()
{
    if (m_name->text().isEmpty()) {
        plain(tr("请选择要修改的二级资源类型！"));
        return;
    }
    const qint64 key = currentKey(QStringLiteral("RESOURCE_GROUP_NEXT_ID"));
    if (key != 0) {
        if (m_state->ItemIndex() < 0) {
            error(tr("请选择是否有效!"));
            return;
        }
        // Modify sends only the key, the name and the state; the first-level box is neither
        // checked nor written here.
        if (!accepted(m_obj.Modify(key, m_name->text(), m_state->CurrentKey())))
            return;
        Refresh();
    }
    clearFields(true);
}

void TfrmResourceTwoGroup::PickRow()
{
    const int row = m_grid->Row();
    // Picking a row also chooses its first-level group by matching text.
    chooseText(m_group, m_grid->GetCellText(row, QStringLiteral("一级资源类别")));
    m_name->setText(m_grid->GetCellText(row, QStringLiteral("二级资源类别")));
    chooseText(m_state, m_grid->GetCellText(row, QStringLiteral("状态")));
}

} // namespace qavo
