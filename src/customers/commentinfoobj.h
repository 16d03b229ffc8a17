#pragma once
// The comment store (SERV_COMMENT).
#include "records.h"

#include "core/tpublic.h"
#include "core/writes.h"

#include <QCoreApplication>
#include <QDate>

namespace qavo {

class TPCommentInfoObj {
    Q_DECLARE_TR_FUNCTIONS(TPCommentInfoObj)
public:
    explicit TPCommentInfoObj(DbConnection* connection = nullptr);

    TPComment& record() { return m_record; }

    static constexpr int MaxCommentBytes = 1000;
    // Refused (nothing written) when the text is wider than the column.
    WriteResult AddComment(const TPComment& c);
    // Changes the comment chosen by its key (ROW_ID and SERV_ID).
    WriteResult UpdateComment(const TPComment& c);
    bool DeleteComment(qint64 rowId, qint64 servId);
    // Deletes the (row id, archive number) pairs in one transaction.
    WriteResult DeleteComments(const QList<QPair<qint64, qint64>>& keys);

    // "记录号" (hidden), "档案编号", "客户名称", "联系电话", "性别", "生日", "工作单位", "职务", "喜好",
    // "留言时间", "客户留言". Mode "0": one customer; "1": every customer.
    GridListing QueryComments(const QString& mode, qint64 servId);
    GridListing QueryCommentsInRange(const QString& mode, qint64 servId, const QDate& from, const QDate& to);

private:
    TPublic m_query;
    TPComment m_record;
};

} // namespace qavo
