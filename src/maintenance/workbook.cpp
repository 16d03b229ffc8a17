#include "workbook.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>
#include <cstdio>
#include <vector>

#ifdef QAVO_HAVE_WORKBOOK_LIBS
#include <freexl.h>
#include <minizip/unzip.h>
#include <xlsxwriter.h>
#endif

namespace qavo {

QString columnLetters(int column)
{
    QString s;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

#ifdef QAVO_HAVE_WORKBOOK_LIBS

namespace {

// Excel keeps a number's shortest form; very large or small ones come with an exponent, which
// a phone number or key must not keep.
QString numberText(double d)
{
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

QString numberText(const QString& stored)
{
    bool ok = false;
    const double d = stored.toDouble(&ok);
    return ok ? numberText(d) : stored;
}

// Control characters are stored escaped as _xHHHH_.
QString unescaped(const QString& text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype last = 0;
    for (auto it = escape.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        last = m.capturedEnd();
    }
    out += QStringView(text).mid(last);
    return out;
}

} // namespace

bool workbookSupport() { return true; }

// ---- writing ----

struct WorkbookWriter::Private {
    QString path;
    QString partPath; // written first, renamed over the target once complete
    QByteArray scratchFolder;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    QString error;
};

WorkbookWriter::WorkbookWriter(const QString& path, bool streaming) : d(std::make_unique<Private>())
{
    d->path = path;
    d->partPath = path + QStringLiteral(".part");
    QFile::remove(d->partPath);
    const QByteArray name = QFile::encodeName(d->partPath);
    if (streaming) {
        // Each row goes to a scratch file beside the target as soon as the next one starts.
        d->scratchFolder = QFile::encodeName(QFileInfo(path).absolutePath());
        lxw_workbook_options options = {1, d->scratchFolder.data(), 0};
        d->book = workbook_new_opt(name.constData(), &options);
    } else {
        d->book = workbook_new(name.constData());
    }
    if (!d->book)
        d->error = QStringLiteral("不能创建文件：") + path;
}

WorkbookWriter::~WorkbookWriter()
{
    if (d->book) {
        workbook_close(d->book);
        QFile::remove(d->partPath);
    }
}

bool WorkbookWriter::isOpen() const { return d->book != nullptr; }

bool WorkbookWriter::addSheet(const QString& name)
{
    if (!d->book)
        return false;
    d->sheet = workbook_add_worksheet(d->book, name.toUtf8().constData());
    if (!d->sheet && d->error.isEmpty())
        d->error = QStringLiteral("不能添加工作表：") + name;
    return d->sheet != nullptr;
}

void WorkbookWriter::setText(int row, int column, const QString& text)
{
    if (!d->sheet || text.isEmpty())
        return;
    const lxw_error e = worksheet_write_string(d->sheet, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(), nullptr);
    if (e != LXW_NO_ERROR && d->error.isEmpty())
        d->error = QStringLiteral("%1!%2%3: %4").arg(QString::fromUtf8(d->sheet->name), columnLetters(column)).arg(row + 1).arg(QString::fromUtf8(lxw_strerror(e)));
}

bool WorkbookWriter::close(QString* error)
{
    if (!d->book) {
        if (error)
            *error = d->error;
        return false;
    }
    const lxw_error e = workbook_close(d->book);
    d->book = nullptr;
    d->sheet = nullptr;
    if (e != LXW_NO_ERROR && d->error.isEmpty())
        d->error = QString::fromUtf8(lxw_strerror(e));
    if (d->error.isEmpty()) {
        // One step, so a failure never leaves the old file gone and the new one missing.
        if (std::rename(QFile::encodeName(d->partPath).constData(), QFile::encodeName(d->path).constData()) != 0)
            d->error = QStringLiteral("不能写入文件：") + d->path;
    }
    if (!d->error.isEmpty()) {
        QFile::remove(d->partPath);
        if (error)
            *error = d->error;
        return false;
    }
    return true;
}

// ---- reading .xlsx ----

namespace {

class Zip {
public:
    explicit Zip(const QString& path) : m_file(unzOpen64(QFile::encodeName(path).constData())) {}
    ~Zip()
    {
        if (m_file) {
            unzCloseCurrentFile(m_file);
            unzClose(m_file);
        }
    }
    bool isOpen() const { return m_file != nullptr; }
    // Opens an entry for reading; names compare without letter case, as Excel writes them.
    bool open(const QString& name)
    {
        unzCloseCurrentFile(m_file);
        return unzLocateFile(m_file, name.toUtf8().constData(), 2) == UNZ_OK && unzOpenCurrentFile(m_file) == UNZ_OK;
    }
    // The next piece of the open entry; empty at its end. *failed on a damaged entry.
    QByteArray read(bool* failed)
    {
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        const int n = unzReadCurrentFile(m_file, chunk.data(), unsigned(chunk.size()));
        if (n < 0)
            *failed = true;
        chunk.resize(qMax(n, 0));
        return chunk;
    }
    bool readAll(const QString& name, QByteArray* out)
    {
        if (!open(name))
            return false;
        bool failed = false;
        for (QByteArray c = read(&failed); !c.isEmpty(); c = read(&failed))
            out->append(c);
        return !failed;
    }

private:
    unzFile m_file;
};

// Feeds an entry to the XML reader piece by piece and hands every token on; false on damage.
bool streamEntry(Zip& zip, const QString& name, const std::function<bool(QXmlStreamReader&)>& onToken, QString* error)
{
    if (!zip.open(name)) {
        *error = QStringLiteral("工作簿缺少部件：") + name;
        return false;
    }
    QXmlStreamReader x;
    bool failed = false;
    for (;;) {
        const auto token = x.readNext();
        if (x.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
            const QByteArray chunk = zip.read(&failed);
            if (chunk.isEmpty())
                break;
            x.addData(chunk);
            continue;
        }
        if (x.hasError() || token == QXmlStreamReader::EndDocument)
            break;
        if (!onToken(x))
            return true;
    }
    if (failed || x.hasError()) {
        *error = QStringLiteral("工作簿已损坏（%1）：%2").arg(name, failed ? QStringLiteral("解压失败") : x.errorString());
        return false;
    }
    return true;
}

// A part's target relative to the folder of the part that names it.
QString resolvePart(const QString& base, const QString& target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    const QString folder = base.contains(QLatin1Char('/')) ? QFileInfo(base).path() + QLatin1Char('/') : QString();
    return QDir::cleanPath(folder + target);
}

struct XlsxParts {
    QStringList sheetNames;
    QStringList sheetParts;
    QString sharedStrings;
};

bool findParts(Zip& zip, XlsxParts* parts, QString* error)
{
    QByteArray bytes;
    QString workbook = QStringLiteral("xl/workbook.xml");
    if (zip.readAll(QStringLiteral("_rels/.rels"), &bytes)) {
        for (QXmlStreamReader x(bytes); !x.atEnd();)
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("Relationship")
                && x.attributes().value(QLatin1String("Type")).endsWith(QLatin1String("/officeDocument")))
                workbook = resolvePart(QString(), x.attributes().value(QLatin1String("Target")).toString());
    }
    QHash<QString, QString> targets;
    bytes.clear();
    const QString rels = QFileInfo(workbook).path() + QStringLiteral("/_rels/") + QFileInfo(workbook).fileName() + QStringLiteral(".rels");
    if (!zip.readAll(rels, &bytes)) {
        *error = QStringLiteral("工作簿缺少部件：") + rels;
        return false;
    }
    for (QXmlStreamReader x(bytes); !x.atEnd();) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("Relationship"))
            continue;
        const auto a = x.attributes();
        const QString target = resolvePart(workbook, a.value(QLatin1String("Target")).toString());
        if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/sharedStrings")))
            parts->sharedStrings = target;
        targets.insert(a.value(QLatin1String("Id")).toString(), target);
    }
    bytes.clear();
    if (!zip.readAll(workbook, &bytes)) {
        *error = QStringLiteral("工作簿缺少部件：") + workbook;
        return false;
    }
    for (QXmlStreamReader x(bytes); !x.atEnd();) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("sheet"))
            continue;
        const auto a = x.attributes();
        QString id;
        for (const auto& attr : a)
            if (attr.name() == QLatin1String("id"))
                id = attr.value().toString();
        parts->sheetNames << a.value(QLatin1String("name")).toString();
        parts->sheetParts << targets.value(id);
    }
    return true;
}

// Text runs of one string item, leaving out the phonetic guide runs.
class StringItem {
public:
    void start(QXmlStreamReader& x)
    {
        if (x.name() == QLatin1String("rPh"))
            ++m_phonetic;
        else if (x.name() == QLatin1String("t") && m_phonetic == 0)
            m_inText = true;
    }
    void end(QXmlStreamReader& x)
    {
        if (x.name() == QLatin1String("rPh"))
            --m_phonetic;
        else if (x.name() == QLatin1String("t"))
            m_inText = false;
    }
    void characters(QXmlStreamReader& x)
    {
        if (m_inText)
            m_text += x.text();
    }
    QString take()
    {
        QString t = unescaped(m_text);
        m_text.clear();
        return t;
    }

private:
    QString m_text;
    int m_phonetic = 0;
    bool m_inText = false;
};

bool readSharedStrings(Zip& zip, const QString& part, std::vector<QString>* strings, QString* error)
{
    StringItem item;
    return streamEntry(zip, part, [&](QXmlStreamReader& x) {
        if (x.isStartElement())
            item.start(x);
        else if (x.isCharacters())
            item.characters(x);
        else if (x.isEndElement()) {
            item.end(x);
            if (x.name() == QLatin1String("si"))
                strings->push_back(item.take());
        }
        return true;
    }, error);
}

// Excel's last column (XFD) and row: anything past them is a damaged file, not a reason to
// grow a row to millions of cells.
constexpr int MaxColumns = 16384;
constexpr int MaxRows = 1048576;

// "B12" → column 1; -1 when the reference has no letters; MaxColumns when it lies past the last column.
int referenceColumn(QStringView ref)
{
    int col = 0;
    qsizetype i = 0;
    for (; i < ref.size(); ++i) {
        const char16_t u = QChar::toUpper(ref[i].unicode());
        if (u < u'A' || u > u'Z')
            break;
        col = col * 26 + (u - u'A' + 1);
        if (col > MaxColumns)
            return MaxColumns;
    }
    return i == 0 ? -1 : col - 1;
}

QString isoDateText(const QString& iso)
{
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODate);
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : iso;
}

bool readSheet(Zip& zip, const QString& part, WorkbookRow& row, const std::vector<QString>& strings, const WorkbookRowSink& sink,
               bool* stopped, QString* error)
{
    StringItem inlineText;
    QString value, type;
    int column = 0, nextColumn = 0;
    bool inValue = false, inInline = false, any = false, outside = false;
    const bool ok = streamEntry(zip, part, [&](QXmlStreamReader& x) {
        const QStringView name = x.name();
        if (x.isStartElement()) {
            if (name == QLatin1String("row")) {
                const int r = x.attributes().value(QLatin1String("r")).toInt();
                row.row = r > 0 ? r : row.row + 1;
                if (row.row > MaxRows) {
                    outside = true;
                    return false;
                }
                row.cells.clear();
                nextColumn = 0;
                any = false;
            } else if (name == QLatin1String("c")) {
                const auto a = x.attributes();
                const int c = referenceColumn(a.value(QLatin1String("r")));
                column = c >= 0 ? c : nextColumn;
                if (column >= MaxColumns) {
                    outside = true;
                    return false;
                }
                type = a.value(QLatin1String("t")).toString();
                value.clear();
            } else if (name == QLatin1String("v")) {
                inValue = true;
            } else if (name == QLatin1String("is")) {
                inInline = true;
            } else if (inInline) {
                inlineText.start(x);
            }
        } else if (x.isCharacters()) {
            if (inValue)
                value += x.text();
            else if (inInline)
                inlineText.characters(x);
        } else if (x.isEndElement()) {
            if (name == QLatin1String("v")) {
                inValue = false;
            } else if (name == QLatin1String("is")) {
                inInline = false;
                value = inlineText.take();
            } else if (inInline) {
                inlineText.end(x);
            } else if (name == QLatin1String("c")) {
                QString text;
                if (type == QLatin1String("s")) {
                    const qsizetype i = value.toLongLong();
                    text = i >= 0 && size_t(i) < strings.size() ? strings[size_t(i)] : QString();
                } else if (type == QLatin1String("inlineStr") || type == QLatin1String("str") || type == QLatin1String("e")) {
                    text = unescaped(value);
                } else if (type == QLatin1String("b")) {
                    text = value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
                } else if (type == QLatin1String("d")) {
                    text = isoDateText(value.trimmed());
                } else if (!value.isEmpty()) {
                    text = numberText(value.trimmed());
                }
                if (!text.isEmpty()) {
                    while (row.cells.size() <= column)
                        row.cells << QString();
                    row.cells[column] = text;
                    any = true;
                }
                nextColumn = column + 1;
            } else if (name == QLatin1String("row") && any) {
                if (!sink(row)) {
                    *stopped = true;
                    return false;
                }
            }
        }
        return true;
    }, error);
    if (ok && outside) {
        *error = QStringLiteral("工作簿已损坏（%1）：单元格超出工作表的最后一行或最后一列").arg(part);
        return false;
    }
    return ok;
}

WorkbookReadResult readXlsx(const QString& path, const WorkbookRowSink& sink)
{
    WorkbookReadResult r;
    Zip zip(path);
    if (!zip.isOpen()) {
        r.error = QStringLiteral("不能打开工作簿：") + path;
        return r;
    }
    XlsxParts parts;
    if (!findParts(zip, &parts, &r.error))
        return r;
    r.sheetNames = parts.sheetNames;
    std::vector<QString> strings;
    if (!parts.sharedStrings.isEmpty() && !readSharedStrings(zip, parts.sharedStrings, &strings, &r.error))
        return r;
    bool stopped = false;
    for (int i = 0; i < parts.sheetParts.size() && !stopped; ++i) {
        WorkbookRow row;
        row.sheetIndex = i;
        row.sheetName = parts.sheetNames.at(i);
        if (!readSheet(zip, parts.sheetParts.at(i), row, strings, sink, &stopped, &r.error))
            return r;
    }
    r.ok = true;
    return r;
}

// ---- reading .xls ----

WorkbookReadResult readXls(const QString& path, const WorkbookRowSink& sink)
{
    WorkbookReadResult r;
    const void* h = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &h) != FREEXL_OK) {
        if (h)
            freexl_close(h);
        r.error = QStringLiteral("不能打开工作簿：") + path;
        return r;
    }
    const std::unique_ptr<const void, int (*)(const void*)> closer(h, freexl_close);
    unsigned int count = 0;
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        r.error = QStringLiteral("工作簿已损坏：") + path;
        return r;
    }
    for (unsigned short i = 0; i < count; ++i) {
        const char* name = nullptr;
        freexl_get_worksheet_name(h, i, &name);
        r.sheetNames << QString::fromUtf8(name ? name : "");
    }
    for (unsigned short i = 0; i < count; ++i) {
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(h, i) != FREEXL_OK || freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK) {
            r.error = QStringLiteral("工作簿已损坏：") + path;
            return r;
        }
        WorkbookRow row;
        row.sheetIndex = i;
        row.sheetName = r.sheetNames.at(i);
        for (unsigned int y = 0; y < rows; ++y) {
            row.row = int(y) + 1;
            row.cells.clear();
            bool any = false;
            for (unsigned short c = 0; c < cols; ++c) {
                FreeXL_CellValue v;
                QString text;
                if (freexl_get_cell_value(h, y, c, &v) == FREEXL_OK) {
                    switch (v.type) {
                    case FREEXL_CELL_INT: text = QString::number(v.value.int_value); break;
                    case FREEXL_CELL_DOUBLE: text = numberText(v.value.double_value); break;
                    case FREEXL_CELL_TEXT:
                    case FREEXL_CELL_SST_TEXT:
                    case FREEXL_CELL_DATE:
                    case FREEXL_CELL_DATETIME:
                    case FREEXL_CELL_TIME: text = QString::fromUtf8(v.value.text_value); break;
                    default: break;
                    }
                }
                row.cells << text;
                any = any || !text.isEmpty();
            }
            if (any && !sink(row)) {
                r.ok = true;
                return r;
            }
        }
    }
    r.ok = true;
    return r;
}

} // namespace

WorkbookReadResult readWorkbook(const QString& path, const WorkbookRowSink& sink)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        WorkbookReadResult r;
        r.error = QStringLiteral("不能打开工作簿：") + path;
        return r;
    }
    const QByteArray head = f.read(8);
    f.close();
    if (head.startsWith("PK\x03\x04"))
        return readXlsx(path, sink);
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return readXls(path, sink);
    WorkbookReadResult r;
    r.error = QStringLiteral("不是Excel工作簿：") + path;
    return r;
}

#else // no workbook libraries in this build

bool workbookSupport() { return false; }

struct WorkbookWriter::Private {};
WorkbookWriter::WorkbookWriter(const QString&, bool) {}
WorkbookWriter::~WorkbookWriter() = default;
bool WorkbookWriter::isOpen() const { return false; }
bool WorkbookWriter::addSheet(const QString&) { return false; }
void WorkbookWriter::setText(int, int, const QString&) {}
bool WorkbookWriter::close(QString*) { return false; }

WorkbookReadResult readWorkbook(const QString&, const WorkbookRowSink&)
{
    WorkbookReadResult r;
    r.unsupported = true;
    return r;
}

#endif

} // namespace qavo
