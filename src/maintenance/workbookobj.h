#pragma once
// The menu and the customer archive exchanged through workbooks: no header row, one table row
// per sheet row from row 1, every value written as text. Customers continue on the next sheet
// after RowsPerSheet rows; the menu's three sheets hold groups, sub-groups and items.
//
// An import reads and checks the whole workbook before it touches the database, then replaces
// the rows in one transaction: a cell that does not fit leaves everything as it was, and the
// message names its sheet, row and column.
#include "clearobj.h"

#include <functional>

namespace qavo {

// Rows handled so far, for the please-wait window.
using RowProgress = std::function<void(qint64 rows)>;

class TWorkbookObj {
    Q_DECLARE_TR_FUNCTIONS(TWorkbookObj)
public:
    explicit TWorkbookObj(DbConnection* connection = nullptr);

    static constexpr int RowsPerSheet = 60000;

    static const QString NoWorkbookSupportText;   // "您的机器没有安装Excel!"
    static const QString BackupCustomersQuestion; // "确定备份客户资料吗？"
    static const QString BackupMenuQuestion;      // "确定备份菜牌资料吗？"
    static const QString RestoreCustomersQuestion;
    static const QString RestoreMenuQuestion;
    // The source texts above; a person reads shown(text), in the language in use.
    static QString shown(const QString& text) { return tr(text.toUtf8().constData()); }

    // Exports to a new .xlsx file at path (replaced only once complete).
    MaintenanceOutcome BackupCustomers(const QString& path, const RowProgress& progress = {});
    MaintenanceOutcome BackupMenu(const QString& path);
    // Imports an .xlsx or legacy .xls workbook, replacing the current rows. Customers keep the
    // workbook's archive numbers; menu rows keep the workbook's keys, and the key counters move
    // past the highest so new rows never take an existing key.
    MaintenanceOutcome RestoreCustomers(const QString& path, const RowProgress& progress = {});
    MaintenanceOutcome RestoreMenu(const QString& path, const RowProgress& progress = {});

    // Rows written or imported by the last action.
    qint64 rowCount() const { return m_rows; }

private:
    TPublic m_query;
    qint64 m_rows = 0;
};

} // namespace qavo
