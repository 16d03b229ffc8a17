/*
 * Puts a statistics run on screen. The grid gets its listing, then a totals row over the named
 * total columns, seeded with any sums the run already knows, then the goods amount in that row.
 * The chart gets one bar series per series name.
 */
#include "statview.h"

#include "statchart.h"

#include "billing/captions.h"
#include "core/ui/sumgrid.h"

namespace qavo {

void showStatGrid(TSumGrid* grid, const StatOutcome& outcome)
{
    grid->LoadListing(outcome.listing);
    QSet<int> columns;
    QHash<int, double> known;
    for (const QString& c : outcome.totalColumns) {
        const int column = grid->ColumnOf(c);
        // A column number of zero or less counts as no such column, so an unknown total name is
        // skipped.
        if (column <= 0)
            continue;
        columns.insert(column);
        if (outcome.tableColumnSums.contains(c))
            known.insert(column, outcome.tableColumnSums.value(c));
    }
    // When AddTotals reports failure, no totals row is assumed, so nothing is written into the
    // last row.
    if (!grid->AddTotals(columns, known))
        return;
    const int price = grid->ColumnOf(BillColumn::Price);
    if (!outcome.goods.isNull() && price > 0)
        grid->SetCells(price, grid->RowCount() - 1, outcome.goods);
}

void showStatChart(TStatChart* chart, const StatChartData& data)
{
    QList<ChartSeries> series;
    // If values is shorter than seriesNames, value(i) yields an empty list rather than reading out
    // of range.
    for (int i = 0; i < data.seriesNames.size(); ++i)
        series.append({data.seriesNames[i], data.values.value(i)});
    chart->setBars(data.title, data.labels, series, data.axis);
}

} // namespace qavo
