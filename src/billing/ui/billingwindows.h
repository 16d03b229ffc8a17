#pragma once
// The billing windows reach the rest of the program by name: embedded windows through the window
// registry, modal ones through the dialog registry. What each dialog takes ("in") and gives
// back ("out"):
//   "TfrmConsume"        in: destineId, servName
//   "TfrmPayBill"        in: destineId, servName, merged, cardName, startTime, roomName, roomTypeName
//   "TfrmShowBill"       in: the same as TfrmPayBill
//   "TfrmGroupBill"      in: roomId               out: targetBillId  (Accepted when chosen)
//   "TfrmConvBill"       in: destineId            out: roomId, roomName, roomTypeId
//   "TfrmConsumeHistory" in: mode ("0" one customer, "1" all), servId
// The consumption history is also the embedded window "TfrmConsumeHistory".

namespace qavo {

void registerBillingWindows();

// Each group of windows registers itself.
void registerOrderingWindow();
void registerCheckoutWindows();
void registerBillChoosers();

} // namespace qavo
