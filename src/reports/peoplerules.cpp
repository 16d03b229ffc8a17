#include "peoplerules.h"

#include "billing/billaccountinfo.h"
#include "billing/billinfo.h"
#include "billing/paybillinfo.h"
#include "reports/statinfoobj.h"
#include "core/gridtable.h"
#include "core/sqlerror.h"

#include <QHash>

#include <algorithm>
#include <limits>

namespace qavo {

namespace {

const QString Price = QStringLiteral("单价");
const QString Quantity = QStringLiteral("数量");
const QString Discount = QStringLiteral("折扣费");
const QString Handwritten = QStringLiteral("手写金额");
const QString Amount = QStringLiteral("金额");

// Notes whether any statement failed while alive; the failure is still reported as always.
class FailureWatch {
public:
    FailureWatch()
    {
        m_previous = setSqlErrorReporter([this](const SqlErrorReport& r) {
            m_failed = true;
            if (m_previous)
                m_previous(r);
        });
    }
    ~FailureWatch() { setSqlErrorReporter(m_previous); }
    FailureWatch(const FailureWatch&) = delete;
    FailureWatch& operator=(const FailureWatch&) = delete;
    bool failed() const { return m_failed; }

private:
    SqlErrorReporter m_previous;
    bool m_failed = false;
};

int fieldOf(const GridListing& l, const QString& name)
{
    const QStringList& fields = l.fields();
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString cellText(const GridListing& l, int row, int field)
{
    return l.table ? l.table->text(row, field) : l.data.value(row, field).toString();
}

double cellNumber(const GridListing& l, int row, int field)
{
    return cellText(l, row, field).toDouble();
}

GridListing listingFor(PeopleListing listing, const BillFilter& f, const QString& key)
{
    TBillInfoObj bills;
    switch (listing) {
    case PeopleListing::LinesByEarnManager: return bills.ListLinesByEarnManager(f, key);
    case PeopleListing::LinesByCashier: return bills.ListLinesByCashier(f, key);
    case PeopleListing::LinesByPayMethod: return bills.ListLinesByPayMethod(f, key);
    case PeopleListing::PayMethodSummary: return bills.ListPayMethodSummary(f.from, f.to);
    }
    return {};
}

LineTotals lineTotalsFor(PeopleListing listing, const BillFilter& f, const QString& key)
{
    TBillAccountInfoObj accounts;
    switch (listing) {
    case PeopleListing::LinesByEarnManager: return accounts.SumByEarnManager(f, key);
    case PeopleListing::LinesByCashier: return accounts.SumByCashier(f, key);
    case PeopleListing::LinesByPayMethod: return accounts.SumByPayMethod(f, key);
    case PeopleListing::PayMethodSummary: break;
    }
    return {};
}

PaymentSums paymentsFor(PeopleListing listing, const QDate& from, const QDate& to, const QString& key)
{
    TPayBillInfoObj pays;
    switch (listing) {
    case PeopleListing::LinesByEarnManager: return pays.SumPayments({}, from, to, {}, key);
    case PeopleListing::LinesByCashier: return pays.SumPayments({}, from, to, {}, {}, key);
    case PeopleListing::LinesByPayMethod: return pays.SumPayments({}, from, to, {}, {}, {}, key);
    // The summary lists by settlement time, but its fields count by the start days.
    case PeopleListing::PayMethodSummary: return pays.SumPayments(QStringLiteral("D"), from, to, {});
    }
    return {};
}

} // namespace

QStringList peopleCaptions(PeopleWindow window, const QString& key)
{
    if (window == PeopleWindow::PayMethod && key.trimmed() == AllMethodsKey)
        return {QStringLiteral("名称"), QStringLiteral("使用单位"), Amount, Quantity};
    // The visible columns of the bill-line listings.
    return {QStringLiteral("编号"), QStringLiteral("消费项目"), Price, Quantity, QStringLiteral("类别"), Discount, Handwritten};
}

PeopleRun peopleRun(PeopleWindow window, const QString& key)
{
    PeopleRun r;
    r.runs = !key.trimmed().isEmpty();
    r.totalColumns = {Quantity, Discount, Handwritten};
    r.lineTotals = true;
    switch (window) {
    case PeopleWindow::Staff: r.listing = PeopleListing::LinesByEarnManager; break;
    case PeopleWindow::Cashier: r.listing = PeopleListing::LinesByCashier; break;
    case PeopleWindow::PayMethod:
        if (key.trimmed() == AllMethodsKey) {
            r.listing = PeopleListing::PayMethodSummary;
            r.totalColumns = {Amount, Quantity};
            r.lineTotals = false;
        } else {
            r.listing = PeopleListing::LinesByPayMethod;
            r.totalColumns = {Price, Quantity, Discount, Handwritten};
        }
        break;
    }
    return r;
}

PeopleOutcome performPeopleRun(PeopleWindow window, const QString& key, const QDate& from, const QDate& to)
{
    PeopleOutcome out;
    const PeopleRun run = peopleRun(window, key);
    if (!run.runs)
        return out;
    out.ran = true;
    const QString id = key.trimmed();
    const BillFilter filter{from, to, {}, {}, {}};
    FailureWatch watch;
    const auto failed = [&] {
        if (!watch.failed())
            return false;
        out = PeopleOutcome{};
        out.ran = true;
        out.ok = false;
        return true;
    };

    out.listing = listingFor(run.listing, filter, id);
    if (failed())
        return out;
    out.totalColumns = run.totalColumns;
    for (const QString& c : run.totalColumns)
        out.columnTotals.insert(c, columnSum(out.listing, c));
    if (run.lineTotals) {
        const LineTotals lines = lineTotalsFor(run.listing, filter, id);
        if (failed())
            return out;
        out.goods = roundedAmount(lines.goods());
    }
    if (run.listing == PeopleListing::LinesByPayMethod) {
        // The share chart of one method counts goods, not the price of free lines.
        out.itemGoods = TStatInfoObj().GoodsByItem(filter, {}, id);
        if (failed())
            return out;
    }
    // Room fees are paid on visits without lines too: the sums never depend on the grid.
    const PaymentSums p = paymentsFor(run.listing, from, to, id);
    if (failed())
        return out;
    out.fields = {roundedAmount(p.card), roundedAmount(p.room), roundedAmount(p.service), roundedAmount(p.special),
                  roundedAmount(p.due)};
    return out;
}

StatChartData methodShareChart(const PeopleOutcome& outcome, bool allMethods, const QString& methodName)
{
    if (!allMethods) {
        StatChartData c = topItemsChart(outcome.itemGoods, std::numeric_limits<int>::max());
        c.title = methodName + QStringLiteral("：各酒菜销售额占比");
        return c;
    }
    StatChartData c;
    c.seriesNames = {Amount};
    c.values = {{}};
    c.title = QStringLiteral("各付款方式金额占比");
    const GridListing& listing = outcome.listing;
    const int label = fieldOf(listing, QStringLiteral("名称"));
    const int value = fieldOf(listing, Amount);
    if (label < 0 || value < 0)
        return c;
    // The summary has a row per method and room: the share is per method.
    QHash<QString, double> sums;
    QStringList order;
    for (int row = 0; row < listing.rowCount(); ++row) {
        QString name = cellText(listing, row, label).trimmed();
        if (name.isEmpty())
            name = QStringLiteral("(未知)");
        if (!sums.contains(name))
            order << name;
        sums[name] += cellNumber(listing, row, value);
    }
    std::stable_sort(order.begin(), order.end(), [&](const QString& a, const QString& b) { return sums[a] > sums[b]; });
    for (const QString& name : order) {
        c.labels << name;
        c.values[0] << toCents(sums[name]);
    }
    return c;
}

} // namespace qavo
