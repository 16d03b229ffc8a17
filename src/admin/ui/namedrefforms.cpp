/*
 * Implements one maintenance window for every table that holds a name and a state. Table access
 * sits in a TNamedRefObj, and every caption and message sits in a Texts record. Each subclass
 * picks only the object and the texts, then calls start() to wire the grid and load the first
 * listing. Add, delete and modify all check the fields, write through m_obj, and reload the grid
 * with Refresh.
 */
#include "namedrefforms.h"

#include "admin/referenceobjs.h"

#include "core/ui/keyedcontrols.h"
#include "core/ui/sumgrid.h"

#include <QLineEdit>

namespace qavo {

// Builds the fields in display order, name then state, followed by the standard button row; the
// grid is loaded later, by the start() call in each subclass constructor.
TfrmNamedRef::TfrmNamedRef(std::unique_ptr<TNamedRefObj> obj, Texts texts, QWidget* parent)
    : TRefWindow(parent), m_obj(std::move(obj)), m_texts(std::move(texts))
{
    setWindowTitle(m_texts.title);
    m_name = addNameEdit(m_texts.editName, m_texts.label, m_texts.hint);
    m_state = addStateBox();
    addStandardButtons(m_texts.deleteCaption);
}

TfrmNamedRef::~TfrmNamedRef() = default;

void TfrmNamedRef::Refresh()
{
    loadGrid(m_obj->List(), {1});
}

void TfrmNamedRef::clearFields()
{
    m_name->clear();
    chooseNothing(m_state);
}

void TfrmNamedRef::AddRow()
{
    // If nothing was edited since the last pick, Add only empties the fields to begin a new entry.
    if (!m_edited) {
        clearFields();
        return;
    }
    if (m_name->text().trimmed().isEmpty()) {
        error(m_texts.emptyName);
        return;
    }
    if (m_state->ItemIndex() < 0) {
        error(m_texts.emptyState);
        return;
    }
    // The emptiness check always trims, but the stored name is trimmed only when trimOnInsert is
    // set; otherwise " A " is stored with its spaces.
    const QString name = m_texts.trimOnInsert ? m_name->text().trimmed() : m_name->text();
    if (!accepted(m_obj->Add(name, m_state->CurrentKey())))
        return;
    Refresh();
    clearFields();
}

void TfrmNamedRef::DeleteRows()
{
    const QString key = m_obj->def().keyColumn;
    // deleteMarked also returns true when the user confirms but no marked row has a key, so the
    // fields are cleared in that case too, unless clearAfterDelete is off.
    if (!deleteMarked(key, m_texts.noneMarked, m_texts.question, m_texts.nameCaption, m_texts.what,
                      [this](const QList<qint64>& keys) { return m_obj->Delete(keys); }))
        return;
    if (m_texts.clearAfterDelete)
        clearFields();
}

void TfrmNamedRef::ModifyRow()
{
    // An empty modifyNoName switches this check off, as the staff-level window does.
    if (!m_texts.modifyNoName.isEmpty() && m_name->text().isEmpty()) {
        plain(m_texts.modifyNoName);
        return;
    }
    const qint64 key = currentKey(m_obj->def().keyColumn);
    // With no current row the key is 0, so nothing is written, yet the fields are still cleared.
    if (key != 0) {
        if (m_state->ItemIndex() < 0) {
            error(tr("请选择是否有效!"));
            return;
        }
        if (!accepted(m_obj->Modify(key, m_name->text(), m_state->CurrentKey())))
            return;
        Refresh();
    }
    clearFields();
}

// Copies the current row into the fields; the state box is chosen by matching the 状态 text, and no
// match leaves it unchosen.
void TfrmNamedRef::PickRow()
{
    const int row = m_grid->Row();
    m_name->setText(m_grid->GetCellText(row, m_texts.nameCaption));
    chooseText(m_state, m_grid->GetCellText(row, QStringLiteral("状态")));
}

// The texts are given in declaration order, from title through modifyNoName; deleteCaption stays
// empty, so the default delete caption is used.
TfrmRoomType::TfrmRoomType(QWidget* parent)
    : TfrmNamedRef(std::make_unique<TRoomTypeInfoObj>(),
                   {tr("房台大类编辑"), QStringLiteral("ed_type"), tr("输入房台大类名称:"),
                    tr(" 例：贵宾房、大厅、宴会厅等"), QStringLiteral("客房类别"), tr("请输入客房类别!"),
                    tr("请输入是否有效!"), tr("请选择要删除的客房类型！"), tr("是否删除所选择的客房类型？"),
                    tr("客房类别"), tr("请选择要修改的客房类型！")},
                   parent)
{
    start();
}

// The twelfth text fills deleteCaption and replaces the delete button's caption.
TfrmCardSet::TfrmCardSet(QWidget* parent)
    : TfrmNamedRef(std::make_unique<TCardInfoObj>(),
                   {tr("卡类设置"), QStringLiteral("ed_Card"), tr("输入卡类型："),
                    tr("例：无卡、会员卡、银卡、金卡等"), QStringLiteral("卡类别"), tr("请输入卡名称!"),
                    tr("请输入是否有效!"), tr("请选择要删除的卡类型！"), tr("是否删除所选择的卡类型？"),
                    tr("卡类别"), tr("请选择要修改的卡类型！"), tr(" 删 除&c")},
                   parent)
{
    start();
}

TfrmPaySet::TfrmPaySet(QWidget* parent)
    : TfrmNamedRef(std::make_unique<TPayMethodInfoObj>(),
                   {tr("付款方式"), QStringLiteral("ed_PayType"), tr("输入付款方式："),
                    tr("  例：现金、刷卡、支票等"), QStringLiteral("付款方式"), tr("请输入付款方式!"),
                    tr("请输入是否有效!"), tr("请选择要删除的付款方式！"), tr("是否删除所选择的付款方式？"),
                    tr("付款方式", "the row in use"), tr("请选择要修改的付款方式！")},
                   parent)
{
    start();
}

// The lambda, run at once, builds the texts and then sets clickToggles, which comes after the
// fields given by position.
TfrmResourceGroup::TfrmResourceGroup(QWidget* parent)
    : TfrmNamedRef(std::make_unique<TResourceGroupInfoObj>(),
                   [] {
                       Texts t{tr("酒菜大类编辑"), QStringLiteral("ed_ResourceType"), tr("输入酒菜大类名称："),
                               tr("  例：烧味档、中厨、酒吧、海鲜等"), QStringLiteral("资源类别"), tr("请输入资源类别!"),
                               tr("请输入是否有效!"), tr("请选择要删除的资源类型！"),
                               tr("是否删除所选择的资源类型？"), tr("资源类别"), tr("请选择要修改的资源类型！")};
                       t.clickToggles = true;
                       return t;
                   }(),
                   parent)
{
    start();
}

// An empty modifyNoName lets Modify go on without a name. Names are trimmed on insert, and the
// fields are kept after a delete.
TManagerLeveForm::TManagerLeveForm(QWidget* parent)
    : TfrmNamedRef(std::make_unique<TManagerLeveInfoObj>(),
                   [] {
                       Texts t{tr("级别明细设置"), QStringLiteral("ed_leve"), tr("输入人员级别："),
                               tr(" 例：经理、领班、服务员等"), QStringLiteral("级别名称"), tr("请输入人员级别!"),
                               tr("请输入是否有效!"), tr("请选择删除选择的级别"), tr("是否删除选择的级别"),
                               tr("级别"), QString()};
                       t.trimOnInsert = true;
                       t.clearAfterDelete = false;
                       return t;
                   }(),
                   parent)
{
    start();
}

} // namespace qavo
