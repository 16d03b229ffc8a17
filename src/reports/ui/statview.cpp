#include "statview.h"

#include "statchart.h"

#include "billing/captions.h"
#include "core/ui/sumgrid.h"

namespace qavo {

void showStatGrid(TSumGrid* grid, const StatOutcome& outcome)
{
    grid->LoadListing(outcome.listing);
    QSet<int> columns;
    for (const QString& c : outcome.totalColumns)
        if (grid->ColumnOf(c) > 0)
            columns.insert(grid->ColumnOf(c));
    if (!grid->AddTotals(columns))
        return;
    const int price = grid->ColumnOf(BillColumn::Price);
    if (!outcome.goods.isNull() && price > 0)
        grid->SetCells(price, grid->RowCount() - 1, outcome.goods);
}

void showStatChart(TStatChart* chart, const StatChartData& data)
{
    QList<ChartSeries> series;
    for (int i = 0; i < data.seriesNames.size(); ++i)
        series.append({data.seriesNames[i], data.values.value(i)});
    chart->setBars(data.title, data.labels, series, data.axis);
}

} // namespace qavo
