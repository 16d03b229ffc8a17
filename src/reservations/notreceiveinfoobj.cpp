/*
 * Records calls in NOT_RECEIVE and lists calls for a range of creation days, either logged calls
 * matched to customers by phone number or reservations shown as answered calls. Both listings pass
 * through listing, which adds the date range, the optional customer filter and the ordering, runs
 * the query and then translates the state and sex words that the SQL's CASE expressions write. The
 * CallWords and callCaptions tables exist only so these words are picked up for translation.
 */
#include "notreceiveinfoobj.h"

#include "core/dayparts.h"

#include <QCoreApplication>

namespace qavo {
namespace {

// Binds a null string as an empty string, so the column gets '' rather than a null variant;
// non-null strings pass unchanged.
QVariant text(const QString& s)
{
    return s.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(s);
}

// Appends the creation-day range and the optional customer filter, then the ordering.
SqlResult listing(TPublic& q, QString sql, const QString& customerColumn, const QString& customerId, const QDate& firstDay,
                  const QDate& lastDay)
{
    // The window is half-open, from r.start inclusive to r.end exclusive, so the last day counts
    // only if daysRange puts r.end after it.
    const TimeRange r = daysRange(firstDay, lastDay);
    QVariantList params{r.start, r.end};
    sql += QStringLiteral(" WHERE A.CREATE_DATE >= ? AND A.CREATE_DATE < ?");
    // A blank or all-space customerId adds no filter. Otherwise the trimmed id becomes a number,
    // and text that is not a number becomes 0.
    if (!customerId.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ") + customerColumn + QStringLiteral(" = ?");
        params << customerId.trimmed().toLongLong();
    }
    sql += QStringLiteral(" ORDER BY A.PHONE_TIME");
    // The outcome of OpenQuery is not checked; the listing goes on with whatever result() holds.
    q.OpenQuery(sql, params);
    SqlResult calls = q.result();
    // The state and the sex are words the SQL writes: shown in the language of the program.
    for (const QString& field : {QStringLiteral("处理状态"), QStringLiteral("性别")}) {
        // QueryReceive has no 处理状态 column, so fieldIndex gives -1 there and the c >= 0 test skips
        // it; only 性别 is translated in that listing.
        const int c = calls.fieldIndex(field);
        for (QVariantList& row : calls.rows)
            if (c >= 0 && c < row.size())
                row[c] = QCoreApplication::translate("CallLog", row[c].toString().toUtf8().constData());
    }
    return calls;
}

// The words of the listings' CASE expressions.
[[maybe_unused]] const char* const CallWords[] = {QT_TRANSLATE_NOOP("CallLog", "未处理"), QT_TRANSLATE_NOOP("CallLog", "已处理"),
                                                  QT_TRANSLATE_NOOP("CallLog", "男"), QT_TRANSLATE_NOOP("CallLog", "女"),
                                                  QT_TRANSLATE_NOOP("CallLog", "未知")};

} // namespace

namespace {
// Column titles named inline below; the grid translates them.
[[maybe_unused]] const char* const callCaptions[] = {
    QT_TRANSLATE_NOOP("Caption", "来电号码"), QT_TRANSLATE_NOOP("Caption", "来电时间"), QT_TRANSLATE_NOOP("Caption", "处理状态"),
    QT_TRANSLATE_NOOP("Caption", "档案编号"), QT_TRANSLATE_NOOP("Caption", "客户名称"), QT_TRANSLATE_NOOP("Caption", "性别"),
    QT_TRANSLATE_NOOP("Caption", "生日"),     QT_TRANSLATE_NOOP("Caption", "工作单位"), QT_TRANSLATE_NOOP("Caption", "职务"),
    QT_TRANSLATE_NOOP("Caption", "喜好")};
} // namespace

TNotReceiveInfoObj::TNotReceiveInfoObj(DbConnection* connection) : m_query(connection) {}

bool TNotReceiveInfoObj::AddNotReceive(const TPNotReceive& call)
{
    // RowId is not written, and ExecSql's outcome is the result; the State stored is whatever the
    // caller set.
    return m_query.ExecSql(QStringLiteral("INSERT INTO NOT_RECEIVE(DESTINE_NBR, PHONE_TIME, CREATE_DATE, STATE) VALUES(?, ?, ?, ?)"),
                           {text(call.DestineNbr), call.PhoneTime, call.CreateDate, text(call.State)});
}

SqlResult TNotReceiveInfoObj::QueryNotReceive(const QString& customerId, const QDate& firstDay, const QDate& lastDay)
{
    // Because of the LEFT JOIN, a call that matches no customer still appears with empty customer
    // columns, and a number shared by several customers gives one row per customer. With a
    // customer filter on B.SERV_ID, unmatched calls drop out, since a NULL never equals the bound
    // id.
    return listing(m_query,
                   QStringLiteral("SELECT A.DESTINE_NBR AS \"来电号码\", A.PHONE_TIME AS \"来电时间\", "
                                  "CASE A.STATE WHEN '0' THEN '未处理' ELSE '已处理' END AS \"处理状态\", B.SERV_ID AS \"档案编号\", "
                                  "B.SERV_NAME AS \"客户名称\", CASE B.SEX WHEN '0' THEN '男' WHEN '1' THEN '女' ELSE '未知' END AS \"性别\", "
                                  "B.BIRTHDAY AS \"生日\", B.WORK_UNIT AS \"工作单位\", B.WORK_FUNCTION AS \"职务\", B.FAVOURITE AS \"喜好\" "
                                  "FROM NOT_RECEIVE A LEFT JOIN SERVICE B ON B.SERV_NBR = A.DESTINE_NBR OR B.SERV_NBR2 = A.DESTINE_NBR "
                                  "OR B.SERV_NBR3 = A.DESTINE_NBR"),
                   QStringLiteral("B.SERV_ID"), customerId, firstDay, lastDay);
}

SqlResult TNotReceiveInfoObj::QueryReceive(const QString& customerId, const QDate& firstDay, const QDate& lastDay)
{
    // Everything here comes from the reservation row itself, and the customer filter applies to
    // the reservation's own SERV_ID.
    return listing(m_query,
                   QStringLiteral("SELECT A.DESTINE_NBR AS \"来电号码\", A.PHONE_TIME AS \"来电时间\", A.SERV_ID AS \"档案编号\", "
                                  "A.SERV_NAME AS \"客户名称\", CASE A.SEX WHEN '0' THEN '男' WHEN '1' THEN '女' ELSE '未知' END AS \"性别\", "
                                  "A.BIRTHDAY AS \"生日\", A.WORK_UNIT AS \"工作单位\", A.WORK_FUNCTION AS \"职务\", A.FAVOURITE AS \"喜好\" "
                                  "FROM DESTINE A"),
                   QStringLiteral("A.SERV_ID"), customerId, firstDay, lastDay);
}

} // namespace qavo
