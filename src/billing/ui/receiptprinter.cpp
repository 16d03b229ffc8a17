/*
 * Wraps printWithSettings for windows: each print reads the saved settings anew, passes a callback
 * that builds the layout for the page height, and reports the outcome in a message box.
 */
#include "receiptprinter.h"

#include "printrenderer.h"

#include "core/ui/messagebox.h"

#include <QCoreApplication>
#include <QDir>

namespace qavo {

namespace {

bool print(QWidget* parent, const LayoutMaker& make, const QString& name)
{
    const PrintOutcome o = printWithSettings(make, PrintSettings::load(), name);
    // Only the generic failure text is shown to the user; the outcome's error string is not
    // displayed here.
    if (!o.ok) {
        MessageBox::critical(parent, QCoreApplication::translate("ReceiptPrinter", "错误"), printFailedText());
        return false;
    }
    // A non-empty PDF path means the output went to a file rather than a printer, so the user is
    // told the file's location.
    if (!o.pdfPath.isEmpty())
        MessageBox::information(parent, QCoreApplication::translate("ReceiptPrinter", "提示"),
                                 QCoreApplication::translate("ReceiptPrinter", "已打印到PDF文件：%1").arg(QDir::toNativeSeparators(o.pdfPath)));
    return true;
}

} // namespace

// The job and the PDF file are named in the source language whatever the language shown.
bool printReceipt(QWidget* parent, const ReceiptInput& receipt)
{
    return print(parent, [&](double pageHeight) { return receiptLayout(receipt, pageHeight); },
                 QStringLiteral("帐单") + receipt.billNumber);
}

bool printReport(QWidget* parent, const ReportInput& report)
{
    const QString name = report.kind == ReportInput::Kind::Cashier ? QStringLiteral("收银明细报表") : QStringLiteral("付款明细报表");
    return print(parent, [&](double pageHeight) { return reportLayout(report, pageHeight); }, name);
}

} // namespace qavo
