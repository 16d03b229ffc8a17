/*
 * Checks the billing arithmetic as plain functions, with no database or widgets. lineTotals sorts
 * bill lines into charged and refunded sums by their ordering code, and roundHalfEven rounds
 * halves to the even neighbour. computeCheckout turns goods, hand-written charges, card, room fee,
 * a rate on discountable rows, a service percentage and the amount paid into the due amount, the
 * change and the service part. servicePercentOf, lineRateReduction and settledRate recover what a
 * settled receipt shows, and averageText and lastChargeText format a caller's history. Each *_data
 * slot fills a table whose rows QTest feeds one by one into the slot of the same name without the
 * suffix, and the slots share no state.
 */
#include "billing/checkout.h"
#include "billing/customersummary.h"

#include <QTest>

using namespace qavo;

class TestCheckout : public QObject {
    Q_OBJECT
private slots:
    void lineTotalsByCode_data()
    {
        QTest::addColumn<QString>("secondCode");
        QTest::addColumn<double>("charged");
        QTest::addColumn<double>("refund");
        // First line always 3 x 20 "收费"; the second 1 x 20 with this code.
        QTest::newRow("refund") << QStringLiteral("2") << 60.0 << 20.0;
        // Code "0" counts as charged, so 60 + 20 = 80 with no refund.
        QTest::newRow("charged") << QStringLiteral("0") << 80.0 << 0.0;
        // Code "1" is free: its 20 goes into neither sum.
        QTest::newRow("free") << QStringLiteral("1") << 60.0 << 0.0;
        // An empty code also counts in neither sum.
        QTest::newRow("method gone") << QString() << 60.0 << 0.0;
        // Blanks around the code do not matter: " 2 " counts as a refund just as "2" does.
        QTest::newRow("padded code") << QStringLiteral(" 2 ") << 60.0 << 20.0;
    }
    void lineTotalsByCode()
    {
        QFETCH(QString, secondCode);
        QFETCH(double, charged);
        QFETCH(double, refund);
        const LineTotals t = lineTotals({{3, 20, QStringLiteral("0")}, {1, 20, secondCode}});
        QCOMPARE(t.charged, charged);
        QCOMPARE(t.refund, refund);
        // goods() is charged minus refund, e.g. 60 - 20 = 40 for the refund row.
        QCOMPARE(t.goods(), charged - refund);
    }

    void allFreeLinesCountNothing()
    {
        // Lines all coded "1" leave both sums at zero, although the lines come to 2 x 50 + 10 =
        // 110.
        const LineTotals t = lineTotals({{2, 50, QStringLiteral("1")}, {1, 10, QStringLiteral("1")}});
        QCOMPARE(t.charged, 0.0);
        QCOMPARE(t.refund, 0.0);
    }

    void halfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        // Exact halves go to the even neighbour: 214.5 down to 214, 215.5 up to 216. Anything off
        // the half, like 214.49 or 214.51, goes to the nearer whole.
        QTest::newRow("214.5") << 214.5 << 214.0;
        QTest::newRow("215.5") << 215.5 << 216.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.5") << 1.5 << 2.0;
        QTest::newRow("214.49") << 214.49 << 214.0;
        QTest::newRow("214.51") << 214.51 << 215.0;
        // Negative halves go toward the even number too, -2 and -4; -0.4 becomes zero.
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("-3.5") << -3.5 << -4.0;
        QTest::newRow("-0.4") << -0.4 << 0.0;
    }
    void halfToEven()
    {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(roundHalfEven(value) + 0.0, rounded); // + 0.0 folds -0 into 0
    }

    void checkout_data()
    {
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("service");
        QTest::addColumn<bool>("paidGiven");
        QTest::addColumn<double>("due");
        QTest::addColumn<double>("change");
        QTest::addColumn<double>("serviceFee");
        // The worked example: goods 80, hand-written 10, card 5, room 98, one discountable row 2 x 40.
        QTest::newRow("worked example") << 0.5 << 50.0 << true << 214.0 << 86.0 << 214 / 1.5 * 0.5;
        // Without a rate, 183 x 1.5 = 274.5 rounds to 274, which leaves change of 26.
        QTest::newRow("rate zero: no reduction") << 0.0 << 50.0 << true << 274.0 << 26.0 << 274 / 1.5 * 0.5;
        // A negative rate reduces nothing, exactly like zero.
        QTest::newRow("negative rate: no reduction") << -0.5 << 50.0 << true << 274.0 << 26.0 << 274 / 1.5 * 0.5;
        // Without service, 143 is due as it is and the service part is 0.
        QTest::newRow("no service") << 0.5 << 0.0 << true << 143.0 << 157.0 << 0.0;
        // With paid left unset it counts as 0, so the change is -214.
        QTest::newRow("nothing paid") << 0.5 << 50.0 << false << 214.0 << -214.0 << 214 / 1.5 * 0.5;
    }
    void checkout()
    {
        QFETCH(double, rate);
        QFETCH(double, service);
        QFETCH(bool, paidGiven);
        QFETCH(double, due);
        QFETCH(double, change);
        QFETCH(double, serviceFee);
        CheckoutInput in;
        // Goods come to 80; the two 30 rows are not discountable, so the rate never touches them.
        in.goods = 80 + 30 - 30;
        in.handwritten = 10;
        // beforeRate 183 is 80 + 10 + 98 - 5: the card amount is taken off before any rate.
        in.card = 5;
        in.roomFee = 98;
        in.rate = rate;
        in.rows = {{40, 2, true}, {30, 1, false}, {30, 1, false}};
        in.servicePercent = service;
        // paid is set only when given, so the "nothing paid" row sees the default.
        if (paidGiven)
            in.paid = 300;
        const CheckoutAmounts a = computeCheckout(in);
        QCOMPARE(a.beforeRate, 183.0);
        QCOMPARE(a.due, due);
        QCOMPARE(a.change, change);
        QCOMPARE(a.serviceFee, serviceFee);
    }

    // Rounding happens once, on the total: 143 + 71.5 would give 215 if the service part were rounded first.
    void roundsOnlyTheTotal()
    {
        CheckoutInput in;
        in.goods = 143;
        in.servicePercent = 50;
        QCOMPARE(computeCheckout(in).due, 214.0);
        // A hair above 143 gives 214.50015, which is past the half, so the total rounds to 215.
        in.goods = 143.0001;
        QCOMPARE(computeCheckout(in).due, 215.0);
    }

    // The rate applies to every discountable row, refunded or not, and to nothing else.
    void rateCoversDiscountableRowsOnly()
    {
        CheckoutInput in;
        in.goods = 100;
        in.rate = 0.8;
        // The reduction is each discountable row's product times (1 - rate): 50 x 2 x 0.2 + 10 x
        // 0.2 = 22. The 200 row is untouched, so 100 - 22 = 78 is due.
        in.rows = {{50, 2, true}, {10, 1, true}, {200, 1, false}};
        const CheckoutAmounts a = computeCheckout(in);
        QCOMPARE(a.rateReduction, 50 * 2 * 0.2 + 10 * 0.2);
        QCOMPARE(a.due, 78.0);
    }

    // Amounts that are exactly half a unit must round as halves, whatever doubles make of the sum.
    void exactHalves_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("handwritten");
        QTest::addColumn<double>("service");
        QTest::addColumn<double>("due");
        // Doubles may put such sums a hair off the half; 7.5, 5.5 and 7.5 must still round
        // half-even to 8, 6 and 8.
        QTest::newRow("3 x 2.15 + 1.05 = 7.5") << 2.15 << 3.0 << 1.05 << 0.0 << 8.0;
        // 7 x 0.7 + 0.1 = 5, and 10 % service makes it 5.5, which rounds to the even 6.
        QTest::newRow("(7 x 0.7 + 0.1) + 10 % = 5.5") << 0.7 << 7.0 << 0.1 << 10.0 << 6.0;
        QTest::newRow("(3 x 1.4 + 0.8) + 50 % = 7.5") << 1.4 << 3.0 << 0.8 << 50.0 << 8.0;
    }
    void exactHalves()
    {
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(double, handwritten);
        QFETCH(double, service);
        QFETCH(double, due);
        CheckoutInput in;
        in.goods = lineTotals({{quantity, price, QStringLiteral("0")}}).goods();
        in.handwritten = handwritten;
        in.servicePercent = service;
        in.paid = 10;
        const CheckoutAmounts a = computeCheckout(in);
        QCOMPARE(a.due, due);
        // The change follows the rounded due out of the 10 paid.
        QCOMPARE(a.change, 10 - due);
    }

    void paidIsRounded()
    {
        CheckoutInput in;
        in.goods = 100;
        // 150.5 is rounded half-even to 150 before the change is taken, leaving 50.
        in.paid = 150.5;
        QCOMPARE(computeCheckout(in).change, 50.0);
    }

    // A settled checkout shows its service percentage again from the stored due amount and
    // service part alone: every offered percentage comes back, for a coin's worth as for a banquet.
    void servicePercentComesBack_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<double>("percent");
        // 7 amounts times 20 percentages from 5 to 100 make 140 rows, named like "7.50 at 15%".
        for (const double amount : {1.0, 3.0, 7.5, 48.0, 1234.56, 99999.99, 987654321.12})
            for (int percent = 5; percent <= 100; percent += 5)
                QTest::addRow("%.2f at %d%%", amount, percent) << amount << double(percent);
    }
    void servicePercentComesBack()
    {
        QFETCH(double, amount);
        QFETCH(double, percent);
        CheckoutInput in;
        in.goods = amount;
        in.servicePercent = percent;
        const CheckoutAmounts a = computeCheckout(in);
        // The due amount must match dueWithService for the same inputs, and servicePercentOf must
        // turn the stored due and service part back into the percentage.
        QCOMPARE(a.due, dueWithService(amount, percent));
        QCOMPARE(servicePercentOf(a.due, a.serviceFee), percent);
    }

    void noServicePercent_data()
    {
        QTest::addColumn<double>("due");
        QTest::addColumn<double>("serviceFee");
        // servicePercentOf gives 0 when the service part is 0, when the part fits no offered
        // percentage, and when nothing is due.
        QTest::newRow("no service part") << 120.0 << 0.0;
        QTest::newRow("a part no offered percentage gives") << 120.0 << 7.0;
        QTest::newRow("nothing due") << 0.0 << 0.0;
    }
    void noServicePercent()
    {
        QFETCH(double, due);
        QFETCH(double, serviceFee);
        QCOMPARE(servicePercentOf(due, serviceFee), 0.0);
    }

    // The printed receipt's rate line: the rate's share of a line, in cents, none without a rate.
    void lineRateReduction_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("reduction");
        // Rate 0 means no rate and 1.0 means full price; both give no reduction.
        QTest::newRow("no rate") << 38.0 << 2.0 << 0.0 << 0.0;
        QTest::newRow("full price") << 38.0 << 2.0 << 1.0 << 0.0;
        // 38 x 2 x (1 - 0.8) = 15.2.
        QTest::newRow("eighty percent") << 38.0 << 2.0 << 0.8 << 15.2;
        // 2.15 x 3 x (1 - 0.9) = 0.645.
        QTest::newRow("cents stay exact") << 2.15 << 3.0 << 0.9 << 0.645;
    }
    void lineRateReduction()
    {
        QFETCH(double, price);
        QFETCH(double, quantity);
        QFETCH(double, rate);
        QFETCH(double, reduction);
        QCOMPARE(qavo::lineRateReduction(price, quantity, rate), reduction);
    }

    // The checkout reopened and the receipt reprinted show the rate the account was settled with,
    // read from its first discountable line; lines of other items keep rates of their own.
    void settledRateOfLines_data()
    {
        QTest::addColumn<QVector<RatedLine>>("lines");
        QTest::addColumn<double>("rate"); // -1: none
        // An empty optional becomes -1 through value_or. So no lines, and lines with no
        // discountable one, both read as no rate, even when a non-discountable line carries 0.5.
        QTest::newRow("no lines") << QVector<RatedLine>{} << -1.0;
        QTest::newRow("nothing discountable") << QVector<RatedLine>{{false, 0.5}} << -1.0;
        // Only the first discountable line counts; the leading non-discountable 0.5 is passed
        // over.
        QTest::newRow("first discountable line") << QVector<RatedLine>{{false, 0.5}, {true, 0.8}, {true, 0.8}} << 0.8;
        // A discountable line at rate 0 gives a present 0, unlike no rate at all.
        QTest::newRow("settled without a rate") << QVector<RatedLine>{{true, 0.0}} << 0.0;
    }
    void settledRateOfLines()
    {
        QFETCH(QVector<RatedLine>, lines);
        QFETCH(double, rate);
        QCOMPARE(settledRate(lines).value_or(-1), rate);
    }

    // The caller's summary beside the telephone and in the reservation list.
    void customerSummaryTexts_data()
    {
        QTest::addColumn<double>("sum");
        QTest::addColumn<qint64>("visits");
        QTest::addColumn<double>("last");
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("lastCharge");
        // With no visits the average shows 0 for 0 visits, and a last charge of 0 gives an empty
        // text.
        QTest::newRow("no visits") << 0.0 << qint64(0) << 0.0 << QStringLiteral("0元  消费0次") << QString();
        QTest::newRow("even") << 300.0 << qint64(2) << 100.0 << QStringLiteral("150元  消费2次") << QStringLiteral("100 元");
        // Both texts round half-even: 5 / 2 = 2.5 gives 2 and 7 / 2 = 3.5 gives 4, and last
        // charges of 2.5 and 3.5 do the same.
        QTest::newRow("half down") << 5.0 << qint64(2) << 2.5 << QStringLiteral("2元  消费2次") << QStringLiteral("2 元");
        QTest::newRow("half up") << 7.0 << qint64(2) << 3.5 << QStringLiteral("4元  消费2次") << QStringLiteral("4 元");
        // A last charge of 0 gives an empty text even when a visit is counted.
        QTest::newRow("merged away last") << 90.0 << qint64(1) << 0.0 << QStringLiteral("90元  消费1次") << QString();
    }
    void customerSummaryTexts()
    {
        QFETCH(double, sum);
        QFETCH(qint64, visits);
        QFETCH(double, last);
        QFETCH(QString, average);
        QFETCH(QString, lastCharge);
        QCOMPARE(averageText(sum, visits), average);
        QCOMPARE(lastChargeText(last), lastCharge);
    }
};

// Runs the slots with a core application only, since nothing here needs widgets.
QTEST_GUILESS_MAIN(TestCheckout)
#include "test_checkout.moc"
