#pragma once
// What "打印帐单" and `qavoctl print-receipt` print: the header fields, the account's lines as the
// checkout's grid shows them and the figures of the checkout (stored ones once settled).
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qavo {

struct ReceiptRow {
    QStringList cells;  // 编号, 消费项目, 单价, 数量 as the grid shows them
    double amount = 0;  // what the line adds to the goods: 0 for a free line, negative for a refund
    QString mark;       // the ordering method's name on a line not charged as ordered, else empty

    bool operator==(const ReceiptRow&) const = default;
};

struct ReceiptInput {
    QString customer;     // the "客户名称:" field
    QString roomType;     // "客房类型："
    QString billNumber;   // "帐单流水号："
    QString roomName;     // "客房名称："
    QString cashierName;  // empty when no cashier is chosen
    QString guests;       // the room's capacity
    QDateTime printedAt;
    QStringList titles;        // the grid's titles of columns 1 to 4 (编号, 消费项目, 单价, 数量)
    QVector<ReceiptRow> rows;
    QString rateText;          // the "折扣率：" text
    double rateReduction = 0;  // 0 when the rate is not above 0
    QString cardFeeText;       // "持卡折扣："
    QString roomFeeText;       // "房间费："
    QString wholeDiscountText; // "全单折扣："
    double servicePercent = 0; // 0 when none is chosen
    double due = 0;            // the stored due amount
    QString handWrittenTotal;  // the total row's 手写金额 cell
    // The service part of the due amount when it is known as stored (a settled account);
    // otherwise it is worked out from due and servicePercent.
    std::optional<double> serviceFee;
    bool settled = false;      // the figures are those stored at settlement

    bool operator==(const ReceiptInput&) const = default;
};

} // namespace qavo
