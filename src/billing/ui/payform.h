#pragma once
// The checkout window: settles a bill account (the reservation's bill and every bill merged into
// it), undoes a settlement and prints the receipt. The money is the engine's (billactions.h);
// the window shows what it computes and what was stored when the account was settled.
#include "billing/billactions.h"
#include "billing/receipt.h"
#include "core/ui/dialogregistry.h"

#include <QDialog>

#include <functional>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qavo {

class TCheckListKeyBox;
class TComboKeyBox;
class TDataTypeEdit;
class TSumGrid;

// Shared by the checkout and the viewer: amounts as the shortest decimal text, the dish names
// given the width they need, lines of bills merged in drawn red, and the total row with the
// goods amount in the 单价 cell.
QString decimalText(double value);
void giveNamesRoom(TSumGrid* grid);
void markMergedRowsRed(TSumGrid* grid);
void addBillTotals(TSumGrid* grid, double goods);

// The panel beside the bill grid: room type, room, bill number and start time over the bills
// merged into the account. Only the bill number's caption differs between the two windows.
struct BillInfoPanel {
    QGroupBox* box = nullptr;
    QLineEdit* roomType = nullptr;
    QLineEdit* roomName = nullptr;
    QLineEdit* billNumber = nullptr;
    QLineEdit* startTime = nullptr;
    QLabel* mergedLabel = nullptr;
    TSumGrid* mergedGrid = nullptr;
};
BillInfoPanel newBillInfoPanel(QWidget* parent, const QString& billCaption);

class TfrmPayBill : public QDialog {
    Q_OBJECT
public:
    static const QString Title;           // "只记录结帐方式,不提供挂帐会员卡和挂帐功能."
    static const QString BadRateText;     // "折扣率必须在0到1之间！"
    static const QString NegativeText;    // "{field}不能为负数！"

    explicit TfrmPayBill(QWidget* parent = nullptr);

    // Loads the account of the reservation; a settled one shows what it was paid with and
    // only prints, undoes or closes.
    void Enter(const BillWindowEntry& entry);

    // "计算金额": false when nothing was computed (a box said why).
    bool Compute();
    void Settle(); // "确认帐单"
    void Undo();   // "还原帐单"
    void Print();  // "打印帐单"
    // What "打印帐单" hands to the printer: the account read afresh with the fields as typed, or
    // the stored figures of a settled account. False with a reason when it cannot be read.
    bool BuildReceipt(ReceiptInput* out, QString* error);

    // Test hook: receipts go here instead of the printer while set.
    using ReceiptSink = std::function<void(const ReceiptInput&)>;
    static void setReceiptSink(ReceiptSink sink);

    TSumGrid* Grid() const { return m_grid; }
    TSumGrid* MergedGrid() const { return m_info.mergedGrid; }
    double StoredDue() const { return m_due; }
    qint64 Account() const { return m_account; }
    bool ShowsSettled() const { return m_settled; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A source text kept in a constant, as the current language shows it.
    static QString shown(const QString& source);

    enum class Outcome { Computed, NoLines, Refused, Failed };
    Outcome computeAmounts();
    // One per group of controls, in the order the keyboard reaches them.
    void buildControls();
    QGroupBox* buildMethodsBox();
    QGroupBox* buildFieldsBox();
    QGroupBox* buildAmountsBox();
    QGridLayout* buildButtons();
    void fillChoices();
    void loadLines();
    bool showStored(); // false when the account is not settled
    void showSettled(bool settled);
    void checkOnlyOne(int row);
    bool readFields(CheckoutFields* fields);
    double servicePercent() const;

    BillWindowEntry m_entry;
    qint64 m_bill = 0;
    qint64 m_account = 0;
    double m_due = 0;
    bool m_skipFocusOut = false; // Enter computed already before moving on
    bool m_settled = false;      // the stored settlement is shown, read-only

    QLineEdit* m_customer = nullptr;
    TSumGrid* m_grid = nullptr;
    TCheckListKeyBox* m_payMethods = nullptr;
    BillInfoPanel m_info;
    QLineEdit* m_dueEdit = nullptr;
    TDataTypeEdit* m_paid = nullptr;
    QLineEdit* m_change = nullptr;
    QLineEdit* m_card = nullptr;
    TDataTypeEdit* m_cardFee = nullptr;
    TDataTypeEdit* m_roomFee = nullptr;
    TComboKeyBox* m_service = nullptr;
    TDataTypeEdit* m_wholeDiscount = nullptr;
    TDataTypeEdit* m_rate = nullptr;
    TComboKeyBox* m_earnManager = nullptr;
    TComboKeyBox* m_cashier = nullptr;
    QLineEdit* m_remark = nullptr;
    QPushButton* m_compute = nullptr;
    QPushButton* m_settle = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_credit = nullptr;
    QPushButton* m_member = nullptr;
};

} // namespace qavo
