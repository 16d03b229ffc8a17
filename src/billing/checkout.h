#pragma once
// Money rules of a bill account with no database: line totals, the checkout's due amount, the
// service fee, the rate reduction. The checkout, the receipt, the reprint and the data generator
// all compute money through these, so they cannot drift apart.
#include <QString>
#include <QVector>
#include <optional>

namespace qavo {

// One bill line as the line totals see it.
struct LineRow {
    double quantity = 0;
    double price = 0;   // the item's present price, 0 when the item is gone
    QString payType;    // PAY_TYPE of the ordering method, empty when the method is gone
};

struct LineTotals {
    double charged = 0; // "收费" lines
    double refund = 0;  // "退费" lines
    double goods() const { return charged - refund; }
};

// "收费" adds to charged, "退费" to refund; "不收费" and unknown methods count in neither.
LineTotals lineTotals(const QVector<LineRow>& rows);

// Whole units, an exact half to the even neighbour.
double roundHalfEven(double value);

// One data row of the account's line grid, for the rate reduction.
struct RateRow {
    double price = 0;
    double quantity = 0;
    bool discountable = false;
};

struct CheckoutInput {
    double goods = 0;          // charged - refund of the account
    double handwritten = 0;    // sum of the hand-written amounts
    double discount = 0;       // sum of the line discounts
    double card = 0;           // card discount amount
    double roomFee = 0;
    double wholeDiscount = 0;
    double rate = 0;           // pay this share of discountable rows; 0 or less: no reduction
    QVector<RateRow> rows;
    double servicePercent = 0; // 0 when no percentage is chosen
    std::optional<double> paid;
};

struct CheckoutAmounts {
    double beforeRate = 0;     // goods + handwritten - discount - card + room - whole
    double rateReduction = 0;
    double due = 0;            // whole units
    double paid = 0;           // whole units
    double change = 0;         // paid - due, negative when too little was paid
    double serviceFee = 0;     // the service part of the due amount
};

CheckoutAmounts computeCheckout(const CheckoutInput& in);

// The part of a due amount that the service percentage added (what PEC_CHARGE holds).
double serviceFeePart(double due, double servicePercent);

// An amount with the service percentage added, in whole units (the due amount of a checkout
// whose other figures are already in the amount).
double dueWithService(double amount, double servicePercent);

// What a line's rate takes off it: price x quantity x (1 - rate), nothing for a rate of 0 (a line
// never settled with one), exact in cents.
double lineRateReduction(double price, double quantity, double rate);

// A line as the settled rate sees it.
struct RatedLine {
    bool discountable = false;
    double rate = 0; // FEE_CHARGE
};

// The rate a settled account was checked out with: settling writes one rate to every discountable
// line, so the first of them (in account order) tells it; none without discountable lines.
std::optional<double> settledRate(const QVector<RatedLine>& lines);

// The service percentage a due amount and its service part were computed with: the multiple of
// 5 from 5 to 100 that gives this part, 0 when none does.
double servicePercentOf(double due, double serviceFee);

} // namespace qavo
