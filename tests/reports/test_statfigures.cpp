// The statistics on a generated year of trading agree to the cent with sums worked out here
// from the raw rows: every line and payment of the period read plainly and added up in the
// test, with no statement piece shared with the program. Both ways of reading results (straight
// from the client library, and through Qt's values) give the same figures.
#include "datagen.h"

#include "core/gridtable.h"
#include "reports/statinfoobj.h"
#include "reports/statrules.h"
#include "support/testdb.h"

#include <QHash>
#include <QScopeGuard>

using namespace qavo;

namespace {

// A fixed day makes the generated trading and the year period the same on every run. It is passed
// to the generator as o.today.
const QDate Today(2026, 6, 10);

// Holds the running sums for one period: line figures come from BILL rows, payment figures from
// PAY_BILL rows.
struct Expected {
    // Counts BILL rows of settled reservations; it is compared with each run's listing row count.
    int lines = 0;
    // The discount is worked out from each line's fee rate. Charged and refund split sales by
    // payment type, and their difference is what the runs call goods.
    double quantity = 0, discount = 0, handwritten = 0, cost = 0, sales = 0, charged = 0, refund = 0;
    PaymentSums pay;
    // Due amounts are keyed by the day their reservation started, which is how the daily revenue
    // chart is compared.
    QHash<QDate, double> duePerDay;
};

// A NULL column counts as zero, so missing amounts add nothing to the sums.
double number(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// Settled reservations started from `from` (inclusive) to `to` (exclusive), read row by row.
Expected expected(const QDateTime& from, const QDateTime& to)
{
    // If either query fails, the sums gathered so far come back. On a failed first query, lines is
    // 0, so the caller's lines > 0 check fails.
    Expected e;
    // Both placeholders sit in the settled subquery. Because bills nests it, each outer query
    // binds exactly these two values.
    const QVariantList range{sqlDateTime(from), sqlDateTime(to)};
    const QString settled = QStringLiteral("SELECT DESTINE_ID FROM DESTINE WHERE PAY_STATE = 'JF4' AND PREPARE_TIME >= ? AND PREPARE_TIME < ?");
    const QString bills = QStringLiteral("SELECT BILL_ID FROM CONSUME WHERE DESTINE_ID IN (%1)").arg(settled);
    TPublic q;
    // Columns, in order: quantity, handwritten amount, fee rate, item id, payment method. The loop
    // below reads them by position.
    if (!q.OpenQuery(QStringLiteral("SELECT RESOURCE_NUM, SERV_CHARGE, FEE_CHARGE, RESOURCE_ID, DO_METHOD FROM BILL WHERE BILL_ID IN (%1)").arg(bills),
                     range))
        return e;
    // The line rows are kept in their own object before q is reused for the payments query.
    const SqlResult lines = q.result();
    // An item missing from RESOURCE looks up as a pair of zeros. Its line then adds quantity but
    // no money.
    QHash<qint64, QPair<double, double>> prices; // item: sale, cost
    TPublic items;
    if (items.OpenQuery(QStringLiteral("SELECT RESOURCE_ID, UNIT_CHARGE, CB_CHARGE FROM RESOURCE")))
        for (const QVariantList& r : items.result().rows)
            prices.insert(r.value(0).toLongLong(), {number(r.value(1)), number(r.value(2))});
    QHash<qint64, QString> payTypes;
    if (items.OpenQuery(QStringLiteral("SELECT DO_METHOD, PAY_TYPE FROM DO_METHOD")))
        for (const QVariantList& r : items.result().rows)
            payTypes.insert(r.value(0).toLongLong(), r.value(1).toString().trimmed());
    for (const QVariantList& r : lines.rows) {
        const double n = number(r.value(0)), fee = number(r.value(2));
        const auto [sale, cost] = prices.value(r.value(3).toLongLong());
        ++e.lines;
        e.quantity += n;
        e.handwritten += number(r.value(1));
        // A fee rate of 0 means no discount. Otherwise the discount is the part of the list price
        // not charged. For example, sale 100 × quantity 2 at rate 0.8 gives 40.
        e.discount += fee == 0 ? 0 : sale * n * (1 - fee);
        e.cost += cost * n;
        e.sales += sale * n;
        const QString type = payTypes.value(r.value(4).toLongLong());
        // Type "0" adds to charged and type "2" to refund. Any other type adds to neither.
        if (type == QLatin1String("0"))
            e.charged += n * sale;
        else if (type == QLatin1String("2"))
            e.refund += n * sale;
    }
    // Payments: a merged bill's account is paid once, on the bill it was merged into.
    if (!q.OpenQuery(QStringLiteral("SELECT P.BILL_ID, P.CARD_FEE_CHARGE, P.ROOM_CHARGE, P.PEC_CHARGE, P.PEC_FEE_CHARGE, P.DUE_CHARGE,"
                                    " (SELECT D.PREPARE_TIME FROM DESTINE D WHERE D.DESTINE_ID = (SELECT C.DESTINE_ID FROM CONSUME C WHERE C.BILL_ID = P.BILL_ID))"
                                    " FROM PAY_BILL P WHERE P.BILL_ID IN (%1)").arg(bills),
                     range))
        return e;
    const SqlResult pays = q.result();
    QSet<qint64> merged;
    if (items.OpenQuery(QStringLiteral("SELECT BILL_ID FROM BILL_ACCOUNT WHERE GROUP_FLAG = '1'")))
        for (const QVariantList& r : items.result().rows)
            merged.insert(r.value(0).toLongLong());
    for (const QVariantList& r : pays.rows) {
        // A skipped payment row leaves out every figure, its daily due included.
        if (merged.contains(r.value(0).toLongLong()))
            continue;
        e.pay.card += number(r.value(1));
        e.pay.room += number(r.value(2));
        e.pay.service += number(r.value(3));
        e.pay.special += number(r.value(4));
        e.pay.due += number(r.value(5));
        e.duePerDay[parseSqlDateTime(r.value(6)).date()] += number(r.value(5));
    }
    return e;
}

} // namespace

class TestStatFigures : public QObject {
    Q_OBJECT
private slots:
    // Each backend runs twice, once per reading mode.
    void agreeWithRawRows_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("direct");
        for (const auto& [name, dialect] : test::backends())
            for (const bool direct : {true, false})
                QTest::addRow("%s %s", name.constData(), direct ? "direct" : "through Qt") << int(dialect) << direct;
    }
    void agreeWithRawRows()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, direct);
        // A fixed seed and fixed options make the generated year the same on every run.
        gen::Options o;
        o.years = 1;
        o.rooms = 6;
        o.customers = 300;
        o.linesPerBill = 4;
        o.seed = 11;
        o.today = Today;
        o.currentHour = 18;
        o.daysAhead = 5;
        gen::Counts n;
        QString error;
        QVERIFY2(gen::generate(TDataConnPool::instance().main(), o, &n, &error), qPrintable(error));
        // At least one merged bill must exist, so the skip of merged payments is actually
        // exercised.
        QVERIFY(n.merged > 0);
        setDirectReading(direct);
        // The guard restores direct reading on any exit, including a failed QVERIFY's early
        // return, so later rows start from the default.
        const auto restore = qScopeGuard([] { setDirectReading(true); });

        struct Period {
            const char* name;
            QDate from, to;
            QString month;
        };
        // Both ends are inclusive days. The year period ends the day before Today, so it holds
        // exactly one year of past days.
        const QList<Period> periods{{"a day", QDate(2026, 5, 15), QDate(2026, 5, 15), {}},
                                    {"a month", QDate(2026, 5, 1), QDate(2026, 5, 31), QStringLiteral("2026-05")},
                                    {"a year", Today.addYears(-1), Today.addDays(-1), {}}};
        for (const Period& p : periods) {
            const QString what = QString::fromLatin1(p.name);
            // The inclusive end day becomes the next midnight, used as the exclusive bound of
            // expected().
            const Expected e = expected(QDateTime(p.from, QTime(0, 0)), QDateTime(p.to.addDays(1), QTime(0, 0)));
            // A period with no lines would let every comparison pass on zeros.
            QVERIFY2(e.lines > 0, qPrintable(what));
            StatRequest r;
            r.filter = {p.from, p.to, {}, {}, {}};

            const StatOutcome day = performRun(dayRun(StatTrigger::Run), r);
            QVERIFY2(day.ok, qPrintable(what));
            QCOMPARE(day.listing.rowCount(), e.lines);
            // Column totals are compared in cents, so sums of doubles differing only past the cent
            // still agree.
            QCOMPARE(day.columnTotals.value(QStringLiteral("数量")), toCents(e.quantity));
            QCOMPARE(day.columnTotals.value(QStringLiteral("折扣费")), toCents(e.discount));
            QCOMPARE(day.columnTotals.value(QStringLiteral("手写金额")), toCents(e.handwritten));
            QCOMPARE(day.goods, roundedAmount(e.charged - e.refund));
            // The payment fields come in the order card, room, service, special, due.
            QCOMPARE(day.fields, QStringList({roundedAmount(e.pay.card), roundedAmount(e.pay.room), roundedAmount(e.pay.service),
                                              roundedAmount(e.pay.special), roundedAmount(e.pay.due)}));

            const StatOutcome cost = performRun(costRun(StatTrigger::Run, false), r);
            QVERIFY2(cost.ok, qPrintable(what));
            QCOMPARE(cost.listing.rowCount(), e.lines);
            QCOMPARE(cost.columnTotals.value(QStringLiteral("成本金额")), toCents(e.cost));
            QCOMPARE(cost.columnTotals.value(QStringLiteral("销售金额")), toCents(e.sales));
            // Due and cost are each turned into cents before subtracting, so rounding happens once
            // per figure rather than on the difference.
            QCOMPARE(cost.fields.value(TotalField), roundedAmount(toCents(e.pay.due) - toCents(e.cost)));

            // The chart's revenue per day.
            QHash<QDate, double> perDay;
            // Entries for the same day are added together, so the comparison holds even if a day
            // appears more than once.
            for (const auto& [d, due] : TStatInfoObj().RevenueByDay(daysRange(p.from, p.to)).value())
                perDay[d] += due;
            // Every day of the period is compared, including days with no revenue, where both
            // sides must be zero.
            for (QDate d = p.from; d <= p.to; d = d.addDays(1))
                QVERIFY2(toCents(perDay.value(d)) == toCents(e.duePerDay.value(d)), qPrintable(what + d.toString(Qt::ISODate)));

            if (!p.month.isEmpty()) {
                r.month = p.month;
                // The month window writes goods with plainAmount, while the day window uses
                // roundedAmount. The same sum is therefore checked in two formats.
                const StatOutcome month = performRun(monthRun(StatTrigger::Run, true), r);
                QVERIFY(month.ok);
                QCOMPARE(month.listing.rowCount(), e.lines);
                QCOMPARE(month.columnTotals.value(QStringLiteral("数量")), toCents(e.quantity));
                QCOMPARE(month.goods, plainAmount(e.charged - e.refund));
                QCOMPARE(month.fields.value(TotalField), roundedAmount(e.pay.due));
            }
        }
    }
};

// No widgets are built here, so the GUI-less entry point is enough.
QTEST_GUILESS_MAIN(TestStatFigures)
#include "test_statfigures.moc"
