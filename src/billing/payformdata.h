#pragma once
// What a settled account was paid with, read back so that the checkout shows it again as it was
// settled (and a reprint matches the payment), not as the lines would compute today.
#include "billrecords.h"

#include "core/result.h"
#include "core/tpublic.h"

#include <optional>

namespace qavo {

struct StoredCheckout {
    TPayBill pay;               // every field of the bill's payment record
    std::optional<double> rate; // the rate the account's discountable lines carry; none without such lines
    double servicePercent = 0;  // the percentage the due amount was computed with, 0 when none
};

class TPayFormDataObj {
public:
    TPayFormDataObj() = default;

    // The bill's payment record and the account's line rate; nullopt when the bill has none.
    Result<std::optional<StoredCheckout>> ReadStoredCheckout(qint64 billId, qint64 account);

private:
    TPublic m_query;
};

} // namespace qavo
