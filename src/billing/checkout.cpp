#include "checkout.h"

#include "core/codes.h"

#include <cmath>

namespace qavo {

LineTotals lineTotals(const QVector<LineRow>& rows)
{
    LineTotals t;
    for (const LineRow& r : rows) {
        const QString code = r.payType.trimmed();
        if (code == PayType::Charged)
            t.charged += r.quantity * r.price;
        else if (code == PayType::Refund)
            t.refund += r.quantity * r.price;
    }
    return t;
}

double roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return value;
    const double lower = std::floor(value);
    const double diff = value - lower;
    if (diff < 0.5)
        return lower;
    if (diff > 0.5)
        return lower + 1;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

double serviceFeePart(double due, double servicePercent)
{
    if (servicePercent == 0)
        return 0;
    return due / ((servicePercent + 100) / 100) * (servicePercent / 100);
}

CheckoutAmounts computeCheckout(const CheckoutInput& in)
{
    CheckoutAmounts a;
    a.beforeRate = in.goods + in.handwritten - in.discount - in.card + in.roomFee - in.wholeDiscount;
    if (in.rate > 0) {
        for (const RateRow& r : in.rows)
            if (r.discountable)
                a.rateReduction += r.price * r.quantity * (1 - in.rate);
    }
    const double x = a.beforeRate - a.rateReduction;
    a.due = roundHalfEven(x + in.servicePercent * x / 100);
    a.paid = in.paid ? roundHalfEven(*in.paid) : 0;
    a.change = roundHalfEven(a.paid - a.due);
    a.serviceFee = serviceFeePart(a.due, in.servicePercent);
    return a;
}

} // namespace qavo
