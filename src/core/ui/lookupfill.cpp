/*
 * Loads TFunction's lookup lists into keyed drop-downs, check lists, the menu tree and reference
 * grids. Each helper gets its list through with(), which uses the caller's TFunction or a
 * temporary one that lives only for the call. The list then goes to fillCombo, fillChecks, the
 * tree builders or TSumGrid::LoadData. The tree is built in two passes: treeItem copies the nodes
 * into items, keeping each node's id and level in item roles, and setIcons then reads the level
 * back to pick each picture.
 */
#include "lookupfill.h"

#include "keyedcontrols.h"
#include "messagebox.h"
#include "sumgrid.h"

#include <QCoreApplication>
#include <QTreeWidget>

namespace qavo {

namespace {

// Runs fn on the caller's lookup object, or on a short-lived one.
template <typename Fn>
auto with(TFunction* f, Fn fn)
{
    // Both branches call the same fn, so the deduced return type is the same; the list is returned
    // by value and outlives the temporary.
    if (f)
        return fn(*f);
    TFunction own;
    return fn(own);
}

QTreeWidgetItem* treeItem(const ResourceNode& node)
{
    auto* item = new QTreeWidgetItem(QStringList{node.text});
    // The level is kept beside the id so that setIcons can choose the picture after the whole tree
    // is built.
    item->setData(0, Qt::UserRole, node.id);
    item->setData(0, Qt::UserRole + 1, node.level);
    // Children are built depth first, so each item already carries its whole subtree when its
    // parent adds it.
    for (const ResourceNode& child : node.children)
        item->addChild(treeItem(child));
    return item;
}

QIcon levelIcon(const QTreeWidget* tree, int level)
{
    const QStyle* s = tree->style();
    // Levels 0 and 1 get the closed and the open folder; every deeper level gets the file picture.
    switch (level) {
    case 0: return s->standardIcon(QStyle::SP_DirIcon);
    case 1: return s->standardIcon(QStyle::SP_DirOpenIcon);
    default: return s->standardIcon(QStyle::SP_FileIcon);
    }
}

void setIcons(QTreeWidgetItem* item, const QTreeWidget* tree)
{
    item->setIcon(0, levelIcon(tree, item->data(0, Qt::UserRole + 1).toInt()));
    for (int i = 0; i < item->childCount(); ++i)
        setIcons(item->child(i), tree);
}

} // namespace

void fillCombo(TComboKeyBox* combo, const KeyItems& items, bool chooseFirst)
{
    combo->Clear();
    for (const KeyItem& i : items)
        combo->AddItem(i.text, i.key);
    // For example, an empty list with chooseFirst gives -1, so nothing is chosen instead of asking
    // for a missing entry 0.
    combo->setCurrentIndex(chooseFirst && !items.isEmpty() ? 0 : -1);
}

void fillChecks(TCheckListKeyBox* list, const KeyItems& items)
{
    list->Clear();
    for (const KeyItem& i : items)
        list->AddItem(i.text, i.key);
}

void fillSex(TComboKeyBox* combo)
{
    fillCombo(combo, TFunction::FillSex(), true);
}

void fillCards(TComboKeyBox* combo, TFunction* f)
{
    fillCombo(combo, with(f, [](TFunction& t) { return t.FillCard(); }), true);
}

bool fillFreeRooms(TComboKeyBox* combo, TFunction* f)
{
    // This lookup alone reports success, so the empty-list box can be told apart from a failed
    // query.
    const Result<KeyItems> rooms = with(f, [](TFunction& t) { return t.FillFreeRoom(); });
    const KeyItems& items = rooms.value();
    fillCombo(combo, items, true);
    // A failed statement has had its own box already.
    if (items.isEmpty() && rooms.ok())
        MessageBox::information(combo, QCoreApplication::translate("Lookups", "提示"), NoFreeRoomText);
    // False for an empty list, whether the query failed or there was no free room.
    return !items.isEmpty();
}

void fillRoomTypes(TComboKeyBox* combo, TFunction* f)
{
    fillCombo(combo, with(f, [](TFunction& t) { return t.FillRoomType(); }), true);
}

void fillAllRooms(TComboKeyBox* combo, TFunction* f)
{
    fillCombo(combo, with(f, [](TFunction& t) { return t.FillRoomAll(); }), true);
}

void fillDoMethods(TComboKeyBox* combo, TFunction* f)
{
    fillCombo(combo, with(f, [](TFunction& t) { return t.FillDoMethod(); }), true);
}

void fillManagers(TComboKeyBox* combo, TFunction* f)
{
    fillCombo(combo, with(f, [](TFunction& t) { return t.FillManager(); }), false);
}

void fillPayMethodsAll(TComboKeyBox* combo, TFunction* f)
{
    fillCombo(combo, with(f, [](TFunction& t) { return t.FillPayMethodAll(); }), false);
}

void fillPayMethodChecks(TCheckListKeyBox* list, TFunction* f)
{
    fillChecks(list, with(f, [](TFunction& t) { return t.FillPayMethodChecks(); }));
}

void fillResourceGroups(TComboKeyBox* combo, TFunction* f)
{
    fillCombo(combo, with(f, [](TFunction& t) { return t.FillResourceGroup(); }), false);
}

void fillCustomerSources(TComboKeyBox* combo, qint64 customerId, TFunction* f)
{
    // The lambda takes customerId by reference; with() runs it at once, so the reference never
    // outlives the call.
    fillCombo(combo, with(f, [&](TFunction& t) { return t.FillCustomerSources(customerId); }), true);
}

void fillMergeRooms(TComboKeyBox* combo, qint64 roomId, TFunction* f)
{
    // value() takes the list out of the Result; an empty or failed result leaves the box empty,
    // with no message shown here.
    fillCombo(combo, with(f, [&](TFunction& t) { return t.FillMergeRooms(roomId); }).value(), true);
}

void fillResourceTree(QTreeWidget* tree, TFunction* f)
{
    // clear() deletes the previous items before the new top-level items are added.
    tree->clear();
    const QVector<ResourceNode> nodes = with(f, [](TFunction& t) { return t.FillResourceTree(); });
    QList<QTreeWidgetItem*> top;
    for (const ResourceNode& n : nodes)
        top << treeItem(n);
    tree->addTopLevelItems(top);
    for (QTreeWidgetItem* item : top)
        setIcons(item, tree);
    // The current item is cleared as well as the selection, so neither a focus mark nor a
    // highlight remains.
    tree->setCurrentItem(nullptr);
    tree->clearSelection();
}

void listSources(TSumGrid* grid, TFunction* f)
{
    grid->LoadData(with(f, [](TFunction& t) { return t.ListSources(); }));
}

void listStaff(TSumGrid* grid, TFunction* f)
{
    grid->LoadData(with(f, [](TFunction& t) { return t.ListStaff(); }));
}

void listSourceCustomers(TSumGrid* grid, qint64 sourceId, TFunction* f)
{
    // AllRows loads every row; the last list names TFunction::SourceCustomerRecordField, the one
    // column this load treats differently from the other grids.
    grid->LoadData(with(f, [&](TFunction& t) { return t.ListSourceCustomers(sourceId); }), TSumGrid::AllRows, {},
                   {TFunction::SourceCustomerRecordField});
}

void listAllCustomersWithSource(TSumGrid* grid, TFunction* f)
{
    grid->LoadData(with(f, [](TFunction& t) { return t.ListAllCustomersWithSource(); }));
}

} // namespace qavo
