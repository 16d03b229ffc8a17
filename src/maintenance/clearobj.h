#pragma once
// Emptying data: every customer, the menu, or the whole database. Each action is one
// transaction; the questions are asked by the caller before it starts.
#include "core/tpublic.h"

#include <QCoreApplication>

namespace qavo {

// What the user is told after a maintenance action; ok only when everything was committed.
struct MaintenanceOutcome {
    bool ok = false;
    QString message;
};

class TClearObj {
    Q_DECLARE_TR_FUNCTIONS(TClearObj)
public:
    explicit TClearObj(DbConnection* connection = nullptr);

    // The source texts below; a person reads shown(text), in the language in use.
    static QString shown(const QString& text) { return tr(text.toUtf8().constData()); }

    static const QString DeleteCustomersQuestion; // "注意：确定删除所有客户资料吗？"
    static const QString ClearMenuQuestion;       // "确定清空菜牌资料吗？"
    static const QString ClearDatabaseQuestion;   // "注意: 确定清空数据库吗？"
    static const QString ClearedText;             // "清除成功！"
    static const QString DeleteCustomersFailedText;
    static const QString ClearMenuFailedText;
    static const QString ClearDatabaseFailedText; // "清空数据出错！"

    // Every customer with their photos and source links; comments, reservations and bills keep
    // their numbers, and no number handed out comes round again.
    MaintenanceOutcome DeleteCustomers();
    // Groups, sub-groups and items; the numbering goes on where it was, so the items that old
    // bill lines name are never handed to new items.
    MaintenanceOutcome ClearMenu();
    // Every business table, the customer photos and the menu sub-groups. Kept: the operator
    // keepOperatorId, every operator whose login is "admin", their grants, the department tree
    // and the grant kinds.
    MaintenanceOutcome ClearDatabase(qint64 keepOperatorId);

    // Single steps for callers that run them inside their own transaction.
    // Moves the customer table's row counter up to the highest archive number ever used, so
    // the archive's next number stays above it after the rows that carried it are gone.
    bool HoldCustomerNumbering();
    bool DeleteMenuRows();

private:
    bool run(const QStringList& statements, const QVariantList& params = {});
    TPublic m_query;
};

} // namespace qavo
