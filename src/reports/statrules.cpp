/*
 * Turns each statistics window's choices into a StatRun, which says which listing fills the grid,
 * which figures apply and how they are rounded, and performRun carries that run out. performRun
 * fetches the listing through TStatInfoObj, bringing the per-day payment sums along when the
 * listing can carry them. It then walks the rows once for the total row, the line totals and the
 * goods per item. When the listing has no pay type column, it asks TBillAccountInfoObj and
 * GoodsByItem for those figures instead. Last come the amount fields and the cost window's profit;
 * the rounding helpers and chart builders at the end shape the figures for display.
 */
#include "statrules.h"

#include "billing/billaccountinfo.h"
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
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace qavo {

namespace {

using BillColumn::Discount;
using BillColumn::Handwritten;
using BillColumn::Quantity;
// Columns of the cost listing; their captions are translated where shown.
const char* const CostAmountCaption = QT_TRANSLATE_NOOP("Caption", "成本金额");
const char* const SalesAmountCaption = QT_TRANSLATE_NOOP("Caption", "销售金额");
// Untranslated column names, matched against the cost listing's field names; only the chart's
// series names pass through the translator.
const QString CostAmount = QString::fromUtf8(CostAmountCaption);
const QString SalesAmount = QString::fromUtf8(SalesAmountCaption);

// Always applies whatever the rows; WithRows applies only when the listing has rows; any other
// value never applies.
bool applies(Figure f, bool rows)
{
    return f == Figure::Always || (f == Figure::WithRows && rows);
}

// A cell of a listing as a number; false for empty and non-numeric cells.
bool cellNumber(const GridListing& l, int row, int field, double* value)
{
    // A GridTable listing parses its own cells; otherwise the QVariant data is converted, and a
    // failed conversion counts as no number.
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
    // The match ignores case; -1 means the column is absent, and every caller then skips it or
    // treats it as 0.
    const QStringList& fields = l.fields();
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The listings that can bring the period's payment sums along.
bool carriesPayments(StatListing listing)
{
    // Only these three listings come from TStatInfoObj methods that take a PaymentsAlong.
    return listing == StatListing::LinesByDate || listing == StatListing::LinesByMonth || listing == StatListing::CostByDate;
}

// With along (for a listing that carries payments), the payment sums come with the listing.
GridListing listingFor(const StatRun& run, const StatRequest& r, PaymentsAlong* along)
{
    // A fresh TStatInfoObj for each listing; LinesByItem and CostByGroup never receive along,
    // which is why carriesPayments leaves them out.
    TStatInfoObj stats;
    switch (run.listing) {
    case StatListing::LinesByDate: return stats.ListPeriodLines(r.filter, along);
    case StatListing::LinesByItem: return stats.ListItemLines(r.itemId, r.filter);
    case StatListing::LinesByMonth: return stats.ListMonthLines(r.month, along);
    case StatListing::CostByDate: return stats.ListPeriodCosts(r.filter, along);
    case StatListing::CostByGroup: return stats.ListCategoryCosts(r.filter, r.category);
    }
    return {};
}

// What one walk over a listing's rows adds up: the total row's columns (unrounded, in row
// order), and, when the listing carries the pay type, the line totals and the goods per item.
struct ListingSums {
    // One sum per requested total column, unrounded, in the order of the columns asked for.
    QList<double> columns;
    // True only when the walk itself produced lines and goodsByItem, so the caller need not ask
    // the account tables.
    bool linesRead = false;
    LineTotals lines;
    QList<QPair<QString, double>> goodsByItem;
};

// Rows asked for ahead of a walk in the grid's order (see GridTable::prefetch).
constexpr int Ahead = 16;

// A line is listed once per payment record of its bill; a bill paid twice (the consistency
// check reports it) would count its lines twice in the line totals, which read no payments.
std::vector<bool> repeatedLines(const GridTable& t, int rowField)
{
    const int n = t.rowCount();
    std::vector<qint64> ids(size_t(n), 0);
    // Start at the opposite extremes so the first id sets both bounds.
    qint64 low = std::numeric_limits<qint64>::max(), high = std::numeric_limits<qint64>::min();
    for (int r = 0; r < n; ++r) {
        t.prefetch(r + Ahead);
        double id = 0;
        // One unreadable id gives an empty result, meaning no row is treated as repeated.
        if (!t.number(r, rowField, &id))
            return {};
        ids[size_t(r)] = qint64(id);
        low = std::min(low, ids[size_t(r)]);
        high = std::max(high, ids[size_t(r)]);
    }
    std::vector<bool> repeated;
    // The flag vector is only allocated at the first repeat, so an empty result means every row
    // counts.
    const auto mark = [&](int r) {
        if (repeated.empty())
            repeated.assign(size_t(n), false);
        repeated[size_t(r)] = true;
    };
    // Dense ids get a bitmap, others a hash set; n > 0 keeps the bounds from their starting
    // extremes. For 33,000 lines the limit is 64·33,000 + 1,048,576 = 3,160,576 bits.
    if (n > 0 && high - low <= qint64(64) * n + (1 << 20)) {
        // A period's lines lie close together in the numbering: one bit each.
        std::vector<bool> seen(size_t(high - low + 1), false);
        // The first occurrence in row order counts, and each later row with the same id is marked.
        for (int r = 0; r < n; ++r) {
            const size_t k = size_t(ids[size_t(r)] - low);
            if (seen[k])
                mark(r);
            seen[k] = true;
        }
    } else {
        std::unordered_set<qint64> seen;
        for (int r = 0; r < n; ++r)
            if (!seen.insert(ids[size_t(r)]).second)
                mark(r);
    }
    return repeated;
}

ListingSums sumListing(const GridListing& l, const QStringList& columns, bool wantLines, bool wantItems)
{
    ListingSums out;
    QList<int> fields;
    for (const QString& c : columns)
        fields << fieldOf(l, c);
    out.columns = QList<double>(fields.size(), 0.0);
    const int payType = fieldOf(l, LinePayType);
    // Line totals come from the walk only with a GridTable and the hidden pay type column;
    // otherwise performRun falls back to separate queries.
    out.linesRead = l.table && payType >= 0 && (wantLines || wantItems);
    // Without a table, only the total columns are summed, column by column, through cellNumber.
    if (!l.table) {
        for (int i = 0; i < fields.size(); ++i)
            for (int row = 0; fields[i] >= 0 && row < l.rowCount(); ++row) {
                double v = 0;
                if (cellNumber(l, row, fields[i], &v))
                    out.columns[i] += v;
            }
        return out;
    }
    const GridTable& t = *l.table;
    const int price = t.fieldIndex(BillColumn::Price), quantity = t.fieldIndex(Quantity), name = t.fieldIndex(BillColumn::ItemName);
    // The duplicate scan is only paid for when the line totals are read here.
    const std::vector<bool> repeated = out.linesRead ? repeatedLines(t, t.fieldIndex(BillColumn::Row)) : std::vector<bool>();
    std::vector<QStringView> cells(size_t(t.fieldCount()));
    // Keys are views into the table's cells, so the map lives only while the table does; they
    // become QStrings after the walk.
    std::unordered_map<QStringView, double, TextViewHash, TextViewEqual> goods;
    for (int row = 0; row < t.rowCount(); ++row) {
        t.prefetch(row + Ahead);
        t.cells(row, cells.data());
        for (int i = 0; i < fields.size(); ++i) {
            double v = 0;
            if (fields[i] >= 0 && GridTable::numberOf(cells[size_t(fields[i])], &v))
                out.columns[i] += v;
        }
        // Repeated rows still add to the total-row columns above, but count once in the line
        // totals and the goods.
        if (!out.linesRead || (!repeated.empty() && repeated[size_t(row)]))
            continue;
        // The line totals' rule: 收费 adds, 退费 takes off, by the item's present price (none: 0).
        const QStringView code = cells[size_t(payType)].trimmed();
        // Codes are compared after trimming: "0" charges, "2" refunds, and every other code adds
        // nothing.
        const bool charged = code == u"0", refund = code == u"2";
        if (!charged && !refund)
            continue;
        // A missing or non-numeric quantity or price stays 0, so the line adds 0. Quantity 3 at
        // price 12.5 adds 37.5 to charged; as a refund it adds 37.5 to refund and −37.5 to the
        // item's goods.
        double n = 0, p = 0;
        if (quantity >= 0)
            GridTable::numberOf(cells[size_t(quantity)], &n);
        if (price >= 0)
            GridTable::numberOf(cells[size_t(price)], &p);
        const double amount = n * p;
        (charged ? out.lines.charged : out.lines.refund) += amount;
        if (wantItems && name >= 0)
            goods[cells[size_t(name)]] += charged ? amount : -amount;
    }
    for (const auto& [item, amount] : goods)
        out.goodsByItem.append({item.toString(), amount});
    return out;
}

// Fallback when the listing cannot give its own line totals; the default case serves LinesByDate
// and the cost listings.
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
    // NaN and infinities pass through unchanged.
    if (!std::isfinite(value))
        return value;
    const double cents = std::round(value * 100) / 100;
    // Normalises negative zero: −0.004 rounds to −0.00, which would otherwise print as "-0".
    return cents == 0 ? 0.0 : cents; // no "-0"
}

QString roundedAmount(double value)
{
    // Cents first, then roundHalfEven, with a negative zero mapped to 0 again.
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
    // Only one criterion is kept, in order of precedence: room type, then room, then customer.
    // Keys " 3 " and "12" give roomType "3" and no room.
    if (!roomTypeKey.trimmed().isEmpty())
        f.roomType = roomTypeKey.trimmed();
    else if (!roomKey.trimmed().isEmpty())
        f.room = roomKey.trimmed();
    else if (!customerName.trimmed().isEmpty())
        f.customer = QString::number(customerId);
    return f;
}

// Goods per item are always collected for the top-items chart, from the walk or from GoodsByItem.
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
    // Line totals only with rows, while the payment sums below never depend on the grid.
    r.lineTotals = Figure::WithRows;
    // Room fees are paid on visits without lines too: the payment sums never depend on the grid.
    r.payments = Figure::Always;
    // "D" takes the payment range from the filter's days; "M" takes it from the month bounds.
    r.paymentMode = QStringLiteral("D");
    r.goods = Figure::WithRows;
    // The goods figure is rounded on "统 计" and written with cents on creation.
    r.goodsRounded = trigger == StatTrigger::Run;
    return r;
}

StatRun monthRun(StatTrigger trigger, bool haveMonth)
{
    StatRun r;
    // Without a month the run does nothing and performRun returns an empty outcome.
    r.runs = haveMonth;
    r.listing = StatListing::LinesByMonth;
    r.totalColumns = {Quantity, Discount, Handwritten};
    r.lineTotals = Figure::Always;
    r.payments = Figure::Always;
    r.paymentMode = QStringLiteral("M");
    r.goods = Figure::Always;
    // Rounded the other way round from the day window: only on creation.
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
        // With one category, all amount fields show "0" and the profit comes from the listing's
        // own sums.
        r.fieldsZero = true;
        r.profitFromGroupTotals = true;
    } else {
        r.listing = StatListing::CostByDate;
        // Without a category, the period's payment sums are read and the profit is amount due
        // minus cost.
        r.payments = Figure::Always;
        r.paymentMode = QStringLiteral("D");
    }
    return r;
}

double columnSum(const GridListing& listing, const QString& column)
{
    const int field = fieldOf(listing, column);
    double sum = 0;
    // An absent column sums to 0; otherwise the sum is rounded once, at the end.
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
    // A run that does not run leaves ran false and every figure empty.
    if (!run.runs)
        return out;
    out.ran = true;
    // The payment sums never depend on the grid: when they are always shown they are read with
    // the listing.
    const bool byMonth = run.paymentMode == QLatin1String("M");
    // By month, the range is the month's bounds; otherwise the days of the filter.
    const TimeRange paymentRange = byMonth ? billing_detail::monthBounds(request.month) : daysRange(request.filter.from, request.filter.to);
    // Payments ride along only when they are always shown and the listing can carry them;
    // otherwise PaymentsByDay queries them separately below.
    const bool paymentsAlong = run.payments == Figure::Always && carriesPayments(run.listing);
    PaymentsAlong along{paymentRange};
    out.listing = listingFor(run, request, paymentsAlong ? &along : nullptr);
    out.ok = out.listing.ok;
    out.totalColumns = run.totalColumns;
    // Computed once, since WithRows figures depend on it.
    const bool rows = out.hasRows();
    const bool wantLines = applies(run.lineTotals, rows);
    const bool wantItems = run.itemGoods && rows;
    // One walk over the rows for the total row, the line totals and the goods per item.
    const ListingSums sums = sumListing(out.listing, run.totalColumns, wantLines, wantItems);
    for (int i = 0; i < run.totalColumns.size(); ++i) {
        // columnTotals holds cents; tableColumnSums keeps the unrounded sums, and only for
        // GridTable listings.
        out.columnTotals.insert(run.totalColumns[i], toCents(sums.columns.value(i)));
        if (out.listing.table)
            out.tableColumnSums.insert(run.totalColumns[i], sums.columns.value(i));
    }

    LineTotals lines;
    if (wantLines) {
        if (sums.linesRead) {
            lines = sums.lines;
        } else {
            const Result<LineTotals> totals = lineTotalsFor(run, request);
            // A failed result still gives its value, but the outcome's ok turns false so the
            // window shows nothing of the run.
            lines = totals.value();
            out.ok = out.ok && totals.ok();
        }
    }
    if (wantItems) {
        if (sums.linesRead) {
            out.itemGoods = sums.goodsByItem;
        } else {
            // The item narrows the goods only in the one-item listing; otherwise every item of the
            // filter counts.
            const auto goods = TStatInfoObj().GoodsByItem(request.filter, run.listing == StatListing::LinesByItem ? request.itemId : QString());
            out.itemGoods = goods.value();
            out.ok = out.ok && goods.ok();
        }
    }
    if (applies(run.goods, rows))
        out.goods = run.goodsRounded ? roundedAmount(lines.goods()) : plainAmount(lines.goods());

    const bool costWindow = run.listing == StatListing::CostByDate || run.listing == StatListing::CostByGroup;
    if (run.fieldsZero) {
        out.fields = QStringList(FieldCount, QStringLiteral("0"));
    } else if (run.payments != Figure::Never) {
        if (applies(run.payments, rows)) {
            // The day's sums add up to the period's: one statement for the fields and the chart.
            const Result<QList<DayPayments>> days = paymentsAlong ? along.days : TStatInfoObj().PaymentsByDay(paymentRange);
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
        // Under WithRows without rows, no day sums are added, so the fields show out.payments as
        // it starts.
        out.fields = {roundedAmount(p.card), roundedAmount(p.room), roundedAmount(p.service), roundedAmount(p.special),
                      roundedAmount(p.due)};
    }
    if (costWindow) {
        // A category run already has FieldCount zeros; a cost run that read no payments gets empty
        // fields so the total can be written.
        if (out.fields.size() != FieldCount)
            out.fields = QStringList(FieldCount, QString());
        // The total field shows profit, not the amount due; it stays empty when profit does not
        // apply.
        out.fields[TotalField] = QString();
        if (applies(run.profit, rows)) {
            const auto& t = out.columnTotals;
            // Sales 500, cost 200, discount 30 and handwritten 10 give 280; otherwise a due of
            // 1000.004 becomes 1000.00, and cost 300 leaves 700.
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
    // A missing or reversed range yields one empty series with no title.
    if (!from.isValid() || !to.isValid() || from > to)
        return c;
    QHash<QDate, double> byDay;
    for (const auto& [day, due] : perDay)
        byDay[day] += due;
    // A span of up to 62 days (daysTo 61) draws one point per day, zero days included; longer
    // spans draw months.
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
    // Every month from the start's month through the end is seeded with 0, and the QMap's key
    // order puts "yyyy-MM" in time order.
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
        // A blank name, even after trimming, gets a placeholder label.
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
    // Without all three columns, the chart has two empty series.
    if (group < 0 || costField < 0 || salesField < 0)
        return c;
    // The listing comes ordered by category; the sums go in the order categories first come.
    std::vector<QString> order;
    std::vector<std::pair<double, double>> sums;
    const auto add = [&](const QString& g, bool haveCost, double costValue, bool haveSales, double salesValue) {
        // A linear search, kept cheap by the few categories a listing holds.
        auto it = std::find(order.begin(), order.end(), g);
        if (it == order.end()) {
            order.push_back(g);
            sums.push_back({0, 0});
            it = order.end() - 1;
        }
        auto& sum = sums[size_t(it - order.begin())];
        if (haveCost)
            sum.first += costValue;
        if (haveSales)
            sum.second += salesValue;
    };
    if (cost.table) {
        // Cells read in place: a month is 33,000 lines of a few categories.
        const GridTable& t = *cost.table;
        std::vector<QStringView> cells(size_t(t.fieldCount()));
        QString current;
        for (int row = 0; row < t.rowCount(); ++row) {
            t.cells(row, cells.data());
            const QStringView g = cells[size_t(group)];
            // A QString is made only when the category changes, not for every row of the ordered
            // listing.
            if (row == 0 || g != QStringView(current))
                current = g.toString();
            double x = 0, y = 0;
            const bool haveCost = GridTable::numberOf(cells[size_t(costField)], &x);
            const bool haveSales = GridTable::numberOf(cells[size_t(salesField)], &y);
            // A row without a number adds nothing to that series but still registers its category.
            add(current, haveCost, x, haveSales, y);
        }
    } else {
        for (int row = 0; row < cost.rowCount(); ++row) {
            double x = 0, y = 0;
            const bool haveCost = cellNumber(cost, row, costField, &x);
            const bool haveSales = cellNumber(cost, row, salesField, &y);
            add(cellText(cost, row, group), haveCost, x, haveSales, y);
        }
    }
    for (size_t i = 0; i < order.size(); ++i) {
        // An empty category gets a placeholder label; the sums are shown in cents.
        c.labels << (order[i].isEmpty() ? QCoreApplication::translate("StatRules", "(无类别)") : order[i]);
        c.values[0] << toCents(sums[i].first);
        c.values[1] << toCents(sums[i].second);
    }
    return c;
}

} // namespace qavo
