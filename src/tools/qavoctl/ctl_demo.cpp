// demo: a small restaurant at work, for a newcomer to try every window with.
#include "ctl.h"

#include "maintenance/demobusiness.h"

namespace qavo::ctl {
namespace {

int demo(Context& c)
{
    if (!c.args.isEmpty()) {
        c.err << Qavoctl::tr("用法: qavoctl demo") << '\n';
        return 2;
    }
    if (!openProvisioned(c))
        return 1;
    const DemoResult r = fillDemoRestaurant();
    switch (r.outcome) {
    case DemoResult::Filled:
        c.out << r.message << '\n' << Qavoctl::tr("数据库: %1").arg(c.location.describe()) << '\n';
        return 0;
    case DemoResult::NotEmpty:
        c.err << r.message << '\n';
        return 1;
    case DemoResult::Failed:
        c.err << Qavoctl::tr("写入演示数据失败！") << '\n' << r.message << '\n';
        return 1;
    }
    return 1;
}

const Registrar registrar{
    {"demo", "", QT_TRANSLATE_NOOP("Qavoctl", "向空数据库写入一家小餐厅的演示数据（房台、菜牌、员工、权限、客户、近几天的消费和今天的预定）"), demo}};

} // namespace
} // namespace qavo::ctl
