#pragma once
// Prints the checkout's receipt where the workstation's settings send it (system printer, PDF or
// a receipt printer); on failure shows "打印出错,请检查是否已正确安装打印机！". True when printed.
#include "billing/receipt.h"

class QWidget;

namespace qavo {

bool printReceipt(QWidget* parent, const ReceiptInput& receipt);

} // namespace qavo
