#pragma once
// Draws print layouts with QPainter: on the system printer, into a PDF, or into the 1-bit raster
// of a receipt printer sent as ESC/POS. Uses Qt Gui and Print Support only (no windows), so the
// command-line tool can print too.
#include "billing/printlayout.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>

namespace qavo {

// The family "宋体" is drawn with in the language in force: the first of printFamilies() installed.
QString printFontFamily();

// Where printouts go, kept in the user's settings (group "printing").
struct PrintSettings {
    enum class Destination { System, Pdf, EscPos };
    Destination destination = Destination::System;
    QString pdfFolder;     // empty: the user's documents folder
    QString escposTarget;  // "host", "host:port" (port 9100 by default) or a device path
    int escposDots = 576;  // 576 for 80 mm paper, 384 for 58 mm

    static PrintSettings load();
    void save() const;
};

// A layout made for a page of the given printable height in millimetres.
using LayoutMaker = std::function<PrintLayout(double pageHeight)>;

struct PrintOutcome {
    bool ok = false;
    QString pdfPath; // set when the printout went into a PDF
    QString error;   // why it failed, for logs; the user sees PrintFailedText
};

// The whole page is the printable area, so positions are millimetres from the page's corner.
PrintOutcome printToPdf(const LayoutMaker& make, const QString& path);
// The default printer; fails when there is none.
PrintOutcome printToSystemPrinter(const LayoutMaker& make, const QString& jobName);

// Every page of the layout, scaled to fit the paper's width in dots, one under the other,
// black on white in QImage::Format_Mono; a null image (and the reason) on failure.
QImage rasterizeReceipt(const PrintLayout& layout, int dots, QString* error = nullptr);
// ESC @, the image as GS v 0 raster bands, a feed and a partial cut.
QByteArray escposForImage(const QImage& image);
// "host", "host:port" or "tcp://host:port" over TCP, anything starting with "/" a device file.
bool sendToEscPos(const QByteArray& bytes, const QString& target, QString* error);

// Prints where the settings say: the system printer, a PDF named "<name>_yyyyMMdd_HHmmss.pdf" in
// the PDF folder when there is no printer or the settings ask for one, or the receipt printer.
PrintOutcome printWithSettings(const LayoutMaker& make, const PrintSettings& settings, const QString& name);

} // namespace qavo
