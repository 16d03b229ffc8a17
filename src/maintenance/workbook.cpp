/*
 * Writes workbooks of text cells through libxlsxwriter and reads .xlsx and .xls workbooks row by
 * row into a caller's sink; without the workbook libraries every entry point fails or reports
 * unsupported. WorkbookWriter writes into a .part file beside the target and renames it over the
 * target only on a clean close. readWorkbook picks a reader from the file's first bytes. For .xlsx
 * it unzips with minizip, locates the parts through the relationship files, loads shared strings
 * and date styles, then streams each sheet through an XmlScanner into SheetReader, which hands
 * each row with text to the sink. For .xls a separate reader program runs under a deadline, and
 * LegacyRecords takes its length-prefixed records apart. Limits on cell length, shared string
 * count and Excel's last row and column turn oversized input into errors instead of memory growth.
 */
#include "workbook.h"

#include "workbookcells.h"
#include "workbookxls.h"
#include "workbookxml.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QProcess>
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

// Converts a zero-based column to letters in bijective base 26: 0 gives A, 25 gives Z, and 26
// gives AA. For 26, n is 27, so (27-1)%26 = 0 gives A, then n = 1 gives another A. A negative
// column gives an empty string.
QString columnLetters(int column)
{
    QString s;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

#ifdef QAVO_HAVE_WORKBOOK_LIBS

// Reports that this build can read and write workbooks.
bool workbookSupport() { return true; }

// ---- writing ----

struct WorkbookWriter::Private {
    QString path;
    QString partPath; // written first, renamed over the target once complete
    // Holds the bytes whose pointer the streaming options pass on. As a member it outlives the
    // constructor that builds the options.
    QByteArray scratchFolder;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    // The first error wins: later failures check for an empty text and leave a stored error as it
    // is.
    QString error;
};

// A stale .part file is removed before the new book is created under that name. If creation fails,
// book stays null and the error is set, which isOpen and close then report.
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
        d->error = QCoreApplication::translate("Workbook", "不能创建文件：%1").arg(path);
}

// A book still open here was never closed through close(). It is closed to free it and its partial
// file is deleted, so any existing target is left untouched.
WorkbookWriter::~WorkbookWriter()
{
    if (d->book) {
        workbook_close(d->book);
        QFile::remove(d->partPath);
    }
}

bool WorkbookWriter::isOpen() const { return d->book != nullptr; }

// Each call makes the new sheet the one setText writes to; earlier sheets take no more cells.
bool WorkbookWriter::addSheet(const QString& name)
{
    if (!d->book)
        return false;
    d->sheet = workbook_add_worksheet(d->book, name.toUtf8().constData());
    if (!d->sheet && d->error.isEmpty())
        d->error = QCoreApplication::translate("Workbook", "不能添加工作表：%1").arg(name);
    return d->sheet != nullptr;
}

// Empty texts are skipped and leave blank cells. A write error records its place: row 0, column 2
// on a sheet named Menu reads Menu!C1 followed by the library's message. Later writes still go
// ahead.
void WorkbookWriter::setText(int row, int column, const QString& text)
{
    if (!d->sheet || text.isEmpty())
        return;
    const lxw_error e = worksheet_write_string(d->sheet, lxw_row_t(row), lxw_col_t(column), text.toUtf8().constData(), nullptr);
    if (e != LXW_NO_ERROR && d->error.isEmpty())
        d->error = QStringLiteral("%1!%2%3: %4").arg(QString::fromUtf8(d->sheet->name), columnLetters(column)).arg(row + 1).arg(QString::fromUtf8(lxw_strerror(e)));
}

// Closing is one-shot: book and sheet are set to null here, so a second call takes the first
// branch and returns false with whatever error is stored.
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
            d->error = QCoreApplication::translate("Workbook", "不能写入文件：%1").arg(d->path);
    }
    // Any error, whether from writing, closing or renaming, removes the partial file and leaves
    // the target as it was.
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

// Owns one minizip handle for an archive, with at most one entry open at a time. A failed open
// leaves the handle null, which isOpen reports.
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
        // The current entry is closed first, so one Zip can read parts one after another.
        unzCloseCurrentFile(m_file);
        return unzLocateFile(m_file, name.toUtf8().constData(), 2) == UNZ_OK && unzOpenCurrentFile(m_file) == UNZ_OK;
    }
    // The next piece of the open entry; empty at its end. *failed on a damaged entry.
    QByteArray read(bool* failed)
    {
        // Reads up to 1 MiB per call. A negative count from minizip flags damage and yields an
        // empty chunk, which also ends any read loop.
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        const int n = unzReadCurrentFile(m_file, chunk.data(), unsigned(chunk.size()));
        if (n < 0)
            *failed = true;
        chunk.resize(qMax(n, 0));
        return chunk;
    }
    // Appends the whole entry to out. Returns false when the entry is missing or a read fails.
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

QString damagedText(const QString& part, const QString& why) { return QCoreApplication::translate("Workbook", "工作簿已损坏（%1）：%2").arg(part, why); }

// Feeds an entry to the XML scanner piece by piece and hands every token on; false on damage,
// or with *error set by onToken. The scanner holds a token until its end: a text far longer
// than any cell may hold is refused before it fills the memory.
template <typename OnToken>
bool streamEntry(Zip& zip, const QString& name, const WorkbookLimits& limits, OnToken&& onToken, QString* error)
{
    if (!zip.open(name)) {
        *error = QCoreApplication::translate("Workbook", "工作簿缺少部件：%1").arg(name);
        return false;
    }
    // UTF-8 and character references take at most 10 bytes a character.
    XmlScanner x(qint64(limits.maxCellChars) * 10 + (1 << 20));
    bool failed = false;
    // The scanner is fed only when it asks for data, and an empty chunk tells it through finish()
    // that the entry has ended.
    for (;;) {
        const auto token = x.next();
        if (token == XmlScanner::NeedData) {
            const QByteArray chunk = zip.read(&failed);
            // A failed read leaves the loop, and the failure is reported as damage below.
            if (failed)
                break;
            if (chunk.isEmpty())
                x.finish();
            else
                x.addData(chunk);
            continue;
        }
        if (token == XmlScanner::Invalid || token == XmlScanner::EndDocument)
            break;
        // onToken returning false ends the stream early. That counts as success when it left error
        // empty, which is a stop the caller checks itself, and as failure otherwise.
        if (!onToken(token, x))
            return error->isEmpty();
    }
    // The length check comes first, so an overlong token is reported as too long rather than as
    // any scanner error.
    if (x.isTooLong()) {
        *error = damagedText(name, QCoreApplication::translate("Workbook", "有一段文字超过%1个字符").arg(limits.maxCellChars));
        return false;
    }
    if (failed || x.hasError()) {
        *error = damagedText(name, failed ? QCoreApplication::translate("Workbook", "解压失败") : x.errorString());
        return false;
    }
    return true;
}

// A part's target relative to the folder of the part that names it.
QString resolvePart(const QString& base, const QString& target)
{
    // A leading slash means a path from the archive root. Otherwise the target is relative to the
    // folder of the naming part: base xl/workbook.xml and target worksheets/sheet1.xml give
    // xl/worksheets/sheet1.xml, and cleanPath folds any ../ steps.
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    const QString folder = base.contains(QLatin1Char('/')) ? QFileInfo(base).path() + QLatin1Char('/') : QString();
    return QDir::cleanPath(folder + target);
}

// sheetNames and sheetParts run in parallel, one entry for each sheet element, in workbook order.
struct XlsxParts {
    QStringList sheetNames;
    QStringList sheetParts;
    QString sharedStrings;
    QString styles;
    bool date1904 = false;
};

// Accepts both spellings an XML boolean may take.
bool isTrue(QStringView v) { return v == QLatin1String("1") || v == QLatin1String("true"); }

bool findParts(Zip& zip, XlsxParts* parts, QString* error)
{
    QByteArray bytes;
    // The usual workbook part is the fallback when the root relationships are missing or name no
    // officeDocument.
    QString workbook = QStringLiteral("xl/workbook.xml");
    if (zip.readAll(QStringLiteral("_rels/.rels"), &bytes)) {
        for (QXmlStreamReader x(bytes); !x.atEnd();)
            if (x.readNext() == QXmlStreamReader::StartElement && x.name() == QLatin1String("Relationship")
                && x.attributes().value(QLatin1String("Type")).endsWith(QLatin1String("/officeDocument")))
                workbook = resolvePart(QString(), x.attributes().value(QLatin1String("Target")).toString());
    }
    QHash<QString, QString> targets;
    bytes.clear();
    // The workbook's relationships sit in a _rels folder beside it: xl/workbook.xml gives
    // xl/_rels/workbook.xml.rels.
    const QString rels = QFileInfo(workbook).path() + QStringLiteral("/_rels/") + QFileInfo(workbook).fileName() + QStringLiteral(".rels");
    if (!zip.readAll(rels, &bytes)) {
        *error = QCoreApplication::translate("Workbook", "工作簿缺少部件：%1").arg(rels);
        return false;
    }
    for (QXmlStreamReader x(bytes); !x.atEnd();) {
        if (x.readNext() != QXmlStreamReader::StartElement || x.name() != QLatin1String("Relationship"))
            continue;
        const auto a = x.attributes();
        const QString target = resolvePart(workbook, a.value(QLatin1String("Target")).toString());
        if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/sharedStrings")))
            parts->sharedStrings = target;
        else if (a.value(QLatin1String("Type")).endsWith(QLatin1String("/styles")))
            parts->styles = target;
        // Every relationship is kept by its Id so that each sheet can look up its part below.
        targets.insert(a.value(QLatin1String("Id")).toString(), target);
    }
    bytes.clear();
    if (!zip.readAll(workbook, &bytes)) {
        *error = QCoreApplication::translate("Workbook", "工作簿缺少部件：%1").arg(workbook);
        return false;
    }
    for (QXmlStreamReader x(bytes); !x.atEnd();) {
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = x.attributes();
        if (x.name() == QLatin1String("workbookPr")) {
            parts->date1904 = isTrue(a.value(QLatin1String("date1904")));
            continue;
        }
        if (x.name() != QLatin1String("sheet"))
            continue;
        QString id;
        // The sheet's relationship id is matched by local name, whatever namespace prefix it
        // carries.
        for (const auto& attr : a)
            if (attr.name() == QLatin1String("id"))
                id = attr.value().toString();
        parts->sheetNames << a.value(QLatin1String("name")).toString();
        // A sheet whose id has no relationship gets an empty part name.
        parts->sheetParts << targets.value(id);
    }
    return true;
}

// Which cell formats (the index a cell's s attribute gives) show a date or a time.
std::vector<bool> readDateStyles(Zip& zip, const QString& part)
{
    QByteArray bytes;
    // With no styles part, or one that cannot be read, the list is empty, so no cell reads as a
    // date.
    if (part.isEmpty() || !zip.readAll(part, &bytes))
        return {};
    // A custom format is found only if its numFmt element came before the xf that uses it.
    QHash<int, bool> customDate;
    std::vector<bool> xfDate;
    bool inCellXfs = false;
    // Only xf elements inside cellXfs are pushed, in order, so a list index equals a cell's s
    // value. xf elements elsewhere are skipped.
    for (QXmlStreamReader x(bytes); !x.atEnd();) {
        const auto token = x.readNext();
        if (token == QXmlStreamReader::EndElement && x.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        const auto a = x.attributes();
        if (x.name() == QLatin1String("numFmt"))
            customDate.insert(a.value(QLatin1String("numFmtId")).toInt(), isDateFormatCode(a.value(QLatin1String("formatCode"))));
        else if (x.name() == QLatin1String("cellXfs"))
            inCellXfs = true;
        else if (inCellXfs && x.name() == QLatin1String("xf")) {
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            // A custom format may take a built-in number; the custom one counts.
            xfDate.push_back(customDate.contains(id) ? customDate.value(id) : isDateFormatId(id));
        }
    }
    return xfDate;
}

// Every shared text kept in one buffer: a workbook of millions of short texts would take
// several times their size as separate strings.
class SharedStrings {
public:
    // Strings are appended back to back and each end offset is recorded. Adding ab then cde gives
    // the characters abcde and the ends 2 and 5, so at(1) is mid(2, 3).
    void add(const QString& s)
    {
        m_chars += s;
        m_ends.push_back(m_chars.size());
    }
    qint64 size() const { return qint64(m_ends.size()); }
    QString at(qint64 i) const
    {
        // An index outside the table reads as empty text, so a cell that points past the shared
        // strings shows blank.
        if (i < 0 || i >= size())
            return {};
        const qsizetype start = i == 0 ? 0 : m_ends[size_t(i - 1)];
        return m_chars.mid(start, m_ends[size_t(i)] - start);
    }

private:
    QString m_chars;
    std::vector<qsizetype> m_ends;
};

// Text runs of one string item, leaving out the phonetic guide runs. A text past the limit is
// not kept beyond what a message quotes.
class StringItem {
public:
    explicit StringItem(qsizetype maxChars) : m_max(maxChars) {}
    // rPh is tracked as a depth, so text inside phonetic guides is left out. Only t elements
    // outside every guide collect text.
    void start(QByteArrayView name)
    {
        if (name == "rPh")
            ++m_phonetic;
        else if (name == "t" && m_phonetic == 0)
            m_inText = true;
    }
    void end(QByteArrayView name)
    {
        if (name == "rPh")
            --m_phonetic;
        else if (name == "t")
            m_inText = false;
    }
    void characters(QByteArrayView text)
    {
        if (!m_inText)
            return;
        // Counted as the UTF-16 characters the text becomes.
        qsizetype n = 0;
        // Every byte that starts a UTF-8 sequence counts one, and a 4-byte lead counts one more
        // for its surrogate pair. So an ASCII letter counts 1, a 3-byte CJK character 1, and a
        // 4-byte emoji 2. Counting byte by byte stays right when a character is split across
        // chunks.
        for (const char c : text)
            n += ((uchar(c) & 0xC0) != 0x80) + (uchar(c) >= 0xF0);
        // Bytes are kept only while the count so far is within the limit, so the kept text stops
        // just past the limit while m_length keeps counting the full length.
        if (m_length <= m_max)
            m_text.append(text);
        m_length += n;
    }
    // The text, or false with the reason.
    bool take(QString* text, QString* why)
    {
        const bool tooLong = m_length > m_max;
        const QString raw = QString::fromUtf8(m_text);
        m_text.clear();
        const qsizetype length = std::exchange(m_length, 0);
        if (tooLong) {
            *why = QCoreApplication::translate("Workbook", "文字长达%1个字符，超过可导入的%2个字符（“%3”）").arg(length).arg(m_max).arg(quoteStart(raw));
            return false;
        }
        if (!unescapeCellText(raw, text)) {
            *why = QCoreApplication::translate("Workbook", "文字含有无效的字符转义（“%1”）").arg(quoteStart(raw));
            return false;
        }
        return true;
    }

private:
    QByteArray m_text;
    qsizetype m_max;
    qsizetype m_length = 0;
    int m_phonetic = 0;
    bool m_inText = false;
};

// Each si element ends one shared string. Its collected text is checked and appended, so index n
// in the table is the n-th si.
bool readSharedStrings(Zip& zip, const QString& part, const WorkbookLimits& limits, SharedStrings* strings, QString* error)
{
    StringItem item(limits.maxCellChars);
    return streamEntry(zip, part, limits, [&](XmlScanner::Token token, XmlScanner& x) {
        if (token == XmlScanner::StartElement)
            item.start(x.name());
        else if (token == XmlScanner::Characters)
            item.characters(x.text());
        else if (token == XmlScanner::EndElement) {
            item.end(x.name());
            if (x.name() == "si") {
                QString text, why;
                if (!item.take(&text, &why)) {
                    *error = damagedText(part, QCoreApplication::translate("Workbook", "第%1条共享文字%2").arg(QString::number(strings->size() + 1), why));
                    return false;
                }
                // The count is checked before adding, so at most maxSharedStrings are kept. With a
                // limit of 2, the third si fails.
                if (strings->size() >= limits.maxSharedStrings) {
                    *error = damagedText(part, QCoreApplication::translate("Workbook", "共享文字超过%1条").arg(limits.maxSharedStrings));
                    return false;
                }
                strings->add(text);
            }
        }
        return true;
    }, error);
}

// Excel's last column (XFD) and row: anything past them is a damaged file, not a reason to
// grow a row to millions of cells.
constexpr int MaxColumns = 16384;
constexpr int MaxRows = 1048576;

// "B12" → column 1; -1 when the reference has no letters; MaxColumns when it lies past the last column.
int referenceColumn(QByteArrayView ref)
{
    // Letters are read case-insensitively up to the first non-letter: AA7 gives 26*1+1 = 27, which
    // is column 26. Returning at the limit keeps col from overflowing on a long run of letters.
    int col = 0;
    qsizetype i = 0;
    for (; i < ref.size(); ++i) {
        const char u = char(ref[i] & ~0x20); // ASCII upper case
        if (u < 'A' || u > 'Z')
            break;
        col = col * 26 + (u - 'A' + 1);
        if (col > MaxColumns)
            return MaxColumns;
    }
    return i == 0 ? -1 : col - 1;
}

// A cell stored as an ISO date, shown like a day number with a date format.
QString isoDateText(const QString& iso)
{
    // A text that is not an ISO date is kept as written. A midnight time shows only the date; any
    // other time shows date and time to the second.
    const QDateTime t = QDateTime::fromString(iso, Qt::ISODate);
    if (!t.isValid())
        return iso;
    return t.toString(t.time() == QTime(0, 0) ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString cellPlace(const WorkbookRow& r, int column)
{
    // Names a place by sheet, row number and column letters for messages.
    return QCoreApplication::translate("Workbook", "工作表“%1”第%2行第%3列").arg(r.sheetName, QString::number(r.row), columnLetters(column));
}

// What every sheet reads from: the shared strings and date styles point at readXlsx's locals,
// which stay valid while its sheets stream.
struct SheetContext {
    const SharedStrings* strings;
    const std::vector<bool>* dateStyles;
    bool date1904;
    WorkbookLimits limits;
};

// One sheet's XML events turned into rows: a row's cells gather as its elements stream by, and
// each row with a value goes to the sink when it ends.
class SheetReader {
public:
    // m_row is the caller's row object, reused and cleared at each row element. m_stopped tells
    // readXlsx that the sink ended the read.
    SheetReader(WorkbookRow& row, const SheetContext& book, const WorkbookRowSink& sink, bool* stopped, QString* error)
        : m_row(row), m_book(book), m_sink(sink), m_stopped(stopped), m_error(error), m_inlineText(book.limits.maxCellChars)
    {
    }

    // False stops the stream: a refused cell (error set), a place past the sheet's end
    // (outside()), or the sink wanting no more rows.
    bool step(XmlScanner::Token token, XmlScanner& x)
    {
        if (token == XmlScanner::StartElement)
            return startElement(x);
        if (token == XmlScanner::Characters)
            characters(x.text());
        else if (token == XmlScanner::EndElement)
            return endElement(x.name());
        return true;
    }
    bool outside() const { return m_outside; }

private:
    enum class Type { Number, Shared, Inline, Formula, Error, Boolean, IsoDate };

    // A missing or unknown t attribute reads as a number.
    static Type typeOf(QByteArrayView t)
    {
        if (t == "s")
            return Type::Shared;
        if (t == "inlineStr")
            return Type::Inline;
        if (t == "str")
            return Type::Formula;
        if (t == "e")
            return Type::Error;
        if (t == "b")
            return Type::Boolean;
        if (t == "d")
            return Type::IsoDate;
        return Type::Number;
    }

    bool startElement(XmlScanner& x)
    {
        const QByteArrayView name = x.name();
        if (name == "c") {
            // A cell with no letters in its r reference takes the column after the previous cell,
            // so cells written without references still line up: the third such cell in a row gets
            // column 2.
            const int c = referenceColumn(x.attribute("r"));
            m_column = c >= 0 ? c : m_nextColumn;
            // A place past the last column sets the outside flag and stops the stream; readSheet
            // reports it as damage.
            if (m_column >= MaxColumns) {
                m_outside = true;
                return false;
            }
            m_type = typeOf(x.attribute("t"));
            const QByteArrayView s = x.attribute("s");
            // A missing s means style 0, and a value that does not parse also reads as 0. A
            // negative or out-of-range index means not a date.
            const qsizetype style = s.isEmpty() ? 0 : s.trimmed().toLongLong();
            m_date = style >= 0 && size_t(style) < m_book.dateStyles->size() && (*m_book.dateStyles)[size_t(style)];
            m_value.clear();
        } else if (name == "v") {
            m_inValue = true;
        } else if (name == "row") {
            const int r = x.attribute("r").trimmed().toInt();
            // A row without a positive r takes the number after the previous row's.
            m_row.row = r > 0 ? r : m_row.row + 1;
            if (m_row.row > MaxRows) {
                m_outside = true;
                return false;
            }
            m_row.cells.clear();
            m_nextColumn = 0;
            // m_any records whether any cell had text; rows without text are not passed to the
            // sink.
            m_any = false;
        } else if (name == "is") {
            m_inInline = true;
        } else if (m_inInline) {
            m_inlineText.start(name);
        }
        return true;
    }

    // Characters inside v go to the value and those inside is go to the inline item; any others
    // are dropped.
    void characters(QByteArrayView text)
    {
        // UTF-8 takes at most 4 bytes a character: enough is kept to tell an overlong value.
        if (m_inValue && m_value.size() <= m_book.limits.maxCellChars * 4)
            m_value.append(text);
        else if (m_inInline)
            m_inlineText.characters(text);
    }

    bool endElement(QByteArrayView name)
    {
        if (name == "c") {
            return endCell();
        } else if (name == "v") {
            m_inValue = false;
        } else if (name == "is") {
            m_inInline = false;
            QString why;
            // A refused inline text is reported with the cell's place followed by the reason.
            if (!m_inlineText.take(&m_inlineValue, &why)) {
                *m_error = QCoreApplication::translate("Workbook", "%1：%2").arg(cellPlace(m_row, m_column), why);
                return false;
            }
            // The inline text takes the place of any value before it.
            m_hasInline = true;
            m_value.clear();
        } else if (m_inInline) {
            m_inlineText.end(name);
        } else if (name == "row" && m_any) {
            if (!m_sink(m_row)) {
                *m_stopped = true;
                return false;
            }
        }
        return true;
    }

    // The cell's text as the sheet shows it, by its type.
    bool cellText(QString* text)
    {
        if (m_hasInline) {
            // An inline string cell shows its inline text followed by any value text that came
            // after it.
            if (m_type == Type::Inline) {
                *text = m_value.isEmpty() ? m_inlineValue : m_inlineValue + QString::fromUtf8(m_value);
                return true;
            }
            // Any other type reads an inline text as if it were the value.
            m_value.prepend(m_inlineValue.toUtf8());
        }
        switch (m_type) {
        // A shared cell's value is an index into the table, so 3 shows the fourth shared string. A
        // non-number reads as 0, and an out-of-range index reads as empty.
        case Type::Shared: *text = m_book.strings->at(QByteArrayView(m_value).trimmed().toLongLong()); break;
        case Type::Inline: *text = QString::fromUtf8(m_value); break;
        case Type::Formula:
        case Type::Error: {
            const QString value = QString::fromUtf8(m_value);
            // Formula and error texts are checked for length in UTF-16 units, then have their
            // escapes undone.
            if (value.size() > m_book.limits.maxCellChars || !unescapeCellText(value, text)) {
                *m_error = QCoreApplication::translate("Workbook", "%1：文字过长或含有无效的字符转义（“%2”）").arg(cellPlace(m_row, m_column), quoteStart(value));
                return false;
            }
            break;
        }
        // Only a value of 1 reads TRUE; anything else, empty included, reads FALSE.
        case Type::Boolean: *text = QByteArrayView(m_value).trimmed() == "1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); break;
        case Type::IsoDate: *text = isoDateText(QString::fromUtf8(m_value).trimmed()); break;
        case Type::Number:
            // An empty number value leaves the text empty, so the cell is skipped. A non-numeric
            // value is shown as written, a number in a date style goes through serialDateText with
            // the workbook's date1904 flag, and any other number through numberText.
            if (!m_value.isEmpty()) {
                const QByteArrayView digits = QByteArrayView(m_value).trimmed();
                bool number = false;
                const double d = digits.toDouble(&number);
                *text = !number ? QString::fromUtf8(digits) : m_date ? serialDateText(d, m_book.date1904) : numberText(d);
            }
            break;
        }
        return true;
    }

    bool endCell()
    {
        QString text;
        const bool ok = cellText(&text);
        // The inline state is reset whether or not the text was accepted, so it cannot leak into
        // the next cell.
        m_hasInline = false;
        m_inlineValue.clear();
        if (!ok)
            return false;
        if (!text.isEmpty()) {
            // A text pads the row with empty cells up to its column: text in column 3 of an empty
            // row gives four cells, the first three empty.
            while (m_row.cells.size() <= m_column)
                m_row.cells << QString();
            m_row.cells[m_column] = text;
            m_any = true;
        }
        m_nextColumn = m_column + 1;
        return true;
    }

    WorkbookRow& m_row;
    const SheetContext& m_book;
    const WorkbookRowSink& m_sink;
    bool* m_stopped;
    QString* m_error;
    StringItem m_inlineText;
    QByteArray m_value;
    QString m_inlineValue;
    Type m_type = Type::Number;
    int m_column = 0, m_nextColumn = 0;
    bool m_inValue = false, m_inInline = false, m_hasInline = false, m_any = false, m_outside = false, m_date = false;
};

// An out-of-range place stops the stream without setting an error, which streamEntry counts as
// success. Here it becomes a damage report.
bool readSheet(Zip& zip, const QString& part, WorkbookRow& row, const SheetContext& book, const WorkbookRowSink& sink, bool* stopped,
               QString* error)
{
    SheetReader reader(row, book, sink, stopped, error);
    const bool ok = streamEntry(zip, part, book.limits, [&](XmlScanner::Token token, XmlScanner& x) { return reader.step(token, x); }, error);
    if (ok && reader.outside()) {
        *error = damagedText(part, QCoreApplication::translate("Workbook", "单元格超出工作表的最后一行或最后一列"));
        return false;
    }
    return ok;
}

// Parts are found first, and shared strings and date styles load before any sheet, because sheet
// cells refer to them by index. r.sheetNames lists every sheet even when the read stops early. The
// loop ends after the sheet in which the sink asked to stop, and that still counts as ok.
WorkbookReadResult readXlsx(const QString& path, const WorkbookRowSink& sink, const WorkbookLimits& limits)
{
    WorkbookReadResult r;
    Zip zip(path);
    if (!zip.isOpen()) {
        r.error = QCoreApplication::translate("Workbook", "不能打开工作簿：%1").arg(path);
        return r;
    }
    XlsxParts parts;
    if (!findParts(zip, &parts, &r.error))
        return r;
    r.sheetNames = parts.sheetNames;
    SharedStrings strings;
    // Shared strings are optional: a workbook without the part simply skips this step.
    if (!parts.sharedStrings.isEmpty() && !readSharedStrings(zip, parts.sharedStrings, limits, &strings, &r.error))
        return r;
    // Styles that fail to load make no cell a date rather than failing the read.
    const std::vector<bool> dateStyles = readDateStyles(zip, parts.styles);
    const SheetContext book{&strings, &dateStyles, parts.date1904, limits};
    bool stopped = false;
    for (int i = 0; i < parts.sheetParts.size() && !stopped; ++i) {
        WorkbookRow row;
        row.sheetIndex = i;
        row.sheetName = parts.sheetNames.at(i);
        if (!readSheet(zip, parts.sheetParts.at(i), row, book, sink, &stopped, &r.error))
            return r;
    }
    r.ok = true;
    return r;
}

// ---- reading .xls, in the reader program ----

QString& legacyProgram()
{
    // Empty until setLegacyReader names a program; once set, it overrides the search in
    // legacyReaderPath.
    static QString program;
    return program;
}

// 0: as long as the file's size allows.
int& legacySeconds()
{
    static int seconds = 0;
    return seconds;
}

// Beside this program in a build folder or installed under libexec of the same prefix; else the
// one built with this library.
QString legacyReaderPath()
{
    if (!legacyProgram().isEmpty())
        return legacyProgram();
    const QString name = QStringLiteral("qavo-xlsread");
    // Without a QCoreApplication there is no program folder, so the search is skipped.
    if (QCoreApplication::instance()) {
        const QDir dir(QCoreApplication::applicationDirPath());
        for (const QString& candidate : {dir.filePath(name), dir.filePath(QStringLiteral("../libexec/qavo/") + name)})
            if (QFileInfo(candidate).isExecutable())
                return QDir::cleanPath(candidate);
    }
#ifdef QAVO_LEGACY_READER
    return QStringLiteral(QAVO_LEGACY_READER);
#else
    // A bare name leaves QProcess to find the program on the search path.
    return name;
#endif
}

// Takes the reader's records apart as they arrive.
class LegacyRecords {
public:
    // Consumed bytes are dropped only once more than 1 MiB lies before the read position, so the
    // buffer is not shifted on every chunk.
    void append(const QByteArray& bytes)
    {
        if (m_at > (1 << 20)) {
            m_buffer.remove(0, m_at);
            m_at = 0;
        }
        m_buffer += bytes;
    }
    // The next whole record's type, 0 when it has not fully arrived, -1 when it is garbage.
    int next(QStringList* texts, quint32* sheet, quint32* row)
    {
        texts->clear();
        qsizetype at = m_at;
        if (at >= m_buffer.size())
            return 0;
        const char type = m_buffer[at++];
        quint32 count = 0;
        switch (type) {
        case 'Z': break;
        case 'S':
        case 'E': count = 1; break;
        case 'R':
            if (!number(&at, sheet) || !number(&at, row) || !number(&at, &count))
                return 0;
            if (count > 256) // an .xls sheet has no more columns
                return -1;
            break;
        default: return -1;
        }
        for (quint32 i = 0; i < count; ++i) {
            quint32 length = 0;
            if (!number(&at, &length))
                return 0;
            // A text longer than 64 MiB marks garbage rather than being waited for.
            if (length > (64u << 20))
                return -1;
            if (at + qsizetype(length) > m_buffer.size())
                return 0;
            *texts << QString::fromUtf8(m_buffer.constData() + at, qsizetype(length));
            at += length;
        }
        // The read position moves only here, after a whole record.
        m_at = at;
        return type;
    }

private:
    // Reads 4 bytes little-endian: bytes 1, 0, 0, 0 give 1. Returns false without moving when
    // fewer than 4 bytes remain.
    bool number(qsizetype* at, quint32* n) const
    {
        if (*at + 4 > m_buffer.size())
            return false;
        const auto b = reinterpret_cast<const uchar*>(m_buffer.constData() + *at);
        *n = quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
        *at += 4;
        return true;
    }
    QByteArray m_buffer;
    qsizetype m_at = 0;
};

// Runs the reader program on the file's absolute path and handles its records as they arrive. S
// adds a sheet name, R is a row for the sink, E ends the read with the reader's message as the
// error, and Z marks the end. The result is ok only when the sink asks to stop, or when Z came and
// the program then exited normally with code 0.
WorkbookReadResult readXls(const QString& path, const WorkbookRowSink& sink, const WorkbookLimits& limits)
{
    WorkbookReadResult r;
    const QString damaged = QCoreApplication::translate("Workbook", "工作簿已损坏：%1").arg(path);
    QProcess reader;
    // Error output is discarded and input comes from the null device, so only standard output
    // carries records.
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.start(legacyReaderPath(), {QFileInfo(path).absoluteFilePath()});
    // The program gets ten seconds to start. One that cannot be found or run fails here.
    if (!reader.waitForStarted(10000)) {
        r.error = QCoreApplication::translate("Workbook", "不能启动工作簿读取程序：%1").arg(reader.program());
        return r;
    }
    // Kills the reader and waits up to five seconds for it to end; each early return calls it.
    const auto stop = [&reader] {
        reader.kill();
        reader.waitForFinished(5000);
    };
    // Its own CPU limit ends a reader that computes too long; this one also ends one that waits.
    const int seconds = legacySeconds() > 0 ? legacySeconds() : legacyReadSeconds(QFileInfo(path).size()) + 10;
    // With no override, the deadline is legacyReadSeconds of the file size plus ten seconds.
    const QDeadlineTimer deadline(qint64(seconds) * 1000);
    LegacyRecords records;
    QStringList texts;
    WorkbookRow row;
    bool finished = false;
    for (;;) {
        records.append(reader.readAllStandardOutput());
        quint32 sheet = 0, rowNumber = 0;
        int type = 0;
        // Records are handled until one is incomplete (0) or garbage (-1). After Z, no more are
        // read.
        while (!finished && (type = records.next(&texts, &sheet, &rowNumber)) > 0) {
            if (type == 'S') {
                r.sheetNames << texts.first();
            } else if (type == 'E') {
                stop();
                r.error = texts.first();
                return r;
            } else if (type == 'Z') {
                finished = true;
            } else {
                // A row for a sheet that has not been named yet counts as damage.
                if (sheet >= quint32(r.sheetNames.size())) {
                    stop();
                    r.error = damaged;
                    return r;
                }
                row.sheetIndex = int(sheet);
                row.sheetName = r.sheetNames.at(row.sheetIndex);
                row.row = int(rowNumber);
                row.cells = texts;
                // Cell length is checked in UTF-16 units against the same limit as for .xlsx.
                for (int c = 0; c < row.cells.size(); ++c) {
                    if (row.cells.at(c).size() > limits.maxCellChars) {
                        stop();
                        r.error = QCoreApplication::translate("Workbook", "%1：文字长达%2个字符，超过可导入的%3个字符（“%4”）")
                                      .arg(cellPlace(row, c), QString::number(row.cells.at(c).size()),
                                           QString::number(limits.maxCellChars), quoteStart(row.cells.at(c)));
                        return r;
                    }
                }
                // A sink that wants no more rows ends the reader, and the read still counts as a
                // success.
                if (!sink(row)) {
                    stop();
                    r.ok = true;
                    return r;
                }
            }
        }
        // Garbage leaves the loop and ends in the damaged-file result below.
        if (type < 0 || finished)
            break;
        // After the reader ends, its remaining output is still drained before the loop gives up.
        if (reader.state() == QProcess::NotRunning) {
            if (reader.bytesAvailable() > 0)
                continue;
            break;
        }
        if (deadline.hasExpired())
            break;
        // Waits for output between 1 ms and one second at a time, so the deadline and the process
        // state are checked again often.
        reader.waitForReadyRead(int(qBound(qint64(1), deadline.remainingTime(), qint64(1000))));
    }
    // Only a reader that said it was done and then ended well has read the whole file.
    if (finished && reader.waitForFinished(int(qMax(deadline.remainingTime(), qint64(1000)))) && reader.exitStatus() == QProcess::NormalExit
        && reader.exitCode() == 0) {
        r.ok = true;
        return r;
    }
    stop();
    r.error = damaged;
    return r;
}

} // namespace

// An empty program brings back the search in legacyReaderPath, and seconds of 0 brings back the
// size-based deadline.
void setLegacyReader(const QString& program, int seconds)
{
    legacyProgram() = program;
    legacySeconds() = seconds;
}

// A file that cannot be opened fails before any check. The first eight bytes choose the reader: a
// head starting with the first signature goes to readXlsx, one starting with the second to
// readXls. Anything else, including a file shorter than a signature, is refused as not an Excel
// workbook.
WorkbookReadResult readWorkbook(const QString& path, const WorkbookRowSink& sink, const WorkbookLimits& limits)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        WorkbookReadResult r;
        r.error = QCoreApplication::translate("Workbook", "不能打开工作簿：%1").arg(path);
        return r;
    }
    const QByteArray head = f.read(8);
    f.close();
    if (head.startsWith("PK\x03\x04"))
        return readXlsx(path, sink, limits);
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
        return readXls(path, sink, limits);
    WorkbookReadResult r;
    r.error = QCoreApplication::translate("Workbook", "不是Excel工作簿：%1").arg(path);
    return r;
}


#else // no workbook libraries in this build

// Without the libraries, every writer call fails and setLegacyReader does nothing.
bool workbookSupport() { return false; }

struct WorkbookWriter::Private {};
WorkbookWriter::WorkbookWriter(const QString&, bool) {}
WorkbookWriter::~WorkbookWriter() = default;
bool WorkbookWriter::isOpen() const { return false; }
bool WorkbookWriter::addSheet(const QString&) { return false; }
void WorkbookWriter::setText(int, int, const QString&) {}
bool WorkbookWriter::close(QString*) { return false; }

void setLegacyReader(const QString&, int) {}

WorkbookReadResult readWorkbook(const QString&, const WorkbookRowSink&, const WorkbookLimits&)
{
    WorkbookReadResult r;
    // unsupported is the only field set, so callers can tell a build without the libraries from a
    // file that failed to read.
    r.unsupported = true;
    return r;
}

#endif

} // namespace qavo
