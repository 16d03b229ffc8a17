// check: the consistency check, and the repair of room states.
#include "ctl.h"

#include "maintenance/consistency.h"

namespace qavo::ctl {

// Runs the consistency check from the command line. With --repair, it first has the consistency
// object repair room states and prints each fixed finding; it then runs the full check and prints
// every finding as "[rule] text". Leftover backup state is examined before the database is opened,
// and its count is added to the printed total. Exit 2 means a usage error, 1 means a failure or
// any problem found, and 0 means a clean database.
int checkBackupLeftovers(Context& c, bool repair); // ctl_backup.cpp

namespace {

void print(QTextStream& s, const ConsistencyFinding& f) { s << '[' << f.rule << "] " << f.text << '\n'; }

int check(Context& c)
{
    // Repair is enabled only when the argument list is exactly "--repair". Any other non-empty
    // argument list gets the usage message.
    const bool repair = c.args == QStringList{QStringLiteral("--repair")};
    if (!c.args.isEmpty() && !repair) {
        c.err << Qavoctl::tr("用法: qavoctl check [--repair]") << '\n';
        return 2;
    }
    // Before opening: an interrupted restore may have left the database refusing connections.
    const int leftovers = checkBackupLeftovers(c, repair);
    if (!openProvisioned(c))
        return 1;
    TConsistencyObj obj;
    if (repair) {
        const RoomRepair r = obj.RepairRoomStates();
        if (!r.ok) {
            c.err << Qavoctl::tr("修复房台状态失败！") << '\n' << r.error << '\n';
            return 1;
        }
        for (const ConsistencyFinding& f : r.fixed) {
            c.out << Qavoctl::tr("已修复") << ' ';
            print(c.out, f);
        }
    }
    const ConsistencyReport report = obj.Check();
    if (!report.ok) {
        c.err << Qavoctl::tr("检查失败！") << '\n' << report.error << '\n';
        return 1;
    }
    for (const ConsistencyFinding& f : report.findings)
        print(c.out, f);
    c.out << Qavoctl::tr("发现问题: %1").arg(report.findings.size() + leftovers) << '\n';
    return report.findings.isEmpty() && leftovers == 0 ? 0 : 1;
}

const Registrar registrar{{"check", "[--repair]",
                           QT_TRANSLATE_NOOP("Qavoctl",
                                             "检查数据一致性（帐单、帐户、付款、合并、房台状态、一个房台两张今天的未结帐单、孤立行、重复预定、档案编号），有问题时退出码为 1；"
                                             "--repair 先在一个事务里修正房台状态"),
                           check}};

} // namespace
} // namespace qavo::ctl
