#pragma once
// Prints the checkout's receipt and the statistics windows' reports where the workstation's
// settings send them (system printer, PDF or a receipt printer). A PDF is announced with the
// file's path; any failure shows "打印出错,请检查是否已正确安装打印机！". True when printed.
#include "billing/printlayout.h"
#include "billing/receipt.h"

class QWidget;

namespace qavo {

bool printReceipt(QWidget* parent, const ReceiptInput& receipt);
// "付款明细报表" or "收银明细报表" (ReportInput::kind).
bool printReport(QWidget* parent, const ReportInput& report);

} // namespace qavo
