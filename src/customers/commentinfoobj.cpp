/*
 * Stores and lists customer comments in SERV_COMMENT through one TPublic runner. Adding and
 * updating first check the text against the DEPICTION column's width, and a refused text never
 * reaches the database. Deleting several comments runs the single-row delete for each key inside
 * one transaction. Listings build their SQL with a Statement in a fixed order: the shared select,
 * the optional customer filter, the optional date range, then the fixed ordering. Each listing
 * hands 记录号 to OpenListing, the column the header lists as hidden.
 */
#include "commentinfoobj.h"

#include "captions.h"
#include "core/connection.h"
#include "core/dayparts.h"
#include "core/statement.h"

#include <QCoreApplication>

namespace qavo {

namespace {

// LEFT JOIN keeps a comment whose customer row is gone, with its customer columns NULL. WHERE 1 =
// 1 lets every filter begin with AND.
const QString CommentSelect = QStringLiteral(
    "SELECT A.ROW_ID AS \"记录号\", A.SERV_ID") + as(CustomerColumn::Number) + QStringLiteral(", B.SERV_NAME AS \"客户名称\", B.SERV_NBR AS \"联系电话\", "
    "CASE B.SEX WHEN '0' THEN '男' WHEN '1' THEN '女' ELSE '未知' END AS \"性别\", B.BIRTHDAY AS \"生日\", "
    "B.WORK_UNIT AS \"工作单位\", B.WORK_FUNCTION AS \"职务\", B.FAVOURITE AS \"喜好\", A.CREATE_DATE AS \"留言时间\", "
    "A.DEPICTION AS \"客户留言\" FROM SERV_COMMENT A LEFT JOIN SERVICE B ON A.SERV_ID = B.SERV_ID WHERE 1 = 1");

// Captions written inline above, for the catalogue.
[[maybe_unused]] const char* const ListCaptions[] = {
    QT_TRANSLATE_NOOP("Caption", "记录号"),
    QT_TRANSLATE_NOOP("Caption", "客户名称"),
    QT_TRANSLATE_NOOP("Caption", "联系电话"),
    QT_TRANSLATE_NOOP("Caption", "性别"),
    QT_TRANSLATE_NOOP("Caption", "生日"),
    QT_TRANSLATE_NOOP("Caption", "工作单位"),
    QT_TRANSLATE_NOOP("Caption", "职务"),
    QT_TRANSLATE_NOOP("Caption", "喜好"),
    QT_TRANSLATE_NOOP("Caption", "留言时间"),
    QT_TRANSLATE_NOOP("Caption", "客户留言"),
};

// Oldest first; ROW_ID orders comments of the same time, so the order is the same on every run.
const QString CommentOrder = QStringLiteral(" ORDER BY A.CREATE_DATE, A.ROW_ID");

QString textRefusal(const QString& text)
{
    // The caption names the field in the refusal text the user sees.
    return widthRefusal(QStringLiteral("SERV_COMMENT"), QStringLiteral("DEPICTION"), TPCommentInfoObj::tr("留言内容"), text);
}

// Mode "0" is one customer; anything else lists every customer.
void forCustomer(Statement& s, const QString& mode, qint64 servId)
{
    // Only the exact text "0" filters; for any other mode servId is not used.
    if (mode == QLatin1String("0"))
        s.add(QStringLiteral(" AND A.SERV_ID = ?"), servId);
}

} // namespace

TPCommentInfoObj::TPCommentInfoObj(DbConnection* connection) : m_query(connection) {}

WriteResult TPCommentInfoObj::AddComment(const TPComment& c)
{
    const QString refusal = textRefusal(c.DEPICTION);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    // A comment without a valid time is stamped with the current time.
    const QDateTime when = c.CREATE_DATE.isValid() ? c.CREATE_DATE : QDateTime::currentDateTime();
    return m_query.ExecSql(QStringLiteral("INSERT INTO SERV_COMMENT(SERV_ID, CREATE_DATE, DEPICTION) VALUES(?,?,?)"),
                           {c.SERV_ID, when, c.DEPICTION})
               ? WriteResult::done()
               : WriteResult::failed();
}

WriteResult TPCommentInfoObj::UpdateComment(const TPComment& c)
{
    const QString refusal = textRefusal(c.DEPICTION);
    if (!refusal.isEmpty())
        return WriteResult::refused(refusal);
    // Both keys bind, so a ROW_ID that belongs to another customer matches nothing.
    if (!m_query.ExecSql(QStringLiteral("UPDATE SERV_COMMENT SET DEPICTION = ? WHERE ROW_ID = ? AND SERV_ID = ?"),
                         {c.DEPICTION, c.ROW_ID, c.SERV_ID}))
        return WriteResult::failed();
    // The comment is gone (deleted elsewhere): saying it was saved would be wrong.
    return m_query.rowsAffected() > 0 ? WriteResult::done() : WriteResult::failed();
}

bool TPCommentInfoObj::DeleteComment(qint64 rowId, qint64 servId)
{
    // True means the statement ran; a key that matches no row still returns true.
    return m_query.ExecSql(QStringLiteral("DELETE FROM SERV_COMMENT WHERE ROW_ID = ? AND SERV_ID = ?"), {rowId, servId});
}

WriteResult TPCommentInfoObj::DeleteComments(const QList<QPair<qint64, qint64>>& keys)
{
    // Any failure returns before commit, so none of the pairs is committed. An empty list commits
    // and reports done.
    Transaction tx(m_query.connection());
    if (!tx.started())
        return WriteResult::failed();
    for (const auto& [rowId, servId] : keys)
        if (!DeleteComment(rowId, servId))
            return WriteResult::failed();
    return tx.commit() ? WriteResult::done() : WriteResult::failed();
}

GridListing TPCommentInfoObj::QueryComments(const QString& mode, qint64 servId)
{
    Statement s;
    s.add(CommentSelect);
    forCustomer(s, mode, servId);
    s.add(CommentOrder);
    return m_query.OpenListing(s.sql, s.params, {QStringLiteral("记录号")});
}

GridListing TPCommentInfoObj::QueryCommentsInRange(const QString& mode, qint64 servId, const QDate& from, const QDate& to)
{
    Statement s;
    s.add(CommentSelect);
    forCustomer(s, mode, servId);
    // From the first day's midnight up to the end of the last day, fractions of a second included.
    s.range(QStringLiteral("A.CREATE_DATE"), daysRange(from, to));
    s.add(CommentOrder);
    return m_query.OpenListing(s.sql, s.params, {QStringLiteral("记录号")});
}

} // namespace qavo
