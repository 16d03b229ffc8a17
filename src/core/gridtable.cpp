#include "gridtable.h"

#include "settings.h"

#include <QLocale>
#include <QMetaObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <atomic>
#include <unordered_map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <libpq-fe.h>
#include <sqlite3.h>

namespace qavo {

namespace {

constexpr char16_t NullMark = 0xFFFF;
constexpr char16_t LongMark = 0x8000;
// 2 MB buffers: large enough that a row rarely wastes a buffer's tail, small enough that the
// untouched end of the last one costs little.
constexpr size_t ChunkUnits = size_t(1) << 20;

// Length of the cell at p and where its characters begin.
const char16_t* cellAt(const char16_t* p, qsizetype* length)
{
    if (*p == NullMark) {
        *length = -1;
        return p + 1;
    }
    if (*p & LongMark) {
        *length = (qsizetype(*p & ~LongMark) << 16) | p[1];
        return p + 2;
    }
    *length = *p;
    return p + 1;
}

bool isIntegerType(int id)
{
    switch (id) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace

double fifteenDigits(double value)
{
    // Whole numbers below 10^15 have fifteen digits or fewer already.
    if (std::abs(value) < 1e15 && value == std::trunc(value))
        return value;
    if (!std::isfinite(value))
        return value;
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 15).ptr;
    double rounded = value;
    std::from_chars(digits, end, rounded);
    return rounded;
}

namespace {

constexpr int PlainDigitsSize = 400; // a double in fixed notation, with room

// The text plainNumber gives a finite number, written to out (Latin-1); its length.
qsizetype plainDigits(double value, char* out)
{
    if (value == 0) { // and "-0"
        out[0] = '0';
        return 1;
    }
    // Most cells need one conversion: shortest digits of fifteen or fewer significant ones are
    // already what rounding to fifteen digits gives (fifteen decimal digits always fit a double).
    char* end = std::to_chars(out, out + PlainDigitsSize, value, std::chars_format::fixed).ptr;
    int significant = 0;
    bool started = false;
    for (const char* p = out; p < end; ++p) {
        if (*p < '0' || *p > '9')
            continue;
        started = started || *p != '0';
        significant += started ? 1 : 0;
    }
    if (significant <= 15)
        return end - out;
    const double rounded = fifteenDigits(value);
    if (rounded == 0) {
        out[0] = '0';
        return 1;
    }
    end = std::to_chars(out, out + PlainDigitsSize, rounded, std::chars_format::fixed).ptr;
    return end - out;
}

// The same as UTF-16, for a grid cell.
qsizetype plainDigits(double value, char16_t* out)
{
    char digits[PlainDigitsSize];
    const qsizetype n = plainDigits(value, digits);
    for (qsizetype i = 0; i < n; ++i)
        out[i] = char16_t(digits[i]);
    return n;
}

} // namespace

QString plainNumber(double value)
{
    // Fifteen significant digits, as money sums were always shown: 0.1 + 0.2 reads 0.3.
    if (!std::isfinite(value))
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    // The shortest digits that read back as the number, never in exponent form.
    char digits[PlainDigitsSize];
    return QString::fromLatin1(digits, plainDigits(value, digits));
}

bool isNumericValue(const QVariant& v)
{
    const int id = v.metaType().id();
    return isIntegerType(id) || id == QMetaType::Double || id == QMetaType::Float;
}

QString gridCellText(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: return plainNumber(v.toDouble());
    case QMetaType::QByteArray: return QStringLiteral("(BLOB)");
    case QMetaType::QDateTime: return sqlDateTime(v.toDateTime());
    case QMetaType::QDate: return sqlDateTime(QDateTime(v.toDate(), QTime(0, 0)));
    default: return v.toString();
    }
}

int GridTable::fieldIndex(const QString& name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const char16_t* GridTable::rowStart(int row) const
{
    const RowRef& r = m_rows[size_t(row)];
    return m_chunks[r.chunk].data() + r.offset;
}

bool GridTable::isNull(int row, int field) const
{
    if (row < 0 || row >= rowCount() || field < 0 || field >= fieldCount())
        return true;
    const char16_t* p = rowStart(row);
    qsizetype length = 0;
    for (int f = 0;; ++f) {
        p = cellAt(p, &length);
        if (f == field)
            return length < 0;
        p += std::max<qsizetype>(length, 0);
    }
}

QStringView GridTable::view(int row, int field) const
{
    if (row < 0 || row >= rowCount() || field < 0 || field >= fieldCount())
        return {};
    const char16_t* p = rowStart(row);
    qsizetype length = 0;
    for (int f = 0;; ++f) {
        p = cellAt(p, &length);
        if (f == field)
            return length < 0 ? QStringView() : QStringView(p, length);
        p += std::max<qsizetype>(length, 0);
    }
}

bool GridTable::number(int row, int field, double* value) const
{
    return numberOf(view(row, field), value); // null and out of range give a null view
}

namespace {

// A decimal of at most fifteen digits ("-12.50", "7") read exactly as a full conversion reads it:
// the digits are an exact integer below 2^53 and a power of ten up to 10^22 is exact, so their
// quotient is the correctly rounded value. Anything else is left to the full conversion.
bool shortDecimal(QStringView v, double* value)
{
    static constexpr double Tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = 0;
    const bool negative = v.size() > 1 && v[0] == u'-';
    if (negative)
        i = 1;
    quint64 digits = 0;
    int count = 0, fraction = -1; // fraction: digits after the point, -1 without one
    for (; i < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        if (c >= u'0' && c <= u'9') {
            if (++count > 15)
                return false;
            digits = digits * 10 + (c - u'0');
            if (fraction >= 0)
                ++fraction;
        } else if (c == u'.' && fraction < 0 && count > 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (count == 0 || fraction == 0)
        return false;
    const double x = fraction > 0 ? double(digits) / Tens[fraction] : double(digits);
    *value = negative ? -x : x;
    return true;
}

} // namespace

bool GridTable::numberOf(QStringView v, double* value)
{
    if (v.isNull())
        return false;
    if (shortDecimal(v, value))
        return true;
    // Plain decimals (all the grid's own numbers) without a conversion through QString.
    char digits[64];
    if (v.size() > 0 && v.size() < qsizetype(sizeof digits)) {
        bool plain = true;
        for (qsizetype i = 0; i < v.size() && plain; ++i) {
            const char16_t c = v[i].unicode();
            plain = (c >= u'0' && c <= u'9') || c == u'.' || (c == u'-' && i == 0);
            digits[i] = char(c);
        }
        if (plain) {
            const auto [end, ec] = std::from_chars(digits, digits + v.size(), *value);
            if (ec == std::errc() && end == digits + v.size())
                return true;
        }
    }
    bool ok = false;
    *value = v.toDouble(&ok);
    return ok;
}

void GridTable::prefetch(int row) const
{
    if (row < 0 || row >= rowCount())
        return;
    const char* p = reinterpret_cast<const char*>(rowStart(row));
    __builtin_prefetch(p);
    __builtin_prefetch(p + 64);
    __builtin_prefetch(p + 128);
}

void GridTable::cells(int row, QStringView* out) const
{
    const int n = fieldCount();
    if (row < 0 || row >= rowCount()) {
        std::fill(out, out + n, QStringView());
        return;
    }
    const char16_t* p = rowStart(row);
    qsizetype length = 0;
    for (int f = 0; f < n; ++f) {
        p = cellAt(p, &length);
        if (length < 0) {
            out[f] = QStringView();
            continue;
        }
        out[f] = QStringView(p, length); // p is never null: an empty text stays apart from null
        p += length;
    }
}

namespace {

// UTF-16 units compared in code point order: the surrogates (characters beyond U+FFFF) go
// after U+E000..U+FFFF.
inline char16_t codePointRank(char16_t c)
{
    return c < 0xD800 ? c : c >= 0xE000 ? char16_t(c - 0x800) : char16_t(c + 0x2000);
}

} // namespace

bool codePointLess(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    for (qsizetype i = 0; i < n; ++i)
        if (x[i] != y[i])
            return codePointRank(x[i]) < codePointRank(y[i]);
    return a.size() < b.size();
}

bool GridTable::sortByTexts(int field, const TextOrder& order, bool nullsFirst)
{
    if (field < 0 || field >= fieldCount() || rowCount() < 2)
        return true;
    // A listing repeats a few hundred names over thousands of rows: the distinct names are
    // put in order, then the rows are placed by their name's rank, keeping their order within it.
    std::unordered_map<QStringView, int, TextViewHash, TextViewEqual> indexOf;
    std::vector<QStringView> texts;
    std::vector<int> textOfRow(m_rows.size());
    for (int r = 0; r < rowCount(); ++r) {
        const QStringView v = view(r, field);
        if (v.isNull()) {
            textOfRow[size_t(r)] = -1;
            continue;
        }
        const auto [it, added] = indexOf.try_emplace(v, int(texts.size()));
        textOfRow[size_t(r)] = it->second;
        if (added)
            texts.push_back(v);
    }
    std::vector<QStringView> ordered = texts;
    if (!order(ordered))
        return false;
    // Slot 0 and the last slot hold the nulls; a text the order left out goes before them.
    const size_t nullSlot = nullsFirst ? 0 : texts.size() + 2;
    std::vector<size_t> slotOfText(texts.size(), texts.size() + 1);
    for (size_t i = 0; i < ordered.size(); ++i) {
        const auto it = indexOf.find(ordered[i]);
        if (it != indexOf.end())
            slotOfText[size_t(it->second)] = i + 1;
    }
    const auto slotOf = [&](int r) { return textOfRow[size_t(r)] < 0 ? nullSlot : slotOfText[size_t(textOfRow[size_t(r)])]; };
    std::vector<size_t> start(texts.size() + 3, 0);
    for (int r = 0; r < rowCount(); ++r)
        ++start[slotOf(r)];
    size_t at = 0;
    for (size_t& s : start) {
        const size_t count = s;
        s = at;
        at += count;
    }
    std::vector<RowRef> sorted(m_rows.size());
    for (int r = 0; r < rowCount(); ++r)
        sorted[start[slotOf(r)]++] = m_rows[size_t(r)];
    m_rows = std::move(sorted);
    return true;
}

void GridTable::sortByText(int field)
{
    sortByTexts(
        field,
        [](std::vector<QStringView>& texts) {
            std::sort(texts.begin(), texts.end(), codePointLess);
            return true;
        },
        true);
}

bool sortListingRows(GridListing& listing, int field, const GridTable::TextOrder& order, bool nullsFirst)
{
    if (!listing.table)
        return true;
    std::shared_ptr<GridTable> own = listing.table.use_count() == 1 ? std::const_pointer_cast<GridTable>(listing.table)
                                                                     : std::make_shared<GridTable>(*listing.table);
    const bool sorted = own->sortByTexts(field, order, nullsFirst);
    listing.table = std::move(own);
    return sorted;
}

namespace {

std::atomic<int> g_directSetting{-1}; // -1: not read yet

// Whether the client library linked here is the one Qt's driver made the result with. Asked
// once per process and driver through Qt's own reading; a different library (a Qt built with
// its own SQLite, a plugin linked to another libpq) leaves every read to Qt.
enum LibraryCheck { Unchecked, SameLibrary, OtherLibrary };
std::atomic<int> g_pgLibrary{Unchecked}, g_liteLibrary{Unchecked};

bool isDriver(const QSqlDriver* d, const char* name)
{
    return d && qstrcmp(d->metaObject()->className(), name) == 0;
}

bool isDriver(const QSqlQuery& query, const char* name)
{
    return isDriver(query.driver(), name);
}

// The driver's own handle behind a result or a connection, when it is of the named kind (Qt
// names a typedef'd pointer by its typedef or by the struct behind it).
void* handleOf(const QVariant& h, const char* typeName, const char* structName)
{
    if (!h.isValid() || (qstrcmp(h.typeName(), typeName) != 0 && qstrcmp(h.typeName(), structName) != 0))
        return nullptr;
    return *static_cast<void* const*>(h.constData());
}

const PGresult* pgResult(const QSqlQuery& query)
{
    const QSqlResult* r = query.result();
    return r ? static_cast<const PGresult*>(handleOf(r->handle(), "PGresult*", "pg_result*")) : nullptr;
}

sqlite3_stmt* liteStatement(const QSqlQuery& query)
{
    const QSqlResult* r = query.result();
    return r ? static_cast<sqlite3_stmt*>(handleOf(r->handle(), "sqlite3_stmt*", "sqlite3_stmt*")) : nullptr;
}

LibraryCheck checkLibrary(const QSqlDatabase& db, bool pg)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (pg) {
        auto* conn = static_cast<PGconn*>(handleOf(db.driver()->handle(), "PGconn*", "pg_conn*"));
        if (!conn)
            return OtherLibrary;
        // The same connection seen through both: the server's process for it.
        if (!q.exec(QStringLiteral("SELECT pg_backend_pid()")) || !q.next())
            return Unchecked; // asked again later (an aborted transaction refuses every read)
        return q.value(0).toInt() == PQbackendPID(conn) && PQlibVersion() > 0 ? SameLibrary : OtherLibrary;
    }
    if (!q.exec(QStringLiteral("SELECT sqlite_version()")) || !q.next())
        return Unchecked;
    return q.value(0).toString() == QLatin1String(sqlite3_libversion()) ? SameLibrary : OtherLibrary;
}

} // namespace

bool directReadingEnabled()
{
    int v = g_directSetting.load();
    if (v < 0) {
        const QString value = resolveSetting(SettingKey::DirectRead).value.trimmed().toLower();
        v = value == QLatin1String("false") || value == QLatin1String("0") || value == QLatin1String("no") || value == QLatin1String("off") ? 0 : 1;
        g_directSetting.store(v);
    }
    return v == 1;
}

void setDirectReading(bool on)
{
    g_directSetting.store(on ? 1 : 0);
}

bool readsDirectly(const QSqlDatabase& db)
{
    if (!directReadingEnabled() || !db.driver())
        return false;
    const bool pg = isDriver(db.driver(), "QPSQLDriver");
    if (!pg && !isDriver(db.driver(), "QSQLiteDriver"))
        return false;
    std::atomic<int>& known = pg ? g_pgLibrary : g_liteLibrary;
    if (known.load() == Unchecked)
        known.store(checkLibrary(db, pg));
    return known.load() == SameLibrary;
}

namespace {

// How a PostgreSQL column's text becomes a value (type numbers from pg_type).
enum class PgKind { Text, Int32, Int64, Float, Real, Bool, Timestamp, Date, ThroughQt };

PgKind pgKind(Oid oid)
{
    switch (oid) {
    case 21: case 23: return PgKind::Int32; // int2, int4
    case 20: return PgKind::Int64;
    case 700: case 701: return PgKind::Float; // float4, float8: shortest digits
    case 1700: return PgKind::Real; // numeric: as many digits as stored
    case 16: return PgKind::Bool;
    case 1114: return PgKind::Timestamp; // without time zone: shown as stored
    case 1082: return PgKind::Date;
    // Types Qt turns into numbers, times or bytes of its own reading.
    case 17: case 24: case 26: case 28: case 29: case 702: case 703: case 1083: case 1184: case 1266: return PgKind::ThroughQt;
    default: return PgKind::Text;
    }
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Digits where the pattern has 'd', the pattern's own character elsewhere.
bool matches(const char* v, const char* pattern, int n)
{
    for (int i = 0; i < n; ++i)
        if (pattern[i] == 'd' ? !isDigit(v[i]) : v[i] != pattern[i])
            return false;
    return true;
}

// "yyyy-MM-dd HH:mm:ss" at the start of PostgreSQL's text of a timestamp (fractions follow).
bool plainTimestamp(const char* v, int n)
{
    return n >= 19 && (n == 19 || v[19] == '.') && matches(v, "dddd-dd-dd dd:dd:dd", 19);
}

bool plainDate(const char* v, int n)
{
    return n == 10 && matches(v, "dddd-dd-dd", 10);
}

// PostgreSQL's text of a float that is already what the grid shows: plain digits (no exponent,
// no trailing zeros of a fraction, not "-0") of at most fifteen significant ones. Rounding the
// number to fifteen digits gives these digits back, so reading and printing it would too.
bool plainFloatText(const char* v, int len)
{
    int i = v[0] == '-' ? 1 : 0;
    const int intStart = i;
    while (i < len && isDigit(v[i]))
        ++i;
    const int intLen = i - intStart;
    if (intLen == 0 || (intLen > 1 && v[intStart] == '0'))
        return false;
    if (i < len) {
        if (v[i] != '.' || i + 1 == len || v[len - 1] == '0')
            return false;
        for (int k = i + 1; k < len; ++k)
            if (!isDigit(v[k]))
                return false;
    }
    int significant = 0;
    bool started = false;
    for (int k = intStart; k < len; ++k) {
        if (v[k] == '.')
            continue;
        started = started || v[k] != '0';
        significant += started ? 1 : 0;
    }
    return significant <= 15 && (started || intStart == 0);
}

// Finite decimal text of a number; NaN and the infinities are left to Qt.
bool parseReal(const char* v, int n, double* out)
{
    const auto [end, ec] = std::from_chars(v, v + n, *out);
    return ec == std::errc() && end == v + n;
}

template <typename T>
bool parseInteger(const char* v, int n, T* out)
{
    const auto [end, ec] = std::from_chars(v, v + n, *out);
    return ec == std::errc() && end == v + n;
}

// A whole result this large is not left with a kept statement (Qt clears a result only when its
// query runs again or goes), and its blocks go back to the system once it is cleared.
constexpr qint64 LargeResultCells = 100'000;
constexpr qint64 TrimAfterCells = 1'000'000; // giving memory back costs a walk of the heap
thread_local bool t_largeResultRead = false;
thread_local bool t_trimPending = false;

// One reading of PostgreSQL's cells for both outputs: the sink gets each cell already
// recognised, and asks Qt (through qtValue) only for what is not plain.
//   sink.null(); sink.text(utf8, n); sink.integer(digits, n, QVariant); sink.real(double);
//   sink.boolean(bool); sink.timestamp(latin1, 19); sink.date(latin1, 10); sink.qt(QVariant)
template <typename Sink, typename QtValue>
void decodePgRow(const PGresult* res, int row, const std::vector<PgKind>& kinds, Sink& sink, const QtValue& qtValue)
{
    const int n = int(kinds.size());
    for (int i = 0; i < n; ++i) {
        if (PQgetisnull(res, row, i)) {
            sink.null();
            continue;
        }
        const char* v = PQgetvalue(res, row, i);
        const int len = PQgetlength(res, row, i);
        switch (kinds[size_t(i)]) {
        case PgKind::Text:
            sink.text(v, len);
            break;
        case PgKind::Int32: {
            int x = 0;
            if (parseInteger(v, len, &x))
                sink.integer(v, len, QVariant(x));
            else
                sink.qt(qtValue(i));
            break;
        }
        case PgKind::Int64: {
            // Qt's reading: negative ones as qlonglong, the others as qulonglong.
            if (len > 0 && v[0] == '-') {
                qlonglong x = 0;
                if (parseInteger(v, len, &x)) {
                    sink.integer(v, len, QVariant(x));
                    break;
                }
            } else {
                qulonglong x = 0;
                if (parseInteger(v, len, &x)) {
                    sink.integer(v, len, QVariant(x));
                    break;
                }
            }
            sink.qt(qtValue(i));
            break;
        }
        case PgKind::Float:
            if (sink.plainFloat(v, len) && plainFloatText(v, len)) {
                sink.floatText(v, len);
                break;
            }
            [[fallthrough]];
        case PgKind::Real: {
            double d = 0;
            if (parseReal(v, len, &d))
                sink.real(d);
            else
                sink.qt(qtValue(i));
            break;
        }
        case PgKind::Bool:
            sink.boolean(v[0] == 't');
            break;
        case PgKind::Timestamp:
            if (plainTimestamp(v, len))
                sink.timestamp(v);
            else
                sink.qt(qtValue(i));
            break;
        case PgKind::Date:
            if (plainDate(v, len))
                sink.date(v);
            else
                sink.qt(qtValue(i));
            break;
        case PgKind::ThroughQt:
            sink.qt(qtValue(i));
            break;
        }
    }
    sink.endRow();
}

// Walks the rows of an executed PostgreSQL query: the whole result at once when Qt fetched it
// whole (a query that is not forward-only), else row by row as the single-row mode hands them.
// False when the query has no result of libpq's to read.
template <typename Sink>
bool readPg(QSqlQuery& query, Sink& sink)
{
    const int n = query.record().count();
    std::vector<PgKind> kinds;
    auto kindsOf = [&](const PGresult* res) {
        if (kinds.empty())
            for (int i = 0; i < n; ++i)
                kinds.push_back(pgKind(PQftype(res, i)));
    };
    if (!query.isForwardOnly()) {
        const PGresult* res = pgResult(query);
        if (!res)
            return false;
        kindsOf(res);
        const int rows = PQntuples(res);
        t_largeResultRead = t_largeResultRead || qint64(rows) * n >= LargeResultCells;
        t_trimPending = t_trimPending || qint64(rows) * n >= TrimAfterCells;
        for (int row = 0; row < rows; ++row) {
            // Qt's reading for the odd cell: the query is placed on the row first.
            const auto qtValue = [&query, row](int i) {
                if (query.at() != row)
                    query.seek(row);
                return query.value(i);
            };
            decodePgRow(res, row, kinds, sink, qtValue);
        }
        return true;
    }
    if (query.at() != QSql::BeforeFirstRow)
        return false;
    const auto qtValue = [&query](int i) { return query.value(i); };
    while (query.next()) {
        const PGresult* res = pgResult(query);
        if (!res) { // not expected; Qt reads the row then
            for (int i = 0; i < n; ++i)
                sink.qt(query.value(i));
            sink.endRow();
            continue;
        }
        kindsOf(res);
        decodePgRow(res, PQntuples(res) == 1 ? 0 : query.at(), kinds, sink, qtValue);
    }
    return true;
}

// The grid's text of each cell.
struct GridSink {
    GridTable::Builder& b;
    char16_t wide[32];

    void null() { b.addNull(); }
    void text(const char* v, int len) { b.addUtf8(v, len); }
    void integer(const char* v, int len, const QVariant&)
    {
        const int n = qMin(len, 32);
        for (int k = 0; k < n; ++k)
            wide[k] = char16_t(v[k]);
        b.addText(QStringView(wide, n), true);
    }
    char16_t number[PlainDigitsSize];
    // A float's text taken as it comes when it is what the grid shows.
    static bool plainFloat(const char*, int len) { return len < 32; }
    void floatText(const char* v, int len)
    {
        for (int k = 0; k < len; ++k)
            wide[k] = char16_t(v[k]);
        b.addText(QStringView(wide, len), true);
    }
    void real(double d)
    {
        if (std::isfinite(d))
            b.addText(QStringView(number, plainDigits(d, number)), true);
        else
            b.addText(plainNumber(d), true);
    }
    void boolean(bool t) { b.addText(t ? u"true" : u"false", false); }
    void timestamp(const char* v) { b.addUtf8(v, 19); }
    void date(const char* v)
    {
        for (int k = 0; k < 10; ++k)
            wide[k] = char16_t(v[k]);
        std::memcpy(wide + 10, u" 00:00:00", 9 * sizeof(char16_t));
        b.addText(QStringView(wide, 19), false);
    }
    void qt(const QVariant& v) { b.add(v); }
    void endRow() { b.endRow(); }
};

// The values SqlResult::read gives, with date-times in the form every date-time travels in.
struct ValueSink {
    SqlResult& r;
    QVariantList row;

    void null() { row << QVariant(); }
    void text(const char* v, int len) { row << QString::fromUtf8(v, len); }
    void integer(const char*, int, const QVariant& v) { row << v; }
    static bool plainFloat(const char*, int) { return false; } // the value is a number here
    void floatText(const char*, int) {}
    void real(double d) { row << QVariant(d); }
    void boolean(bool t) { row << QVariant(t); }
    void timestamp(const char* v) { row << QVariant(QString::fromLatin1(v, 19)); }
    void date(const char* v) { row << QVariant(QString::fromLatin1(v, 10) + QStringLiteral(" 00:00:00")); }
    void qt(const QVariant& v)
    {
        if (v.isNull()) {
            row << QVariant();
            return;
        }
        switch (v.metaType().id()) {
        case QMetaType::QDateTime: row << QVariant(sqlDateTime(v.toDateTime())); break;
        case QMetaType::QDate: row << QVariant(sqlDateTime(QDateTime(v.toDate(), QTime(0, 0)))); break;
        default: row << v; break;
        }
    }
    void endRow()
    {
        r.rows << row;
        row.clear();
    }
};

// SQLite: Qt's exec has stepped onto the first row; the rest are stepped here, each cell read
// as Qt would read it (integers, reals, text, blobs by their storage class).
std::shared_ptr<GridTable> readLiteTable(QSqlQuery& query, sqlite3_stmt* stmt, GridTable::Builder& b, int n, QSqlError* error)
{
    char digits[24];
    char16_t wide[24];
    char16_t number[PlainDigitsSize];
    int rc = sqlite3_data_count(stmt) > 0 ? SQLITE_ROW : SQLITE_DONE;
    while (rc == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(stmt, i)) {
            case SQLITE_NULL:
                b.addNull();
                break;
            case SQLITE_INTEGER: {
                const auto end = std::to_chars(digits, digits + sizeof digits, sqlite3_column_int64(stmt, i)).ptr;
                const qsizetype len = end - digits;
                for (qsizetype k = 0; k < len; ++k)
                    wide[k] = char16_t(digits[k]);
                b.addText(QStringView(wide, len), true);
                break;
            }
            case SQLITE_FLOAT: {
                const double d = sqlite3_column_double(stmt, i);
                if (std::isfinite(d))
                    b.addText(QStringView(number, plainDigits(d, number)), true);
                else
                    b.addText(plainNumber(d), true);
                break;
            }
            case SQLITE_BLOB:
                b.addText(u"(BLOB)", false);
                break;
            default: {
                // Stored as UTF-8: decoded here rather than converted and copied by SQLite.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
                b.addUtf8(text, sqlite3_column_bytes(stmt, i));
                break;
            }
            }
        }
        b.endRow();
        rc = sqlite3_step(stmt);
    }
    if (rc != SQLITE_DONE) {
        sqlite3* db = sqlite3_db_handle(stmt);
        const QString message = QString::fromUtf8(sqlite3_errmsg(db));
        if (error)
            *error = QSqlError(message, message, QSqlError::StatementError, QString::number(sqlite3_errcode(db)));
        query.finish();
        return nullptr;
    }
    // Qt still holds the first row and the statement is done: let both go.
    query.finish();
    return b.finish();
}

// Direct reading of this query's driver is on and its library was found to be ours.
bool directFor(const QSqlQuery& query)
{
    if (!directReadingEnabled())
        return false;
    if (isDriver(query, "QPSQLDriver"))
        return g_pgLibrary.load() == SameLibrary;
    if (isDriver(query, "QSQLiteDriver"))
        return g_liteLibrary.load() == SameLibrary;
    return false;
}

QStringList fieldNames(const QSqlQuery& query)
{
    const QSqlRecord rec = query.record();
    QStringList fields;
    for (int i = 0; i < rec.count(); ++i)
        fields << rec.fieldName(i);
    return fields;
}

} // namespace

std::shared_ptr<GridTable> GridTable::read(QSqlQuery& query, QSqlError* error)
{
    const QStringList fields = fieldNames(query);
    if (query.driver() && directFor(query)) {
        if (isDriver(query, "QPSQLDriver")) {
            Builder b(fields);
            GridSink sink{b, {}, {}};
            if (readPg(query, sink))
                return b.finish();
        } else if (query.isForwardOnly() && query.at() == QSql::BeforeFirstRow) {
            if (sqlite3_stmt* stmt = liteStatement(query)) {
                Builder b(fields);
                return readLiteTable(query, stmt, b, int(fields.size()), error);
            }
        }
    }
    return readValues(query);
}

bool largeResultRead()
{
    return t_largeResultRead;
}

void releaseLargeResultMemory()
{
    t_largeResultRead = false;
    if (!t_trimPending)
        return;
    t_trimPending = false;
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

std::shared_ptr<GridTable> GridTable::readValues(QSqlQuery& query)
{
    const QStringList fields = fieldNames(query);
    Builder b(fields);
    const int n = int(fields.size());
    while (query.next()) {
        for (int i = 0; i < n; ++i)
            b.add(query.value(i));
        b.endRow();
    }
    return b.finish();
}

bool readPgRows(QSqlQuery& query, SqlResult* into)
{
    if (!query.driver() || !isDriver(query, "QPSQLDriver") || !directFor(query))
        return false;
    SqlResult r;
    r.fields = fieldNames(query);
    ValueSink sink{r, {}};
    sink.row.reserve(r.fields.size());
    if (!readPg(query, sink))
        return false;
    *into = std::move(r);
    return true;
}

namespace {

// The statement with PostgreSQL's $1, $2, … for the '?' outside quoted texts, quoted names and
// comments, as Qt's driver numbers them.
QByteArray numberedPlaceholders(const QString& sql, int* count)
{
    QString out;
    out.reserve(sql.size() + 16);
    int n = 0;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        if (!quote.isNull()) {
            out += c;
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'-' && i + 1 < sql.size() && sql[i + 1] == u'-') {
            const qsizetype end = sql.indexOf(u'\n', i);
            const qsizetype stop = end < 0 ? sql.size() : end;
            out += QStringView(sql).mid(i, stop - i);
            i = stop - 1;
            continue;
        } else if (c == u'?') {
            out += u'$' + QString::number(++n);
            continue;
        }
        out += c;
    }
    *count = n;
    return out.toUtf8();
}

// A bound value as the text PostgreSQL takes for a parameter of unknown type, as Qt's driver
// writes it into the statement; false for a kind left to Qt.
bool pgParameter(const QVariant& v, QByteArray* text, bool* null)
{
    *null = v.isNull();
    if (*null)
        return true;
    switch (v.metaType().id()) {
    case QMetaType::QString: *text = v.toString().toUtf8(); return true;
    case QMetaType::Int: case QMetaType::LongLong: case QMetaType::Short: *text = QByteArray::number(v.toLongLong()); return true;
    case QMetaType::UInt: case QMetaType::ULongLong: case QMetaType::UShort: *text = QByteArray::number(v.toULongLong()); return true;
    default: return false;
    }
}

// A result's cells as the sink takes them; false at a cell only Qt would read.
template <typename Sink>
bool decodePgResult(const PGresult* res, Sink& sink)
{
    const int n = PQnfields(res);
    std::vector<PgKind> kinds;
    for (int i = 0; i < n; ++i)
        kinds.push_back(pgKind(PQftype(res, i)));
    bool odd = false;
    const auto qtValue = [&odd](int) {
        odd = true;
        return QVariant();
    };
    const int rows = PQntuples(res);
    for (int row = 0; row < rows && !odd; ++row)
        decodePgRow(res, row, kinds, sink, qtValue);
    return !odd;
}

QStringList pgFieldNames(const PGresult* res)
{
    QStringList fields;
    for (int i = 0; i < PQnfields(res); ++i)
        fields << QString::fromUtf8(PQfname(res, i));
    return fields;
}

struct PgSend {
    QByteArray sql;
    std::vector<QByteArray> values;
    std::vector<const char*> pointers;

    bool prepare(const QString& text, const QVariantList& params)
    {
        int count = 0;
        sql = numberedPlaceholders(text, &count);
        if (count != params.size())
            return false;
        values.resize(size_t(count));
        pointers.assign(size_t(count), nullptr);
        for (int i = 0; i < count; ++i) {
            bool null = false;
            if (!pgParameter(params[i], &values[size_t(i)], &null))
                return false;
            pointers[size_t(i)] = null ? nullptr : values[size_t(i)].constData();
        }
        return true;
    }
    bool send(PGconn* conn) const
    {
        return PQsendQueryParams(conn, sql.constData(), int(pointers.size()), nullptr, pointers.data(), nullptr, nullptr, 0) == 1;
    }
};

} // namespace

bool readPgPipelined(const QSqlDatabase& db, const QString& firstSql, const QVariantList& firstParams,
                     std::shared_ptr<GridTable>* first, const QString& secondSql, const QVariantList& secondParams,
                     SqlResult* second)
{
    if (!db.driver() || !isDriver(db.driver(), "QPSQLDriver") || !readsDirectly(db))
        return false;
    auto* conn = static_cast<PGconn*>(handleOf(db.driver()->handle(), "PGconn*", "pg_conn*"));
    if (!conn || PQstatus(conn) != CONNECTION_OK || PQpipelineStatus(conn) != PQ_PIPELINE_OFF || PQisBusy(conn))
        return false;
    const PGTransactionStatusType state = PQtransactionStatus(conn);
    if (state != PQTRANS_IDLE && state != PQTRANS_INTRANS)
        return false;
    const bool alone = secondSql.isEmpty();
    PgSend a, b;
    if (!a.prepare(firstSql, firstParams) || (!alone && !b.prepare(secondSql, secondParams)))
        return false;
    if (PQenterPipelineMode(conn) != 1)
        return false;
    // The flush request makes the server send the listing's last rows as soon as it has them:
    // without it they wait in its buffer until the second statement is done too.
    bool ok = a.send(conn) && (alone || (PQsendFlushRequest(conn) == 1 && b.send(conn)));
    // Whatever was sent is read up to the sync, so the connection is left idle, as Qt knows it.
    if (PQpipelineSync(conn) != 1)
        ok = false;
    std::unique_ptr<GridTable::Builder> listing;
    PGresult* sums = nullptr;
    int query = 0, nulls = 0;
    for (;;) {
        PGresult* r = PQgetResult(conn);
        if (!r) {
            // A null ends one statement's results; two in a row: nothing more is coming.
            if (++nulls > 1 || PQstatus(conn) != CONNECTION_OK)
                break;
            ++query;
            continue;
        }
        nulls = 0;
        const ExecStatusType status = PQresultStatus(r);
        if (status == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        if (status == PGRES_TUPLES_OK && query == 0 && !listing) {
            // The listing's rows are taken in while the server runs the second statement.
            listing = std::make_unique<GridTable::Builder>(pgFieldNames(r));
            GridSink grid{*listing, {}, {}};
            ok = decodePgResult(r, grid) && ok;
            t_trimPending = t_trimPending || qint64(PQntuples(r)) * PQnfields(r) >= TrimAfterCells;
        } else if (status == PGRES_TUPLES_OK && query == 1 && !sums && !alone) {
            sums = r;
            continue;
        } else {
            ok = false;
        }
        PQclear(r);
    }
    if (PQexitPipelineMode(conn) != 1)
        ok = false;
    // Notifications that came with the rows are in libpq's queue now: Qt's driver looks there
    // when told (it does the same after its own statements).
    QMetaObject::invokeMethod(db.driver(), "_q_handleNotification", Qt::QueuedConnection);
    if (ok && listing && alone) {
        *first = listing->finish();
    } else if (ok && listing && sums) {
        SqlResult values;
        values.fields = pgFieldNames(sums);
        ValueSink valueSink{values, {}};
        ok = decodePgResult(sums, valueSink);
        if (ok) {
            *first = listing->finish();
            *second = std::move(values);
        }
    } else {
        ok = false;
    }
    if (sums)
        PQclear(sums);
    return ok;
}

std::shared_ptr<GridTable> GridTable::fromResult(const SqlResult& result)
{
    Builder b(result.fields);
    const int n = int(result.fields.size());
    for (const QVariantList& row : result.rows) {
        for (int i = 0; i < n; ++i)
            b.add(row.value(i));
        b.endRow();
    }
    return b.finish();
}

// --- building --------------------------------------------------------------------------------

GridTable::Builder::Builder(const QStringList& fields) : m_table(std::make_shared<GridTable>())
{
    m_table->m_fields = fields;
    m_sawNumber.fill(false, fields.size());
    m_sawText.fill(false, fields.size());
}

void GridTable::Builder::put(QStringView text)
{
    const qsizetype n = text.size();
    if (n < LongMark) {
        m_row.push_back(char16_t(n));
    } else {
        m_row.push_back(char16_t(LongMark | (n >> 16)));
        m_row.push_back(char16_t(n & 0xFFFF));
    }
    m_row.append(text.utf16(), size_t(n));
}

void GridTable::Builder::add(const QVariant& value)
{
    const int f = m_field++;
    if (f >= m_sawNumber.size())
        return; // more values than fields: the row ends at its last field
    if (value.isNull()) {
        m_row.push_back(NullMark);
        return;
    }
    const int id = value.metaType().id();
    if (isIntegerType(id)) {
        m_sawNumber[f] = true;
        char digits[24];
        const bool isUnsigned = id == QMetaType::ULongLong || id == QMetaType::ULong || id == QMetaType::UInt || id == QMetaType::UShort;
        const auto end = isUnsigned ? std::to_chars(digits, digits + sizeof digits, value.toULongLong()).ptr
                                    : std::to_chars(digits, digits + sizeof digits, value.toLongLong()).ptr;
        char16_t wide[24];
        const qsizetype n = end - digits;
        for (qsizetype i = 0; i < n; ++i)
            wide[i] = char16_t(digits[i]);
        put(QStringView(wide, n));
        return;
    }
    if (id == QMetaType::Double || id == QMetaType::Float)
        m_sawNumber[f] = true;
    else
        m_sawText[f] = true;
    if (id == QMetaType::QString) {
        // The variant's own string, without a copy.
        put(*static_cast<const QString*>(value.constData()));
        return;
    }
    put(gridCellText(value));
}

void GridTable::Builder::addNull()
{
    if (m_field++ < m_sawNumber.size())
        m_row.push_back(NullMark);
}

void GridTable::Builder::addText(QStringView text, bool number)
{
    const int f = m_field++;
    if (f >= m_sawNumber.size())
        return;
    (number ? m_sawNumber : m_sawText)[f] = true;
    put(text);
}

void GridTable::Builder::addUtf8(const char* bytes, qsizetype size)
{
    const int f = m_field++;
    if (f >= m_sawNumber.size())
        return;
    m_sawText[f] = true;
    // Valid UTF-8 is taken for granted (the server sends nothing else); a sequence cut short
    // reads as U+FFFD. A short text (never more units than bytes) is decoded into the row in
    // place behind its length unit, which is filled in after.
    const bool inPlace = size < LongMark;
    std::u16string& out = inPlace ? m_row : m_scratch;
    size_t lengthAt = 0;
    if (inPlace) {
        lengthAt = m_row.size();
        m_row.push_back(0);
    } else {
        m_scratch.clear();
    }
    const size_t first = out.size();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const auto* end = p + size;
    while (p < end) {
        const unsigned c = *p;
        if (c < 0x80) {
            out.push_back(char16_t(c));
            ++p;
            continue;
        }
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        if (extra < 0 || end - p <= extra) {
            out.push_back(u'\uFFFD');
            ++p;
            continue;
        }
        char32_t cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (p[k] & 0x3F);
        p += extra + 1;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
    if (inPlace)
        m_row[lengthAt] = char16_t(m_row.size() - first);
    else
        put(QStringView(m_scratch.data(), qsizetype(m_scratch.size())));
}

void GridTable::Builder::endRow()
{
    while (m_field < m_sawNumber.size())
        add(QVariant()); // missing values read as null
    m_field = 0;
    auto& chunks = m_table->m_chunks;
    if (chunks.empty() || chunks.back().size() + m_row.size() > chunks.back().capacity()) {
        chunks.emplace_back();
        chunks.back().reserve(std::max(ChunkUnits, m_row.size()));
    }
    std::u16string& chunk = chunks.back();
    m_table->m_rows.push_back({quint32(chunks.size() - 1), quint32(chunk.size())});
    chunk.append(m_row);
    m_row.clear();
}

std::shared_ptr<GridTable> GridTable::Builder::finish()
{
    if (m_field > 0)
        endRow();
    m_table->m_numeric.resize(m_sawNumber.size());
    for (int f = 0; f < m_sawNumber.size(); ++f)
        m_table->m_numeric[f] = m_sawNumber[f] && !m_sawText[f];
    m_table->m_rows.shrink_to_fit();
    auto done = std::move(m_table);
    m_table = std::make_shared<GridTable>();
    return done;
}

} // namespace qavo
