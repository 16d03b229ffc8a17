#include "gridtable.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

#include <charconv>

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

std::shared_ptr<GridTable> GridTable::read(QSqlQuery& query)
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
