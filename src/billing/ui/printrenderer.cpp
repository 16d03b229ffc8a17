/*
 * Turns a print layout into output on one of three destinations: a PDF file, the system's default
 * printer, or a raster image sent as ESC/POS bytes to a thermal printer. A layout maker is called
 * with a page height in millimetres, and its pages are replayed through TPrintObj onto a
 * PainterCanvas, which wraps a QPainter and tracks the area covered by text on the current page.
 * For the thermal path, each page is drawn alone onto a white image. The text bounds then decide
 * the scale and the crop, and the cropped strips are stacked into one monochrome roll before
 * encoding. printWithSettings picks the destination from PrintSettings, which live in the
 * "printing" settings group, and every failure is logged and returned with its reason.
 */
#include "printrenderer.h"

#include "billing/escpostransport.h"
#include "core/language.h"
#include "core/log.h"
#include "core/settings.h"
#include "core/ui/languagefonts.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QMutex>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <climits>
#include <cstring>

namespace qavo {

namespace {

// TPrintObj's device: a painter, with the bounds of what it drew on the current page.
class PainterCanvas : public PrintCanvas {
public:
    // newPage is what the canvas calls to start a page. Passing antialias false makes every font
    // it sets render without antialiasing.
    PainterCanvas(QPainter& painter, int dpiX, int dpiY, std::function<bool()> newPage, bool antialias = true)
        : m_painter(painter), m_dpiX(dpiX), m_dpiY(dpiY), m_newPage(std::move(newPage)), m_antialias(antialias)
    {
    }
    int dpiX() const override { return m_dpiX; }
    int dpiY() const override { return m_dpiY; }
    int averageCharWidth() const override { return m_painter.fontMetrics().averageCharWidth(); }
    void setFont(const QString& family, int pointSize) override
    {
        // Only the placeholder PrintFontFamily is swapped for the font chosen for the current
        // language; any other family is used as given.
        QFont f(family == PrintFontFamily ? printFontFamily() : family);
        f.setPointSize(pointSize);
        if (!m_antialias)
            f.setStyleStrategy(QFont::NoAntialias);
        m_painter.setFont(f);
    }
    void drawText(int px, int py, const QString& text) override
    {
        const QFontMetrics fm = m_painter.fontMetrics();
        // Callers give the top-left corner, but QPainter draws text from its baseline, so the
        // ascent is added. The width of at least 1 means even an empty string extends the bounds.
        m_painter.drawText(QPoint(px, py + fm.ascent()), text);
        m_bounds |= QRect(px, py, std::max(1, fm.horizontalAdvance(text)), fm.height());
    }
    bool newPage() override
    {
        // Clearing here keeps bounds() limited to the page being drawn.
        m_bounds = {};
        return m_newPage();
    }
    QRect bounds() const { return m_bounds; }

private:
    QPainter& m_painter;
    int m_dpiX, m_dpiY;
    std::function<bool()> m_newPage;
    bool m_antialias;
    QRect m_bounds;
};

// Logs the reason under Printing and returns an outcome carrying it as the error; ok is not set
// here.
PrintOutcome failed(const QString& why)
{
    Log::write(Log::Kind::Printing, why);
    PrintOutcome o;
    o.error = why;
    return o;
}

// One page as a white image at the given resolution, drawn without grey edges.
QImage blankPage(int dpi, double widthMm, double heightMm)
{
    // The +1 keeps a partial pixel: 230 mm at 203 dpi is 1838.18 px, which becomes 1839. The
    // dots-per-metre value is 203 / 0.0254, rounded to 7992.
    QImage page(int(widthMm * dpi / 25.4) + 1, int(heightMm * dpi / 25.4) + 1, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.setDotsPerMeterY(qRound(dpi / 0.0254));
    page.fill(Qt::white);
    return page;
}

// Draws each page alone; gives each page's image and the bounds of its texts.
bool drawPages(const PrintLayout& layout, int dpi, QVector<QImage>* pages, QVector<QRect>* bounds, QString* error)
{
    // Each page is wrapped in a one-page layout so its own text bounds can be read afterwards.
    // Every page uses a fixed 230 × 320 mm image, whatever the layout's paper. Antialiasing is off
    // on both the painter and the font, so pixels come out close to pure black or white.
    for (const QVector<PlacedText>& texts : layout.pages) {
        QImage page = blankPage(dpi, 230, 320);
        QPainter painter(&page);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        PainterCanvas canvas(painter, dpi, dpi, [] { return true; }, false);
        TPrintObj printer(canvas);
        PrintLayout one;
        one.pages = {texts};
        if (!printLayoutOn(printer, one)) {
            *error = printer.errorString();
            return false;
        }
        painter.end();
        pages->append(page);
        bounds->append(canvas.bounds());
    }
    return true;
}

} // namespace

QString printFontFamily()
{
    // Kitchen tickets print on the sender's thread while a receipt prints on the main one.
    static QMutex lock;
    // Cached per language for the life of the process. The first family from printFamilies(lang)
    // that is installed wins; if none is installed, the placeholder name is cached and returned.
    static QHash<QString, QString> chosen;
    const QString lang = Language::current();
    QMutexLocker locker(&lock);
    auto it = chosen.find(lang);
    if (it == chosen.end()) {
        const QStringList installed = QFontDatabase::families();
        QString family = PrintFontFamily;
        for (const QString& f : printFamilies(lang))
            if (installed.contains(f)) {
                family = f;
                break;
            }
        it = chosen.insert(lang, family);
    }
    return *it;
}

PrintSettings PrintSettings::load()
{
    QavoSettings s;
    s.beginGroup(QStringLiteral("printing"));
    PrintSettings p;
    // Matching ignores case and surrounding spaces, so " PDF " selects Pdf. Any other value,
    // including a missing one, selects System.
    const QString d = s.value(QStringLiteral("destination")).toString().trimmed().toLower();
    p.destination = d == QLatin1String("pdf") ? Destination::Pdf : d == QLatin1String("escpos") ? Destination::EscPos : Destination::System;
    p.pdfFolder = s.value(QStringLiteral("pdfFolder")).toString();
    p.escposTarget = s.value(QStringLiteral("escposTarget")).toString();
    // Only 384 and 576 are kept. A stored 512, or any other number, becomes 576, which is also the
    // default.
    p.escposDots = s.value(QStringLiteral("escposDots"), 576).toInt() == 384 ? 384 : 576;
    return p;
}

void PrintSettings::save() const
{
    QavoSettings s;
    s.beginGroup(QStringLiteral("printing"));
    s.setValue(QStringLiteral("destination"), destination == Destination::Pdf      ? QStringLiteral("pdf")
                                              : destination == Destination::EscPos ? QStringLiteral("escpos")
                                                                                   : QStringLiteral("system"));
    s.setValue(QStringLiteral("pdfFolder"), pdfFolder);
    s.setValue(QStringLiteral("escposTarget"), escposTarget);
    s.setValue(QStringLiteral("escposDots"), escposDots);
}

PrintOutcome printToPdf(const LayoutMaker& make, const QString& path)
{
    // PDF pages are A4 with no margins, but the layout is paged at DefaultPageHeight rather than a
    // height taken from the writer.
    const PrintLayout layout = make(DefaultPageHeight);
    if (!layout.ok())
        return failed(layout.error);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QPdfWriter writer(path);
    writer.setResolution(600);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
    writer.setCreator(QStringLiteral("Qavo"));
    QPainter painter;
    if (!painter.begin(&writer))
        return failed(QStringLiteral("无法写入 %1").arg(path));
    // The canvas reports the writer's logical resolution, and a page break asks the writer for a
    // new page.
    PainterCanvas canvas(painter, writer.logicalDpiX(), writer.logicalDpiY(), [&] { return writer.newPage(); });
    TPrintObj printer(canvas);
    const bool ok = printLayoutOn(printer, layout);
    painter.end();
    if (!ok) {
        // Removing the file means a failed layout leaves no half-written PDF behind.
        QFile::remove(path);
        return failed(printer.errorString());
    }
    PrintOutcome o;
    o.ok = true;
    o.pdfPath = path;
    return o;
}

PrintOutcome printToSystemPrinter(const LayoutMaker& make, const QString& jobName)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return failed(QStringLiteral("没有默认打印机"));
    QPrinter device(info, QPrinter::HighResolution);
    if (!device.isValid())
        return failed(QStringLiteral("打印机 %1 不可用").arg(info.printerName()));
    device.setDocName(jobName);
    // The layout is made only after the printer is known, so it pages at that printer's printable
    // height in millimetres.
    const PrintLayout layout = make(device.pageLayout().paintRect(QPageLayout::Millimeter).height());
    if (!layout.ok())
        return failed(layout.error);
    QPainter painter;
    if (!painter.begin(&device))
        return failed(QStringLiteral("打印机 %1 无法开始打印").arg(info.printerName()));
    PainterCanvas canvas(painter, device.logicalDpiX(), device.logicalDpiY(), [&] { return device.newPage(); });
    TPrintObj printer(canvas);
    if (!printLayoutOn(printer, layout)) {
        // Aborting cancels the job instead of sending the pages drawn so far.
        device.abort();
        return failed(printer.errorString());
    }
    if (!painter.end())
        return failed(QStringLiteral("打印机 %1 打印失败").arg(info.printerName()));
    PrintOutcome o;
    o.ok = true;
    return o;
}

QImage rasterizeReceipt(const PrintLayout& layout, int dots, QString* error)
{
    // Thermal heads print 8 dots per millimetre; the A4 layout is shrunk to the paper's width.
    constexpr int HeadDpi = 203;
    QVector<QImage> pages;
    QVector<QRect> bounds;
    QString ignored;
    // The error pointer is optional; without one, messages go to a local string that is discarded.
    if (!error)
        error = &ignored;
    // This first pass at full head resolution only measures how wide the text runs across all
    // pages.
    if (!drawPages(layout, HeadDpi, &pages, &bounds, error))
        return {};
    // left and right form the horizontal span of text over all non-empty pages. If no page drew
    // anything, left stays INT_MAX and the check below reports an empty receipt.
    int left = INT_MAX, right = 0;
    for (const QRect& b : bounds)
        if (!b.isNull())
            left = std::min(left, b.left()), right = std::max(right, b.right());
    if (right <= left) {
        *error = QStringLiteral("小票没有内容");
        return {};
    }
    const int margin = 4;
    // The scale never exceeds the head resolution. Example: 576 dots leave 568 between the
    // margins, so text spanning 1000 px gives int(203 × 568 / 1000) = 115 dpi. Text 400 px wide
    // stays at 203.
    const int dpi = std::min(HeadDpi, int(HeadDpi * double(dots - 2 * margin) / (right - left + 1)));
    if (dpi != HeadDpi) {
        pages.clear();
        bounds.clear();
        // Redrawing at the lower resolution keeps the glyphs sharp, rather than shrinking a
        // bitmap. Only left is measured again, because the width now fits.
        if (!drawPages(layout, dpi, &pages, &bounds, error))
            return {};
        left = INT_MAX;
        for (const QRect& b : bounds)
            if (!b.isNull())
                left = std::min(left, b.left());
    }
    int height = 0;
    for (const QRect& b : bounds)
        height += b.isNull() ? 0 : b.height() + 2 * margin;
    QImage roll(dots, std::max(height, 1), QImage::Format_RGB32);
    roll.fill(Qt::white);
    QPainter painter(&roll);
    int y = 0;
    for (int i = 0; i < pages.size(); ++i) {
        if (bounds[i].isNull())
            continue;
        // Every strip starts one margin left of the leftmost text on any page, so columns line up
        // from page to page. Each strip spans the full roll width.
        const QRect source(left - margin, bounds[i].top() - margin, dots, bounds[i].height() + 2 * margin);
        painter.drawImage(QPoint(0, y), pages[i], source);
        y += source.height();
    }
    painter.end();
    // A hard threshold gives pure black and white for the 1-bit raster below.
    return roll.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither);
}

QByteArray escposForImage(const QImage& image)
{
    // Pixels are packed eight per byte, leftmost in the high bit. A 576-dot row takes 72 bytes.
    const int bytesPerRow = (image.width() + 7) / 8;
    QByteArray out("\x1b\x40", 2); // ESC @: initialise
    // Bands of at most 128 lines keep within every printer's raster buffer.
    for (int top = 0; top < image.height(); top += 128) {
        const int rows = std::min(128, image.height() - top);
        // GS v 0 in normal mode is followed by the width in bytes and the band height in rows,
        // each as two little-endian bytes.
        out += QByteArray("\x1d\x76\x30\x00", 4);
        out += char(bytesPerRow & 0xff);
        out += char(bytesPerRow >> 8);
        out += char(rows & 0xff);
        out += char(rows >> 8);
        for (int y = top; y < top + rows; ++y)
            for (int bx = 0; bx < bytesPerRow; ++bx) {
                uchar bits = 0;
                for (int bit = 0; bit < 8; ++bit) {
                    const int x = bx * 8 + bit;
                    // A pixel prints when its grey level is below 128. Bits past the image width
                    // in a row's last byte stay 0, which is unprinted.
                    if (x < image.width() && qGray(image.pixel(x, y)) < 128)
                        bits |= uchar(0x80 >> bit);
                }
                out += char(bits);
            }
    }
    out += QByteArray("\x1b\x64\x04", 3);     // ESC d 4: feed past the tear bar
    out += QByteArray("\x1d\x56\x42\x00", 4); // GS V 66 0: partial cut
    return out;
}

bool sendToEscPos(const QByteArray& bytes, const QString& target, QString* error)
{
    // A printer that is off should not hold the cashier for long.
    return sendEscPosBytes(bytes, target, {5000, 60000}, QStringLiteral("没有设置小票打印机"), error);
}

PrintOutcome printWithSettings(const LayoutMaker& make, const PrintSettings& settings, const QString& name)
{
    using D = PrintSettings::Destination;
    if (settings.destination == D::EscPos) {
        // The roll has no page end: only the row paging of the layout applies.
        const PrintLayout layout = make(1e9);
        if (!layout.ok())
            return failed(layout.error);
        QString error;
        // A null image means rasterising failed, with the reason already placed in error.
        const QImage image = rasterizeReceipt(layout, settings.escposDots, &error);
        if (image.isNull())
            return failed(error);
        if (!sendToEscPos(escposForImage(image), settings.escposTarget, &error))
            return failed(error);
        PrintOutcome o;
        o.ok = true;
        return o;
    }
    // A System destination falls back to a PDF file when there is no default printer; a Pdf
    // destination always goes to a file.
    if (settings.destination == D::System && !QPrinterInfo::defaultPrinter().isNull())
        return printToSystemPrinter(make, name);
    const QString folder = settings.pdfFolder.isEmpty()
        ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
        : settings.pdfFolder;
    // The file name is the job name followed by a timestamp down to the second.
    const QString file = QStringLiteral("%1_%2.pdf").arg(name, QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    return printToPdf(make, QDir(folder).filePath(file));
}

} // namespace qavo
