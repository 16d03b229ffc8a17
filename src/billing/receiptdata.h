#pragma once
// The one builder of the receipt of a bill account, for the checkout's "打印帐单" and for
// `qavoctl print-receipt`: one statement reads the account's header, its lines and its payment
// record together, so the figures printed all come from the same moment. A settled account
// prints the figures stored at settlement; an open one the due amount worked out from the
// settlement fields.
#include "billactions.h"
#include "receipt.h"

#include <QDateTime>

#include <optional>

namespace qavo {

struct ReceiptRequest {
    qint64 account = 0;
    CheckoutFields fields;   // an unsettled account only: what the checkout's fields hold
    std::optional<QString> customer; // the "客户名称:" field; none: the customer the bill was opened for
    QString cashierName;     // an unsettled account only
    QDateTime printedAt;     // null: now
};

// False with a reason when the account does not exist or cannot be read.
bool receiptFromDatabase(const ReceiptRequest& request, ReceiptInput* out, QString* error);

} // namespace qavo
