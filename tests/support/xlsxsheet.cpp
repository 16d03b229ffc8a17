/*
 * Reads an .xlsx by opening it as a zip archive, taking the shared-strings part and the first
 * worksheet's XML out whole, and walking each with a stream reader. Shared strings are read first
 * into a list kept in order, so a cell of type "s" can be resolved by its index while the sheet is
 * read. Every other cell keeps its stored text, and a cell without a type counts as "n".
 */
#include "xlsxsheet.h"

#include <QFile>
#include <QStringList>
#include <QXmlStreamReader>

#include <unzip.h>

namespace qavo::test {

static QByteArray unzipEntry(const QString& path, const char* entry)
{
    // A missing or unreadable file gives an empty array, which the XML reader sees as an empty
    // document, so the result is an empty sheet.
    unzFile zip = unzOpen(QFile::encodeName(path).constData());
    if (!zip)
        return {};
    QByteArray out;
    if (unzLocateFile(zip, entry, 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buf[8192];
        int n = 0;
        while ((n = unzReadCurrentFile(zip, buf, sizeof buf)) > 0)
            out.append(buf, n);
        unzCloseCurrentFile(zip);
    }
    unzClose(zip);
    return out;
}

Sheet readXlsxSheet(const QString& path)
{
    QStringList shared;
    QXmlStreamReader s(unzipEntry(path, "xl/sharedStrings.xml"));
    while (!s.atEnd()) {
        s.readNext();
        // Each si starts a new entry, and the texts of all its t runs are appended to it, so rich
        // text with several runs becomes one string.
        if (s.isStartElement() && s.name() == QLatin1String("si"))
            shared << QString();
        else if (s.isStartElement() && s.name() == QLatin1String("t") && !shared.isEmpty())
            shared.last() += s.readElementText();
    }
    Sheet sheet;
    QXmlStreamReader x(unzipEntry(path, "xl/worksheets/sheet1.xml"));
    int row = -1, col = -1;
    QString type;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("c")) {
            const QString ref = x.attributes().value(QLatin1String("r")).toString();
            col = 0;
            int i = 0;
            // Letters count in base 26 with A as 1: "AB12" gives 1*26+2 = 28, which becomes column
            // 27 and row 11.
            for (; i < ref.size() && ref[i].isLetter(); ++i)
                col = col * 26 + (ref[i].unicode() - 'A' + 1);
            col -= 1;
            row = ref.mid(i).toInt() - 1;
            type = x.attributes().value(QLatin1String("t")).toString();
        } else if (x.name() == QLatin1String("v") || x.name() == QLatin1String("t")) {
            const QString v = x.readElementText();
            // An index past the end of the list gives an empty value, because QStringList::value
            // is used.
            if (type == QLatin1String("s"))
                sheet[row][col] = {type, shared.value(v.toInt())};
            else
                sheet[row][col] = {type.isEmpty() ? QStringLiteral("n") : type, v};
        }
    }
    return sheet;
}

} // namespace qavo::test
