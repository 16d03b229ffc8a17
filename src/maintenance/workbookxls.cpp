/*
 * Reads legacy binary workbooks out of an OLE compound file and passes them on as rows of text,
 * and writes those rows as a framed byte stream for another process to read. CompoundFile finds
 * the workbook stream. scanLegacyDates walks its records to find which numeric cells carry a date
 * format, because the cell library returns those as plain numbers. readLegacyHere reads the cells
 * through freexl, turns each recorded date into date text, and feeds the rows to a sink.
 * writeLegacyWorkbook first bounds this process with resource limits, then runs readLegacyHere and
 * frames each sheet name, row and the final status onto the given FILE.
 */
#include "workbookxls.h"

#include "workbookcells.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <memory>
#include <vector>

#include <sys/resource.h>

#ifdef QAVO_HAVE_WORKBOOK_LIBS
#include <freexl.h>
#endif

namespace qavo {

namespace {

// Little-endian read that yields 0 instead of reading past the array, so truncated records decode
// as zeros rather than failing; u32 and f64 build on it and inherit this.
quint16 u16(const QByteArray& b, qsizetype at)
{
    return at >= 0 && at + 2 <= b.size() ? quint16(uchar(b[at]) | uchar(b[at + 1]) << 8) : 0;
}

quint32 u32(const QByteArray& b, qsizetype at) { return quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16; }

double f64(const QByteArray& b, qsizetype at)
{
    const quint64 bits = quint64(u32(b, at)) | quint64(u32(b, at + 4)) << 32;
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// Chain terminator in both allocation tables; walking stops here.
constexpr quint32 EndOfChain = 0xFFFFFFFE;

// The streams of an OLE compound file, as far as a workbook needs them. Every chain is walked
// with a step limit, so a damaged table can neither loop nor reach past the file.
class CompoundFile {
public:
    explicit CompoundFile(const QByteArray& file) : m_file(file) {}

    // Builds the sector table from up to 109 ids in the header plus the DIFAT chain, then the
    // directory, the mini stream and the mini table. It returns false on a bad signature, an
    // unsupported sector shift, a table sector past the file, or a first directory entry that is
    // not the root.
    bool open()
    {
        if (m_file.size() < 512 || !m_file.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"))
            return false;
        const int shift = u16(m_file, 0x1E);
        if ((shift != 9 && shift != 12) || u16(m_file, 0x20) != 6)
            return false;
        // Shift 9 or 12 gives 512- or 4096-byte sectors. With 512-byte sectors a 2048-byte file
        // has (2048 - 1) / 512 = 3 sectors after the header.
        m_sectorSize = qsizetype(1) << shift;
        m_sectors = (m_file.size() - 1) / m_sectorSize; // the header takes the first one
        m_miniCutoff = u32(m_file, 0x38);
        const quint32 fatSectors = u32(m_file, 0x2C);
        std::vector<quint32> fatIds;
        for (int i = 0; i < 109 && fatIds.size() < fatSectors; ++i)
            fatIds.push_back(u32(m_file, 0x4C + 4 * i));
        quint32 difat = u32(m_file, 0x44);
        const qsizetype perSector = m_sectorSize / 4;
        for (qsizetype steps = 0; difat < m_sectors && fatIds.size() < fatSectors && steps < m_sectors; ++steps) {
            const QByteArray s = sector(difat);
            // Each DIFAT sector holds perSector - 1 table ids; its last slot links to the next
            // DIFAT sector.
            for (qsizetype i = 0; i < perSector - 1 && fatIds.size() < fatSectors; ++i)
                fatIds.push_back(u32(s, 4 * i));
            difat = u32(s, 4 * (perSector - 1));
        }
        for (quint32 id : fatIds) {
            if (id >= m_sectors)
                return false;
            const QByteArray s = sector(id);
            for (qsizetype i = 0; i < perSector; ++i)
                m_fat.push_back(u32(s, 4 * i));
        }
        const QByteArray dir = chain(u32(m_file, 0x30), m_fat, m_file.size(), [this](quint32 s) { return sector(s); });
        for (qsizetype at = 0; at + 128 <= dir.size(); at += 128) {
            Entry e;
            const int nameBytes = qMin<int>(u16(dir, at + 0x40), 64);
            // The stored name length counts the terminating character in bytes, so the loop stops
            // one character early and leaves it out.
            for (int i = 0; i + 2 < nameBytes; i += 2)
                e.name += QChar(u16(dir, at + i));
            e.type = uchar(dir[at + 0x42]);
            e.start = u32(dir, at + 0x74);
            e.size = u32(dir, at + 0x78);
            m_entries.push_back(e);
        }
        if (m_entries.empty() || m_entries.front().type != 5)
            return false;
        const Entry& root = m_entries.front();
        m_miniStream = chain(root.start, m_fat, root.size, [this](quint32 s) { return sector(s); });
        const QByteArray miniFat = chain(u32(m_file, 0x3C), m_fat, m_file.size(), [this](quint32 s) { return sector(s); });
        for (qsizetype at = 0; at + 4 <= miniFat.size(); at += 4)
            m_miniFat.push_back(u32(miniFat, at));
        return true;
    }

    // The stream named name (letter case ignored); empty when absent.
    QByteArray stream(const QString& name) const
    {
        for (const Entry& e : m_entries) {
            if (e.type != 2 || e.name.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const qsizetype size = qMin<qsizetype>(e.size, m_file.size());
            // Streams smaller than the cutoff are read from the mini stream in 64-byte blocks
            // through the mini table; larger ones are read from whole sectors.
            if (e.size < m_miniCutoff)
                return chain(e.start, m_miniFat, size, [this](quint32 s) { return m_miniStream.mid(qsizetype(s) * 64, 64); });
            return chain(e.start, m_fat, size, [this](quint32 s) { return sector(s); });
        }
        return {};
    }

private:
    struct Entry {
        QString name;
        int type = 0;
        quint32 start = EndOfChain;
        quint32 size = 0;
    };

    // Sector s sits at (s + 1) * sectorSize because the header fills the first sector. An
    // out-of-range id yields an empty piece, which ends any chain.
    QByteArray sector(quint32 s) const { return s < m_sectors ? m_file.mid((qsizetype(s) + 1) * m_sectorSize, m_sectorSize) : QByteArray(); }

    // Follows table links from start and stops at EndOfChain, at a link beyond the table, on an
    // empty piece, or when the output grows past table.size() * 4096 bytes, so a cyclic table
    // still stops. The result is cut to size.
    template<typename Read>
    static QByteArray chain(quint32 start, const std::vector<quint32>& table, qsizetype size, const Read& read)
    {
        QByteArray out;
        for (quint32 s = start; s != EndOfChain && out.size() < size && size_t(s) < table.size(); s = table[s]) {
            const QByteArray piece = read(s);
            if (piece.isEmpty() || out.size() > qsizetype(table.size()) * 4096)
                break;
            out += piece;
        }
        out.truncate(size);
        return out;
    }

    const QByteArray& m_file;
    qsizetype m_sectorSize = 512;
    qsizetype m_sectors = 0;
    quint32 m_miniCutoff = 4096;
    std::vector<quint32> m_fat, m_miniFat;
    std::vector<Entry> m_entries;
    QByteArray m_miniStream;
};

// A string of a record at at: a 16-bit length (else 8-bit), option flags, the characters.
QString recordString(const QByteArray& rec, qsizetype at, bool longLength)
{
    // Count is in characters, not bytes. Flag bit 0x01 selects two bytes per character; otherwise
    // each byte becomes the character of the same code.
    const int count = longLength ? u16(rec, at) : (at < rec.size() ? uchar(rec[at]) : 0);
    at += longLength ? 2 : 1;
    if (at >= rec.size())
        return {};
    const uchar flags = uchar(rec[at++]);
    if (flags & 0x08)
        at += 2; // rich text runs follow the characters
    if (flags & 0x04)
        at += 4; // so do the phonetic guides
    QString s;
    for (int i = 0; i < count; ++i) {
        if (flags & 0x01) {
            if (at + 2 > rec.size())
                break;
            s += QChar(u16(rec, at));
            at += 2;
        } else {
            if (at >= rec.size())
                break;
            s += QChar(uchar(rec[at++]));
        }
    }
    return s;
}

// Bit 1 set means the upper 30 bits are a signed integer; otherwise they are the high bits of a
// double whose low 32 bits are zero. Bit 0 divides by 100. For example, rk 10 gives 2 and rk 11
// gives 0.02.
double rkValue(quint32 rk)
{
    double v;
    if (rk & 2) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, sizeof v);
    }
    return rk & 1 ? v / 100 : v;
}

} // namespace

// Fills out only with dates it can find and returns false when the file is not a compound file or
// its globals end before a 0x000A record. Cells are keyed row * 256 + column, the same key
// readLegacyHere looks up.
bool scanLegacyDates(const QByteArray& file, LegacyDates* out)
{
    CompoundFile compound(file);
    if (!compound.open())
        return false;
    QByteArray book = compound.stream(QStringLiteral("Workbook"));
    // Some workbooks name this stream Book instead of Workbook.
    if (book.isEmpty())
        book = compound.stream(QStringLiteral("Book"));
    QHash<int, QString> formats;
    // Position in this list is the XF index that cell records refer to.
    std::vector<int> xfFormats;
    struct Sheet {
        quint32 offset;
        QString name;
    };
    std::vector<Sheet> sheets;
    qsizetype pos = 0;
    for (;;) {
        if (pos + 4 > book.size())
            return false;
        const quint16 type = u16(book, pos), length = u16(book, pos + 2);
        const QByteArray rec = book.mid(pos + 4, length);
        pos += 4 + length;
        if (type == 0x000A)
            break;
        if (type == 0x0022)
            out->date1904 = u16(rec, 0) == 1;
        else if (type == 0x041E)
            formats.insert(u16(rec, 0), recordString(rec, 2, true));
        else if (type == 0x00E0)
            xfFormats.push_back(u16(rec, 2));
        else if (type == 0x0085 && rec.size() >= 8 && uchar(rec[5]) == 0)
            sheets.push_back({u32(rec, 0), recordString(rec, 6, false)});
    }
    std::vector<bool> xfDate;
    // A format record of the workbook overrides the built-in format of the same number.
    for (int f : xfFormats)
        xfDate.push_back(formats.contains(f) ? isDateFormatCode(formats.value(f)) : isDateFormatId(f));
    // An XF index beyond the recorded list counts as not a date.
    const auto isDate = [&](quint16 xf) { return xf < xfDate.size() && xfDate[xf]; };

    for (const Sheet& sheet : sheets) {
        // Sheets with the same name share one map, and a sheet with no dates still gets an empty
        // one.
        QHash<quint32, double>& cells = out->sheets[sheet.name];
        const auto keep = [&](quint16 row, quint16 col, double v) {
            if (col < 256)
                cells.insert(quint32(row) * 256 + col, v);
        };
        // 0x0809 opens a nesting level and 0x000A closes one, so records of nested sections do not
        // end the sheet early.
        int depth = 0;
        for (qsizetype at = sheet.offset; at + 4 <= book.size();) {
            const quint16 type = u16(book, at), length = u16(book, at + 2);
            const QByteArray rec = book.mid(at + 4, length);
            at += 4 + length;
            if (type == 0x0809) {
                ++depth;
            } else if (type == 0x000A) {
                if (--depth <= 0)
                    break;
            } else if (type == 0x0203 && rec.size() >= 14) {
                if (isDate(u16(rec, 4)))
                    keep(u16(rec, 0), u16(rec, 2), f64(rec, 6));
            } else if (type == 0x027E && rec.size() >= 10) {
                if (isDate(u16(rec, 4)))
                    keep(u16(rec, 0), u16(rec, 2), rkValue(u32(rec, 6)));
            } else if (type == 0x00BD && rec.size() >= 6) {
                const quint16 row = u16(rec, 0);
                quint16 col = u16(rec, 2);
                // After the row and first column come 6-byte groups of XF and RK value, and the
                // last two bytes are not part of any group. An 18-byte record holds groups at 4
                // and 10, so it has two cells.
                for (qsizetype k = 4; k + 6 <= rec.size() - 2; k += 6, ++col)
                    if (isDate(u16(rec, k)))
                        keep(row, col, rkValue(u32(rec, k + 2)));
            } else if (type == 0x0006 && rec.size() >= 14) {
                // A formula's cached result is a number unless its last two bytes are FFFF.
                if (u16(rec, 12) != 0xFFFF && isDate(u16(rec, 4)))
                    keep(u16(rec, 0), u16(rec, 2), f64(rec, 6));
            }
        }
    }
    return true;
}

int legacyReadSeconds(qint64 bytes)
{
    // Gives 30 seconds plus 4 per whole MiB, capped at an hour. A 5 MiB file gets 30 + 20 = 50
    // seconds.
    return int(qMin<qint64>(30 + bytes / (1 << 20) * 4, 3600));
}

#ifdef QAVO_HAVE_WORKBOOK_LIBS

// Reports every sheet name through onSheets before any row. It then sends each non-blank row,
// numbered from 1, with one text per column. A sink returning false stops the read but still
// counts as success.
WorkbookReadResult readLegacyHere(const QString& path, const WorkbookRowSink& sink, const std::function<void(const QStringList&)>& onSheets)
{
    WorkbookReadResult r;
    const void* h = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &h) != FREEXL_OK) {
        if (h)
            freexl_close(h);
        r.error = QCoreApplication::translate("Workbook", "不能打开工作簿：%1").arg(path);
        return r;
    }
    // Closes the handle on every return below.
    const std::unique_ptr<const void, int (*)(const void*)> closer(h, freexl_close);
    LegacyDates dates;
    {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            scanLegacyDates(f.readAll(), &dates);
    }
    unsigned int count = 0;
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        r.error = QCoreApplication::translate("Workbook", "工作簿已损坏：%1").arg(path);
        return r;
    }
    for (unsigned short i = 0; i < count; ++i) {
        const char* name = nullptr;
        freexl_get_worksheet_name(h, i, &name);
        r.sheetNames << QString::fromUtf8(name ? name : "");
    }
    if (onSheets)
        onSheets(r.sheetNames);
    for (unsigned short i = 0; i < count; ++i) {
        unsigned int rows = 0;
        unsigned short cols = 0;
        if (freexl_select_active_worksheet(h, i) != FREEXL_OK || freexl_worksheet_dimensions(h, &rows, &cols) != FREEXL_OK) {
            r.error = QCoreApplication::translate("Workbook", "工作簿已损坏：%1").arg(path);
            return r;
        }
        // Sheets are matched by name between freexl and the record scan.
        const QHash<quint32, double> sheetDates = dates.sheets.value(r.sheetNames.at(i));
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
                    const auto date = sheetDates.constFind(y * 256 + c);
                    // An empty cell keeps empty text even when its position was recorded as a
                    // date.
                    if (date != sheetDates.constEnd() && v.type != FREEXL_CELL_NULL)
                        text = serialDateText(*date, dates.date1904);
                    else {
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

#else

WorkbookReadResult readLegacyHere(const QString&, const WorkbookRowSink&, const std::function<void(const QStringList&)>&)
{
    WorkbookReadResult r;
    // Built without the workbook libraries: callers see unsupported rather than an error text.
    r.unsupported = true;
    return r;
}

#endif

namespace {

// Writes n in little-endian byte order.
void put32(FILE* out, quint32 n)
{
    const unsigned char b[4] = {uchar(n), uchar(n >> 8), uchar(n >> 16), uchar(n >> 24)};
    std::fwrite(b, 1, 4, out);
}

// Length is the UTF-8 byte count, not the character count.
void putText(FILE* out, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    put32(out, quint32(utf8.size()));
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), out);
}

// Whatever a damaged file makes the library do, it does it within these bounds; a core dump
// of it is of no use to anyone. The address sanitizer reserves terabytes up front, so its
// builds go without the memory bound.
void limitThisProcess(const QString& path)
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr bool sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    constexpr bool sanitized = true;
#else
    constexpr bool sanitized = false;
#endif
#else
    constexpr bool sanitized = false;
#endif
    // These limits last for the rest of the calling process, so they bound everything it does
    // afterwards, not just this read.
    const rlimit core{0, 0};
    setrlimit(RLIMIT_CORE, &core);
    const rlim_t seconds = rlim_t(legacyReadSeconds(QFileInfo(path).size()));
    // The soft limit is the size-based budget, with a hard limit five seconds later.
    const rlimit cpu{seconds, seconds + 5};
    setrlimit(RLIMIT_CPU, &cpu);
    if (!sanitized) {
        const rlimit memory{rlim_t(1) << 30, rlim_t(1) << 30};
        setrlimit(RLIMIT_AS, &memory);
    }
}

} // namespace

// The output is a sequence of S plus sheet name, then R records of sheet index, row number, cell
// count and cell texts, ending with Z on success or E plus a message. Returns 0 only if every
// write and the final flush succeeded.
int writeLegacyWorkbook(const QString& path, FILE* out)
{
    limitThisProcess(path);
    const WorkbookReadResult r = readLegacyHere(
        path,
        [out](const WorkbookRow& row) {
            std::fputc('R', out);
            put32(out, quint32(row.sheetIndex));
            put32(out, quint32(row.row));
            put32(out, quint32(row.cells.size()));
            for (const QString& cell : row.cells)
                putText(out, cell);
            // A write error makes the sink return false, which stops the read; the ferror check
            // below then turns the return value into 1.
            return !std::ferror(out);
        },
        [out](const QStringList& names) {
            for (const QString& name : names) {
                std::fputc('S', out);
                putText(out, name);
            }
        });
    if (r.ok) {
        std::fputc('Z', out);
    } else {
        std::fputc('E', out);
        // Unsupported builds get their own message naming the path; other failures pass the
        // reader's error text on.
        putText(out, r.unsupported ? QCoreApplication::translate("Workbook", "不能读取工作簿：%1").arg(path) : r.error);
    }
    return std::fflush(out) == 0 && !std::ferror(out) ? 0 : 1;
}

} // namespace qavo
