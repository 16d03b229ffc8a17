#include "choosebilldata.h"

#include "core/codes.h"
#include "core/statement.h"

namespace qavo {

Result<KeyItems> TChooseBillObj::MergeTargets(qint64 roomId, const QDate& day)
{
    // The bill's own merge flag decides, not the room: a room whose earlier party was merged
    // away and paid still takes the next party's bill as a target.
    Statement s;
    s.add(QStringLiteral("SELECT A.DESTINE_ID, B.ROOM_NAME FROM DESTINE A INNER JOIN ROOM B ON A.ROOM_ID = B.ROOM_ID"
                         " INNER JOIN CONSUME C ON C.DESTINE_ID = A.DESTINE_ID"
                         " INNER JOIN BILL_ACCOUNT D ON D.BILL_ID = C.BILL_ID"
                         " WHERE A.STATE = ?"),
          State::Valid);
    s.add(QStringLiteral(" AND A.PAY_STATE = ?"), PayState::Open);
    s.add(QStringLiteral(" AND B.USE_STATE = ?"), RoomUse::Occupied);
    s.range(QStringLiteral("A.PREPARE_TIME"), dayRange(day));
    s.add(QStringLiteral(" AND B.ROOM_ID <> ?"), roomId);
    s.add(QStringLiteral(" AND D.GROUP_FLAG <> ?"), GroupFlag::Merged);
    s.add(QStringLiteral(" ORDER BY B.ROOM_NAME, A.DESTINE_ID"));
    if (!m_query.OpenQuery(s.sql, s.params))
        return Result<KeyItems>::failure(failureText(m_query));
    SqlResult r = m_query.result();
    sortRowsGbk(r, {{1, true}, {0, false}});
    return Result<KeyItems>::of(toKeyItems(r, QStringLiteral("ROOM_NAME"), QStringLiteral("DESTINE_ID")));
}

Result<qint64> TChooseBillObj::RoomType(qint64 roomId)
{
    const bool ok = m_query.OpenQuery(QStringLiteral("SELECT ROOM_TYPE_ID FROM ROOM WHERE ROOM_ID = ?"), {roomId});
    return resultOf(m_query, ok, m_query.result().scalar().toLongLong());
}

} // namespace qavo
