/*
 * Runs the incoming-call phone look-up and the statistics windows' queries in the shape the
 * program itself uses, with the form of each statistics function chosen at compile time. With
 * reports built, the day, month and cost statistics hand a StatRequest to performRun with the
 * window's run definition. With billing but not reports, they call the bill, bill-account and
 * payment data objects. Without billing, they run literal SQL on a bound prepare-time range, and
 * monthList walks back from the newest bill line with a recursive query. Every function returns
 * only whether its queries succeeded, not what they found.
 */
#include "shapes.h"

#include "sqltext.h"

#include "core/dayparts.h"
#include "core/tpublic.h"
#include "customers/serviceinfoobj.h"

#ifdef QAVO_BENCH_HAVE_REPORTS
#include "reports/statrules.h"
#endif
#ifdef QAVO_BENCH_HAVE_BILLING
#include "billing/billaccountinfo.h"
#include "billing/billinfo.h"
#include "billing/paybillinfo.h"
#endif

namespace qavo::bench::shapes {
#ifndef QAVO_BENCH_HAVE_BILLING
namespace {

using sql::open;

// Turns a range into the two bound values the plain statements take, start first, matching their
// `PREPARE_TIME >= ? AND PREPARE_TIME < ?` pair, so a row at exactly the end is not counted.
QVariantList bounds(const TimeRange& r) { return {r.start, r.end}; }

} // namespace
#endif

bool phoneLookup(const QString& phone)
{
    // The look-up of an incoming call as the reservation window makes it.
    TServiceInfoObj customers;
    // The && means FindServiceByPhone runs only for a number IsPhoneKnown accepts, so an unknown
    // number costs one look-up and returns false.
    return customers.IsPhoneKnown(phone) && customers.FindServiceByPhone(phone);
}

#if defined(QAVO_BENCH_HAVE_REPORTS)
// The statistics as the windows run them: the listing, the line totals and the payment sums.
bool dayStatistics(const QDate& from, const QDate& to)
{
    StatRequest r;
    // Only the two dates are set; the three remaining filter fields stay empty.
    r.filter = {from, to, {}, {}, {}};
    return performRun(dayRun(StatTrigger::Run), r).ok;
}

bool monthStatistics(int year, int month)
{
    StatRequest r;
    // The month key is "yyyy-MM", zero-padded, so month 3 gives "-03" after the year, the same
    // form monthList returns.
    r.month = QDate(year, month, 1).toString(QStringLiteral("yyyy-MM"));
    return performRun(monthRun(StatTrigger::Run, true), r).ok;
}

bool costStatistics(const QDate& from, const QDate& to)
{
    StatRequest r;
    r.filter = {from, to, {}, {}, {}};
    return performRun(costRun(StatTrigger::Run, false), r).ok;
}
#endif

#ifdef QAVO_BENCH_HAVE_BILLING
#ifndef QAVO_BENCH_HAVE_REPORTS
// The statistics through the data objects the windows use.
bool dayStatistics(const QDate& from, const QDate& to)
{
    const BillFilter f{from, to, {}, {}, {}};
    // Both results count toward the return value; the payment sum below runs and is timed but its
    // outcome is ignored.
    const bool lines = TBillInfoObj().ListLinesByDate(f).ok;
    const bool sums = TBillAccountInfoObj().SumByDate(f).ok();
    TPayBillInfoObj().SumPayments(QStringLiteral("D"), from, to, {});
    return lines && sums;
}

bool monthStatistics(int year, int month)
{
    const QString m = QDate(year, month, 1).toString(QStringLiteral("yyyy-MM"));
    const bool lines = TBillInfoObj().ListLinesByMonth(m).ok;
    const bool sums = TBillAccountInfoObj().SumByMonth(m).ok();
    // The month form passes empty dates and the month key, where the day form passed the dates and
    // an empty key.
    TPayBillInfoObj().SumPayments(QStringLiteral("M"), {}, {}, m);
    return lines && sums;
}

bool costStatistics(const QDate& from, const QDate& to)
{
    const bool lines = TBillInfoObj().ListCostByDate({from, to, {}, {}, {}}).ok;
    TPayBillInfoObj().SumPayments(QStringLiteral("D"), from, to, {});
    return lines;
}
#endif

bool monthList(QStringList* months)
{
    // A caller may pass null to time the listing alone; the return reports only whether the
    // listing succeeded.
    const Result<QStringList> list = TBillInfoObj().ListMonths();
    if (months)
        *months = list.value();
    return list.ok();
}
#else
bool dayStatistics(const QDate& from, const QDate& to)
{
    // The inclusive [from, to] of the window becomes the range bound to all three statements
    // below.
    const QVariantList range = bounds(daysRange(from, to));
    // Three statements chained with &&, so the first failure skips the rest: the line listing, the
    // line totals split by trimmed pay type, and the payment sums. Each starts from DESTINE,
    // restricted to PAY_STATE 'JF4' and the range, and joins CONSUME to reach the bills.
    return open(QStringLiteral(
                    "SELECT A.ROW_ID AS \"记录号\",C.BILL_ID,A.RESOURCE_ID AS \"编号\",A.RESOURCE_NAME AS \"消费项目\",B.UNIT_CHARGE AS \"单价\","
                    "A.RESOURCE_NUM AS \"数量\",A.DO_METHOD_NAME AS \"类别\",A.SERV_MANAGER_NAME AS \"服务员\",A.DEPICTION AS \"手写名称\","
                    "CASE A.FEE_CHARGE WHEN 0.0 THEN 0 ELSE B.UNIT_CHARGE*A.RESOURCE_NUM*(1-A.FEE_CHARGE) END AS \"折扣费\",A.SERV_CHARGE AS "
                    "\"手写金额\",D.DESTINE_ID AS \"预定编号\",B.RESOURCE_GROUP_ID FROM DESTINE D JOIN CONSUME C ON C.DESTINE_ID = D.DESTINE_ID "
                    "JOIN BILL A ON A.BILL_ID = C.BILL_ID LEFT JOIN RESOURCE B ON A.RESOURCE_ID = B.RESOURCE_ID LEFT JOIN PAY_BILL E ON "
                    "A.BILL_ID = E.BILL_ID WHERE D.PAY_STATE = 'JF4' AND D.PREPARE_TIME >= ? AND D.PREPARE_TIME < ? ORDER BY A.RESOURCE_NAME"),
                range)
           && open(QStringLiteral(
                       "SELECT SUM(CASE WHEN TRIM(B.PAY_TYPE) = '0' THEN A.RESOURCE_NUM * COALESCE(C.UNIT_CHARGE, 0) ELSE 0 END),"
                       "SUM(CASE WHEN TRIM(B.PAY_TYPE) = '2' THEN A.RESOURCE_NUM * COALESCE(C.UNIT_CHARGE, 0) ELSE 0 END) FROM DESTINE F "
                       "JOIN CONSUME E ON E.DESTINE_ID = F.DESTINE_ID JOIN BILL A ON A.BILL_ID = E.BILL_ID LEFT JOIN BILL_ACCOUNT D ON "
                       "A.BILL_ID = D.BILL_ID LEFT JOIN DO_METHOD B ON A.DO_METHOD = B.DO_METHOD LEFT JOIN RESOURCE C ON "
                       "A.RESOURCE_ID = C.RESOURCE_ID WHERE F.PAY_STATE = 'JF4' AND F.PREPARE_TIME >= ? AND F.PREPARE_TIME < ?"),
                   range)
           && open(QStringLiteral("SELECT SUM(CARD_FEE_CHARGE) AS \"持卡折扣费\",SUM(ROOM_CHARGE) AS \"房间费\",SUM(PEC_CHARGE) AS \"服务费\","
                                  "SUM(PEC_FEE_CHARGE) AS \"特殊折扣费\",SUM(DUE_CHARGE) AS \"实收费\" FROM DESTINE C JOIN CONSUME B ON "
                                  "B.DESTINE_ID = C.DESTINE_ID JOIN PAY_BILL A ON A.BILL_ID = B.BILL_ID WHERE C.PAY_STATE = 'JF4' AND "
                                  "C.PREPARE_TIME >= ? AND C.PREPARE_TIME < ?"),
                   range);
}

bool monthStatistics(int year, int month)
{
    const TimeRange r = monthRange(year, month);
    // monthRange ends at the next month's first day, so one day is taken off to get the month's
    // last day for the inclusive form. For month 3, the range is the 1st of March up to the 1st of
    // April, and the window becomes the 1st to the 31st of March.
    return dayStatistics(r.start.date(), r.end.date().addDays(-1));
}

bool costStatistics(const QDate& from, const QDate& to)
{
    const QVariantList range = bounds(daysRange(from, to));
    // The cost listing, ordered by group name and then item, followed by the same payment sums as
    // the day form.
    return open(QStringLiteral(
                    "SELECT G.GROUP_NAME AS \"消费类别\",A.RESOURCE_NAME AS \"消费项目\",B.UNIT AS \"单位\",B.CB_CHARGE AS \"成本单价\","
                    "B.UNIT_CHARGE AS \"销售单价\",A.RESOURCE_NUM AS \"数量\",B.CB_CHARGE*A.RESOURCE_NUM AS \"成本金额\","
                    "B.UNIT_CHARGE*A.RESOURCE_NUM AS \"销售金额\",CASE A.FEE_CHARGE WHEN 0.0 THEN 0 ELSE "
                    "B.UNIT_CHARGE*A.RESOURCE_NUM*(1-A.FEE_CHARGE) END AS \"折扣费\",A.SERV_CHARGE AS \"手写金额\" FROM DESTINE D JOIN CONSUME C "
                    "ON C.DESTINE_ID = D.DESTINE_ID JOIN BILL A ON A.BILL_ID = C.BILL_ID LEFT JOIN RESOURCE B ON A.RESOURCE_ID = B.RESOURCE_ID "
                    "LEFT JOIN PAY_BILL E ON A.BILL_ID = E.BILL_ID LEFT JOIN RESOUCE_GROUP_NEXT F ON "
                    "B.RESOURCE_GROUP_ID = F.RESOURCE_GROUP_NEXT_ID LEFT JOIN RESOURCE_GROUP G ON F.RESOURCE_GROUP_ID = G.RESOURCE_GROUP_ID "
                    "WHERE D.PAY_STATE = 'JF4' AND D.PREPARE_TIME >= ? AND D.PREPARE_TIME < ? ORDER BY G.GROUP_NAME,A.RESOURCE_NAME"),
                range)
           && open(QStringLiteral("SELECT SUM(CARD_FEE_CHARGE),SUM(ROOM_CHARGE),SUM(PEC_CHARGE),SUM(PEC_FEE_CHARGE),SUM(DUE_CHARGE) FROM DESTINE C "
                                  "JOIN CONSUME B ON B.DESTINE_ID = C.DESTINE_ID JOIN PAY_BILL A ON A.BILL_ID = B.BILL_ID WHERE "
                                  "C.PAY_STATE = 'JF4' AND C.PREPARE_TIME >= ? AND C.PREPARE_TIME < ?"),
                   range);
}

bool monthList(QStringList* months)
{
    // From the newest line back, one step per month: the latest line before the month's start.
    const QString sql = sql::postgres()
                            ? QStringLiteral("WITH RECURSIVE m(d) AS (SELECT MAX(CREATE_DATE) FROM BILL UNION ALL SELECT (SELECT MAX(CREATE_DATE) "
                                             "FROM BILL WHERE CREATE_DATE < date_trunc('month', m.d)) FROM m WHERE m.d IS NOT NULL) "
                                             "SELECT to_char(d, 'YYYY-MM') AS stamonth FROM m WHERE d IS NOT NULL ORDER BY stamonth DESC")
                            : QStringLiteral("WITH RECURSIVE m(d) AS (SELECT MAX(CREATE_DATE) FROM BILL UNION ALL SELECT (SELECT MAX(CREATE_DATE) "
                                             "FROM BILL WHERE CREATE_DATE < date(m.d, 'start of month')) FROM m WHERE m.d IS NOT NULL) "
                                             "SELECT substr(d, 1, 7) AS stamonth FROM m WHERE d IS NOT NULL ORDER BY stamonth DESC");
    SqlResult r;
    // The statement has no bound values.
    if (!open(sql, {}, &r))
        return false;
    // With a null pointer only success is reported; otherwise the list is replaced, not appended
    // to.
    if (months) {
        months->clear();
        for (const auto& row : r.rows)
            *months << row[0].toString();
    }
    return true;
}

#endif

} // namespace qavo::bench::shapes
