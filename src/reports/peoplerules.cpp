/*
 * Decides, for the staff, cashier and payment-method statistics windows, which listing runs, which
 * grid columns get totals and which sums fill the amount fields, and then carries out that run.
 * peopleRun maps a window and key to a PeopleRun. performPeopleRun then fetches the listing, sums
 * its columns, and optionally fetches the line totals and the goods per item, then the payment
 * sums, in that order. Any failed statement resets the outcome to empty with ok false. A
 * payment-method key equal to AllMethodsKey switches to the per-method summary, with its own
 * captions, totals and chart from methodShareChart.
 */
#include "peoplerules.h"

#include "billing/billaccountinfo.h"
#include "billing/billinfo.h"
#include "billing/captions.h"
#include "billing/paybillinfo.h"
#include "reports/statinfoobj.h"
#include "core/gridtable.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <limits>

namespace qavo {

namespace {

using namespace BillColumn;

int fieldOf(const GridListing& l, const QString& name)
{
    // Matches field names without regard to case, and returns -1 when absent.
    const QStringList& fields = l.fields();
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString cellText(const GridListing& l, int row, int field)
{
    // Reads through the table when the listing has one, and from its data otherwise.
    return l.table ? l.table->text(row, field) : l.data.value(row, field).toString();
}

double cellNumber(const GridListing& l, int row, int field)
{
    // A text that does not read as a number counts as 0.
    return cellText(l, row, field).toDouble();
}

GridListing listingFor(PeopleListing listing, const BillFilter& f, const QString& key)
{
    TBillInfoObj bills;
    switch (listing) {
    case PeopleListing::LinesByEarnManager: return bills.ListLinesByEarnManager(f, key);
    case PeopleListing::LinesByCashier: return bills.ListLinesByCashier(f, key);
    case PeopleListing::LinesByPayMethod: return bills.ListLinesByPayMethod(f, key);
    // The summary uses only the two dates and ignores the key.
    case PeopleListing::PayMethodSummary: return bills.ListPayMethodSummary(f.from, f.to);
    }
    return {};
}

Result<LineTotals> lineTotalsFor(PeopleListing listing, const BillFilter& f, const QString& key)
{
    TBillAccountInfoObj accounts;
    switch (listing) {
    case PeopleListing::LinesByEarnManager: return accounts.SumByEarnManager(f, key);
    case PeopleListing::LinesByCashier: return accounts.SumByCashier(f, key);
    case PeopleListing::LinesByPayMethod: return accounts.SumByPayMethod(f, key);
    case PeopleListing::PayMethodSummary: break;
    }
    // Only the summary reaches here; it has no line totals, and an empty success keeps it from
    // counting as a failure.
    return Result<LineTotals>::of({});
}

Result<PaymentSums> paymentsFor(PeopleListing listing, const QDate& from, const QDate& to, const QString& key)
{
    TPayBillInfoObj pays;
    switch (listing) {
    // Each listing passes the key in a different argument position: fifth for staff, sixth for
    // cashier, seventh for method.
    case PeopleListing::LinesByEarnManager: return pays.SumPayments({}, from, to, {}, key);
    case PeopleListing::LinesByCashier: return pays.SumPayments({}, from, to, {}, {}, key);
    case PeopleListing::LinesByPayMethod: return pays.SumPayments({}, from, to, {}, {}, {}, key);
    // The summary lists by settlement time, but its fields count by the start days.
    case PeopleListing::PayMethodSummary: return pays.SumPayments(QStringLiteral("D"), from, to, {});
    }
    return Result<PaymentSums>::of({});
}

} // namespace

QStringList peopleCaptions(PeopleWindow window, const QString& key)
{
    // The all-methods summary has its own four columns; every other window and key shows the
    // bill-line columns.
    if (window == PeopleWindow::PayMethod && key.trimmed() == AllMethodsKey)
        return {Name, QString::fromUtf8(QT_TRANSLATE_NOOP("Caption", "使用单位")), Amount, Quantity};
    // The visible columns of the bill-line listings.
    return {Item, ItemName, Price, Quantity, Method, Discount, Handwritten};
}

PeopleRun peopleRun(PeopleWindow window, const QString& key)
{
    PeopleRun r;
    // A blank key means nothing runs, and performPeopleRun returns an outcome with ran false.
    r.runs = !key.trimmed().isEmpty();
    // Staff and cashier keep these defaults; a single method adds Price, and the summary totals
    // only Amount and Quantity, without line totals.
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
    // A failed statement leaves the window showing nothing of the run.
    const auto failed = [&](bool ok) {
        if (ok)
            return false;
        // Resetting drops the listing and any totals already filled, keeping only ran true and ok
        // false.
        out = PeopleOutcome{};
        out.ran = true;
        out.ok = false;
        return true;
    };

    out.listing = listingFor(run.listing, filter, id);
    if (failed(out.listing.ok))
        return out;
    out.totalColumns = run.totalColumns;
    // Totals are summed from the listing itself, so they match the rows shown.
    for (const QString& c : run.totalColumns)
        out.columnTotals.insert(c, columnSum(out.listing, c));
    if (run.lineTotals) {
        const Result<LineTotals> lines = lineTotalsFor(run.listing, filter, id);
        if (failed(lines.ok()))
            return out;
        out.goods = roundedAmount(lines->goods());
    }
    if (run.listing == PeopleListing::LinesByPayMethod) {
        // The share chart of one method counts goods, not the price of free lines.
        const auto goods = TStatInfoObj().GoodsByItem(filter, {}, id);
        if (failed(goods.ok()))
            return out;
        out.itemGoods = goods.value();
    }
    // Room fees are paid on visits without lines too: the sums never depend on the grid.
    const Result<PaymentSums> p = paymentsFor(run.listing, from, to, id);
    if (failed(p.ok()))
        return out;
    // The five fields, in order, are card, room, service, special and due, each rounded like the
    // goods.
    out.fields = {roundedAmount(p->card), roundedAmount(p->room), roundedAmount(p->service), roundedAmount(p->special),
                  roundedAmount(p->due)};
    return out;
}

// For one method, charts the goods of its items with no cap on their number. For all methods,
// builds one series of amounts summed per method name from the summary listing, largest first. A
// listing without a name or amount field gives an empty chart with only its title and series.
StatChartData methodShareChart(const PeopleOutcome& outcome, bool allMethods, const QString& methodName)
{
    if (!allMethods) {
        StatChartData c = topItemsChart(outcome.itemGoods, std::numeric_limits<int>::max());
        c.title = QCoreApplication::translate("PeopleRules", "%1：各酒菜销售额占比").arg(methodName);
        return c;
    }
    StatChartData c;
    c.seriesNames = {QCoreApplication::translate("Caption", Amount.toUtf8().constData())};
    // One empty series, so values[0] exists for the loop below.
    c.values = {{}};
    c.title = QCoreApplication::translate("PeopleRules", "各付款方式金额占比");
    const GridListing& listing = outcome.listing;
    const int label = fieldOf(listing, Name);
    const int value = fieldOf(listing, Amount);
    if (label < 0 || value < 0)
        return c;
    // The summary has a row per method and room: the share is per method.
    QHash<QString, double> sums;
    QStringList order;
    for (int row = 0; row < listing.rowCount(); ++row) {
        QString name = cellText(listing, row, label).trimmed();
        // Rows with a blank name are gathered under one label.
        if (name.isEmpty())
            name = QCoreApplication::translate("PeopleRules", "(未知)");
        // order keeps each name at its first appearance.
        if (!sums.contains(name))
            order << name;
        sums[name] += cellNumber(listing, row, value);
    }
    // stable_sort keeps first-seen order among equal sums: A=30, B=50, C=30, read in that order,
    // give B, A, C.
    std::stable_sort(order.begin(), order.end(), [&](const QString& a, const QString& b) { return sums[a] > sums[b]; });
    for (const QString& name : order) {
        c.labels << name;
        // Sums stay in doubles until here, so each method is converted to cents once.
        c.values[0] << toCents(sums[name]);
    }
    return c;
}

} // namespace qavo
