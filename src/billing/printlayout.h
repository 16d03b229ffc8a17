#pragma once
// The three printouts as data: pages of texts at positions in millimetres, and TPrintObj, which
// places one text on a device with the "config.txt" offsets. The device itself (a printer, a PDF,
// a receipt printer's raster) is behind PrintCanvas, so positions can be checked without one.
#include "receipt.h"

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qavo {

struct PlacedText {
    double x = 0; // mm from the left of the printable area, before the offsets
    double y = 0; // mm from its top
    QString text;
    bool operator==(const PlacedText& o) const { return x == o.x && y == o.y && text == o.text; }
};

struct PrintLayout {
    QVector<QVector<PlacedText>> pages;
    QString error; // the printout cannot be made (nothing is printed)
    bool ok() const { return error.isEmpty(); }
};

// Every text is printed in this font at this size with offsets from this file.
inline const QString PrintFontFamily = QStringLiteral("宋体");
constexpr int PrintFontSize = 12;
inline const QString PrintConfigFile = QStringLiteral("config.txt");
// Height a text line takes below its y, for deciding whether a footer still fits.
constexpr double PrintLineHeight = 5;
// A4, for callers that do not know their page.
constexpr double DefaultPageHeight = 297;
// The message of every failed printout (source text; printFailedText() is what a person reads).
inline const QString PrintFailedText = QStringLiteral(QT_TRANSLATE_NOOP("Printing", "打印出错,请检查是否已正确安装打印机！"));
inline QString printFailedText()
{
    return QCoreApplication::translate("Printing", PrintFailedText.toUtf8().constData());
}

// Receipt of the checkout. A footer that would run past pageHeight starts a new page.
PrintLayout receiptLayout(const ReceiptInput& r, double pageHeight = DefaultPageHeight);

// A layout as text for scripts and comparisons: one line per text, "page\tx\ty\ttext", pages
// counted from 1, millimetres as shortest decimals.
QString receiptLayoutText(const PrintLayout& layout);

// A statistics window's grid and amount fields, as shown.
struct ReportInput {
    enum class Kind { PayMethod, Cashier };
    Kind kind = Kind::PayMethod;
    QDate from;
    QDate to;
    bool allMethods = false;   // the payment method choice is "全部"
    QString choiceName;        // the chosen payment method's or cashier's name
    QStringList titles;        // grid columns 1.. (column 0, the row number, left out)
    QVector<QStringList> rows; // each data row's cells of columns 1..
    QStringList totals;        // the total row's cells of columns 1.., empty when there is none
    QString cardFee;           // "持卡折扣费："
    QString roomFee;           // "房间费："
    QString serviceFee;        // "服务费："
    QString specialFee;        // "全单折扣费："
    QString total;             // "总计："
};

// "付款明细报表" or "收银明细报表"; a cashier report without a cashier is an error.
PrintLayout reportLayout(const ReportInput& r, double pageHeight = DefaultPageHeight);

// The offsets file: "config.txt" beside the program when it exists there, else in the user's
// configuration folder (an installed program's folder is read-only).
QString printConfigPath(const QString& fileName = PrintConfigFile);

struct PrintOffsets {
    int x = 0;
    int y = 0;
};
// Reads "X" and "Y" (names in any case; the first line of each counts). A missing file is
// created holding X=0 and Y=0. False with a reason when a value is not a whole number.
bool readPrintOffsets(const QString& path, PrintOffsets* out, QString* error);

// Whole device pixels of a position: round(round(mm × dpi × 10000 ÷ 25.4) ÷ 10000), halves to even.
int printPixels(double mm, int dpi);

// The device a printout is drawn on.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;
    virtual int dpiX() const = 0;
    virtual int dpiY() const = 0;
    // Average character width of the font the canvas holds now, in device pixels.
    virtual int averageCharWidth() const = 0;
    virtual void setFont(const QString& family, int pointSize) = 0;
    // Top-left corner of the text at (px, py).
    virtual void drawText(int px, int py, const QString& text) = 0;
    virtual bool newPage() = 0;
};

class TPrintObj {
public:
    explicit TPrintObj(PrintCanvas& canvas) : m_canvas(canvas) {}

    // Places one text; the offsets file is read for every text. False (see errorString) when the
    // file gives no whole numbers.
    bool PrintText(const QString& text, const QString& fileName, double x, double y, int fontSize);
    bool NewPage();
    const QString& errorString() const { return m_error; }

private:
    PrintCanvas& m_canvas;
    QString m_error;
};

// Prints a layout page by page; stops at the first failure.
bool printLayoutOn(TPrintObj& printer, const PrintLayout& layout);

} // namespace qavo
