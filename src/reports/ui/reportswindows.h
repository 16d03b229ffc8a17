#pragma once

namespace qavo {

void registerReportsWindows();

// Each group of windows registers itself.
void registerItemAndDayStatistics(); // TfrmSta, TfrmDaySta, TfrmMonthSta, TfrmCbSta
void registerPeopleStatistics();     // TfrmEmpSta, TfrmSySta, TfrmCardSta

} // namespace qavo
