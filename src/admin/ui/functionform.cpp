/*
 * Builds a staff-permission window with two stacked pages of the same layout, a query page and a
 * management page, each with a staff grid, a checklist of system functions and a grid of the
 * picked person's functions. Clicking a staff row marks it and lists that person's functions
 * through m_obj.Query. On the management page, the action buttons read the marked staff or the
 * marked function rows, write through m_obj, and reload the function grid. PageControls holds each
 * page's three widgets, so the same methods serve both pages. The read-flag radio buttons exist
 * only on the management page, where readFlag reads them.
 */
#include "functionform.h"

#include "core/codes.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/lookupfill.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qavo {

namespace {

// Wraps one content widget in a titled group box with a vertical layout; the layout reparents
// content into the box, and the box is parented to parent.
QGroupBox* group(const QString& title, QWidget* content, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* l = new QVBoxLayout(box);
    l->addWidget(content);
    return box;
}

} // namespace

TfrmFunction::TfrmFunction(QWidget* parent) : QWidget(parent)
{
    // Closing the window deletes it, and the widgets and m_obj go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("员工操作权限"));
    auto* outer = new QVBoxLayout(this);
    auto* tabs = new QHBoxLayout;
    auto* queryTab = newButton(QStringLiteral("btnQueryPage"), tr("权限查询"), this);
    auto* manageTab = newButton(QStringLiteral("btnManagePage"), tr("权限管理"), this);
    for (QPushButton* b : {queryTab, manageTab}) {
        b->setCheckable(true);
        tabs->addWidget(b);
    }
    // A QButtonGroup is exclusive by default, so checking one tab button unchecks the other; the
    // ids 0 and 1 are the stack indexes that idClicked passes to ShowPage.
    auto* tabGroup = new QButtonGroup(this);
    tabGroup->addButton(queryTab, 0);
    tabGroup->addButton(manageTab, 1);
    tabs->addStretch();
    outer->addLayout(tabs);
    m_pages = new QStackedWidget(this);
    // Pages are added in the order query, then management, so the stack index matches the button
    // ids; the suffixes "1" and "2" keep the two pages' object names apart.
    m_pages->addWidget(buildPage(m_query, QStringLiteral("1"), false));
    m_pages->addWidget(buildPage(m_manage, QStringLiteral("2"), true));
    outer->addWidget(m_pages, 1);
    connect(tabGroup, &QButtonGroup::idClicked, this, &TfrmFunction::ShowPage);

    // Only the query page is filled here; the management page is filled by ShowPage, which runs on
    // every tab click.
    fillPage(m_query);
    queryTab->setChecked(true);
    m_pages->setCurrentIndex(0);
}

// Creates one page and stores its widgets in c. The staff grid and the function checklist sit side
// by side with a stretch of 2 each, and the function grid sits in a right column with stretch 3.
// With manage set, it also creates the read/change radio buttons into m_readOnly and m_change, and
// the five action buttons.
QWidget* TfrmFunction::buildPage(PageControls& c, const QString& suffix, bool manage)
{
    auto* page = new QWidget(this);
    auto* layout = new QHBoxLayout(page);
    c.staff = new TSumGrid(page);
    c.staff->setObjectName(QStringLiteral("SG_Staff") + suffix);
    c.staff->setMuitSelect(false);
    c.staff->setStretchCol(true);
    c.functions = new TCheckListKeyBox(page);
    c.functions->setObjectName(QStringLiteral("ckbFunc") + suffix);
    c.mine = new TSumGrid(page);
    c.mine->setObjectName(QStringLiteral("SG_MyFunc") + suffix);
    // The function grid allows several marked rows only on the management page, where the row
    // actions work on all marked rows.
    c.mine->setMuitSelect(manage);
    c.mine->setStretchCol(true);
    layout->addWidget(group(tr("部门人员"), c.staff, page), 2);
    layout->addWidget(group(tr("系统功能"), c.functions, page), 2);
    auto* right = new QVBoxLayout;
    right->addWidget(group(tr("我的权限"), c.mine, page), 1);
    if (manage) {
        auto* flags = new QHBoxLayout;
        m_readOnly = new QRadioButton(tr("查询"), page);
        m_readOnly->setObjectName(QStringLiteral("rbRead"));
        m_change = new QRadioButton(tr("修改"), page);
        m_change->setObjectName(QStringLiteral("rbChange"));
        m_readOnly->setChecked(true);
        flags->addWidget(m_readOnly);
        flags->addWidget(m_change);
        flags->addStretch();
        right->addLayout(flags);
        auto* buttons = new QHBoxLayout;
        // Each caption is only marked for translation by QT_TR_NOOP and is translated by tr() when
        // its button is made; names[] runs parallel to this array, so both must keep the same
        // order and length.
        const std::pair<const char*, void (TfrmFunction::*)()> actions[] = {
            {QT_TR_NOOP("添加&b"), &TfrmFunction::Grant},      {QT_TR_NOOP("删除&z"), &TfrmFunction::Revoke},
            {QT_TR_NOOP("失效&v"), &TfrmFunction::Deactivate}, {QT_TR_NOOP("恢复&c"), &TfrmFunction::Reactivate},
            {QT_TR_NOOP("修改&x"), &TfrmFunction::ChangeReadFlag}};
        const char* names[] = {"btnGrant", "btnRevoke", "btnDeactivate", "btnReactivate", "btnReadFlag"};
        int i = 0;
        for (const auto& [caption, slot] : actions) {
            auto* b = newButton(QString::fromLatin1(names[i++]), tr(caption), page);
            connect(b, &QPushButton::clicked, this, slot);
            buttons->addWidget(b);
        }
        right->addLayout(buttons);
    }
    layout->addLayout(right, 3);
    // The lambda keeps a reference to c, which is a member of this window, so the reference lives
    // as long as the connection does.
    connect(c.staff, &TSumGrid::OnClick, this, [this, &c](int, int row) { staffClicked(c, row); });
    return page;
}

// Reloads the staff list, then refills the checklist with every function name as both text and
// key, so CheckedKeys yields names. The function grid stays empty until a staff row is picked.
void TfrmFunction::fillPage(PageControls& c)
{
    listStaff(c.staff);
    c.functions->Clear();
    for (const QString& name : functionNames())
        c.functions->AddItem(name, name);
    c.mine->ClearGrid();
}

void TfrmFunction::ShowPage(int page)
{
    // Every switch starts the management page afresh, its checks cleared.
    fillPage(m_manage);
    m_pages->setCurrentIndex(page);
}

int TfrmFunction::Page() const
{
    return m_pages->currentIndex();
}

// The list shown comes from markedStaff, the first marked row, not from row itself.
void TfrmFunction::staffClicked(PageControls& c, int row)
{
    if (row < 1 || c.staff->isEmpty())
        return;
    // A click on a name picks that staff member, as ticking the row's box does.
    if (!c.staff->IsRowMarked(row))
        c.staff->SetRowMark(row, true);
    showFunctions(c, markedStaff(c));
}

// Returns the 人员编号 of the first marked staff row, or 0 when none is marked; a cell that is not a
// number also gives 0, and Grant treats 0 as no one chosen.
qint64 TfrmFunction::markedStaff(const PageControls& c) const
{
    const QList<int> rows = c.staff->MarkedRows();
    if (rows.isEmpty())
        return 0;
    return c.staff->GetCellText(rows.first(), QStringLiteral("人员编号")).toLongLong();
}

// Replaces the function grid's contents with the rows m_obj.Query returns for operatorId; columns
// 1 and 2 are handed to the grid as key fields.
void TfrmFunction::showFunctions(PageControls& c, qint64 operatorId)
{
    c.mine->LoadData(m_obj.Query(operatorId), TSumGrid::AllRows, {}, {1, 2});
}

void TfrmFunction::say(const QString& text)
{
    MessageBox::information(this, tr("提示"), text);
}

// Reads the management page's radio buttons, which buildPage creates only for that page; 修改 gives
// ReadFlag::Change, and anything else gives ReadFlag::ReadOnly.
QString TfrmFunction::readFlag() const
{
    return m_change->isChecked() ? ReadFlag::Change : ReadFlag::ReadOnly;
}

// Grants every checked function to the marked staff member with the chosen read flag. The function
// grid is reloaded before the write, so it shows the person being changed even when a message box
// stops the action. After success, the checks are cleared and the grid is reloaded again.
void TfrmFunction::Grant()
{
    const qint64 id = markedStaff(m_manage);
    if (id == 0) {
        say(tr("请选择人员！"));
        return;
    }
    showFunctions(m_manage, id);
    const QStringList names = m_manage.functions->CheckedKeys();
    if (names.isEmpty()) {
        say(tr("请选择系统功能！"));
        return;
    }
    if (!m_obj.Grant(id, names, readFlag())) {
        say(tr("添加失败！"));
        return;
    }
    m_manage.functions->setCheckedKeys({});
    showFunctions(m_manage, id);
    say(tr("添加成功！"));
}

// Builds one TFunctionRow for each marked row of the management function grid: the operator id
// from the VIP_MANAGER_ID key, and the trimmed 功能名称 text.
QList<TFunctionRow> TfrmFunction::markedFunctions() const
{
    QList<TFunctionRow> rows;
    for (int row : m_manage.mine->MarkedRows())
        rows << TFunctionRow{m_manage.mine->GetKeyValue(QStringLiteral("VIP_MANAGER_ID"), row).toLongLong(),
                             m_manage.mine->GetCellText(row, QStringLiteral("功能名称")).trimmed()};
    return rows;
}

// Shared path of the four row actions: none is shown when no row is marked, failure when step
// returns false, and success after the grid is reloaded. The reload lists the operatorId of the
// last marked row.
void TfrmFunction::processMarked(const QString& none, const QString& success, const QString& failure,
                                 const std::function<bool(const QList<TFunctionRow>&)>& step)
{
    const QList<TFunctionRow> rows = markedFunctions();
    if (rows.isEmpty()) {
        say(none);
        return;
    }
    if (!step(rows)) {
        say(failure);
        return;
    }
    showFunctions(m_manage, rows.last().operatorId);
    say(success);
}

void TfrmFunction::Revoke()
{
    processMarked(tr("请选择要删除的功能！"), tr("删除成功!"), tr("删除失败！"),
                  [this](const QList<TFunctionRow>& rows) { return m_obj.Revoke(rows); });
}

// Marks the selected function rows State::Invalid.
void TfrmFunction::Deactivate()
{
    processMarked(tr("请选择要失效的功能!"), tr("处理成功!"), tr("使失效失败!"),
                  [this](const QList<TFunctionRow>& rows) { return m_obj.SetState(rows, State::Invalid); });
}

// Sets the selected function rows back to State::Valid.
void TfrmFunction::Reactivate()
{
    processMarked(tr("请选择要恢复的功能!"), tr("处理成功!"), tr("使恢复失败!"),
                  [this](const QList<TFunctionRow>& rows) { return m_obj.SetState(rows, State::Valid); });
}

// Gives the marked rows the read flag chosen by the radio buttons at the moment of the click.
void TfrmFunction::ChangeReadFlag()
{
    processMarked(tr("请选择要修改的功能!"), tr("修改成功!"), tr("修改失败!"),
                  [this](const QList<TFunctionRow>& rows) { return m_obj.SetReadFlag(rows, readFlag()); });
}

} // namespace qavo
