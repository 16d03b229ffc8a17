#include "workbookobj.h"

#include "workbook.h"
#include "workbookcells.h"

#include "core/codes.h"
#include "core/gbk.h"
#include "core/schema.h"
#include "core/sqlresult.h"
#include "core/writes.h"
#include "customers/serviceinfoobj.h"

#include <QDateTime>
#include <QSet>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace qavo {

const QString TWorkbookObj::NoWorkbookSupportText = QString::fromUtf8(QT_TRANSLATE_NOOP("TWorkbookObj", "您的机器没有安装Excel!"));
const QString TWorkbookObj::BackupCustomersQuestion = QString::fromUtf8(QT_TRANSLATE_NOOP("TWorkbookObj", "确定备份客户资料吗？"));
const QString TWorkbookObj::BackupMenuQuestion = QString::fromUtf8(QT_TRANSLATE_NOOP("TWorkbookObj", "确定备份菜牌资料吗？"));
const QString TWorkbookObj::RestoreCustomersQuestion = QString::fromUtf8(QT_TRANSLATE_NOOP("TWorkbookObj", "注意：还原客户资料前将删除所有客户资料,\r请确认是否进行还原！"));
const QString TWorkbookObj::RestoreMenuQuestion = QString::fromUtf8(QT_TRANSLATE_NOOP("TWorkbookObj", "注意：还原菜派资料前将删除所有菜派资料,\r请确认是否进行还原！"));

namespace {

const char* const CustomersBackupFailed = QT_TRANSLATE_NOOP("TWorkbookObj", "备份客户资料失败！");
const char* const MenuBackupFailed = QT_TRANSLATE_NOOP("TWorkbookObj", "菜牌备份失败！");
const char* const CustomersRestoreFailed = QT_TRANSLATE_NOOP("TWorkbookObj", "还原客户资料失败！");
const char* const MenuRestoreFailed = QT_TRANSLATE_NOOP("TWorkbookObj", "菜牌还原失败！");

// One table's columns in workbook order; the first is the row's key.
struct Layout {
    QString table;
    QStringList columns;
    std::vector<const ColumnDef*> defs;

    Layout(const char* t, const char* names)
        : table(QString::fromLatin1(t)), columns(QString::fromLatin1(names).split(QLatin1Char(',')))
    {
        for (const QString& c : columns)
            defs.push_back(findColumn(table, c));
    }
    QString select() const { return QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + table; }
};

const Layout& customerLayout()
{
    static const Layout l("SERVICE", "SERV_ID,SERV_NAME,SEX,BIRTHDAY,PEC_ONE_DAY,PEC_TWO_DAY,PEC_THREE_DAY,ADDRESS,WORK_UNIT,"
                                     "WORK_FUNCTION,FAVOURITE,CARD_ID,CARD_NBR,RECOMMEND_ID,RECOMMEND_NAME,MANAGER_ID,CREATE_DATE,"
                                     "STATE_TIME,STATE,DEPICTION,POST_NBR,CAR_NBR,SERV_NBR,SERV_NBR2,SERV_NBR3");
    return l;
}

// Sheets 1, 2 and 3 of the menu workbook, in the order the tables refer to each other.
const std::vector<Layout>& menuLayouts()
{
    static const std::vector<Layout> l{
        {"RESOURCE_GROUP", "RESOURCE_GROUP_ID,GROUP_NAME,CREATE_DATE,STATE"},
        {"RESOUCE_GROUP_NEXT", "RESOURCE_GROUP_NEXT_ID,RESOURCE_GROUP_ID,GROUP_NEXT_NAME,CREATE_DATE,STATE"},
        {"RESOURCE", "RESOURCE_ID,RESOURCE_NAME,UNIT,UNIT_CHARGE,RESOURCE_GROUP_ID,CREATE_DATE,STATE_TIME,STATE,FEE_FLAG,CB_CHARGE,QUICK_KEY"},
    };
    return l;
}

const QString SqlTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

bool isWhole(ColType t) { return t == ColType::Int || t == ColType::Numeric18; }
bool isReal(ColType t) { return t == ColType::Float || t == ColType::Decimal18_2; }

// Spreadsheets count days from 1899-12-30.
QDateTime fromSerial(double serial)
{
    const qint64 seconds = qint64(std::llround(serial * 86400.0));
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0)).addSecs(seconds);
}

// "yyyy-M-d" (or with / or .), optionally followed by " H:mm", " H:mm:ss" or fractions of a
// second, as stored text; empty when the text is no such date. Read by hand: a workbook holds
// hundreds of thousands of them.
QString dateText(QStringView t)
{
    qsizetype pos = 0;
    const auto number = [&](int maxDigits) {
        int n = 0, k = 0;
        for (; pos < t.size() && k < maxDigits && t[pos].isDigit(); ++pos, ++k)
            n = n * 10 + t[pos].digitValue();
        return k > 0 ? n : -1;
    };
    const auto skip = [&](QChar c) { return pos < t.size() && t[pos] == c ? (++pos, true) : false; };
    const int y = number(4);
    if (pos != 4 || pos >= t.size())
        return {};
    const QChar sep = t[pos];
    if (sep != u'-' && sep != u'/' && sep != u'.')
        return {};
    ++pos;
    const int m = number(2);
    if (!skip(sep))
        return {};
    const int d = number(2);
    int h = 0, mi = 0, sec = 0;
    if (pos < t.size()) {
        if (!skip(u' ') && !skip(u'T'))
            return {};
        h = number(2);
        if (!skip(u':') || (mi = number(2)) < 0)
            return {};
        if (skip(u':') && (sec = number(2)) < 0)
            return {};
        if (skip(u'.'))
            number(9);
        if (pos != t.size())
            return {};
    }
    if (!QDate(y, m, d).isValid() || !QTime(h, mi, sec).isValid())
        return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", y, m, d, h, mi, sec);
    return QString::fromLatin1(buf);
}

// A date as stored text, from a date text or a spreadsheet's day number; empty when neither.
QString parseDateTime(const QString& text)
{
    QString stored = dateText(text);
    if (!stored.isEmpty())
        return stored;
    bool number = false;
    const double serial = text.toDouble(&number);
    if (number && serial >= 1 && serial < 2958466) // up to 9999-12-31
        return fromSerial(serial).toString(SqlTimeFormat);
    return {};
}

// The cell as the value its column takes; an empty cell is NULL where the column allows it,
// else 0, an empty text or (for a time) now.
QVariant cellValue(const ColumnDef& c, const QString& cell, QString* why)
{
    const QString t = cell.trimmed();
    if (t.isEmpty() && c.type != ColType::Char && c.type != ColType::Varchar) {
        if (c.nullable)
            return QVariant(QMetaType(isWhole(c.type) ? QMetaType::LongLong : isReal(c.type) ? QMetaType::Double : QMetaType::QString));
        if (c.type == ColType::DateTime)
            return QDateTime::currentDateTime().toString(SqlTimeFormat);
        return isWhole(c.type) ? QVariant(qint64(0)) : QVariant(0.0);
    }
    bool ok = false;
    switch (c.type) {
    case ColType::Int:
    case ColType::Numeric18: {
        const double d = t.toDouble(&ok);
        if (!ok || d != std::floor(d) || std::fabs(d) > 9e15) {
            *why = TWorkbookObj::tr("“%1”不是整数").arg(quoteStart(cell));
            return {};
        }
        if (c.type == ColType::Int && std::fabs(d) > 2147483647.0) {
            *why = TWorkbookObj::tr("“%1”超出整数范围").arg(quoteStart(cell));
            return {};
        }
        return qint64(d);
    }
    case ColType::Float:
    case ColType::Decimal18_2: {
        const double d = t.toDouble(&ok);
        if (!ok || !std::isfinite(d)) {
            *why = TWorkbookObj::tr("“%1”不是数值").arg(quoteStart(cell));
            return {};
        }
        return c.type == ColType::Decimal18_2 ? std::round(d * 100.0) / 100.0 : d;
    }
    case ColType::DateTime: {
        const QString d = parseDateTime(t);
        if (d.isEmpty()) {
            *why = TWorkbookObj::tr("“%1”不是日期时间").arg(quoteStart(cell));
            return {};
        }
        return d;
    }
    case ColType::Char:
    case ColType::Varchar: {
        // Codes are compared trimmed; free text keeps its blanks.
        const QString text = c.type == ColType::Char ? t : cell;
        if (text.isEmpty())
            return c.nullable ? QVariant(QMetaType(QMetaType::QString)) : QVariant(QString(QLatin1String("")));
        if (gbkLength(text) > c.width) {
            *why = TWorkbookObj::tr("“%1”超过%2个字节").arg(quoteStart(cell)).arg(c.width);
            return {};
        }
        return text;
    }
    case ColType::Image: break;
    }
    *why = TWorkbookObj::tr("不能导入");
    return {};
}

// A stored value as the text the workbook keeps; empty for NULL.
QString cellText(const ColumnDef& c, const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (c.type) {
    case ColType::Int:
    case ColType::Numeric18: {
        bool whole = false;
        const qint64 n = v.toLongLong(&whole);
        return whole ? QString::number(n) : QString::number(v.toDouble(), 'g', 15);
    }
    case ColType::Decimal18_2: return QString::number(v.toDouble(), 'f', 2);
    case ColType::Float: return QString::number(v.toDouble(), 'g', 15);
    case ColType::DateTime: return v.metaType().id() == QMetaType::QDateTime ? v.toDateTime().toString(SqlTimeFormat) : v.toString();
    default: return v.toString();
    }
}

void writeRow(WorkbookWriter& w, int row, const Layout& l, const QVariantList& values)
{
    for (int c = 0; c < l.columns.size() && c < values.size(); ++c)
        w.setText(row, c, cellText(*l.defs[size_t(c)], values.at(c)));
}

QString sheetName(int index) { return QStringLiteral("Sheet%1").arg(index + 1); }

// A spreadsheet cell cannot hold the unit separator: a cell with it is no cell a spreadsheet
// program saved, and is refused.
constexpr QChar Separator(0x1f);

struct TableRows;
// A table's own rule for a row whose cells fit their columns: may fill in a cell (its text and
// its value), or says what is wrong (empty when the row is fine).
using RowRule = std::function<QString(const WorkbookRow&, QStringList& cells, QVariantList& values)>;

// Checked values, one after another in one buffer: a few bytes each, where a QVariant and its
// string would take a hundred (a full sheet of customers holds 26 million).
class ValueStore {
public:
    void add(const QVariant& v)
    {
        switch (v.metaType().id()) {
        case QMetaType::LongLong: return v.isNull() ? tag(NullWhole) : put(Whole, v.toLongLong());
        case QMetaType::Double: return v.isNull() ? tag(NullReal) : put(Real, v.toDouble());
        default: break;
        }
        // A null string binds as NULL, as the SQL drivers take it.
        const QString text = v.toString();
        if (v.isNull() || text.isNull())
            return tag(NullText);
        put(Text, quint32(text.size()));
        m_bytes.append(reinterpret_cast<const char*>(text.constData()), text.size() * 2);
    }
    // Reads the values back in the order they were added.
    class Reader {
    public:
        explicit Reader(const ValueStore& store) : m_at(store.m_bytes.constData()) {}
        QVariant next()
        {
            const char tag = *m_at++;
            switch (tag) {
            case NullWhole: return QVariant(QMetaType(QMetaType::LongLong));
            case NullReal: return QVariant(QMetaType(QMetaType::Double));
            case NullText: return QVariant(QMetaType(QMetaType::QString));
            case Whole: return QVariant(take<qint64>());
            case Real: return QVariant(take<double>());
            default: {
                const quint32 size = take<quint32>();
                QString text(reinterpret_cast<const QChar*>(m_at), qsizetype(size));
                m_at += qsizetype(size) * 2;
                return QVariant(std::move(text));
            }
            }
        }

    private:
        template <typename T> T take()
        {
            T v;
            std::memcpy(&v, m_at, sizeof v);
            m_at += sizeof v;
            return v;
        }
        const char* m_at;
    };

private:
    enum Tag : char { NullWhole, NullReal, NullText, Whole, Real, Text };
    void tag(Tag t) { m_bytes.append(char(t)); }
    template <typename T> void put(Tag t, T value)
    {
        tag(t);
        m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
    }
    QByteArray m_bytes;
};

// Rows of one table checked and kept until the transaction: the values as they are bound, row
// after row, so the insert converts nothing again.
struct TableRows {
    const Layout* layout = nullptr;
    ValueStore values;
    size_t rows = 0;
    QSet<qint64> keys;
    qint64 highestKey = 0;
    RowRule rule;
};

QString cellPlace(const WorkbookRow& r, int column, const Layout& l)
{
    return TWorkbookObj::tr("工作表“%1”第%2行第%3列（%4）").arg(r.sheetName, QString::number(r.row), columnLetters(column), l.columns.at(column));
}

// Checks one row; the text says what is wrong and where.
QString checkRow(const WorkbookRow& r, TableRows& into)
{
    const Layout& l = *into.layout;
    QStringList cells = r.cells.mid(0, l.columns.size());
    while (cells.size() < l.columns.size())
        cells << QString();
    QVariantList values;
    values.reserve(cells.size());
    for (int c = 0; c < cells.size(); ++c) {
        QString why;
        values << cellValue(*l.defs[size_t(c)], cells.at(c), &why);
        const QVariant& v = values.last();
        if (!why.isEmpty())
            return TWorkbookObj::tr("%1：%2").arg(cellPlace(r, c, l), why);
        if (cells.at(c).contains(Separator))
            return TWorkbookObj::tr("%1：含有不能导入的控制字符").arg(cellPlace(r, c, l));
        if (c == 0) {
            const qint64 key = v.toLongLong();
            if (v.isNull() || key <= 0)
                return TWorkbookObj::tr("%1：编号不能为空").arg(cellPlace(r, c, l));
            if (into.keys.contains(key))
                return TWorkbookObj::tr("%1：编号%2重复").arg(cellPlace(r, c, l), QString::number(key));
            into.keys.insert(key);
            into.highestKey = qMax(into.highestKey, key);
        }
    }
    if (into.rule) {
        const QString problem = into.rule(r, cells, values);
        if (!problem.isEmpty())
            return problem;
    }
    for (const QVariant& v : values)
        into.values.add(v);
    ++into.rows;
    return {};
}

// The most rows an import takes: a full sheet's worth, far above any restaurant's archive.
constexpr qint64 MaxImportRows = 1048576;

// No cell of these tables holds more than its widest column, and no workbook of MaxImportRows
// rows more texts than it has cells; the margin lets an overlong cell be named by the import.
WorkbookLimits limitsFor(const std::vector<const Layout*>& layouts)
{
    int widest = 0, columns = 0;
    for (const Layout* l : layouts) {
        columns = qMax(columns, int(l->columns.size()));
        for (const ColumnDef* d : l->defs)
            widest = qMax(widest, d ? d->width : 0);
    }
    WorkbookLimits limits;
    limits.maxCellChars = qMax(256, widest * 4);
    limits.maxSharedStrings = MaxImportRows * columns;
    return limits;
}

QString tooManyRows() { return TWorkbookObj::tr("工作簿超过%1行，不能导入").arg(MaxImportRows); }

// The archive, the chooser and the phone lookup show customers of the valid state only: an
// empty state means valid, a code nobody knows would make the customer invisible.
QString customerRule(const WorkbookRow& r, QStringList& cells, QVariantList& values)
{
    const Layout& l = customerLayout();
    constexpr int Name = 1, StateColumn = 18;
    if (cells.at(Name).trimmed().isEmpty())
        return TWorkbookObj::tr("%1：客户名称不能为空").arg(cellPlace(r, Name, l));
    const QString state = cells.at(StateColumn).trimmed();
    if (state.isEmpty())
        values[StateColumn] = cells[StateColumn] = State::Valid;
    else if (state != State::Valid && state != State::Invalid)
        return TWorkbookObj::tr("%1：“%2”不是状态代码（%3 有效，%4 无效）").arg(cellPlace(r, StateColumn, l), quoteStart(state), State::Valid, State::Invalid);
    return {};
}

} // namespace

TWorkbookObj::TWorkbookObj(DbConnection* connection) : m_query(connection) {}

// ---- export ----

MaintenanceOutcome TWorkbookObj::BackupCustomers(const QString& path, const RowProgress& progress)
{
    m_rows = 0;
    if (!workbookSupport())
        return {false, shown(NoWorkbookSupportText)};
    const Layout& l = customerLayout();
    // An archive of 100,000 customers would hold 300 MB of cells until the end.
    WorkbookWriter w(path, true);
    if (!w.addSheet(sheetName(0))) {
        QString why;
        w.close(&why);
        return {false, why + QLatin1Char('\n') + TWorkbookObj::tr(CustomersBackupFailed)};
    }
    // Read a page at a time in archive order, so memory does not grow with the archive.
    constexpr int Page = 5000;
    const QString pageSql = QStringLiteral("SELECT %1,ROW_ID FROM SERVICE WHERE (SERV_ID, ROW_ID) > (?, ?) ORDER BY SERV_ID, ROW_ID LIMIT %2")
                                .arg(l.columns.join(QLatin1Char(',')))
                                .arg(Page);
    qint64 lastServ = std::numeric_limits<qint64>::min(), lastRow = std::numeric_limits<qint64>::min();
    int sheet = 0, row = 0;
    for (;;) {
        if (!m_query.OpenQuery(pageSql, {lastServ, lastRow}))
            return {false, TWorkbookObj::tr(CustomersBackupFailed)};
        const SqlResult& r = m_query.result();
        for (const QVariantList& values : r.rows) {
            if (row == RowsPerSheet) {
                row = 0;
                if (!w.addSheet(sheetName(++sheet)))
                    break;
            }
            writeRow(w, row++, l, values);
            ++m_rows;
        }
        if (progress)
            progress(m_rows);
        if (r.RecordCount() < Page)
            break;
        lastServ = r.rows.last().at(0).toLongLong();
        lastRow = r.rows.last().last().toLongLong();
    }
    m_query.ResetQuery();
    QString why;
    if (!w.close(&why))
        return {false, why + QLatin1Char('\n') + TWorkbookObj::tr(CustomersBackupFailed)};
    return {true, TWorkbookObj::tr("备份客户资料成功！")};
}

MaintenanceOutcome TWorkbookObj::BackupMenu(const QString& path)
{
    m_rows = 0;
    if (!workbookSupport())
        return {false, shown(NoWorkbookSupportText)};
    WorkbookWriter w(path);
    const auto& layouts = menuLayouts();
    for (size_t i = 0; i < layouts.size(); ++i) {
        const Layout& l = layouts[i];
        if (!w.addSheet(sheetName(int(i))))
            break;
        if (!m_query.OpenQuery(l.select() + QStringLiteral(" ORDER BY ") + l.columns.first()))
            return {false, TWorkbookObj::tr(MenuBackupFailed)};
        int row = 0;
        for (const QVariantList& values : m_query.result().rows)
            writeRow(w, row++, l, values);
        m_rows += row;
    }
    QString why;
    if (!w.close(&why))
        return {false, why + QLatin1Char('\n') + TWorkbookObj::tr(MenuBackupFailed)};
    return {true, TWorkbookObj::tr("菜牌备份成功！")};
}

// ---- import ----

namespace {

// Inserts the kept rows, many to a statement.
bool insertRows(TPublic& q, const TableRows& t, const RowProgress& progress, qint64* done)
{
    const Layout& l = *t.layout;
    const int columns = int(l.columns.size());
    // SQLite looks its parameters up one by one: it prefers short statements.
    const size_t perStatement = size_t(qMax(1, (q.dialect() == Dialect::Sqlite ? 100 : 2000) / columns));
    const QString rowMarks = QLatin1Char('(') + placeholders(columns) + QLatin1Char(')');
    const QString head = QStringLiteral("INSERT INTO %1(%2) VALUES ").arg(l.table, l.columns.join(QLatin1Char(',')));
    const auto statement = [&](size_t rows) {
        QStringList marks;
        for (size_t k = 0; k < rows; ++k)
            marks << rowMarks;
        return head + marks.join(QLatin1Char(','));
    };
    // Every statement but the last has the same text: made once.
    const QString full = statement(perStatement);
    ValueStore::Reader values(t.values);
    QVariantList params;
    for (size_t i = 0; i < t.rows; i += perStatement) {
        const size_t n = qMin(perStatement, t.rows - i);
        params.clear();
        for (qsizetype k = 0; k < qsizetype(n) * columns; ++k)
            params << values.next();
        if (!q.ExecSql(n == perStatement ? full : statement(n), params))
            return false;
        *done += qint64(n);
        if (progress)
            progress(*done);
    }
    return true;
}

// PostgreSQL's identities do not see keys written explicitly: move them past the highest, and
// never back (SQLite's counters follow the keys written by themselves).
bool moveKeyCounter(TPublic& q, const Layout& l, qint64 highest)
{
    if (q.dialect() != Dialect::Postgres || highest <= 0)
        return true;
    const QString sequence = QStringLiteral("pg_get_serial_sequence('%1', '%2')").arg(l.table.toLower(), l.columns.first().toLower());
    return q.ExecSql(QStringLiteral("SELECT setval(%1, ?) WHERE ? > COALESCE((SELECT last_value FROM pg_sequences "
                                    "WHERE schemaname || '.' || sequencename = %1), 0)")
                         .arg(sequence),
                     {highest, highest});
}

} // namespace

MaintenanceOutcome TWorkbookObj::RestoreCustomers(const QString& path, const RowProgress& progress)
{
    m_rows = 0;
    TableRows rows;
    rows.layout = &customerLayout();
    rows.rule = customerRule;
    QString problem;
    const WorkbookReadResult read = readWorkbook(path, [&](const WorkbookRow& r) {
        problem = qint64(rows.rows) < MaxImportRows ? checkRow(r, rows) : tooManyRows();
        if (progress && rows.rows % 5000 == 0)
            progress(qint64(rows.rows));
        return problem.isEmpty();
    }, limitsFor({rows.layout}));
    if (read.unsupported)
        return {false, shown(NoWorkbookSupportText)};
    if (!read.ok)
        return {false, read.error + QLatin1Char('\n') + TWorkbookObj::tr(CustomersRestoreFailed)};
    if (!problem.isEmpty())
        return {false, problem + QLatin1Char('\n') + TWorkbookObj::tr(CustomersRestoreFailed)};

    Transaction tx(m_query.connection());
    TClearObj numbering(m_query.connection());
    qint64 done = 0;
    // Staff adding customers meanwhile wait for the numbering lock until the import is
    // committed, then number above it. The numbers of the customers that go stay used; the
    // imported ones are counted too.
    const bool ok = tx.started() && TServiceInfoObj(m_query.connection()).LockNumbering() && numbering.HoldCustomerNumbering()
                    && m_query.ExecSql(QStringLiteral("DELETE FROM SERVICE")) && insertRows(m_query, rows, progress, &done)
                    && numbering.HoldCustomerNumbering() && tx.commit();
    if (!ok)
        return {false, TWorkbookObj::tr(CustomersRestoreFailed)};
    m_rows = done;
    return {true, TWorkbookObj::tr("还原客户资料成功！")};
}

MaintenanceOutcome TWorkbookObj::RestoreMenu(const QString& path, const RowProgress& progress)
{
    m_rows = 0;
    const auto& layouts = menuLayouts();
    std::vector<TableRows> tables(layouts.size());
    for (size_t i = 0; i < layouts.size(); ++i)
        tables[i].layout = &layouts[i];
    // A sub-group names a group of the first sheet, an item a sub-group of the second: the
    // sheets come in order, so the parents are known before their children.
    constexpr int ParentColumn[] = {-1, 1, 4};
    for (size_t i = 1; i < tables.size(); ++i) {
        const TableRows& parents = tables[i - 1];
        const int column = ParentColumn[i];
        tables[i].rule = [&parents, column, &layouts, i](const WorkbookRow& r, QStringList& cells, QVariantList&) {
            const qint64 parent = cells.at(column).trimmed().toDouble();
            if (parents.keys.contains(parent))
                return QString();
            return TWorkbookObj::tr("%1：工作表“Sheet%2”中没有编号为“%3”的%4")
                .arg(cellPlace(r, column, layouts[i]), QString::number(i), quoteStart(cells.at(column)),
                     i == 1 ? TWorkbookObj::tr("一级类别") : TWorkbookObj::tr("二级类别"));
        };
    }
    QSet<QString> quickKeys;
    QString problem;
    qint64 total = 0;
    const WorkbookReadResult read = readWorkbook(path, [&](const WorkbookRow& r) {
        if (size_t(r.sheetIndex) >= tables.size())
            return false;
        if (++total > MaxImportRows) {
            problem = tooManyRows();
            return false;
        }
        TableRows& t = tables[size_t(r.sheetIndex)];
        problem = checkRow(r, t);
        // Quick keys are unique among items, whatever their letter case.
        constexpr int QuickKey = 10;
        if (problem.isEmpty() && t.layout->table == QLatin1String("RESOURCE")) {
            const QString key = r.cells.value(QuickKey).trimmed().toLower();
            if (!key.isEmpty() && quickKeys.contains(key))
                problem = TWorkbookObj::tr("%1：快捷键“%2”重复").arg(cellPlace(r, QuickKey, *t.layout), r.cells.value(QuickKey));
            quickKeys.insert(key);
        }
        return problem.isEmpty();
    }, limitsFor({&layouts[0], &layouts[1], &layouts[2]}));
    if (read.unsupported)
        return {false, shown(NoWorkbookSupportText)};
    if (!read.ok)
        return {false, read.error + QLatin1Char('\n') + TWorkbookObj::tr(MenuRestoreFailed)};
    if (!problem.isEmpty())
        return {false, problem + QLatin1Char('\n') + TWorkbookObj::tr(MenuRestoreFailed)};
    if (read.sheetNames.size() < int(layouts.size()))
        return {false, TWorkbookObj::tr("工作簿应有三个工作表（一级类别、二级类别、菜牌），只找到%1个").arg(read.sheetNames.size()) + QLatin1Char('\n')
                           + TWorkbookObj::tr(MenuRestoreFailed)};

    Transaction tx(m_query.connection());
    bool ok = tx.started() && TClearObj(m_query.connection()).DeleteMenuRows();
    qint64 done = 0;
    for (const TableRows& t : tables)
        ok = ok && insertRows(m_query, t, progress, &done) && moveKeyCounter(m_query, *t.layout, t.highestKey);
    if (!ok || !tx.commit())
        return {false, TWorkbookObj::tr(MenuRestoreFailed)};
    m_rows = done;
    return {true, TWorkbookObj::tr("菜牌还原成功！")};
}

} // namespace qavo
