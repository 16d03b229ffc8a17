#include "checkout.h"

#include "core/codes.h"

#include <cmath>

namespace qavo {

namespace {

// Money is summed in whole millionths of a unit. Prices are whole cents and quantities, rates and
// percentages have few places, so every term is exact there, and a sum that is exactly half a
// unit stays exactly half (3 x 2.15 + 1.05 is 7.5, not the 7.499999999999999 of doubles).
constexpr double perUnit = 1e6;

qint64 exact(double value)
{
    if (!std::isfinite(value))
        return 0;
    return std::llround(value * perUnit);
}

double units(qint64 amount)
{
    return double(amount) / perUnit;
}

// Whole units of numerator / denominator (denominator > 0), an exact half to the even neighbour.
qint64 divideHalfEven(qint64 numerator, qint64 denominator)
{
    qint64 q = numerator / denominator;
    qint64 r = numerator % denominator;
    if (r < 0) {
        --q;
        r += denominator;
    }
    if (2 * r > denominator || (2 * r == denominator && q % 2 != 0))
        ++q;
    return q;
}

// x plus the service percentage of it, in whole units.
double dueOf(qint64 x, double servicePercent)
{
    const double whole = std::round(servicePercent);
    if (whole == servicePercent && std::abs(whole) <= 1000)
        return double(divideHalfEven(x * (100 + qint64(whole)), 100 * qint64(perUnit)));
    const double v = units(x);
    return roundHalfEven(v + servicePercent * v / 100);
}

} // namespace

LineTotals lineTotals(const QVector<LineRow>& rows)
{
    qint64 charged = 0;
    qint64 refund = 0;
    for (const LineRow& r : rows) {
        const QString code = r.payType.trimmed();
        if (code == PayType::Charged)
            charged += exact(r.quantity * r.price);
        else if (code == PayType::Refund)
            refund += exact(r.quantity * r.price);
    }
    return {units(charged), units(refund)};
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

double dueWithService(double amount, double servicePercent)
{
    return dueOf(exact(amount), servicePercent);
}

double lineRateReduction(double price, double quantity, double rate)
{
    if (rate == 0)
        return 0;
    return units(exact(price * quantity * (1 - rate)));
}

std::optional<double> settledRate(const QVector<RatedLine>& lines)
{
    for (const RatedLine& l : lines)
        if (l.discountable)
            return l.rate;
    return std::nullopt;
}

double servicePercentOf(double due, double serviceFee)
{
    if (serviceFee == 0)
        return 0;
    // The part was stored as computed, unrounded: the percentage that gives it back to within
    // half a cent is the one it was computed with.
    for (int s = 5; s <= 100; s += 5)
        if (std::abs(serviceFeePart(due, s) - serviceFee) < 0.005)
            return s;
    return 0;
}

CheckoutAmounts computeCheckout(const CheckoutInput& in)
{
    CheckoutAmounts a;
    const qint64 before = exact(in.goods) + exact(in.handwritten) - exact(in.discount) - exact(in.card) + exact(in.roomFee)
                          - exact(in.wholeDiscount);
    qint64 reduction = 0;
    if (in.rate > 0) {
        for (const RateRow& r : in.rows)
            if (r.discountable)
                reduction += exact(r.price * r.quantity * (1 - in.rate));
    }
    a.beforeRate = units(before);
    a.rateReduction = units(reduction);
    a.due = dueOf(before - reduction, in.servicePercent);
    a.paid = in.paid ? double(divideHalfEven(exact(*in.paid), qint64(perUnit))) : 0;
    a.change = a.paid - a.due;
    a.serviceFee = serviceFeePart(a.due, in.servicePercent);
    return a;
}

} // namespace qavo
