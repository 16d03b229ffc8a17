#pragma once
// What the checkout window hands to the receipt printer: its fields as shown, the grid's rows
// as shown and the figures of the last "计算金额".
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace qavo {

struct ReceiptInput {
    QString customer;     // the "客户名称:" field
    QString roomType;     // "客房类型："
    QString billNumber;   // "帐单流水号："
    QString roomName;     // "客房名称："
    QString cashierName;  // empty when no cashier is chosen
    QString guests;       // the room's capacity
    QDateTime printedAt;
    QStringList titles;        // the grid's titles of columns 1 to 4 (编号, 消费项目, 单价, 数量)
    QVector<QStringList> rows; // each data row's cells of columns 1 to 4, as shown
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
};

} // namespace qavo
