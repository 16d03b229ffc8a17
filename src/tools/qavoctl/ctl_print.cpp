// print-receipt: a receipt reprinted or checked from scripts.
#include "ctl.h"

#include "billing/receiptdata.h"
#include "billing/ui/printrenderer.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>

#include <optional>

namespace qavo::ctl {

namespace {

// Printed for every argument error, because parse returns nullopt without saying which argument
// was wrong.
const char* const Usage = QT_TRANSLATE_NOOP(
    "Qavoctl",
    "用法: qavoctl print-receipt 帐号 (--pdf 文件 | --escpos 文件 [--width 384|576] | --text 文件)\n"
    "       [--customer 名称] [--cashier 名称]\n"
    "       [--card 金额] [--room 金额] [--whole 金额] [--rate 折扣率] [--service 百分比]\n"
    "  已结帐的帐号打印存下的金额；未结帐的帐号按给出的持卡折扣、房间费、全单折扣、折扣率和服务费计算。\n"
    "  金额最多两位小数。--text 写出每一段文字：页、x、y（毫米）和文字，以制表符分隔，一段一行。\n");

// Parsed command line. After a successful parse exactly one of pdf, escpos and text names an
// output file; width affects only the ESC/POS output.
struct Options {
    qint64 account = 0;
    QString pdf, escpos, text;
    // Printer width in dots; parse accepts only 384 or 576.
    int width = 576;
    ReceiptRequest request;
};

bool number(const QString& text, double* out)
{
    bool ok = false;
    *out = text.toDouble(&ok);
    return ok;
}

// Money as staff type it: whole cents at most.
bool money(const QString& text, double* out)
{
    // Digits with an optional point and at most two decimals, anchored at both ends. '12.5' and
    // '12.50' pass; '12.505', '-3' and '1e2' fail. A lone '.' matches the pattern but is then
    // rejected by number().
    static const QRegularExpression cents(QStringLiteral("^[0-9]*(\\.[0-9]{0,2})?\\z"));
    return cents.match(text).hasMatch() && number(text, out);
}

// The first argument must be a positive account number. Every later option takes exactly one
// value, so an option at the end with nothing after it fails. Amounts are written straight into
// request.fields.
std::optional<Options> parse(Context& c)
{
    Options o;
    QStringList args = c.args;
    if (args.isEmpty())
        return std::nullopt;
    bool ok = false;
    // The account goes into request.account, which receiptFromDatabase reads.
    o.request.account = args.takeFirst().toLongLong(&ok);
    if (!ok || o.request.account <= 0)
        return std::nullopt;
    CheckoutFields& f = o.request.fields;
    while (!args.isEmpty()) {
        const QString opt = args.takeFirst();
        // A trailing option without a value is a usage error.
        if (args.isEmpty())
            return std::nullopt;
        const QString v = args.takeFirst();
        // The final branch of this chain tries each amount option with its validator. An unknown
        // option, or a known one whose value fails, makes the negation true and parsing fails.
        // '--width 500' also ends up there.
        if (opt == QLatin1String("--pdf"))
            o.pdf = v;
        else if (opt == QLatin1String("--escpos"))
            o.escpos = v;
        else if (opt == QLatin1String("--text"))
            o.text = v;
        else if (opt == QLatin1String("--width") && (v == QLatin1String("384") || v == QLatin1String("576")))
            o.width = v.toInt();
        else if (opt == QLatin1String("--customer"))
            o.request.customer = v;
        else if (opt == QLatin1String("--cashier"))
            o.request.cashierName = v;
        else if (!((opt == QLatin1String("--card") && money(v, &f.card)) || (opt == QLatin1String("--room") && money(v, &f.roomFee))
                   || (opt == QLatin1String("--whole") && money(v, &f.wholeDiscount))
                   || (opt == QLatin1String("--rate") && number(v, &f.rate))
                   || (opt == QLatin1String("--service") && number(v, &f.servicePercent))))
            return std::nullopt;
    }
    // Exactly one output is allowed: giving none, or two of --pdf, --escpos and --text, is a usage
    // error.
    if (int(!o.pdf.isEmpty()) + int(!o.escpos.isEmpty()) + int(!o.text.isEmpty()) != 1)
        return std::nullopt;
    return o;
}

// Exit codes are 2 for usage, 1 for any runtime failure, and 0 after one output file has been
// written.
int printReceiptCommand(Context& c)
{
    const std::optional<Options> o = parse(c);
    if (!o) {
        c.err << Qavoctl::tr(Usage);
        return 2;
    }
    // Font rendering needs a QGuiApplication; without one this command stops before it touches the
    // database.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        c.err << Qavoctl::tr("此命令需要图形库（字体），本程序未带图形库编译") << '\n';
        return 1;
    }
    if (!openProvisioned(c))
        return 1;
    QString error;
    ReceiptInput receipt;
    // Fills receipt from the stored account. Per the usage text, settled accounts use their stored
    // amounts and open ones use the fields given on the command line.
    if (!receiptFromDatabase(o->request, &receipt, &error)) {
        c.err << error << '\n';
        return 1;
    }
    // Lays out the same receipt for whatever page height the chosen output asks for.
    const auto make = [&](double pageHeight) { return receiptLayout(receipt, pageHeight); };
    if (!o->text.isEmpty()) {
        QFile file(o->text);
        const QByteArray bytes = receiptLayoutText(make(DefaultPageHeight)).toUtf8();
        // A short write counts as a failure, just like a failed open; Truncate replaces an
        // existing file.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            c.err << o->text << ": " << file.errorString() << '\n';
            return 1;
        }
        c.out << Qavoctl::tr("帐单 %1 的文字已写入 %2").arg(receipt.billNumber).arg(o->text) << '\n';
        return 0;
    }
    if (!o->pdf.isEmpty()) {
        // The PDF path is made absolute, and the path reported on success is the one that
        // printToPdf returns.
        const PrintOutcome out = printToPdf(make, QFileInfo(o->pdf).absoluteFilePath());
        if (!out.ok) {
            c.err << printFailedText() << '\n' << out.error << '\n';
            return 1;
        }
        c.out << Qavoctl::tr("帐单 %1 已打印到 %2").arg(receipt.billNumber).arg(out.pdfPath) << '\n';
        return 0;
    }
    // The ESC/POS output lays the receipt out with a page height of 1e9 and rasterizes it at the
    // chosen width. A null image means failure, with error filled.
    const QImage image = rasterizeReceipt(make(1e9), o->width, &error);
    if (image.isNull()) {
        c.err << printFailedText() << '\n' << error << '\n';
        return 1;
    }
    const QByteArray bytes = escposForImage(image);
    QFile file(o->escpos);
    // Same short-write check as the text output; the usage text allows a device file as the
    // target.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        c.err << printFailedText() << '\n' << o->escpos << ": " << file.errorString() << '\n';
        return 1;
    }
    c.out << Qavoctl::tr("帐单 %1 的 ESC/POS 数据 (%2 字节, %3×%4 点) 已写入 %5")
                 .arg(receipt.billNumber)
                 .arg(bytes.size())
                 .arg(image.width())
                 .arg(image.height())
                 .arg(o->escpos)
          << '\n';
    return 0;
}

// Registers the usage text and the description of print-receipt.
const Registrar registrar{
    {"print-receipt",
     QT_TRANSLATE_NOOP("Qavoctl", "帐号 (--pdf 文件 | --escpos 文件 [--width 384|576] | --text 文件) [--customer 名称] [--cashier 名称] "
                                  "[--card/--room/--whole/--rate/--service 值]"),
     QT_TRANSLATE_NOOP("Qavoctl", "按结帐窗口的金额打印一个帐号的客户结帐明细单：PDF 文件，或小票打印机的 ESC/POS 数据（可以是设备文件）"),
     printReceiptCommand},
};

} // namespace

} // namespace qavo::ctl
