/*
 * Describes the 29 tables once as data and renders them as SQL for PostgreSQL or SQLite.
 * buildTables fills a static list, and the look-ups (findTable, findColumn, columnWidth,
 * tableNames) search that list by name without regard to case. schemaStatements walks the same
 * list, so its output always matches what the look-ups report. Column and type text comes from
 * typeText and columnText, then createTable assembles each table. The statements come in the order
 * they must run: the citext extension, the tables, the listed indexes, the PostgreSQL-only
 * numbering indexes and the booking-slot index.
 */
#include "schema.h"

namespace qavo {
namespace {

using T = ColType;
// Names for the nullable flag, so each column entry below reads like its SQL: Null or NotNull.
constexpr bool Null = true;
constexpr bool NotNull = false;

// Width stays 0, so the column gets no length CHECK and columnWidth reports 0 for it.
ColumnDef col(const char* n, T t, bool nullable) { return {n, t, 0, nullable, false, false}; }
// The text-column builder; ci marks a column as compared without case (CITEXT on PostgreSQL,
// COLLATE NOCASE on SQLite).
ColumnDef txt(const char* n, T t, int w, bool nullable, bool ci = false) { return {n, t, w, nullable, false, ci}; }
// An identity column is never nullable and has no width; columnText builds its whole definition
// itself and ignores the other flags.
ColumnDef ident(const char* n, T t = T::Numeric18) { return {n, t, 0, false, true, false}; }

// Each entry is {name, primary key column or nullptr, columns}, and list order is creation order.
// The key need not be the first column: CONSUME's key BILL_ID comes fourth.
std::vector<TableDef> buildTables()
{
    // The 29 tables: every one whose key is an identity column gets that key inline,
    // VIP_DEPARTMENT gets a table-level key on CODE, and five declare no key at all.
    return {
        {"ACCREDIT", nullptr, {col("ACCREDIT_ID", T::Int, NotNull), txt("ACCREDIT", T::Char, 10, Null)}},
        {"BILL",
         "ROW_ID",
         {ident("ROW_ID"), col("BILL_ID", T::Numeric18, NotNull), col("RESOURCE_ID", T::Numeric18, NotNull),
          txt("RESOURCE_NAME", T::Varchar, 30, NotNull), col("RESOURCE_NUM", T::Float, NotNull),
          col("RESOURCE_GROUP_ID", T::Numeric18, NotNull), col("FEE_CHARGE", T::Float, Null), col("SERV_CHARGE", T::Float, Null),
          col("EARN_MANAGER", T::Numeric18, Null), txt("EARN_MANAGER_NAME", T::Varchar, 20, Null),
          col("SERV_MANAGER", T::Numeric18, Null), txt("SERV_MANAGER_NAME", T::Varchar, 20, Null), col("DO_METHOD", T::Int, NotNull),
          txt("DO_METHOD_NAME", T::Varchar, 20, NotNull), col("CREATE_DATE", T::DateTime, NotNull), txt("STATE", T::Char, 3, NotNull),
          txt("STA_FLAG", T::Char, 1, NotNull), txt("DEPICTION", T::Varchar, 50, Null)}},
        {"BILL_ACCOUNT",
         "ROW_ID",
         {ident("ROW_ID"), col("BILL_ID", T::Numeric18, NotNull), col("BILL_ACCOUNT", T::Numeric18, NotNull),
          col("CREATE_DATE", T::DateTime, NotNull), txt("STATE", T::Char, 3, NotNull), txt("GROUP_FLAG", T::Char, 1, NotNull)}},
        {"CARD",
         "CARD_ID",
         {ident("CARD_ID"), txt("CARD_NAME", T::Varchar, 50, NotNull), col("CREATE_DATE", T::DateTime, NotNull),
          txt("STATE", T::Char, 3, NotNull)}},
        {"CONSUME",
         "BILL_ID",
         {col("DESTINE_ID", T::Numeric18, NotNull), col("SERV_ID", T::Numeric18, NotNull), txt("SERV_NAME", T::Varchar, 30, NotNull),
          ident("BILL_ID"), col("ROOM_ID", T::Numeric18, NotNull), txt("ROOM_NAME", T::Varchar, 30, NotNull),
          col("ROOM_TYPE_ID", T::Int, NotNull), col("MANAGER_ID", T::Numeric18, NotNull), col("CREATE_DATE", T::DateTime, NotNull),
          txt("STATE", T::Char, 3, NotNull), txt("DEPICTION", T::Varchar, 100, Null)}},
        {"DEPARTMENT",
         nullptr,
         {txt("CODE", T::Varchar, 20, NotNull), txt("DEPNAME", T::Varchar, 40, Null), txt("PERCODE", T::Varchar, 20, Null)}},
        {"DESTINE",
         "DESTINE_ID",
         {ident("DESTINE_ID"), txt("DESTINE_NBR", T::Varchar, 30, Null), col("PHONE_TIME", T::DateTime, Null),
          col("PREPARE_TIME", T::DateTime, Null), col("SERV_ID", T::Numeric18, Null), txt("SERV_NAME", T::Varchar, 30, NotNull),
          txt("SEX", T::Char, 1, NotNull), col("BIRTHDAY", T::DateTime, Null), col("CARD_ID", T::Int, Null),
          txt("ADDRESS", T::Varchar, 100, Null), txt("WORK_UNIT", T::Varchar, 100, Null), txt("WORK_FUNCTION", T::Varchar, 20, Null),
          txt("FAVOURITE", T::Varchar, 100, Null), col("RECOMMEND_ID", T::Numeric18, Null),
          txt("RECOMMEND_NAME", T::Varchar, 20, Null), col("MANAGER_ID", T::Numeric18, NotNull), txt("PLACE", T::Varchar, 50, Null),
          col("ROOM_ID", T::Numeric18, NotNull), txt("ROOM_NAME", T::Varchar, 30, NotNull), col("ROOM_TYPE_ID", T::Int, NotNull),
          txt("PEC_RECORD", T::Varchar, 50, Null), col("CREATE_DATE", T::DateTime, NotNull), txt("STATE", T::Char, 3, NotNull),
          txt("DESTINE_FLAG", T::Char, 1, NotNull), txt("DEPICTION", T::Varchar, 100, Null), txt("PAY_STATE", T::Char, 3, Null)}},
        {"DO_METHOD",
         "DO_METHOD",
         {ident("DO_METHOD", T::Int), txt("DO_METHOD_NAME", T::Varchar, 10, NotNull), txt("PAY_TYPE", T::Char, 1, NotNull),
          col("CREATE_DATE", T::DateTime, NotNull), txt("STATE", T::Char, 3, NotNull)}},
        {"NOT_RECEIVE",
         "ROW_ID",
         {ident("ROW_ID"), txt("DESTINE_NBR", T::Varchar, 30, NotNull), col("PHONE_TIME", T::DateTime, NotNull),
          col("CREATE_DATE", T::DateTime, NotNull), txt("STATE", T::Char, 1, NotNull)}},
        {"PAY_BILL",
         "ROW_ID",
         {ident("ROW_ID"), col("BILL_ID", T::Numeric18, NotNull), col("BILL_ACCOUNT", T::Numeric18, NotNull),
          col("PAY_METHOD", T::Int, Null), col("CARD_FEE_CHARGE", T::Float, Null), col("ROOM_CHARGE", T::Float, Null),
          col("PEC_CHARGE", T::Float, Null), col("PEC_FEE_CHARGE", T::Float, Null), col("DUE_CHARGE", T::Float, Null),
          col("REAL_CHARGE", T::Float, Null), col("EARN_MANAGER", T::Numeric18, Null), txt("EARN_MANAGER_NAME", T::Varchar, 20, Null),
          col("CREATE_DATE", T::DateTime, NotNull), txt("STATE", T::Char, 3, NotNull), txt("DEPICTION", T::Varchar, 50, Null),
          col("SY_MAN", T::Numeric18, Null), txt("SY_MAN_NAME", T::Varchar, 20, Null, true)}},
        {"PAY_METHOD",
         "PAY_METHOD",
         {ident("PAY_METHOD", T::Int), txt("PAY_METHOD_NAME", T::Varchar, 20, NotNull), col("CREATE_DATE", T::DateTime, NotNull),
          txt("STATE", T::Char, 3, NotNull)}},
        {"RESOURCE",
         "RESOURCE_ID",
         {ident("RESOURCE_ID"), txt("RESOURCE_NAME", T::Varchar, 50, NotNull), txt("UNIT", T::Varchar, 10, NotNull),
          col("UNIT_CHARGE", T::Decimal18_2, NotNull), col("RESOURCE_GROUP_ID", T::Int, NotNull),
          col("CREATE_DATE", T::DateTime, NotNull), col("STATE_TIME", T::DateTime, NotNull), txt("STATE", T::Char, 3, NotNull),
          txt("FEE_FLAG", T::Varchar, 4, Null, true), col("CB_CHARGE", T::Decimal18_2, Null),
          txt("QUICK_KEY", T::Varchar, 10, Null, true)}},
        {"RESOURCE_GROUP",
         "RESOURCE_GROUP_ID",
         {ident("RESOURCE_GROUP_ID"), txt("GROUP_NAME", T::Varchar, 30, NotNull), col("CREATE_DATE", T::DateTime, NotNull),
          txt("STATE", T::Char, 3, Null)}},
        {"RESOUCE_GROUP_NEXT",
         "RESOURCE_GROUP_NEXT_ID",
         {ident("RESOURCE_GROUP_NEXT_ID"), col("RESOURCE_GROUP_ID", T::Numeric18, NotNull),
          txt("GROUP_NEXT_NAME", T::Varchar, 50, NotNull, true), col("CREATE_DATE", T::DateTime, NotNull),
          txt("STATE", T::Char, 10, NotNull, true)}},
        {"RESOURCE_INPUT",
         "ROW_ID",
         {ident("ROW_ID"), col("RESOURCE_ID", T::Numeric18, NotNull), txt("RESOURCE_NAME", T::Varchar, 30, NotNull),
          col("RESOURCE_GROUP_ID", T::Numeric18, NotNull), col("INPUT_DATE", T::DateTime, NotNull),
          col("INPUT_NUM", T::Numeric18, NotNull), txt("STATE", T::Char, 3, NotNull)}},
        {"RESOURCE_OUTPUT",
         "ROW_ID",
         {ident("ROW_ID"), col("BILL_ID", T::Numeric18, NotNull), col("RESOURCE_ID", T::Numeric18, NotNull),
          txt("RESOURCE_NAME", T::Varchar, 30, NotNull), col("OUTPUT_DATE", T::DateTime, NotNull), col("OUTPUT_NUM", T::Int, NotNull),
          txt("STATE", T::Char, 3, NotNull)}},
        {"RESOURCE_REPORT",
         nullptr,
         {col("RESOURCE_GROUP_ID", T::Numeric18, NotNull), col("RESOURCE_ID", T::Numeric18, NotNull),
          txt("RESOURCE_NAME", T::Varchar, 30, NotNull), col("RESTORE_NUM", T::Numeric18, NotNull),
          col("USE_NUM", T::Numeric18, NotNull), col("REMAINS_NUM", T::Numeric18, NotNull)}},
        {"ROOM",
         "ROOM_ID",
         {ident("ROOM_ID"), txt("ROOM_NAME", T::Varchar, 30, NotNull), col("ROOM_TYPE_ID", T::Int, NotNull),
          col("COMPACITY", T::Int, Null), col("CREATE_DATE", T::DateTime, NotNull), txt("STATE", T::Char, 3, NotNull),
          txt("USE_STATE", T::Char, 1, NotNull)}},
        {"ROOM_TYPE",
         nullptr,
         {ident("ROOM_TYPE_ID", T::Int), txt("ROOM_TYPE_NAME", T::Varchar, 30, NotNull), col("CREATE_DATE", T::DateTime, NotNull),
          txt("STATE", T::Char, 3, NotNull)}},
        {"SERVICE",
         "ROW_ID",
         {ident("ROW_ID"), col("SERV_ID", T::Numeric18, NotNull), txt("SERV_NAME", T::Varchar, 50, NotNull),
          txt("SEX", T::Char, 1, NotNull), col("BIRTHDAY", T::DateTime, Null), txt("PEC_ONE_DAY", T::Varchar, 50, Null),
          txt("PEC_TWO_DAY", T::Varchar, 50, Null), txt("PEC_THREE_DAY", T::Varchar, 50, Null), txt("ADDRESS", T::Varchar, 100, Null),
          txt("WORK_UNIT", T::Varchar, 100, Null), txt("WORK_FUNCTION", T::Varchar, 30, Null), txt("FAVOURITE", T::Varchar, 100, Null),
          col("CARD_ID", T::Int, Null), txt("CARD_NBR", T::Varchar, 50, Null), col("RECOMMEND_ID", T::Numeric18, Null),
          txt("RECOMMEND_NAME", T::Varchar, 20, Null), col("MANAGER_ID", T::Numeric18, NotNull), col("CREATE_DATE", T::DateTime, NotNull),
          col("STATE_TIME", T::DateTime, NotNull), txt("STATE", T::Char, 3, NotNull), txt("DEPICTION", T::Varchar, 100, Null),
          txt("POST_NBR", T::Varchar, 10, Null), txt("CAR_NBR", T::Varchar, 20, Null), txt("SERV_NBR", T::Varchar, 20, Null),
          txt("SERV_NBR2", T::Varchar, 20, Null), txt("SERV_NBR3", T::Varchar, 20, Null)}},
        {"SERV_COMMENT",
         "ROW_ID",
         {ident("ROW_ID"), col("SERV_ID", T::Numeric18, NotNull), col("CREATE_DATE", T::DateTime, NotNull),
          txt("DEPICTION", T::Varchar, 1000, Null)}},
        {"SERV_PHOTO",
         "ROW_ID",
         {ident("ROW_ID"), col("SERV_ID", T::Numeric18, Null), col("PHOTO", T::Image, Null), txt("TYPE", T::Varchar, 10, Null, true)}},
        {"SERV_RECOMMEND",
         "ROW_ID",
         {ident("ROW_ID"), col("SERV_ID", T::Numeric18, NotNull), col("RECOMMEND_ID", T::Numeric18, NotNull),
          col("CREATE_DATE", T::DateTime, NotNull), txt("STATE", T::Char, 3, NotNull)}},
        {"STATUS",
         nullptr,
         {txt("TABLE_NAME", T::Varchar, 20, NotNull), txt("COLUMN_NAME", T::Varchar, 10, NotNull), txt("STATE", T::Varchar, 10, NotNull),
          txt("STATE_WORDS", T::Varchar, 20, NotNull)}},
        {"VIP_DEPARTMENT",
         "CODE",
         {txt("CODE", T::Varchar, 20, NotNull), txt("DEPNAME", T::Varchar, 40, Null), txt("PERCODE", T::Varchar, 20, Null)}},
        {"VIP_MANAGER_ACCREDIT",
         "VIP_ACCREDIT_ID",
         {ident("VIP_ACCREDIT_ID"), col("VIP_MANAGER_ID_FROM", T::Numeric18, Null), col("VIP_MANAGER_ID_TO", T::Numeric18, Null),
          col("ACCREDIT", T::Numeric18, Null)}},
        {"VIP_MANAGER_FUNCTION",
         "ROW_ID",
         {ident("ROW_ID"), col("VIP_MANAGER_ID", T::Numeric18, NotNull), txt("FUNCTION_NAME", T::Varchar, 50, NotNull),
          txt("READ_FLAG", T::Char, 1, NotNull), col("CREATE_DATE", T::DateTime, NotNull), txt("STATE", T::Char, 3, NotNull)}},
        {"VIP_MANAGER_LEVE", nullptr, {ident("LEVE_ID", T::Int), txt("LEVE_NAME", T::Varchar, 40, Null), txt("STATE", T::Char, 3, Null)}},
        {"VIP_MANAGER_TAB",
         nullptr,
         {ident("VIP_MANAGER_ID"), txt("VIP_MANAGER_USERID", T::Varchar, 10, NotNull), txt("VIP_MANAGER_NAME", T::Varchar, 20, NotNull),
          txt("VIP_MANAGER_TYPE", T::Varchar, 20, Null), col("VIP_MANAGER_LEADER_ID", T::Numeric18, Null),
          col("VIP_MANAGER_DEP_ID", T::Numeric18, Null), txt("VIP_MANAGER_PASSWORD_CRYPT", T::Char, 30, Null),
          col("LEVE_ID", T::Int, Null), col("LEVE_LEARD", T::Int, Null), txt("PERCODE", T::Char, 10, Null)}},
    };
}

// One index: columns are joined in order for both the name and the column list, and unique
// switches the prefix from IX to UX.
struct IndexDef {
    const char* table;
    QStringList columns;
    bool unique = false;
};

// Columns that the windows and reports join and filter on.
const std::vector<IndexDef>& indexes()
{
    // Built on first call and kept for the program's life; each entry becomes one CREATE INDEX in
    // schemaStatements.
    static const std::vector<IndexDef> list = {
        {"BILL", {"BILL_ID"}},
        {"BILL", {"RESOURCE_ID"}},
        {"BILL", {"CREATE_DATE"}}, // the months that have bill lines, walked one probe a month
        {"BILL_ACCOUNT", {"BILL_ID"}},
        {"BILL_ACCOUNT", {"BILL_ACCOUNT"}},
        {"CONSUME", {"DESTINE_ID"}},
        {"CONSUME", {"SERV_ID"}},
        {"CONSUME", {"ROOM_ID"}},
        {"CONSUME", {"CREATE_DATE"}}, // the consumption history of a period
        {"DESTINE", {"ROOM_ID", "PREPARE_TIME"}},
        {"DESTINE", {"PREPARE_TIME"}},
        {"DESTINE", {"SERV_ID"}},
        {"DESTINE", {"DESTINE_NBR"}},
        {"NOT_RECEIVE", {"PHONE_TIME"}},
        {"NOT_RECEIVE", {"DESTINE_NBR"}},
        {"PAY_BILL", {"BILL_ID"}},
        {"PAY_BILL", {"BILL_ACCOUNT"}},
        {"PAY_BILL", {"CREATE_DATE"}},
        {"RESOURCE", {"RESOURCE_GROUP_ID"}},
        {"RESOURCE", {"QUICK_KEY"}},
        {"RESOUCE_GROUP_NEXT", {"RESOURCE_GROUP_ID"}},
        {"RESOURCE_INPUT", {"RESOURCE_ID"}},
        {"RESOURCE_INPUT", {"INPUT_DATE"}},
        {"ROOM", {"ROOM_TYPE_ID"}},
        {"SERVICE", {"SERV_ID"}, true}, // one customer per archive number, whatever races
        {"SERVICE", {"SERV_NBR"}},
        {"SERVICE", {"SERV_NBR2"}},
        {"SERVICE", {"SERV_NBR3"}},
        {"SERVICE", {"SERV_NAME"}},
        {"SERV_COMMENT", {"SERV_ID"}},
        {"SERV_PHOTO", {"SERV_ID"}},
        {"SERV_RECOMMEND", {"SERV_ID"}},
        {"SERV_RECOMMEND", {"RECOMMEND_ID"}},
        {"VIP_MANAGER_FUNCTION", {"VIP_MANAGER_ID", "FUNCTION_NAME"}},
        {"VIP_MANAGER_TAB", {"VIP_MANAGER_USERID"}},
        {"VIP_MANAGER_TAB", {"PERCODE"}},
        {"VIP_DEPARTMENT", {"PERCODE"}},
    };
    return list;
}

// Maps the abstract type to the dialect's type. For example, Numeric18 becomes BIGINT on
// PostgreSQL and INTEGER on SQLite, and DateTime becomes TIMESTAMP(0) or DATETIME.
QString typeText(const ColumnDef& c, Dialect d)
{
    const bool pg = d == Dialect::Postgres;
    // No default case, so the compiler can warn when a ColType is added; the empty return after
    // the switch is reached only by a value outside the enum.
    switch (c.type) {
    case T::Int: return QStringLiteral("INTEGER");
    case T::Numeric18: return pg ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    case T::Float: return pg ? QStringLiteral("DOUBLE PRECISION") : QStringLiteral("REAL");
    case T::Decimal18_2: return QStringLiteral("DECIMAL(18,2)");
    case T::DateTime: return pg ? QStringLiteral("TIMESTAMP(0)") : QStringLiteral("DATETIME");
    case T::Image: return pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    // Char(3) STATE gives CHAR(3) on SQLite but VARCHAR(3) on PostgreSQL; a case-insensitive
    // column gives CITEXT on PostgreSQL whatever its width.
    case T::Char:
    case T::Varchar:
        if (pg && c.caseInsensitive)
            return QStringLiteral("CITEXT");
        // On PostgreSQL a padded CHAR would come back with trailing blanks that later
        // comparisons trip over; widths are kept, padding is not.
        if (pg || c.type == T::Varchar)
            return QStringLiteral("VARCHAR(%1)").arg(c.width);
        return QStringLiteral("CHAR(%1)").arg(c.width);
    }
    return {};
}

// Builds one column's line, for example "STATE VARCHAR(3) NOT NULL" on PostgreSQL, or "FEE_FLAG
// VARCHAR(4) COLLATE NOCASE NULL CHECK (length(FEE_FLAG) <= 4)" on SQLite.
QString columnText(const TableDef& t, const ColumnDef& c, Dialect d)
{
    const bool pg = d == Dialect::Postgres;
    const QString name = QString::fromLatin1(c.name);
    QString s = name + QLatin1Char(' ');
    // Identity columns return early, so their nullable, width and case flags never reach the SQL.
    if (c.identity) {
        // The column is inline key only when the table names it as primaryKey; createTable repeats
        // this test to decide whether it must add a table-level key.
        const bool isPk = t.primaryKey && qstrcmp(t.primaryKey, c.name) == 0;
        if (pg) {
            // For BILL this yields "ROW_ID BIGINT GENERATED BY DEFAULT AS IDENTITY NOT NULL
            // CONSTRAINT PK_BILL PRIMARY KEY". BY DEFAULT still accepts explicit ids on insert.
            s += (c.type == T::Int ? QStringLiteral("INTEGER") : QStringLiteral("BIGINT"))
                 + QStringLiteral(" GENERATED BY DEFAULT AS IDENTITY NOT NULL");
            if (isPk)
                s += QStringLiteral(" CONSTRAINT PK_%1 PRIMARY KEY").arg(QString::fromLatin1(t.name));
        } else {
            // SQLite numbers rows itself only through an integer primary key.
            s += QStringLiteral("INTEGER NOT NULL CONSTRAINT %1 PRIMARY KEY AUTOINCREMENT")
                     .arg(isPk ? QStringLiteral("PK_%1").arg(QString::fromLatin1(t.name))
                               : QStringLiteral("ID_%1").arg(QString::fromLatin1(t.name)));
        }
        return s;
    }
    s += typeText(c, d);
    // SQLite's equivalent of CITEXT: comparisons and indexes on the column ignore case.
    if (!pg && c.caseInsensitive)
        s += QStringLiteral(" COLLATE NOCASE");
    s += c.nullable ? QStringLiteral(" NULL") : QStringLiteral(" NOT NULL");
    // SQLite ignores a declared width and CITEXT has none, so the CHECK enforces it: every text
    // column on SQLite and only CITEXT columns on PostgreSQL, where VARCHAR(n) already enforces
    // its own width.
    if (c.width > 0 && (!pg ? true : c.caseInsensitive))
        s += QStringLiteral(" CHECK (length(%1) <= %2)").arg(name).arg(c.width);
    return s;
}

// Joins the column lines into one CREATE TABLE with one column per line; the table-level key goes
// last.
QString createTable(const TableDef& t, Dialect d)
{
    QStringList cols;
    bool pkInline = false;
    for (const auto& c : t.columns) {
        cols << columnText(t, c, d);
        if (c.identity && t.primaryKey && qstrcmp(t.primaryKey, c.name) == 0)
            pkInline = true;
    }
    // Adds a separate key only when the key column is not an identity: VIP_DEPARTMENT gets
    // "CONSTRAINT PK_VIP_DEPARTMENT PRIMARY KEY (CODE)". Without the pkInline test, an identity
    // key would be declared twice and the CREATE would fail.
    if (t.primaryKey && !pkInline)
        cols << QStringLiteral("CONSTRAINT PK_%1 PRIMARY KEY (%2)").arg(QString::fromLatin1(t.name), QString::fromLatin1(t.primaryKey));
    return QStringLiteral("CREATE TABLE %1 (\n  %2\n)").arg(QString::fromLatin1(t.name), cols.join(QStringLiteral(",\n  ")));
}

} // namespace

// Built once and never changed, so the pointers that findTable and findColumn return stay valid
// for the program's life.
const std::vector<TableDef>& schemaTables()
{
    static const std::vector<TableDef> tables = buildTables();
    return tables;
}

// A linear, case-insensitive scan of 29 entries: "bill" finds BILL, and an unknown name gives
// nullptr.
const TableDef* findTable(const QString& name)
{
    for (const auto& t : schemaTables())
        if (name.compare(QLatin1String(t.name), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// nullptr both for an unknown table and for an unknown column in a known table.
const ColumnDef* findColumn(const QString& table, const QString& column)
{
    const TableDef* t = findTable(table);
    if (!t)
        return nullptr;
    for (const auto& c : t->columns)
        if (column.compare(QLatin1String(c.name), Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

// Returns 0 for an unknown table or column as well as for one built with col or ident.
int columnWidth(const QString& table, const QString& column)
{
    const ColumnDef* c = findColumn(table, column);
    return c ? c->width : 0;
}

// Names in creation order, exactly as written in the table list.
QStringList tableNames()
{
    QStringList names;
    for (const auto& t : schemaTables())
        names << QString::fromLatin1(t.name);
    return names;
}

// Runs in the order the database needs: the citext type must exist before any CITEXT column, and
// every table must exist before its indexes.
QStringList schemaStatements(Dialect d)
{
    QStringList out;
    if (d == Dialect::Postgres)
        out << QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext");
    for (const auto& t : schemaTables())
        out << createTable(t, d);
    for (const auto& i : indexes()) {
        const QString table = QString::fromLatin1(i.table);
        // %3 appears twice and the multi-argument arg fills both. For example,
        // SERVICE/SERV_ID/unique renders as "CREATE UNIQUE INDEX UX_SERVICE_SERV_ID ON SERVICE
        // (SERV_ID)", and a two-column entry joins its columns with "_" in the name and ", " in
        // the list.
        out << QStringLiteral("CREATE %1INDEX %2_%3_%4 ON %3 (%5)")
                   .arg(i.unique ? QStringLiteral("UNIQUE ") : QString(), i.unique ? QStringLiteral("UX") : QStringLiteral("IX"), table,
                        i.columns.join(QLatin1Char('_')), i.columns.join(QStringLiteral(", ")));
    }
    // Only on PostgreSQL, because on SQLite columnText has already made these first, identity
    // columns primary keys. For example, ROOM_TYPE gets "CREATE INDEX IX_ROOM_TYPE_ID ON ROOM_TYPE
    // (ROOM_TYPE_ID)".
    if (d == Dialect::Postgres) {
        // Tables without a primary key are still joined on their numbering column.
        for (const char* t : {"ROOM_TYPE", "VIP_MANAGER_LEVE", "VIP_MANAGER_TAB"}) {
            const TableDef* def = findTable(QString::fromLatin1(t));
            out << QStringLiteral("CREATE INDEX IX_%1_ID ON %1 (%2)").arg(QString::fromLatin1(t), QString::fromLatin1(def->columns[0].name));
        }
    }
    // At most one unsettled reservation per room, day and day part (noon: hours 0-15), also
    // when two workstations book at the same moment.
    if (d == Dialect::Postgres) {
        // The key is room, calendar date and whether the hour exceeds 15. Room 7 booked at 12:00
        // and 14:30 on one day collides; 12:00 and 18:00 do not. Rows whose PAY_STATE equals the
        // listed value fall outside the index, and COALESCE keeps rows with a null PAY_STATE
        // inside it.
        out << QStringLiteral(
            "CREATE UNIQUE INDEX UX_DESTINE_SLOT ON DESTINE (ROOM_ID, (CAST(PREPARE_TIME AS DATE)), "
            "((EXTRACT(HOUR FROM PREPARE_TIME) > 15))) WHERE COALESCE(PAY_STATE, '') <> 'JF4'");
    } else {
        // The same slot on SQLite, cut from PREPARE_TIME as text: characters 1-10 give the date
        // and 12-13 the hour, so the values must be stored as "yyyy-MM-dd hh:mm:ss" text for the
        // constraint to hold.
        out << QStringLiteral(
            "CREATE UNIQUE INDEX UX_DESTINE_SLOT ON DESTINE (ROOM_ID, substr(PREPARE_TIME, 1, 10), "
            "(CAST(substr(PREPARE_TIME, 12, 2) AS INTEGER) > 15)) WHERE COALESCE(PAY_STATE, '') <> 'JF4'");
    }
    return out;
}

} // namespace qavo
