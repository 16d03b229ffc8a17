#pragma once
// The rules of the item, day, month and cost statistics windows as plain functions: which
// listing fills the grid, which sums are fetched, which figures are written and rounded, for
// each window and what set it off. The windows only put the outcome on screen.
#include "billing/billrecords.h"
#include "core/sqlresult.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace qavo {

// Sums of doubles carry binary noise (2.5000000000000004): money goes to whole cents first.
double toCents(double value);
// Whole units, an exact half to the even neighbour, after the cents: 2.5 → "2", 3.5 → "4", -0.4 → "0".
QString roundedAmount(double value);
// Unrounded, as the shortest decimal of the cents: 109.99999999999999 → "110".
QString plainAmount(double value);

// The item window's filter: the first of room type, room, customer (while the name is shown).
BillFilter itemWindowFilter(const QDate& from, const QDate& to, const QString& roomTypeKey, const QString& roomKey,
                            const QString& customerName, qint64 customerId);

enum class StatTrigger { Create, Run };
enum class StatListing { LinesByDate, LinesByItem, LinesByMonth, CostByDate, CostByGroup };
// When a figure is fetched or written.
enum class Figure { Never, WithRows, Always };

struct StatRun {
    bool runs = true;
    StatListing listing = StatListing::LinesByDate;
    QStringList totalColumns;     // summed in the " 合计" row
    Figure lineTotals = Figure::Never;
    Figure payments = Figure::Never;
    QString paymentMode;          // "D" or "M"
    Figure goods = Figure::Never; // charged − refund in the total row's 单价 cell
    bool goodsRounded = false;
    Figure profit = Figure::Never; // cost window's "利润总计："
    bool profitFromGroupTotals = false;
    bool fieldsZero = false;      // every amount field "0"
    bool clearCategory = false;
    bool itemGoods = false;       // goods per item for the chart of the best sellers
};

StatRun itemRun(bool itemChosen);
StatRun dayRun(StatTrigger trigger);
StatRun monthRun(StatTrigger trigger, bool haveMonth);
StatRun costRun(StatTrigger trigger, bool categoryChosen);

struct StatRequest {
    BillFilter filter;
    QString itemId;
    QString month;    // "yyyy-MM"
    QString category; // menu category id
};

// Indexes of StatOutcome::fields.
enum StatField { CardField, RoomField, ServiceField, SpecialField, TotalField, FieldCount };

struct StatOutcome {
    bool ran = false;
    bool ok = true;
    GridListing listing;
    QStringList totalColumns;
    QMap<QString, double> columnTotals; // the total row's sums, in cents
    // The same unrounded, added in the table's row order (compact listings only): the grid's
    // total row takes them instead of adding the column up again.
    QMap<QString, double> tableColumnSums;
    QString goods;                      // null: the cell stays empty
    // "持卡折扣费：", "房间费：", "服务费：", "全单折扣费：" and "总计：" (the cost window: "利润总计：");
    // a null text leaves the field as it is.
    QStringList fields;
    PaymentSums payments;
    QList<QPair<QString, double>> itemGoods; // per item name, when the run asks for it
    // The amount due per start day, from the same statement as the period's payment sums
    // (modes "D" and "M"); revenueRead is false when those sums were not fetched.
    QList<QPair<QDate, double>> revenueByDay;
    bool revenueRead = false;
    bool hasRows() const { return listing.rowCount() > 0; }
};

// Runs the listing and the sums the rule asks for.
StatOutcome performRun(const StatRun& run, const StatRequest& request);

// Sum of a listing's column (numbers only), in cents.
double columnSum(const GridListing& listing, const QString& column);

// How a chart's labels run: named categories (drawn as horizontal bars so the names stay
// readable), or days or months in order along a time axis.
enum class ChartAxis { Names, Days, Months };

// What the chart beside a grid shows: labels and one or more series of values.
struct StatChartData {
    QString title;
    ChartAxis axis = ChartAxis::Names;
    QStringList labels;
    QStringList seriesNames;
    QList<QList<double>> values; // per series, one per label
};

// Revenue (amount due) per day of the range; ranges longer than two months go by month. Day
// labels are short ("3/10"), month labels "yyyy-MM".
StatChartData revenueChart(const QDate& from, const QDate& to, const QList<QPair<QDate, double>>& perDay);
// The items with the largest goods amount (charged − refunded; free lines are no sales), largest
// first, equal amounts by name; items without a positive amount are left out.
StatChartData topItemsChart(const QList<QPair<QString, double>>& goodsByItem, int count = 10);
// Cost and sales per menu category of a cost listing.
StatChartData costChart(const GridListing& cost);

} // namespace qavo
