#pragma once
// The ordering window: menu items go onto the open bill of one reservation, one line per "确 定".
// Built for the keyboard: quick key, Enter, Enter, quantity, Enter, Enter saves and the focus is
// back in "快捷键：" for the next line.
#include "billing/consumedata.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QTreeWidget;

namespace qavo {

class TComboKeyBox;
class TDataTypeEdit;
class TSumGrid;

class TfrmConsume : public QDialog {
    Q_OBJECT
public:
    static const QString NoItemText;        // "请选择消费项目!"
    static const QString NoMenuText;        // "请到库存管理进行资源录入!"
    static const QString NoMethodText;      // "请到营业设置设置点单类别！"
    static const QString NoQuantityText;    // "请输入数量！"
    static const QString SavedText;         // "保存成功！"
    static const QString SaveFailedText;    // "保存失败！"
    static const QString BillClosedText;    // "帐单已撤消或不存在，不能点单！"
    static const QString NoLineMarkedText;  // "请选择要删除的消费项目！"
    static const QString DeletedText;       // "删除成功！"
    static const QString DeleteFailedText;  // "删除失败！"

    explicit TfrmConsume(QWidget* parent = nullptr);

    // Entry from the reservation list: the reservation whose bill is ordered on.
    void LoadBill(qint64 destineId, const QString& servName);

    void Save();       // "确 定"
    void DeleteLine(); // "删 除"
    // The menu tree was clicked (on a node or beside every node).
    void TreeClicked();
    // The quick-key grid's row picked as by a click (mark toggled) or by Enter.
    bool PickQuickRow(int row, bool toggleMark);

    qint64 CurrentItemId() const { return m_itemId; }
    QString CurrentItemName() const { return m_itemName; }
    qint64 BillId() const { return m_bill; }

    QTreeWidget* Tree() const { return m_tree; }
    TSumGrid* BillGrid() const { return m_billGrid; }
    TSumGrid* QuickGrid() const { return m_quickGrid; }
    QLineEdit* QuickKey() const { return m_quickKey; }
    QLabel* Header() const { return m_header; }
    // The header as built, the parts separated by the character with code 6.
    QString HeaderText() const { return m_headerText; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A source text kept in a constant, as the current language shows it.
    static QString shown(const QString& source);

    void buildControls();
    void forgetItem();
    void takeItem(const OrderItem& item);
    void searchQuickKey();
    void reloadBill();
    void backToQuickKey();

    TOrderInfoObj m_items;
    qint64 m_destineId = 0;
    qint64 m_bill = 0;
    qint64 m_itemId = 0;
    QString m_itemName;
    QString m_headerText;

    QLabel* m_header = nullptr;
    QTreeWidget* m_tree = nullptr;
    TSumGrid* m_billGrid = nullptr;
    QLineEdit* m_quickKey = nullptr;
    TSumGrid* m_quickGrid = nullptr;
    QLineEdit* m_name = nullptr;
    TDataTypeEdit* m_quantity = nullptr;
    QLineEdit* m_saveField = nullptr;
    TDataTypeEdit* m_price = nullptr;
    TDataTypeEdit* m_rate = nullptr;
    TComboKeyBox* m_method = nullptr;
    TComboKeyBox* m_writer = nullptr;
    TComboKeyBox* m_waiter = nullptr;
    QLineEdit* m_handName = nullptr;
    TDataTypeEdit* m_handAmount = nullptr;
};

} // namespace qavo
