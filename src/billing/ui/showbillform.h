#pragma once
// The bill viewer: one bill read-only, with its lines (or those of its whole account), the bills
// merged into it and the amounts of its payment record.
#include "payform.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

namespace qavo {

class TSumGrid;

class TfrmShowBill : public QDialog {
    Q_OBJECT
public:
    static const QString HeaderText; // "客户消费明细"

    explicit TfrmShowBill(QWidget* parent = nullptr);

    // A merged bill shows only its own lines; any other the lines of its whole account.
    void Enter(const BillWindowEntry& entry);

    TSumGrid* Grid() const { return m_grid; }
    TSumGrid* MergedGrid() const { return m_info.mergedGrid; }

private:
    QLabel* m_header = nullptr;
    TSumGrid* m_grid = nullptr;
    QListWidget* m_payMethod = nullptr;
    BillInfoPanel m_info;
    QLineEdit* m_card = nullptr;
    QLineEdit* m_cardFee = nullptr;
    QLineEdit* m_roomFee = nullptr;
    QLineEdit* m_serviceFee = nullptr;
    QLineEdit* m_wholeDiscount = nullptr;
    QLineEdit* m_earnManager = nullptr;
    QLineEdit* m_remark = nullptr;
    QLineEdit* m_total = nullptr;
};

} // namespace qavo
