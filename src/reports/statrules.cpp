#include "statrules.h"

#include "billing/billaccountinfo.h"
#include "billing/billinfo.h"
#include "billing/captions.h"
#include "billing/checkout.h"
#include "billing/paybillinfo.h"
#include "billing/sqlpieces.h"
#include "core/gridtable.h"
#include "statinfoobj.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace qavo {

namespace {

using BillColumn::Discount;
using BillColumn::Handwritten;
using BillColumn::Quantity;
// Columns of the cost listing; their captions are translated where shown.
const char* const CostAmountCaption = QT_TRANSLATE_NOOP("Caption", "成本金额");
const char* const SalesAmountCaption = QT_TRANSLATE_NOOP("Caption", "销售金额");
const QString CostAmount = QString::fromUtf8(CostAmountCaption);
const QString SalesAmount = QString::fromUtf8(SalesAmountCaption);

bool applies(Figure f, bool rows)
{
    return f == Figure::Always || (f == Figure::WithRows && rows);
}

// A cell of a listing as a number; false for empty and non-numeric cells.
bool cellNumber(const GridListing& l, int row, int field, double* value)
{
    if (l.table)
        return l.table->number(row, field, value);
    const QVariant v = l.data.value(row, field);
    if (v.isNull())
        return false;
    bool ok = false;
    *value = v.toDouble(&ok);
    return ok;
}

QString cellText(const GridListing& l, int row, int field)
{
    return l.table ? l.table->text(row, field) : l.data.value(row, field).toString();
}

int fieldOf(const GridListing& l, const QString& name)
{
    const QStringList& fields = l.fields();
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

GridListing listingFor(const StatRun& run, const StatRequest& r)
{
    TBillInfoObj bills;
    switch (run.listing) {
    case StatListing::LinesByDate: return bills.ListLinesByDate(r.filter);
    case StatListing::LinesByItem: return bills.ListLinesByItem(r.itemId, r.filter);
    case StatListing::LinesByMonth: return bills.ListLinesByMonth(r.month);
    case StatListing::CostByDate: return bills.ListCostByDate(r.filter);
    case StatListing::CostByGroup: return bills.ListCostByGroup(r.filter, r.category);
    }
    return {};
}

Result<LineTotals> lineTotalsFor(const StatRun& run, const StatRequest& r)
{
    TBillAccountInfoObj accounts;
    switch (run.listing) {
    case StatListing::LinesByItem: return accounts.SumByItem(r.itemId, r.filter);
    case StatListing::LinesByMonth: return accounts.SumByMonth(r.month);
    default: return accounts.SumByDate(r.filter);
    }
}

} // namespace

double toCents(double value)
{
    if (!std::isfinite(value))
        return value;
    const double cents = std::round(value * 100) / 100;
    return cents == 0 ? 0.0 : cents; // no "-0"
}

QString roundedAmount(double value)
{
    const double whole = roundHalfEven(toCents(value));
    return plainNumber(whole == 0 ? 0.0 : whole);
}

QString plainAmount(double value)
{
    return plainNumber(toCents(value));
}

BillFilter itemWindowFilter(const QDate& from, const QDate& to, const QString& roomTypeKey, const QString& roomKey,
                            const QString& customerName, qint64 customerId)
{
    BillFilter f{from, to, {}, {}, {}};
    if (!roomTypeKey.trimmed().isEmpty())
        f.roomType = roomTypeKey.trimmed();
    else if (!roomKey.trimmed().isEmpty())
        f.room = roomKey.trimmed();
    else if (!customerName.trimmed().isEmpty())
        f.customer = QString::number(customerId);
    return f;
}

StatRun itemRun(bool itemChosen)
{
    StatRun r;
    r.listing = itemChosen ? StatListing::LinesByItem : StatListing::LinesByDate;
    r.totalColumns = {Quantity, Discount, Handwritten};
    r.lineTotals = Figure::Always;
    r.goods = Figure::Always;
    r.itemGoods = true;
    return r;
}

StatRun dayRun(StatTrigger trigger)
{
    StatRun r;
    r.listing = StatListing::LinesByDate;
    r.totalColumns = {Quantity, Discount, Handwritten};
    r.lineTotals = Figure::WithRows;
    // Room fees are paid on visits without lines too: the payment sums never depend on the grid.
    r.payments = Figure::Always;
    r.paymentMode = QStringLiteral("D");
    r.goods = Figure::WithRows;
    r.goodsRounded = trigger == StatTrigger::Run;
    return r;
}

StatRun monthRun(StatTrigger trigger, bool haveMonth)
{
    StatRun r;
    r.runs = haveMonth;
    r.listing = StatListing::LinesByMonth;
    r.totalColumns = {Quantity, Discount, Handwritten};
    r.lineTotals = Figure::Always;
    r.payments = Figure::Always;
    r.paymentMode = QStringLiteral("M");
    r.goods = Figure::Always;
    r.goodsRounded = trigger == StatTrigger::Create;
    return r;
}

StatRun costRun(StatTrigger trigger, bool categoryChosen)
{
    Q_UNUSED(trigger); // creation and "统 计" without a category now do the same
    StatRun r;
    r.totalColumns = {Quantity, CostAmount, SalesAmount, Discount, Handwritten};
    // Profit of an empty period is 0, never the previous period's figure.
    r.profit = Figure::Always;
    r.clearCategory = true;
    if (categoryChosen) {
        r.listing = StatListing::CostByGroup;
        r.fieldsZero = true;
        r.profitFromGroupTotals = true;
    } else {
        r.listing = StatListing::CostByDate;
        r.payments = Figure::Always;
        r.paymentMode = QStringLiteral("D");
    }
    return r;
}

double columnSum(const GridListing& listing, const QString& column)
{
    const int field = fieldOf(listing, column);
    double sum = 0;
    if (field < 0)
        return 0;
    for (int row = 0; row < listing.rowCount(); ++row) {
        double v = 0;
        if (cellNumber(listing, row, field, &v))
            sum += v;
    }
    return toCents(sum);
}

StatOutcome performRun(const StatRun& run, const StatRequest& request)
{
    StatOutcome out;
    if (!run.runs)
        return out;
    out.ran = true;
    out.listing = listingFor(run, request);
    out.ok = out.listing.ok;
    out.totalColumns = run.totalColumns;
    for (const QString& c : run.totalColumns)
        out.columnTotals.insert(c, columnSum(out.listing, c));
    const bool rows = out.hasRows();

    LineTotals lines;
    if (applies(run.lineTotals, rows)) {
        const Result<LineTotals> sums = lineTotalsFor(run, request);
        lines = sums.value();
        out.ok = out.ok && sums.ok();
    }
    if (run.itemGoods && rows) {
        const auto goods = TStatInfoObj().GoodsByItem(request.filter, run.listing == StatListing::LinesByItem ? request.itemId : QString());
        out.itemGoods = goods.value();
        out.ok = out.ok && goods.ok();
    }
    if (applies(run.goods, rows))
        out.goods = run.goodsRounded ? roundedAmount(lines.goods()) : plainAmount(lines.goods());

    const bool costWindow = run.listing == StatListing::CostByDate || run.listing == StatListing::CostByGroup;
    if (run.fieldsZero) {
        out.fields = QStringList(FieldCount, QStringLiteral("0"));
    } else if (run.payments != Figure::Never) {
        if (applies(run.payments, rows)) {
            // The day's sums add up to the period's: one statement for the fields and the chart.
            const bool byMonth = run.paymentMode == QLatin1String("M");
            const TimeRange range = byMonth ? billing_detail::monthBounds(request.month) : daysRange(request.filter.from, request.filter.to);
            const Result<QList<DayPayments>> days = TStatInfoObj().PaymentsByDay(range);
            PaymentSums& p = out.payments;
            for (const DayPayments& d : days.value()) {
                p.card += d.sums.card;
                p.room += d.sums.room;
                p.service += d.sums.service;
                p.special += d.sums.special;
                p.due += d.sums.due;
                out.revenueByDay.append({d.day, d.sums.due});
            }
            out.revenueRead = days.ok();
            out.ok = out.ok && days.ok();
        }
        const PaymentSums& p = out.payments;
        out.fields = {roundedAmount(p.card), roundedAmount(p.room), roundedAmount(p.service), roundedAmount(p.special),
                      roundedAmount(p.due)};
    }
    if (costWindow) {
        if (out.fields.size() != FieldCount)
            out.fields = QStringList(FieldCount, QString());
        out.fields[TotalField] = QString();
        if (applies(run.profit, rows)) {
            const auto& t = out.columnTotals;
            const double profit = run.profitFromGroupTotals
                                      ? t.value(SalesAmount) - t.value(CostAmount) - t.value(Discount) + t.value(Handwritten)
                                      : toCents(out.payments.due) - t.value(CostAmount);
            out.fields[TotalField] = roundedAmount(profit);
        }
    }
    return out;
}

StatChartData revenueChart(const QDate& from, const QDate& to, const QList<QPair<QDate, double>>& perDay)
{
    StatChartData c;
    c.seriesNames = {QCoreApplication::translate("StatRules", "营业额")};
    c.values = {{}};
    if (!from.isValid() || !to.isValid() || from > to)
        return c;
    QHash<QDate, double> byDay;
    for (const auto& [day, due] : perDay)
        byDay[day] += due;
    if (from.daysTo(to) < 62) {
        c.title = QCoreApplication::translate("StatRules", "每日营业额");
        c.axis = ChartAxis::Days;
        for (QDate d = from; d <= to; d = d.addDays(1)) {
            c.labels << d.toString(QStringLiteral("M/d"));
            c.values[0] << toCents(byDay.value(d));
        }
        return c;
    }
    c.title = QCoreApplication::translate("StatRules", "每月营业额");
    c.axis = ChartAxis::Months;
    QMap<QString, double> byMonth;
    for (QDate m(from.year(), from.month(), 1); m <= to; m = m.addMonths(1))
        byMonth.insert(m.toString(QStringLiteral("yyyy-MM")), 0);
    for (auto it = byDay.cbegin(); it != byDay.cend(); ++it)
        byMonth[it.key().toString(QStringLiteral("yyyy-MM"))] += it.value();
    for (auto it = byMonth.cbegin(); it != byMonth.cend(); ++it) {
        c.labels << it.key();
        c.values[0] << toCents(it.value());
    }
    return c;
}

StatChartData topItemsChart(const QList<QPair<QString, double>>& goodsByItem, int count)
{
    StatChartData c;
    c.title = QCoreApplication::translate("StatRules", "销售额前%1的酒菜").arg(count);
    c.seriesNames = {QCoreApplication::translate("StatRules", "销售额")};
    c.values = {{}};
    // One name may come more than once (an item renamed back): the amounts add up.
    QHash<QString, double> goods;
    for (const auto& [name, amount] : goodsByItem)
        goods[name.trimmed()] += amount;
    QList<QPair<QString, double>> ranked;
    for (auto it = goods.cbegin(); it != goods.cend(); ++it)
        if (toCents(it.value()) > 0)
            ranked.append({it.key(), toCents(it.value())});
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    for (int i = 0; i < ranked.size() && i < count; ++i) {
        c.labels << (ranked[i].first.isEmpty() ? QCoreApplication::translate("StatRules", "(无名称)") : ranked[i].first);
        c.values[0] << ranked[i].second;
    }
    return c;
}

StatChartData costChart(const GridListing& cost)
{
    StatChartData c;
    c.title = QCoreApplication::translate("StatRules", "各类成本与销售");
    c.seriesNames = {QCoreApplication::translate("Caption", CostAmountCaption), QCoreApplication::translate("Caption", SalesAmountCaption)};
    c.values = {{}, {}};
    const int group = fieldOf(cost, QStringLiteral("消费类别"));
    const int costField = fieldOf(cost, CostAmount);
    const int salesField = fieldOf(cost, SalesAmount);
    if (group < 0 || costField < 0 || salesField < 0)
        return c;
    QMap<QString, QPair<double, double>> byGroup; // the listing comes ordered by category
    QStringList order;
    for (int row = 0; row < cost.rowCount(); ++row) {
        const QString g = cellText(cost, row, group);
        if (!byGroup.contains(g))
            order << g;
        double v = 0;
        if (cellNumber(cost, row, costField, &v))
            byGroup[g].first += v;
        if (cellNumber(cost, row, salesField, &v))
            byGroup[g].second += v;
    }
    for (const QString& g : order) {
        c.labels << (g.isEmpty() ? QCoreApplication::translate("StatRules", "(无类别)") : g);
        c.values[0] << toCents(byGroup[g].first);
        c.values[1] << toCents(byGroup[g].second);
    }
    return c;
}

} // namespace qavo
