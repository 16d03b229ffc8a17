#pragma once
// Small reference and reservation rows for the billing tests, written with plain SQL.
#include "billing/billrecords.h"

#include <QDateTime>
#include <QString>

namespace qavo::test {

struct BillFixture {
    qint64 room(const QString& name, const QString& useState = QStringLiteral("0"), int capacity = 8);
    int method(const QString& name, const QString& payType);
    qint64 item(const QString& name, double price, bool discountable, qint64 group = 1);
    // A customer archive row with the given SERV_ID.
    void customer(qint64 servId, const QString& name);
    qint64 destine(qint64 roomId, const QDateTime& start, qint64 servId = 0, const QString& payState = QStringLiteral("JF0"));
    // A bill line through the data object.
    void line(qint64 bill, qint64 item, double quantity, int method, double handwritten = 0);
    // Makes the database refuse inserts into the table whose BILL_ID is billId.
    void refuseInserts(const QString& table, qint64 billId);

    QString roomUse(qint64 roomId);
    QString payState(qint64 destineId);
    qint64 count(const QString& table, const QString& where = QString(), const QVariantList& params = {});
};

} // namespace qavo::test
