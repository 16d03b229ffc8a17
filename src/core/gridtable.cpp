#include "gridtable.h"

#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <charconv>
#include <cstring>

#include <dlfcn.h>
#include <optional>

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

QString plainNumber(double value)
{
    // Fifteen significant digits, as money sums were always shown: 0.1 + 0.2 reads 0.3.
    const double rounded = QString::number(value, 'g', 15).toDouble();
    if (rounded == 0)
        return QStringLiteral("0");
    return QString::number(rounded, 'f', QLocale::FloatingPointShortest);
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

namespace {

// The client library functions of the driver in use, looked up in its own plugin, so they are
// the very library that made the result. Missing ones leave the reading to Qt.
void* driverLibrary(const QSqlDriver* driver)
{
    Dl_info info{};
    const void* vtable = *reinterpret_cast<void* const*>(driver);
    if (!dladdr(vtable, &info) || !info.dli_fname)
        return nullptr;
    return dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD); // kept: the plugin stays loaded anyway
}

template <typename F>
bool resolve(void* library, const char* name, F* into)
{
    *into = reinterpret_cast<F>(dlsym(library, name));
    return *into != nullptr;
}

struct PgApi {
    int (*ntuples)(const void*) = nullptr;
    unsigned (*ftype)(const void*, int) = nullptr;
    char* (*getvalue)(const void*, int, int) = nullptr;
    int (*getlength)(const void*, int, int) = nullptr;
    int (*getisnull)(const void*, int, int) = nullptr;
};

struct LiteApi {
    int (*step)(void*) = nullptr;
    int (*dataCount)(void*) = nullptr;
    int (*columnType)(void*, int) = nullptr;
    long long (*columnInt64)(void*, int) = nullptr;
    double (*columnDouble)(void*, int) = nullptr;
    const unsigned char* (*columnText)(void*, int) = nullptr;
    int (*columnBytes)(void*, int) = nullptr;
    void* (*dbHandle)(void*) = nullptr;
    const char* (*errmsg)(void*) = nullptr;
    int (*errcode)(void*) = nullptr;
};

const PgApi* pgApi(const QSqlDriver* driver)
{
    static const std::optional<PgApi> api = [driver]() -> std::optional<PgApi> {
        void* lib = driverLibrary(driver);
        PgApi a;
        if (lib && resolve(lib, "PQntuples", &a.ntuples) && resolve(lib, "PQftype", &a.ftype) && resolve(lib, "PQgetvalue", &a.getvalue)
            && resolve(lib, "PQgetlength", &a.getlength) && resolve(lib, "PQgetisnull", &a.getisnull))
            return a;
        return std::nullopt;
    }();
    return api ? &*api : nullptr;
}

const LiteApi* liteApi(const QSqlDriver* driver)
{
    static const std::optional<LiteApi> api = [driver]() -> std::optional<LiteApi> {
        void* lib = driverLibrary(driver);
        LiteApi a;
        if (lib && resolve(lib, "sqlite3_step", &a.step) && resolve(lib, "sqlite3_data_count", &a.dataCount)
            && resolve(lib, "sqlite3_column_type", &a.columnType) && resolve(lib, "sqlite3_column_int64", &a.columnInt64)
            && resolve(lib, "sqlite3_column_double", &a.columnDouble) && resolve(lib, "sqlite3_column_text", &a.columnText)
            && resolve(lib, "sqlite3_column_bytes", &a.columnBytes) && resolve(lib, "sqlite3_db_handle", &a.dbHandle)
            && resolve(lib, "sqlite3_errmsg", &a.errmsg) && resolve(lib, "sqlite3_errcode", &a.errcode))
            return a;
        return std::nullopt;
    }();
    return api ? &*api : nullptr;
}

// The driver's own result object behind the query, when it is of the named kind (Qt names a
// typedef'd pointer by its typedef or by the struct behind it).
void* driverHandle(const QSqlQuery& query, const char* typeName, const char* structName)
{
    const QSqlResult* r = query.result();
    if (!r)
        return nullptr;
    const QVariant h = r->handle();
    if (!h.isValid() || (qstrcmp(h.typeName(), typeName) != 0 && qstrcmp(h.typeName(), structName) != 0))
        return nullptr;
    return *static_cast<void* const*>(h.constData());
}

bool isDriver(const QSqlQuery& query, const char* name)
{
    const QSqlDriver* d = query.driver();
    return d && qstrcmp(d->metaObject()->className(), name) == 0;
}

// How a PostgreSQL column's text becomes the grid's text (type numbers from pg_type).
enum class PgKind { Text, Integer, Real, Bool, Timestamp, Date, ThroughQt };

PgKind pgKind(unsigned oid)
{
    switch (oid) {
    case 20: case 21: case 23: return PgKind::Integer; // int8, int2, int4
    case 700: case 701: case 1700: return PgKind::Real; // float4, float8, numeric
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

// Finite decimal text of a number; NaN and the infinities are left to Qt.
bool parseReal(const char* v, int n, double* out)
{
    const auto [end, ec] = std::from_chars(v, v + n, *out);
    return ec == std::errc() && end == v + n;
}

std::shared_ptr<GridTable> readPgTable(QSqlQuery& query, const PgApi& pg, GridTable::Builder& b, int n)
{
    std::vector<PgKind> kinds;
    char16_t wide[32];
    while (query.next()) {
        const void* res = driverHandle(query, "PGresult*", "pg_result*");
        if (!res) { // not expected; Qt reads the row then
            for (int i = 0; i < n; ++i)
                b.add(query.value(i));
            b.endRow();
            continue;
        }
        const int row = pg.ntuples(res) == 1 ? 0 : query.at();
        if (kinds.empty())
            for (int i = 0; i < n; ++i)
                kinds.push_back(pgKind(pg.ftype(res, i)));
        for (int i = 0; i < n; ++i) {
            if (pg.getisnull(res, row, i)) {
                b.addNull();
                continue;
            }
            const char* v = pg.getvalue(res, row, i);
            const int len = pg.getlength(res, row, i);
            switch (kinds[size_t(i)]) {
            case PgKind::Text:
                b.addUtf8(v, len);
                break;
            case PgKind::Integer: {
                for (int k = 0; k < len && k < 32; ++k)
                    wide[k] = char16_t(v[k]);
                b.addText(QStringView(wide, qMin(len, 32)), true);
                break;
            }
            case PgKind::Real: {
                double d = 0;
                if (parseReal(v, len, &d))
                    b.addText(plainNumber(d), true);
                else
                    b.add(query.value(i));
                break;
            }
            case PgKind::Bool:
                b.addText(v[0] == 't' ? u"true" : u"false", false);
                break;
            case PgKind::Timestamp:
                if (plainTimestamp(v, len))
                    b.addUtf8(v, 19);
                else
                    b.add(query.value(i));
                break;
            case PgKind::Date:
                if (plainDate(v, len)) {
                    for (int k = 0; k < 10; ++k)
                        wide[k] = char16_t(v[k]);
                    std::memcpy(wide + 10, u" 00:00:00", 9 * sizeof(char16_t));
                    b.addText(QStringView(wide, 19), false);
                } else {
                    b.add(query.value(i));
                }
                break;
            case PgKind::ThroughQt:
                b.add(query.value(i));
                break;
            }
        }
        b.endRow();
    }
    return b.finish();
}

// SQLite: Qt's exec has stepped onto the first row; the rest are stepped here, each cell read
// as Qt would read it (integers, reals, text, blobs by their storage class).
std::shared_ptr<GridTable> readLiteTable(QSqlQuery& query, void* stmt, const LiteApi& lite, GridTable::Builder& b, int n,
                                         QSqlError* error)
{
    constexpr int Row = 100, Done = 101;
    constexpr int Integer = 1, Float = 2, Blob = 4, Null = 5;
    char digits[24];
    char16_t wide[24];
    int rc = lite.dataCount(stmt) > 0 ? Row : Done;
    while (rc == Row) {
        for (int i = 0; i < n; ++i) {
            switch (lite.columnType(stmt, i)) {
            case Null:
                b.addNull();
                break;
            case Integer: {
                const auto end = std::to_chars(digits, digits + sizeof digits, lite.columnInt64(stmt, i)).ptr;
                const qsizetype len = end - digits;
                for (qsizetype k = 0; k < len; ++k)
                    wide[k] = char16_t(digits[k]);
                b.addText(QStringView(wide, len), true);
                break;
            }
            case Float:
                b.addText(plainNumber(lite.columnDouble(stmt, i)), true);
                break;
            case Blob:
                b.addText(u"(BLOB)", false);
                break;
            default: {
                // Stored as UTF-8: decoded here rather than converted and copied by SQLite.
                const auto* text = reinterpret_cast<const char*>(lite.columnText(stmt, i));
                b.addUtf8(text, lite.columnBytes(stmt, i));
                break;
            }
            }
        }
        b.endRow();
        rc = lite.step(stmt);
    }
    if (rc != Done) {
        void* db = lite.dbHandle(stmt);
        const QString message = QString::fromUtf8(lite.errmsg(db));
        if (error)
            *error = QSqlError(message, message, QSqlError::StatementError, QString::number(lite.errcode(db)));
        query.finish();
        return nullptr;
    }
    // Qt still holds the first row and the statement is done: let both go.
    query.finish();
    return b.finish();
}

} // namespace

std::shared_ptr<GridTable> GridTable::read(QSqlQuery& query, QSqlError* error)
{
    const QSqlRecord rec = query.record();
    QStringList fields;
    for (int i = 0; i < rec.count(); ++i)
        fields << rec.fieldName(i);
    const int n = int(fields.size());
    if (query.isForwardOnly() && query.driver()) {
        if (isDriver(query, "QPSQLDriver")) {
            if (const PgApi* pg = pgApi(query.driver())) {
                Builder b(fields);
                return readPgTable(query, *pg, b, n);
            }
        } else if (isDriver(query, "QSQLiteDriver") && query.at() == QSql::BeforeFirstRow) {
            const LiteApi* lite = liteApi(query.driver());
            void* stmt = lite ? driverHandle(query, "sqlite3_stmt*", "sqlite3_stmt*") : nullptr;
            if (stmt) {
                Builder b(fields);
                return readLiteTable(query, stmt, *lite, b, n, error);
            }
        }
    }
    return readValues(query);
}

std::shared_ptr<GridTable> GridTable::readValues(QSqlQuery& query)
{
    const QSqlRecord rec = query.record();
    QStringList fields;
    for (int i = 0; i < rec.count(); ++i)
        fields << rec.fieldName(i);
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
    if (!query.isForwardOnly() || !query.driver() || !isDriver(query, "QPSQLDriver"))
        return false;
    const PgApi* pg = pgApi(query.driver());
    if (!pg)
        return false;
    SqlResult& r = *into;
    r = SqlResult();
    const QSqlRecord rec = query.record();
    const int n = rec.count();
    for (int i = 0; i < n; ++i)
        r.fields << rec.fieldName(i);
    std::vector<PgKind> kinds;
    // Qt's own reading, with date-times in the form every date-time travels in.
    const auto throughQt = [&query](int i) {
        const QVariant v = query.value(i);
        if (v.isNull())
            return QVariant();
        switch (v.metaType().id()) {
        case QMetaType::QDateTime: return QVariant(sqlDateTime(v.toDateTime()));
        case QMetaType::QDate: return QVariant(sqlDateTime(QDateTime(v.toDate(), QTime(0, 0))));
        default: return v;
        }
    };
    while (query.next()) {
        const void* res = driverHandle(query, "PGresult*", "pg_result*");
        QVariantList row;
        row.reserve(n);
        if (!res) {
            for (int i = 0; i < n; ++i)
                row << throughQt(i);
            r.rows << row;
            continue;
        }
        const int at = pg->ntuples(res) == 1 ? 0 : query.at();
        if (kinds.empty())
            for (int i = 0; i < n; ++i)
                kinds.push_back(pgKind(pg->ftype(res, i)));
        for (int i = 0; i < n; ++i) {
            if (pg->getisnull(res, at, i)) {
                row << QVariant();
                continue;
            }
            const char* v = pg->getvalue(res, at, i);
            const int len = pg->getlength(res, at, i);
            switch (kinds[size_t(i)]) {
            case PgKind::Text:
                row << QString::fromUtf8(v, len);
                break;
            case PgKind::Integer:
                row << throughQt(i); // Qt's own choice of integer type
                break;
            case PgKind::Real: {
                double d = 0;
                row << (parseReal(v, len, &d) ? QVariant(d) : throughQt(i));
                break;
            }
            case PgKind::Bool:
                row << QVariant(v[0] == 't');
                break;
            case PgKind::Timestamp:
                row << (plainTimestamp(v, len) ? QVariant(QString::fromLatin1(v, 19)) : throughQt(i));
                break;
            case PgKind::Date:
                row << (plainDate(v, len) ? QVariant(QString::fromLatin1(v, 10) + QStringLiteral(" 00:00:00")) : throughQt(i));
                break;
            case PgKind::ThroughQt:
                row << throughQt(i);
                break;
            }
        }
        r.rows << row;
    }
    return true;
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
    // reads as U+FFFD.
    m_scratch.clear();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes);
    const auto* end = p + size;
    while (p < end) {
        const unsigned c = *p;
        if (c < 0x80) {
            m_scratch.push_back(char16_t(c));
            ++p;
            continue;
        }
        const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
        if (extra < 0 || end - p <= extra) {
            m_scratch.push_back(u'\uFFFD');
            ++p;
            continue;
        }
        char32_t cp = c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k)
            cp = (cp << 6) | (p[k] & 0x3F);
        p += extra + 1;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            m_scratch.push_back(char16_t(0xD800 + (cp >> 10)));
            m_scratch.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            m_scratch.push_back(char16_t(cp));
        }
    }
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
