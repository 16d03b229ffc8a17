#pragma once
// The receipt of a bill account read from the database, with the figures the checkout shows:
// the stored payment figures once the account is settled, the due amount worked out from the
// settlement fields before that.
#include "billactions.h"
#include "receipt.h"

#include <QDateTime>

namespace qavo {

struct ReceiptRequest {
    qint64 account = 0;
    CheckoutFields fields;   // an unsettled account only: what the checkout's fields would hold
    QString customer;        // the "客户名称:" field; null: the customer the bill was opened for
    QString cashierName;     // an unsettled account only
    QDateTime printedAt;     // null: now
};

// False with a reason when the account does not exist or cannot be read.
bool receiptFromDatabase(const ReceiptRequest& request, ReceiptInput* out, QString* error);

} // namespace qavo
