#pragma once
// Puts the lookup lists of TFunction into the keyed controls, grids and trees, the way every
// window fills them: each drop-down fill empties the control first; "choose first" fills
// pick the first entry when there is one, the others leave nothing chosen.
#include "core/lookups.h"
#include "core/trtext.h"

class QTreeWidget;

namespace qavo {

class TComboKeyBox;
class TCheckListKeyBox;
class TSumGrid;

inline constexpr TrText NoFreeRoomText{"Lookups", QT_TRANSLATE_NOOP("Lookups", "已没有空闲的客房，抱歉！")};

// Empties the list and adds the entries; chooses the first one when chooseFirst and there is one.
void fillCombo(TComboKeyBox* combo, const KeyItems& items, bool chooseFirst);
void fillChecks(TCheckListKeyBox* list, const KeyItems& items);

void fillSex(TComboKeyBox* combo);
void fillCards(TComboKeyBox* combo, TFunction* f = nullptr);
// No free room: the list stays empty and the "已没有空闲的客房，抱歉！" box is shown; false then.
bool fillFreeRooms(TComboKeyBox* combo, TFunction* f = nullptr);
void fillRoomTypes(TComboKeyBox* combo, TFunction* f = nullptr);
void fillAllRooms(TComboKeyBox* combo, TFunction* f = nullptr);
void fillDoMethods(TComboKeyBox* combo, TFunction* f = nullptr);
void fillManagers(TComboKeyBox* combo, TFunction* f = nullptr);       // nothing chosen
void fillPayMethodsAll(TComboKeyBox* combo, TFunction* f = nullptr);  // nothing chosen
void fillPayMethodChecks(TCheckListKeyBox* list, TFunction* f = nullptr); // nothing checked
void fillResourceGroups(TComboKeyBox* combo, TFunction* f = nullptr); // nothing chosen
void fillCustomerSources(TComboKeyBox* combo, qint64 customerId, TFunction* f = nullptr);
void fillMergeRooms(TComboKeyBox* combo, qint64 roomId, TFunction* f = nullptr);

// Three-level menu tree (pictures 0, 1, 2 by level, the node's id under Qt::UserRole); nothing
// selected afterwards.
void fillResourceTree(QTreeWidget* tree, TFunction* f = nullptr);

// Reference grids: every row, no link columns.
void listSources(TSumGrid* grid, TFunction* f = nullptr);
void listStaff(TSumGrid* grid, TFunction* f = nullptr);
void listSourceCustomers(TSumGrid* grid, qint64 sourceId, TFunction* f = nullptr); // 记录号 hidden
void listAllCustomersWithSource(TSumGrid* grid, TFunction* f = nullptr);

} // namespace qavo
