#include "receiptprinter.h"

#include "core/ui/messagebox.h"

namespace qavo {

bool printReceipt(QWidget* parent, const ReceiptInput&)
{
    MessageBox::critical(parent, QStringLiteral("错误"), QStringLiteral("打印出错,请检查是否已正确安装打印机！"));
    return false;
}

} // namespace qavo
