#pragma once

namespace qavo {

void registerReservationsWindows();

// Each group of windows registers itself.
void registerDayScreens();     // TfrmDestineList, TfrmRoomListNew, TDatePanel
void registerTelephoneDesk();  // TfrmDestine, TfrmPhoneReceive

} // namespace qavo
