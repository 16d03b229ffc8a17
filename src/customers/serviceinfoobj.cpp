/*
 * Keeps the customer archive (SERVICE) and the links from customers to their sources
 * (SERV_RECOMMEND). TServiceInfoObj builds captioned listings and searches, reorders them by the
 * GBK bytes of the name, and loads one customer into m_record by phone or by number. It checks
 * every text against its column width before writing a row. AddCustomer, ModifyCustomer and
 * DeleteCustomer wrap several writes in one transaction: the number drawn under a lock, the
 * archive row, then the source link written through a TRecommendInfoObj on the same connection.
 * TRecommendInfoObj acts on its own m_record, which callers fill before AddRecommend or
 * DeleteRecommend.
 */
#include "serviceinfoobj.h"

#include "captions.h"
#include "servimageobj.h"

#include "core/codes.h"
#include "core/connection.h"
#include "core/gbk.h"
#include "core/gridtable.h"
#include "core/sqlresult.h"
#include "core/statement.h"

#include <algorithm>
#include <vector>

namespace qavo {

namespace {

// Birthdays are dates: the lists show the date alone, without the midnight the column stores
// (the same text on both databases; NULL stays NULL).
#define QAVO_BIRTHDAY_DATE(column) "SUBSTR(CAST(" column " AS VARCHAR(19)), 1, 10)"

// The one placeholder, cast to text, puts the same link text into 查看消费情况 on every row, so
// historyLink() must be bound before any filter value. LEFT JOIN keeps customers without a card,
// whose card name comes back NULL. Any SEX other than '0' shows as 女.
const QString ArchiveSelect = QStringLiteral(
    "SELECT A.SERV_ID") + as(CustomerColumn::Number) + QStringLiteral(", A.SERV_NAME AS \"客户名称\", A.SERV_NBR AS \"联系电话1\", A.SERV_NBR2 AS \"联系电话2\", "
    "A.SERV_NBR3 AS \"联系电话3\", CASE A.SEX WHEN '0' THEN '男' ELSE '女' END AS \"性别\", " QAVO_BIRTHDAY_DATE("A.BIRTHDAY") " AS \"生日\", "
    "A.WORK_UNIT AS \"单位\", A.WORK_FUNCTION AS \"职务\", B.CARD_NAME AS \"所持卡\", A.CARD_NBR AS \"卡号\", "
    "A.POST_NBR AS \"邮编\", A.CAR_NBR AS \"车牌号\", A.FAVOURITE AS \"喜好\", A.PEC_ONE_DAY AS \"特殊纪念日1\", "
    "A.PEC_TWO_DAY AS \"特殊纪念日2\", A.PEC_THREE_DAY AS \"特殊纪念日3\", A.RECOMMEND_NAME AS \"客源\", "
    "A.DEPICTION AS \"备注\", CAST(? AS VARCHAR(40)) AS \"查看消费情况\" "
    "FROM SERVICE A LEFT JOIN CARD B ON A.CARD_ID = B.CARD_ID WHERE A.STATE = 'G0A'");

// The archive listing's link text, bound to its one placeholder.
QString historyLink()
{
    // Looked up on each call, so the text follows the language in force at that moment.
    return TServiceInfoObj::tr("消费情况");
}

// Unlike ArchiveSelect, this has no placeholder and returns the card and the source as their ids.
const QString ChooserSelect = QStringLiteral(
    "SELECT SERV_ID") + as(CustomerColumn::Number) + QStringLiteral(", SERV_NAME AS \"客户名称\", SERV_NBR AS \"联系电话1\", SERV_NBR2 AS \"联系电话2\", "
    "SERV_NBR3 AS \"联系电话3\", CASE SEX WHEN '0' THEN '男' ELSE '女' END AS \"性别\", " QAVO_BIRTHDAY_DATE("BIRTHDAY") " AS \"生日\", "
    "WORK_UNIT AS \"单位\", WORK_FUNCTION AS \"职务\", FAVOURITE AS \"喜好\", CARD_ID AS \"所持卡\", "
    "RECOMMEND_ID AS \"客源\", DEPICTION AS \"备注\", POST_NBR AS \"邮编\", CAR_NBR AS \"车牌号\" "
    "FROM SERVICE WHERE STATE = 'G0A'");

#undef QAVO_BIRTHDAY_DATE

// Captions the listings write inline; the SQL keeps them as written, the grid shows them translated.
[[maybe_unused]] const char* const ListCaptions[] = {
    QT_TRANSLATE_NOOP("Caption", "客户名称"),
    QT_TRANSLATE_NOOP("Caption", "联系电话1"),
    QT_TRANSLATE_NOOP("Caption", "联系电话2"),
    QT_TRANSLATE_NOOP("Caption", "联系电话3"),
    QT_TRANSLATE_NOOP("Caption", "性别"),
    QT_TRANSLATE_NOOP("Caption", "生日"),
    QT_TRANSLATE_NOOP("Caption", "单位"),
    QT_TRANSLATE_NOOP("Caption", "职务"),
    QT_TRANSLATE_NOOP("Caption", "所持卡"),
    QT_TRANSLATE_NOOP("Caption", "卡号"),
    QT_TRANSLATE_NOOP("Caption", "邮编"),
    QT_TRANSLATE_NOOP("Caption", "车牌号"),
    QT_TRANSLATE_NOOP("Caption", "喜好"),
    QT_TRANSLATE_NOOP("Caption", "特殊纪念日1"),
    QT_TRANSLATE_NOOP("Caption", "特殊纪念日2"),
    QT_TRANSLATE_NOOP("Caption", "特殊纪念日3"),
    QT_TRANSLATE_NOOP("Caption", "客源"),
    QT_TRANSLATE_NOOP("Caption", "备注"),
    QT_TRANSLATE_NOOP("Caption", "查看消费情况"),
    QT_TRANSLATE_NOOP("Caption", "客户姓名"),
};

// Bracketed, so that a match on the second or third number cannot escape the other conditions.
const QString AnyPhone = QStringLiteral(" AND (SERV_NBR = ? OR SERV_NBR2 = ? OR SERV_NBR3 = ?)");

// Every table whose rows carry an archive number (each MAX is one probe of its SERV_ID index),
// and the highest row the archive ever held: its identity never goes back, so a deleted
// customer that left no trace elsewhere still keeps its number from coming round again (the
// archive's own rows are numbered in step with their row identities).
QString highestNumberSql(Dialect dialect)
{
    // Postgres reads the last value of the serial sequence behind service.row_id. SQLite reads the
    // AUTOINCREMENT counter it keeps for SERVICE.
    const QString everIssued = dialect == Dialect::Postgres
                                   ? QStringLiteral("SELECT MAX(last_value) FROM pg_sequences WHERE schemaname || '.' || sequencename = "
                                                    "pg_get_serial_sequence('service', 'row_id')")
                                   : QStringLiteral("SELECT MAX(seq) FROM sqlite_sequence WHERE name = 'SERVICE'");
    // MAX over the union ignores the NULLs of empty tables, and when every part is NULL the whole
    // query yields NULL.
    return QStringLiteral("SELECT MAX(N) FROM (SELECT MAX(SERV_ID) AS N FROM SERVICE UNION ALL SELECT MAX(SERV_ID) FROM DESTINE "
                          "UNION ALL SELECT MAX(SERV_ID) FROM CONSUME UNION ALL SELECT MAX(SERV_ID) FROM SERV_COMMENT "
                          "UNION ALL SELECT MAX(SERV_ID) FROM SERV_PHOTO UNION ALL SELECT MAX(SERV_ID) FROM SERV_RECOMMEND "
                          "UNION ALL ")
           + everIssued + QStringLiteral(") T");
}

// Archive numbers are drawn one at a time across workstations (SQLite's BEGIN IMMEDIATE
// already serialises writers).
const QString NumberLockSql = QStringLiteral("SELECT pg_advisory_xact_lock(74110302)");

// One copy for each placeholder of AnyPhone, in its order.
QVariantList threeTimes(const QString& phone) { return {phone, phone, phone}; }

// Escapes the backslash first, so the backslashes added later for % and _ are not doubled again.
// Pairs with ESCAPE '\\'. Example: "5%_a" becomes "%5\%\_a%", which matches those four characters
// anywhere in the column.
QString likeAnywhere(const QString& text)
{
    QString p = text;
    p.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('%'), QStringLiteral("\\%")).replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + p + QLatin1Char('%');
}

// An absent date is stored as NULL, never as an empty text.
QVariant optionalTime(const QDateTime& t)
{
    // A null QVariant of type QString binds as SQL NULL.
    return t.isValid() ? QVariant(t) : QVariant(QMetaType(QMetaType::QString));
}

QDateTime orNow(const QDateTime& t) { return t.isValid() ? t : QDateTime::currentDateTime(); }

// Only these two keys pass. The callers fail with no refusal text on any other value, the shown
// texts 男/女 included.
bool isSexKey(const QString& key) { return key == Sex::Male || key == Sex::Female; }

// A cell handed back to the builder so that a numeric field stays numeric.
QVariant cellValue(const GridTable& t, int row, int field)
{
    // A NULL cell stays NULL instead of becoming an empty text or a zero.
    if (t.isNull(row, field))
        return {};
    const QString text = t.text(row, field);
    if (t.isNumeric(field)) {
        bool whole = false;
        const qlonglong n = text.toLongLong(&whole);
        return whole ? QVariant(n) : QVariant(text.toDouble());
    }
    return text;
}

// The listing's rows by the name field in the order staff know names in (GBK bytes: pinyin),
// whatever the database's collation; equal names keep the server's order.
void orderByGbkName(GridListing& g, int field)
{
    // There is nothing to reorder without a table or with fewer than two rows.
    if (!g.table || g.table->rowCount() < 2)
        return;
    const GridTable& t = *g.table;
    // Each row's key is encoded once, so the sort compares ready byte arrays.
    std::vector<QByteArray> keys(size_t(t.rowCount()));
    std::vector<int> order(size_t(t.rowCount()));
    for (int r = 0; r < t.rowCount(); ++r) {
        keys[size_t(r)] = toGbk(t.text(r, field));
        order[size_t(r)] = r;
    }
    // Sorting row indexes leaves the table untouched until the rebuild. stable_sort keeps the
    // server's ROW_ID order for equal names.
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    // The table is rebuilt with the same fields, not permuted in place: every cell passes through
    // cellValue in the new row order, and the finished table replaces the old one.
    GridTable::Builder b(t.fields());
    for (int r : order) {
        for (int f = 0; f < t.fieldCount(); ++f)
            b.add(cellValue(t, r, f));
        b.endRow();
    }
    g.table = b.finish();
}

} // namespace

TServiceInfoObj::TServiceInfoObj(DbConnection* connection) : m_query(connection) {}

QString TServiceInfoObj::widthRefusal(const TService& s)
{
    // Runs the checks in this order and reports only the first value that is too wide, so the user
    // sees one field at a time.
    return firstWidthRefusal({
        {"SERVICE", "SERV_NAME", tr("姓名"), s.SERV_NAME},
        {"SERVICE", "SERV_NBR", tr("手机号码"), s.SERV_NBR},
        {"SERVICE", "SERV_NBR2", tr("座机号码"), s.SERV_NBR2},
        {"SERVICE", "SERV_NBR3", tr("其它号码"), s.SERV_NBR3},
        {"SERVICE", "CARD_NBR", tr("所持卡号"), s.CARD_NBR},
        {"SERVICE", "WORK_UNIT", tr("单位"), s.WORK_UNIT},
        {"SERVICE", "WORK_FUNCTION", tr("职务"), s.WORK_FUNCTION},
        {"SERVICE", "FAVOURITE", tr("喜好"), s.FAVOURITE},
        {"SERVICE", "POST_NBR", tr("邮编"), s.POST_NBR},
        {"SERVICE", "CAR_NBR", tr("车牌号"), s.CAR_NBR},
        {"SERVICE", "RECOMMEND_NAME", tr("客源"), s.RECOMMEND_NAME},
        {"SERVICE", "DEPICTION", tr("备注"), s.DEPICTION},
        {"SERVICE", "PEC_ONE_DAY", tr("记念日1"), s.PEC_ONE_DAY},
        {"SERVICE", "PEC_TWO_DAY", tr("记念日2"), s.PEC_TWO_DAY},
        {"SERVICE", "PEC_THREE_DAY", tr("记念日3"), s.PEC_THREE_DAY},
        {"SERVICE", "ADDRESS", tr("地址"), s.ADDRESS},
        {"SERVICE", "SEX", tr("性别"), s.SEX},
        {"SERVICE", "STATE", tr("状态"), s.STATE},
    });
}

GridListing TServiceInfoObj::QueryServices()
{
    // The link text is the only parameter.
    return m_query.OpenTableListing(ArchiveSelect + QStringLiteral(" ORDER BY A.ROW_ID"), {historyLink()});
}

GridListing TServiceInfoObj::SearchServices(const ServiceSearch& f)
{
    Statement s;
    // historyLink comes first because the select's placeholder comes before every filter.
    s.add(ArchiveSelect, historyLink());
    // A field filters when its text is not empty; only the name and the numbers are trimmed.
    const auto like = [&s](const char* column, const QString& text) {
        // These values are matched as given, without trimming.
        if (!text.isEmpty())
            s.add(QStringLiteral(" AND %1 LIKE ? ESCAPE '\\'").arg(QLatin1String(column)), likeAnywhere(text));
    };
    const auto equal = [&s](const char* column, const QString& text) {
        if (!text.isEmpty())
            s.add(QStringLiteral(" AND %1 = ?").arg(QLatin1String(column)), text);
    };
    // The name is tested before trimming. A name of blanks still filters with "%%", which matches
    // every non-NULL name.
    if (!f.name.isEmpty())
        s.add(QStringLiteral(" AND A.SERV_NAME LIKE ? ESCAPE '\\'"), likeAnywhere(f.name.trimmed()));
    equal("A.SEX", f.sexKey);
    // Numbers must match exactly. A number made only of blanks trims to "" and selects customers
    // whose column is empty.
    if (!f.phone1.isEmpty())
        s.add(QStringLiteral(" AND A.SERV_NBR = ?"), f.phone1.trimmed());
    if (!f.phone2.isEmpty())
        s.add(QStringLiteral(" AND A.SERV_NBR2 = ?"), f.phone2.trimmed());
    if (!f.phone3.isEmpty())
        s.add(QStringLiteral(" AND A.SERV_NBR3 = ?"), f.phone3.trimmed());
    equal("B.CARD_NAME", f.cardName);
    equal("A.CARD_NBR", f.cardNbr);
    like("A.WORK_UNIT", f.workUnit);
    like("A.WORK_FUNCTION", f.workFunction);
    like("A.FAVOURITE", f.favourite);
    equal("A.POST_NBR", f.postNbr);
    equal("A.CAR_NBR", f.carNbr);
    like("A.PEC_ONE_DAY", f.pecOneDay);
    like("A.PEC_TWO_DAY", f.pecTwoDay);
    like("A.PEC_THREE_DAY", f.pecThreeDay);
    equal("A.RECOMMEND_NAME", f.sourceName);
    like("A.DEPICTION", f.remarks);
    s.add(QStringLiteral(" ORDER BY A.ROW_ID"));
    GridListing g = m_query.OpenTableListing(s.sql, s.params);
    // Field 1 is 客户名称.
    orderByGbkName(g, 1);
    return g;
}

GridListing TServiceInfoObj::ChooseServices(const QString& name, const QString& phone)
{
    Statement s;
    s.add(ChooserSelect);
    // Name and phone are used here as given, without trimming.
    if (!name.isEmpty())
        s.add(QStringLiteral(" AND SERV_NAME LIKE ? ESCAPE '\\'"), likeAnywhere(name));
    if (!phone.isEmpty()) {
        s.add(AnyPhone);
        s.params << threeTimes(phone);
    }
    s.add(QStringLiteral(" ORDER BY ROW_ID"));
    GridListing g = m_query.OpenTableListing(s.sql, s.params,
                                        {QStringLiteral("单位"), QStringLiteral("职务"), QStringLiteral("喜好"), QStringLiteral("所持卡"),
                                         QStringLiteral("客源"), QStringLiteral("备注"), QStringLiteral("邮编"), QStringLiteral("车牌号")});
    orderByGbkName(g, 1);
    return g;
}

bool TServiceInfoObj::IsPhoneKnown(const QString& phone)
{
    // An empty number would match every customer who left that column empty.
    if (phone.trimmed().isEmpty())
        return false;
    // Only existence matters, so LIMIT 1 stops at the first match on any of the three numbers.
    return m_query.OpenQuery(QStringLiteral("SELECT 1 FROM SERVICE WHERE STATE = 'G0A'") + AnyPhone + QStringLiteral(" LIMIT 1"),
                             threeTimes(phone))
           && m_query.RecordCount() > 0;
}

namespace {

// fillRecord reads these captions by name, so the two must change together. CARD_ID keeps its
// column name. Sex gains a third shown text, 未知, for any value other than '0' or '1'.
const QString RecordColumns = QStringLiteral(
    "SELECT SERV_ID") + as(CustomerColumn::Number) + QStringLiteral(", SERV_NAME AS \"客户名称\", SERV_NBR AS \"联系电话1\", SERV_NBR2 AS \"联系电话2\", "
    "SERV_NBR3 AS \"联系电话3\", CASE SEX WHEN '0' THEN '男' WHEN '1' THEN '女' ELSE '未知' END AS \"性别\", "
    "BIRTHDAY AS \"生日\", WORK_UNIT AS \"单位\", WORK_FUNCTION AS \"职务\", CARD_ID, POST_NBR AS \"邮编\", "
    "CAR_NBR AS \"车牌号\", FAVOURITE AS \"喜好\", RECOMMEND_ID AS \"客源编号\", DEPICTION AS \"备注\" "
    "FROM SERVICE WHERE STATE = 'G0A'");

void fillRecord(const SqlResult& r, TService& s)
{
    // Only row 0 is read. Fields this query does not select, such as ADDRESS, CARD_NBR and
    // RECOMMEND_NAME, are not set here.
    s.SERV_ID = r.integer(0, CustomerColumn::Number);
    s.SERV_NAME = r.text(0, QStringLiteral("客户名称"));
    s.SERV_NBR = r.text(0, QStringLiteral("联系电话1"));
    s.SERV_NBR2 = r.text(0, QStringLiteral("联系电话2"));
    s.SERV_NBR3 = r.text(0, QStringLiteral("联系电话3"));
    // SEX receives the shown text, not the "0"/"1" key that AddCustomer and ModifyCustomer
    // require.
    s.SEX = r.text(0, QStringLiteral("性别"));
    s.BIRTHDAY = r.dateTime(0, QStringLiteral("生日"));
    s.WORK_UNIT = r.text(0, QStringLiteral("单位"));
    s.WORK_FUNCTION = r.text(0, QStringLiteral("职务"));
    s.CARD_ID = r.integer(0, QStringLiteral("CARD_ID"));
    s.POST_NBR = r.text(0, QStringLiteral("邮编"));
    s.CAR_NBR = r.text(0, QStringLiteral("车牌号"));
    s.FAVOURITE = r.text(0, QStringLiteral("喜好"));
    s.RECOMMEND_ID = r.integer(0, QStringLiteral("客源编号"));
    s.DEPICTION = r.text(0, QStringLiteral("备注"));
}

} // namespace

bool TServiceInfoObj::FindServiceByPhone(const QString& phone)
{
    // Cleared first, so a failed search leaves no earlier customer in m_record.
    ClearService();
    if (phone.trimmed().isEmpty())
        return false;
    // When several customers share a number, the one archived earliest is taken.
    const bool ok = m_query.OpenQuery(RecordColumns + AnyPhone + QStringLiteral(" ORDER BY ROW_ID LIMIT 1"), threeTimes(phone));
    if (!ok || m_query.RecordCount() == 0)
        return false;
    fillRecord(m_query.result(), m_record);
    return true;
}

bool TServiceInfoObj::FindServiceById(qint64 servId)
{
    ClearService();
    if (!m_query.OpenQuery(RecordColumns + QStringLiteral(" AND SERV_ID = ?"), {servId}) || m_query.RecordCount() == 0)
        return false;
    fillRecord(m_query.result(), m_record);
    return true;
}

qint64 TServiceInfoObj::GetMaxServId()
{
    // A failed query gives 0.
    if (!m_query.OpenQuery(highestNumberSql(m_query.dialect())))
        return 0;
    return m_query.result().scalar().toLongLong();
}

bool TServiceInfoObj::LockNumbering()
{
    // SQLite takes no lock here. On Postgres the lock lasts only until the surrounding transaction
    // ends, so the call belongs inside one.
    return m_query.dialect() != Dialect::Postgres || m_query.ExecSql(NumberLockSql);
}

bool TServiceInfoObj::AddService(const TService& s)
{
    // The refusal text is dropped here; AddCustomer and ModifyCustomer hand it back to their
    // callers.
    if (!widthRefusal(s).isEmpty())
        return false;
    // The 25 values bind in the order of the column list. Missing times become the current time,
    // and an empty STATE becomes State::Valid.
    return m_query.ExecSql(
        QStringLiteral("INSERT INTO SERVICE(SERV_ID, SERV_NAME, SEX, BIRTHDAY, PEC_ONE_DAY, PEC_TWO_DAY, PEC_THREE_DAY, ADDRESS, "
                       "WORK_UNIT, WORK_FUNCTION, FAVOURITE, CARD_ID, CARD_NBR, RECOMMEND_ID, RECOMMEND_NAME, MANAGER_ID, CREATE_DATE, "
                       "STATE_TIME, STATE, DEPICTION, POST_NBR, CAR_NBR, SERV_NBR, SERV_NBR2, SERV_NBR3) "
                       "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        {s.SERV_ID, s.SERV_NAME, s.SEX, optionalTime(s.BIRTHDAY), s.PEC_ONE_DAY, s.PEC_TWO_DAY, s.PEC_THREE_DAY, s.ADDRESS,
         s.WORK_UNIT, s.WORK_FUNCTION, s.FAVOURITE, s.CARD_ID, s.CARD_NBR, s.RECOMMEND_ID, s.RECOMMEND_NAME, s.MANAGER_ID,
         orNow(s.CREATE_DATE), orNow(s.STATE_TIME), s.STATE.isEmpty() ? State::Valid : s.STATE, s.DEPICTION, s.POST_NBR, s.CAR_NBR,
         s.SERV_NBR, s.SERV_NBR2, s.SERV_NBR3});
}

bool TServiceInfoObj::UpdateService(const TService& s)
{
    if (!widthRefusal(s).isEmpty())
        return false;
    // CREATE_DATE and STATE stay as they were written.
    return m_query.ExecSql(
        QStringLiteral("UPDATE SERVICE SET SERV_NAME = ?, SEX = ?, BIRTHDAY = ?, PEC_ONE_DAY = ?, PEC_TWO_DAY = ?, PEC_THREE_DAY = ?, "
                       "ADDRESS = ?, WORK_UNIT = ?, WORK_FUNCTION = ?, FAVOURITE = ?, CARD_ID = ?, CARD_NBR = ?, RECOMMEND_ID = ?, "
                       "RECOMMEND_NAME = ?, MANAGER_ID = ?, STATE_TIME = ?, DEPICTION = ?, POST_NBR = ?, CAR_NBR = ?, SERV_NBR = ?, "
                       "SERV_NBR2 = ?, SERV_NBR3 = ? WHERE SERV_ID = ?"),
        {s.SERV_NAME, s.SEX, optionalTime(s.BIRTHDAY), s.PEC_ONE_DAY, s.PEC_TWO_DAY, s.PEC_THREE_DAY, s.ADDRESS, s.WORK_UNIT,
         s.WORK_FUNCTION, s.FAVOURITE, s.CARD_ID, s.CARD_NBR, s.RECOMMEND_ID, s.RECOMMEND_NAME, s.MANAGER_ID, orNow(s.STATE_TIME),
         s.DEPICTION, s.POST_NBR, s.CAR_NBR, s.SERV_NBR, s.SERV_NBR2, s.SERV_NBR3, s.SERV_ID});
}

bool TServiceInfoObj::DeleteService(qint64 servId)
{
    // Removes only the archive row; DeleteCustomer also removes the customer's photos and links.
    return m_query.ExecSql(QStringLiteral("DELETE FROM SERVICE WHERE SERV_ID = ?"), {servId});
}

bool TServiceInfoObj::DeleteAllServices()
{
    // Removes every archive row whatever its STATE, and nothing in the tables that refer to it.
    return m_query.ExecSql(QStringLiteral("DELETE FROM SERVICE"));
}

WriteResult TServiceInfoObj::AddCustomer(TService s, qint64* servId)
{
    const QString refusal = widthRefusal(s);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    // This failure carries no refusal text.
    if (!isSexKey(s.SEX))
        return WriteResult::failed();
    Transaction tx(m_query.connection());
    if (!tx.started())
        return WriteResult::failed();
    // The lock is taken before the highest number is read, so two Postgres workstations cannot
    // both read the same number.
    if (m_query.dialect() == Dialect::Postgres && !m_query.ExecSql(NumberLockSql))
        return WriteResult::failed();
    // Above every number ever handed out: a deleted customer's number still names its
    // reservations, bills and comments.
    if (!m_query.OpenQuery(highestNumberSql(m_query.dialect())))
        return WriteResult::failed();
    // Example: if the highest number found anywhere is 120, the new customer gets 121.
    s.SERV_ID = m_query.result().scalar().toLongLong() + 1;
    s.STATE = State::Valid;
    // Used as the creation time of the source link.
    const QDateTime now = QDateTime::currentDateTime();
    s.CREATE_DATE = orNow(s.CREATE_DATE);
    s.STATE_TIME = orNow(s.STATE_TIME);
    if (!AddService(s))
        return WriteResult::failed();
    // The link goes through a TRecommendInfoObj on the same connection, so it is part of this
    // transaction.
    if (s.RECOMMEND_ID != 0) {
        TRecommendInfoObj links(m_query.connection());
        links.record() = {0, s.SERV_ID, s.RECOMMEND_ID, now, State::Valid};
        if (!links.AddRecommend())
            return WriteResult::failed();
    }
    if (!tx.commit())
        return WriteResult::failed();
    // The number is reported only after commit; on any failure *servId is left as it was.
    if (servId)
        *servId = s.SERV_ID;
    return WriteResult::done();
}

WriteResult TServiceInfoObj::ModifyCustomer(const TService& s)
{
    const QString refusal = widthRefusal(s);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    if (!isSexKey(s.SEX))
        return WriteResult::failed();
    Transaction tx(m_query.connection());
    if (!tx.started())
        return WriteResult::failed();
    // The source before the change; no row means the customer is gone.
    if (!m_query.OpenQuery(QStringLiteral("SELECT RECOMMEND_ID FROM SERVICE WHERE SERV_ID = ?"), {s.SERV_ID}) || m_query.RecordCount() == 0)
        return WriteResult::failed();
    const qint64 before = m_query.result().scalar().toLongLong();
    if (!UpdateService(s))
        return WriteResult::failed();
    // The link of the archive's source moves with it; links to other sources made in the
    // source window stay.
    TRecommendInfoObj links(m_query.connection());
    // Example: source 7 changed to 9 deletes the (customer, 7) link and adds (customer, 9).
    // Changing it to 0 only deletes. Leaving it unchanged re-adds the link, which AddRecommend
    // skips because it is already there.
    if (before != 0 && before != s.RECOMMEND_ID) {
        links.record() = {0, s.SERV_ID, before, QDateTime(), QString()};
        if (!links.DeleteRecommend())
            return WriteResult::failed();
    }
    if (s.RECOMMEND_ID != 0) {
        links.record() = {0, s.SERV_ID, s.RECOMMEND_ID, QDateTime::currentDateTime(), State::Valid};
        if (!links.AddRecommend())
            return WriteResult::failed();
    }
    return tx.commit() ? WriteResult::done() : WriteResult::failed();
}

WriteResult TServiceInfoObj::DeleteCustomer(qint64 servId)
{
    Transaction tx(m_query.connection());
    if (!tx.started())
        return WriteResult::failed();
    // Photos first, then links, then the archive row; the || chain stops at the first failure.
    if (!TServImageObj(m_query.connection()).DeleteServicePhotos(servId)
        || !m_query.ExecSql(QStringLiteral("DELETE FROM SERV_RECOMMEND WHERE SERV_ID = ?"), {servId}) || !DeleteService(servId))
        return WriteResult::failed();
    // Nobody to delete: someone else got there first, or the number is wrong.
    if (m_query.rowsAffected() == 0)
        return WriteResult::failed();
    return tx.commit() ? WriteResult::done() : WriteResult::failed();
}

// Source links.

TRecommendInfoObj::TRecommendInfoObj(DbConnection* connection) : m_query(connection) {}

bool TRecommendInfoObj::AddRecommend()
{
    const TPRecommend& r = m_record;
    // An existing (customer, source) pair counts as success, so adding it twice still leaves one
    // row.
    if (!m_query.OpenQuery(QStringLiteral("SELECT 1 FROM SERV_RECOMMEND WHERE SERV_ID = ? AND RECOMMEND_ID = ? LIMIT 1"),
                           {r.SERV_ID, r.RECOMMEND_ID}))
        return false;
    if (m_query.RecordCount() > 0)
        return true;
    return m_query.ExecSql(QStringLiteral("INSERT INTO SERV_RECOMMEND(SERV_ID, RECOMMEND_ID, CREATE_DATE, STATE) VALUES(?,?,?,?)"),
                           {r.SERV_ID, r.RECOMMEND_ID, orNow(r.CREATE_DATE), r.STATE.isEmpty() ? State::Valid : r.STATE});
}

bool TRecommendInfoObj::DeleteRecommend()
{
    return m_query.ExecSql(QStringLiteral("DELETE FROM SERV_RECOMMEND WHERE SERV_ID = ? AND RECOMMEND_ID = ?"),
                           {m_record.SERV_ID, m_record.RECOMMEND_ID});
}

bool TRecommendInfoObj::DeleteRecommendRow(qint64 rowId)
{
    return m_query.ExecSql(QStringLiteral("DELETE FROM SERV_RECOMMEND WHERE ROW_ID = ?"), {rowId});
}

bool TRecommendInfoObj::UpdateRecommend()
{
    // An update here means making this record's source the customer's only source.
    return FollowSource(m_record.SERV_ID, m_record.RECOMMEND_ID);
}

SqlResult TRecommendInfoObj::FindCustomersWithSource(const QString& name, const QString& phone)
{
    Statement s;
    // The LEFT JOINs keep customers with no link or an unknown source, whose 客源 comes back NULL. A
    // customer with several links appears once per link, and there is no STATE filter.
    s.add(QStringLiteral("SELECT A.SERV_ID") + as(CustomerColumn::Number) + QStringLiteral(", A.SERV_NAME AS \"客户姓名\", C.VIP_MANAGER_NAME AS \"客源\", "
                         "A.SERV_NBR AS \"联系电话1\", A.SERV_NBR2 AS \"联系电话2\", A.SERV_NBR3 AS \"联系电话3\" "
                         "FROM SERVICE A LEFT JOIN SERV_RECOMMEND B ON A.SERV_ID = B.SERV_ID "
                         "LEFT JOIN VIP_MANAGER_TAB C ON B.RECOMMEND_ID = C.VIP_MANAGER_ID WHERE 1 = 1"));
    const QString n = name.trimmed();
    const QString p = phone.trimmed();
    if (!n.isEmpty())
        s.add(QStringLiteral(" AND A.SERV_NAME LIKE ? ESCAPE '\\'"), likeAnywhere(n));
    if (!p.isEmpty()) {
        s.add(QStringLiteral(" AND (A.SERV_NBR = ? OR A.SERV_NBR2 = ? OR A.SERV_NBR3 = ?)"));
        s.params << threeTimes(p);
    }
    s.add(QStringLiteral(" ORDER BY A.SERV_NAME, A.SERV_ID"));
    if (!m_query.OpenQuery(s.sql, s.params))
        return {};
    SqlResult r = m_query.result();
    // Reorders by column 1, 客户姓名, in GBK byte order; the SQL ORDER BY only sets the order the rows
    // start in.
    sortRowsGbk(r, {{1, true}});
    return r;
}

WriteResult TRecommendInfoObj::AddRecommends(const QList<qint64>& servIds, qint64 sourceId)
{
    Transaction tx(m_query.connection());
    if (!tx.started())
        return WriteResult::failed();
    const QDateTime now = QDateTime::currentDateTime();
    for (qint64 servId : servIds) {
        // m_record is overwritten for each customer and afterwards holds the last one.
        m_record = {0, servId, sourceId, now, State::Valid};
        if (!AddRecommend())
            return WriteResult::failed();
    }
    return tx.commit() ? WriteResult::done() : WriteResult::failed();
}

WriteResult TRecommendInfoObj::DeleteRecommendRows(const QList<qint64>& rowIds)
{
    Transaction tx(m_query.connection());
    if (!tx.started())
        return WriteResult::failed();
    // An id that matches no row still counts as deleted.
    for (qint64 rowId : rowIds)
        if (!DeleteRecommendRow(rowId))
            return WriteResult::failed();
    return tx.commit() ? WriteResult::done() : WriteResult::failed();
}

bool TRecommendInfoObj::FollowSource(qint64 servId, qint64 sourceId)
{
    // Links to any other source go; the chosen one is written unless it is there already.
    Transaction tx(m_query.connection());
    if (!tx.started())
        return false;
    // Source 0 clears every link. Any other source removes only the links to other sources,
    // keeping the chosen source's row and its date.
    const bool cleared = sourceId == 0 ? m_query.ExecSql(QStringLiteral("DELETE FROM SERV_RECOMMEND WHERE SERV_ID = ?"), {servId})
                                       : m_query.ExecSql(QStringLiteral("DELETE FROM SERV_RECOMMEND WHERE SERV_ID = ? AND RECOMMEND_ID <> ?"),
                                                         {servId, sourceId});
    if (!cleared)
        return false;
    if (sourceId != 0) {
        m_record = {0, servId, sourceId, QDateTime::currentDateTime(), State::Valid};
        // When the chosen link was kept, AddRecommend finds it and writes nothing.
        if (!AddRecommend())
            return false;
    }
    return tx.commit();
}

} // namespace qavo
