#pragma once
// "房台酒菜查询": the settled lines of a period, of every item or of the one chosen in the menu
// tree, narrowed to a room type, a room or a customer, with the goods amount in the total row.
#include "reports/statrules.h"

#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qavo {

class TComboKeyBox;
class TStatChart;
class TSumGrid;

class TfrmSta : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSta(QWidget* parent = nullptr);

    // "统 计" for the dates shown.
    void Run();
    // "选择客户"
    void ChooseCustomer();

    // The item that counts now; empty for all items.
    QString ChosenItem() const { return m_itemId; }
    qint64 ChosenCustomer() const { return m_customerId; }
    BillFilter CurrentFilter() const;

    QTreeWidget* Tree() const { return m_tree; }
    QDateEdit* FromDate() const { return m_from; }
    QDateEdit* ToDate() const { return m_to; }
    TComboKeyBox* RoomTypes() const { return m_roomTypes; }
    TComboKeyBox* Rooms() const { return m_rooms; }
    QLineEdit* CustomerName() const { return m_name; }
    TSumGrid* Grid() const { return m_grid; }
    TStatChart* Chart() const { return m_chart; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nodeClicked(QTreeWidgetItem* node);
    void clearFilters();

    QTreeWidget* m_tree = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    TComboKeyBox* m_roomTypes = nullptr;
    TComboKeyBox* m_rooms = nullptr;
    QLineEdit* m_name = nullptr;
    TSumGrid* m_grid = nullptr;
    TStatChart* m_chart = nullptr;
    QString m_itemId;
    qint64 m_customerId = 0;
};

} // namespace qavo
