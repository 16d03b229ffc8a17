// export-menu, import-menu, export-customers, import-customers: the system panel's workbook
// exchange for administrators and cron, through the same data objects.
#include "ctl.h"

#include "maintenance/workbookobj.h"

#include <functional>

namespace qavo::ctl {
namespace {

using Action = MaintenanceOutcome (TWorkbookObj::*)(const QString&, const RowProgress&);

// Shared body of the four commands: it needs exactly one file argument, opens the database, then
// runs action on a fresh TWorkbookObj. Returns 2 for usage errors and 1 for failure. On success it
// prints the outcome message, obj.rowCount() and the file.
int run(Context& c, const char* usage, const std::function<MaintenanceOutcome(TWorkbookObj&, const QString&)>& action)
{
    if (c.args.size() != 1) {
        c.err << Qavoctl::tr("用法: qavoctl %1").arg(QString::fromUtf8(usage)) << '\n';
        return 2;
    }
    if (!openProvisioned(c))
        return 1;
    TWorkbookObj obj;
    const MaintenanceOutcome o = action(obj, c.args.first());
    if (!o.ok) {
        c.err << o.message << '\n';
        return 1;
    }
    // rowCount is read from the same object after the action has run.
    c.out << o.message << ' ' << Qavoctl::tr("%1 行: %2").arg(obj.rowCount()).arg(c.args.first()) << '\n';
    return 0;
}

// The four commands differ only in their usage text and in the TWorkbookObj method they call.
int exportMenu(Context& c)
{
    return run(c, "export-menu FILE.xlsx", [](TWorkbookObj& o, const QString& f) { return o.BackupMenu(f); });
}

int importMenu(Context& c)
{
    return run(c, "import-menu FILE", [](TWorkbookObj& o, const QString& f) { return o.RestoreMenu(f); });
}

int exportCustomers(Context& c)
{
    return run(c, "export-customers FILE.xlsx", [](TWorkbookObj& o, const QString& f) { return o.BackupCustomers(f); });
}

int importCustomers(Context& c)
{
    return run(c, "import-customers FILE", [](TWorkbookObj& o, const QString& f) { return o.RestoreCustomers(f); });
}

// Registers the names, argument text and descriptions of the four workbook commands.
const Registrar registrar{
    {"export-menu", "FILE.xlsx", QT_TRANSLATE_NOOP("Qavoctl", "菜牌（一级类别、二级类别、菜牌）导出到工作簿"), exportMenu},
    {"import-menu", "FILE", QT_TRANSLATE_NOOP("Qavoctl", "用工作簿（.xlsx 或 .xls）替换全部菜牌，保留工作簿中的编号"), importMenu},
    {"export-customers", "FILE.xlsx", QT_TRANSLATE_NOOP("Qavoctl", "客户资料导出到工作簿（每个工作表 60000 行）"), exportCustomers},
    {"import-customers", "FILE", QT_TRANSLATE_NOOP("Qavoctl", "用工作簿（.xlsx 或 .xls）替换全部客户资料"), importCustomers},
};

} // namespace
} // namespace qavo::ctl
