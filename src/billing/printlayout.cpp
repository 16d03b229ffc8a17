/*
 * Turns receipt and report inputs into PrintLayout pages of texts placed in millimetres, and
 * prints such layouts. receiptLayout and reportLayout write through PageWriter, page their grid
 * rows with placeRows and shift the footer with footerOffset, which may open a page of its own.
 * receiptLayoutText dumps a layout as tab-separated text. printLayoutOn replays a layout through
 * TPrintObj, calling NewPage between pages; each PrintText looks up the offsets file, adds its
 * millimetre offsets, converts to device pixels with printPixels and draws on the PrintCanvas.
 */
#include "printlayout.h"

#include "checkout.h"

#include "core/gridtable.h"
#include "core/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace qavo {

namespace {

const QString ReceiptRule = QString(44, QLatin1Char('-'));
const QString ReportRule = QString(67, QLatin1Char('-'));

// The system's date separator: the first character of the short date format that is no field
// letter; "/" where the locale writes no separator mark (the C locale's "d MMM yyyy").
QChar dateSeparator()
{
    // The first non-letter decides: "yyyy/MM/dd" gives '/', "dd.MM.yy" gives '.', and a space (not
    // punctuation) falls back to '/'.
    const QString format = QLocale().dateFormat(QLocale::ShortFormat);
    for (const QChar c : format)
        if (!c.isLetter())
            return c.isPunct() ? c : QLatin1Char('/');
    return QLatin1Char('/');
}

class PageWriter {
public:
    // The first page is added here, so text() always has a last page and every layout built
    // through a PageWriter has at least one page.
    explicit PageWriter(PrintLayout& layout) : m_layout(layout) { m_layout.pages.append(QVector<PlacedText>()); }
    void text(double x, double y, const QString& t) { m_layout.pages.last().append({x, y, t}); }
    void newPage() { m_layout.pages.append(QVector<PlacedText>()); }

private:
    PrintLayout& m_layout;
};

// Row paging of both printouts: before row i (from 1) a multiple of perPage opens a page at
// line 1, any other row goes one line down. Gives the line of the last row (0 without rows).
template <typename Row>
int placeRows(PageWriter& w, const QVector<QStringList>& rows, int perPage, Row row)
{
    // b is the line on the current page; it stays 0 when there are no rows, which footerOffset
    // reads as no shift.
    int b = 0;
    for (int i = 1; i <= rows.size(); ++i) {
        if (i % perPage == 0) {
            w.newPage();
            b = 1;
        } else {
            ++b;
        }
        row(rows[i - 1], b);
    }
    return b;
}

// Footer offset: below the last row, or from the top of a new page when the footer's last text
// would not fit on this one.
double footerOffset(PageWriter& w, int lastLine, double lastFooterY, double pageHeight)
{
    const double m = 5.0 * lastLine;
    if (m > 0 && lastFooterY + m + PrintLineHeight > pageHeight) {
        w.newPage();
        return 0;
    }
    return m;
}

} // namespace

PrintLayout receiptLayout(const ReceiptInput& r, double pageHeight)
{
    PrintLayout layout;
    PageWriter w(layout);
    w.text(40, 10, QStringLiteral("客户结帐明细单"));
    w.text(15, 16, QStringLiteral("客户:") + r.customer);
    w.text(13, 20, ReceiptRule);
    w.text(15, 23, QStringLiteral("部门 Dept:") + r.roomType);
    w.text(60, 23, QStringLiteral("帐号 ACC NO:") + r.billNumber);
    w.text(15, 27, QStringLiteral("台号 Table NO:") + r.roomName);
    if (!r.cashierName.isEmpty())
        w.text(60, 27, QStringLiteral("收银员:") + r.cashierName);
    w.text(15, 31, QStringLiteral("人数 Convers:") + r.guests);
    // The separator goes into the format, so a '/' separator prints the date as yyyy/MM/dd.
    const QString sep = dateSeparator();
    w.text(60, 31, QStringLiteral("日期 Date:") + r.printedAt.date().toString(QStringLiteral("yyyy%1MM%1dd").arg(sep)));
    w.text(15, 35, QStringLiteral("单号 Folio NO:") + r.billNumber);
    w.text(60, 35, QStringLiteral("时间 Time:") + r.printedAt.time().toString(QStringLiteral("HH:mm:ss")));
    w.text(13, 39, ReceiptRule);
    const double titleX[] = {15, 26, 60, 75};
    for (int c = 0; c < 4; ++c)
        w.text(titleX[c], 43, captionText(r.titles.value(c)));
    w.text(89, 43, QStringLiteral("金额"));
    w.text(13, 47, ReceiptRule);

    QVector<QStringList> cells;
    for (const ReceiptRow& row : r.rows)
        cells << row.cells;
    // index advances once per callback; placeRows visits the rows once each in order, so it always
    // points at the ReceiptRow whose cells are being placed.
    int index = 0;
    const int last = placeRows(w, cells, 42, [&](const QStringList& row, int b) {
        const ReceiptRow& line = r.rows[index++];
        const double y = 47 + 5.0 * b;
        QString price = row.value(2);
        // A blank price cell prints as "0" rather than leaving the column empty.
        if (price.trimmed().isEmpty())
            price = QStringLiteral("0");
        QString name = row.value(1);
        if (!line.mark.isEmpty())
            name += QStringLiteral("(") + line.mark + QStringLiteral(")");
        w.text(15, y, row.value(0));
        w.text(26, y, name);
        w.text(62, y, price);
        w.text(77, y, row.value(3));
        // What the line adds to the goods, so the amounts add up to them.
        w.text(91, y, plainNumber(line.amount));
    });
    // 89 is the y of the footer's last text, the thank-you line; m is added to every footer y
    // below.
    const double m = footerOffset(w, last, 89, pageHeight);

    // A settled receipt uses the stored service part; otherwise it is worked out from the due
    // amount and percentage, and rounded half to even when printed.
    const double fee = r.serviceFee ? *r.serviceFee : serviceFeePart(r.due, r.servicePercent);
    w.text(15, 54 + m, QStringLiteral("打折"));
    w.text(77, 54 + m, r.rateText);
    w.text(91, 54 + m, plainNumber(r.rateReduction));
    w.text(13, 58 + m, ReceiptRule);
    w.text(15, 61 + m, QStringLiteral("持卡折扣费:") + r.cardFeeText);
    w.text(62, 61 + m, QStringLiteral("房间费:") + r.roomFeeText);
    w.text(15, 66 + m, QStringLiteral("服务费:") + plainNumber(roundHalfEven(fee)));
    w.text(62, 66 + m, QStringLiteral("全单折扣费:") + r.wholeDiscountText);
    w.text(15, 71 + m, QStringLiteral("手写金额:") + r.handWrittenTotal);
    w.text(13, 77 + m, ReceiptRule);
    w.text(15, 82 + m, QString(28, QLatin1Char(' ')) + QStringLiteral("合计:") + plainNumber(r.due) + QStringLiteral("(元)"));
    w.text(25, 89 + m, QString(10, QLatin1Char(' ')) + QStringLiteral("谢谢惠顾！"));
    return layout;
}

// Each text becomes a line such as "1\t40\t10\t客户结帐明细单", the page counted from 1.
QString receiptLayoutText(const PrintLayout& layout)
{
    QString out;
    for (int p = 0; p < layout.pages.size(); ++p)
        for (const PlacedText& t : layout.pages[p])
            out += QStringLiteral("%1\t%2\t%3\t%4\n").arg(p + 1).arg(plainNumber(t.x), plainNumber(t.y), t.text);
    return out;
}

PrintLayout reportLayout(const ReportInput& r, double pageHeight)
{
    PrintLayout layout;
    const bool cashier = r.kind == ReportInput::Kind::Cashier;
    // The error leaves pages empty, so printLayoutOn prints nothing for it.
    if (cashier && r.choiceName.trimmed().isEmpty()) {
        layout.error = QStringLiteral("没有选择收银员");
        return layout;
    }
    PageWriter w(layout);
    w.text(65, 7, cashier ? QStringLiteral("收银明细报表") : QStringLiteral("付款明细报表"));
    w.text(13, 11, ReportRule);
    w.text(15, 15, QStringLiteral("统计日期："));
    w.text(33, 15, r.from.toString(QStringLiteral("yyyy-MM-dd")));
    w.text(55, 15, QStringLiteral("到"));
    w.text(60, 15, r.to.toString(QStringLiteral("yyyy-MM-dd")));
    if (cashier)
        w.text(15, 19, QStringLiteral("收银员工：") + r.choiceName);
    else
        w.text(15, 19, QStringLiteral("结帐方式：") + (r.allMethods ? QStringLiteral("全部") : r.choiceName));

    // Grid columns (0-based here) and where they go.
    const bool summary = !cashier && r.allMethods;
    const QVector<int> cols = summary ? QVector<int>{0, 1, 2, 3} : QVector<int>{1, 2, 3, 4, 5, 6};
    const QVector<double> xs = summary ? QVector<double>{15, 46, 73, 88} : QVector<double>{15, 46, 63, 78, 92, 118};
    for (int i = 0; i < cols.size(); ++i)
        w.text(xs[i], 23, captionText(r.titles.value(cols[i])));
    w.text(13, 27, ReportRule);
    // Rows sit at 26 + 5 × line, the first at 31 mm just below the rule at 27; pages hold 50 rows
    // by placeRows' counting.
    const int last = placeRows(w, r.rows, 50, [&](const QStringList& row, int b) {
        for (int i = 0; i < cols.size(); ++i)
            w.text(xs[i], 26 + 5.0 * b, row.value(cols[i]));
    });

    const double up = cashier ? 2 : 0; // the cashier report's footer sits higher
    // 53 − up is the y of the total line, the footer's last text, used to decide whether the
    // footer still fits.
    const double m = footerOffset(w, last, 53 - up, pageHeight);
    w.text(13, 32 - up + m, ReportRule);
    w.text(15, 35 - up + m, QStringLiteral("持卡折扣费:") + r.cardFee);
    w.text(55, 35 - up + m, QStringLiteral("房间费:") + r.roomFee);
    w.text(90, 35 - up + m, QStringLiteral("服务费:") + r.serviceFee);
    w.text(15, 40 - up + m, QStringLiteral("特殊折扣费:") + r.specialFee);
    w.text(55, 40 - up + m, QStringLiteral("拆扣费:") + r.totals.value(5));
    w.text(90, 40 - up + m, QStringLiteral("手写金额:") + r.totals.value(6));
    w.text(13, 46 - up + m, ReportRule);
    w.text(15, 53 - up + m, QString(46, QLatin1Char(' ')) + QStringLiteral("合计:") + r.total + QStringLiteral("(元)"));
    return layout;
}

QString printConfigPath(const QString& fileName)
{
    // A file beside the program wins; otherwise the path in the configuration folder is returned
    // even when that file does not exist yet.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    if (QFileInfo::exists(beside))
        return beside;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)).filePath(fileName);
}

bool readPrintOffsets(const QString& path, PrintOffsets* out, QString* error)
{
    QFile f(path);
    // The folder is created first so the open can succeed; the new file's offsets are returned as
    // zero without reading it back.
    if (!f.exists()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Text) || f.write("X=0\nY=0\n") < 0) {
            *error = QStringLiteral("无法创建 %1: %2").arg(path, f.errorString());
            return false;
        }
        *out = {};
        return true;
    }
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("无法读取 %1: %2").arg(path, f.errorString());
        return false;
    }
    // optional marks whether a name was seen, so only the first X line and the first Y line count
    // and later ones are ignored.
    std::optional<QString> x, y;
    while (!f.atEnd()) {
        QString line = QString::fromUtf8(f.readLine());
        if (line.startsWith(QChar(0xFEFF))) // a byte-order mark from a Windows editor
            line.remove(0, 1);
        // Lines without '=', such as blank lines, are skipped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        if (!x && name.compare(QLatin1String("X"), Qt::CaseInsensitive) == 0)
            x = value;
        else if (!y && name.compare(QLatin1String("Y"), Qt::CaseInsensitive) == 0)
            y = value;
    }
    // A missing name leaves an empty string, whose toInt fails, so an absent X or Y is reported
    // like a non-numeric one; when both fail, X is named.
    bool okX = false, okY = false;
    const int ox = x.value_or(QString()).toInt(&okX);
    const int oy = y.value_or(QString()).toInt(&okY);
    if (!okX || !okY) {
        *error = QStringLiteral("%1 中的 %2 不是整数: \"%3\"")
                     .arg(path, okX ? QStringLiteral("Y") : QStringLiteral("X"), okX ? y.value_or(QString()) : x.value_or(QString()));
        return false;
    }
    *out = {ox, oy};
    return true;
}

int printPixels(double mm, int dpi)
{
    // A huge offset in config.txt lands far off the page rather than outside int.
    constexpr double Far = 1e9;
    // Trace: 10 mm at 300 dpi gives 10 × 300 × 10000 ÷ 25.4 ≈ 1181102.36, rounded to 1181102, ÷
    // 10000 = 118.1102, rounded to 118 px; the clamp keeps the value inside int before the
    // conversion.
    return int(std::clamp(roundHalfEven(roundHalfEven(mm * dpi * 10000 / 25.4) / 10000), -Far, Far));
}

bool TPrintObj::PrintText(const QString& text, const QString& fileName, double x, double y, int fontSize)
{
    PrintOffsets offsets;
    // The file is read again for every text, so a changed offset takes effect on the next text and
    // a bad file fails that text with m_error set.
    if (!readPrintOffsets(printConfigPath(fileName), &offsets, &m_error))
        return false;
    // The offsets are whole millimetres added before conversion, so they scale with the device's
    // dpi.
    const int px = printPixels(x + offsets.x, m_canvas.dpiX());
    const int py = printPixels(y + offsets.y, m_canvas.dpiY());
    // The width of the font the canvas still holds: the previous text's (or the initial one).
    const int w = m_canvas.averageCharWidth();
    m_canvas.setFont(PrintFontFamily, fontSize);
    // The text starts two average character widths to the right of the converted position.
    m_canvas.drawText(px + 2 * w, py, text);
    return true;
}

bool TPrintObj::NewPage()
{
    if (m_canvas.newPage())
        return true;
    m_error = QStringLiteral("无法开始新的一页");
    return false;
}

bool printLayoutOn(TPrintObj& printer, const PrintLayout& layout)
{
    for (int p = 0; p < layout.pages.size(); ++p) {
        // A new page is asked for only between pages, and a refusal stops the printout with
        // m_error set.
        if (p > 0 && !printer.NewPage())
            return false;
        for (const PlacedText& t : layout.pages[p])
            if (!printer.PrintText(t.text, PrintConfigFile, t.x, t.y, PrintFontSize))
                return false;
    }
    return true;
}

} // namespace qavo
