#pragma once
// Putting a statistics run on screen: the grid with its " 合计" row and goods amount, the chart.
#include "reports/statrules.h"

namespace qavo {

class TSumGrid;
class TStatChart;

// Fills the grid from the run's listing, adds the total row over its columns and writes the goods
// amount, when the run has one, into the total row's 单价 cell.
void showStatGrid(TSumGrid* grid, const StatOutcome& outcome);
void showStatChart(TStatChart* chart, const StatChartData& data);

} // namespace qavo
