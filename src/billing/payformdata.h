#pragma once
// What a settled account was paid with, read back so that the checkout shows it again as it was
// settled (and a reprint matches the payment), not as the lines would compute today.
#include "billrecords.h"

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
    // *ok is false when a look-up failed (the failure has been reported).
    std::optional<StoredCheckout> ReadStoredCheckout(qint64 billId, qint64 account, bool* ok = nullptr);

private:
    TPublic m_query;
};

// The service percentage a due amount and its service part were computed with: the multiple of
// 5 from 5 to 100 that gives this part, 0 when none does.
double servicePercentOf(double due, double serviceFee);

} // namespace qavo
