// Kitchen tickets from scripts: where each menu group prints, a test ticket, the queue, one round
// of sending.
#include "ctl.h"

#include "billing/kitchen.h"
#include "billing/kitchensender.h"
#include "core/log.h"

#ifdef QAVOCTL_GUI
#include "billing/ui/kitchenforms.h"
#endif

namespace qavo::ctl {

namespace {

// Usage text shared by every kitchen-config error path. QT_TRANSLATE_NOOP only marks it for
// translation; Qavoctl::tr translates it where it is printed.
const char* const ConfigUsage =
    QT_TRANSLATE_NOOP("Qavoctl",
                      "用法: qavoctl kitchen-config [菜类 [去向]]\n"
                      "  去向: none（不打印）、escpos:主机[:端口][@58] 或 escpos:/dev/usb/lp0、pdf:文件夹\n"
                      "  菜类: 一级菜类的名称或编号。不给去向: 显示；不给菜类: 列出全部。\n");

// One tab-separated line per route: the group id, the group name and the destination as
// kitchenRouteText writes it.
void show(Context& c, const KitchenRoute& r)
{
    c.out << r.groupId << '\t' << r.groupName << '\t' << kitchenRouteText(r) << '\n';
}

// With no argument, lists every route. With a group, shows that group's route. With a group and a
// destination, stores the new route. Returns 2 for usage errors and 1 for database failures.
int kitchenConfig(Context& c)
{
    if (c.args.size() > 2) {
        c.err << Qavoctl::tr(ConfigUsage);
        return 2;
    }
    if (!openProvisioned(c))
        return 1;
    TKitchenRouteObj routes;
    if (c.args.isEmpty()) {
        QList<KitchenRoute> all;
        if (!routes.Routes(&all)) {
            c.err << routes.lastError() << '\n';
            return 1;
        }
        for (const KitchenRoute& r : all)
            show(c, r);
        return 0;
    }
    // The group argument may be a name or a number, as the usage text says; on failure the message
    // comes from routes.lastError().
    auto route = routes.FindGroup(c.args[0]);
    if (!route) {
        c.err << routes.lastError() << '\n';
        return 1;
    }
    if (c.args.size() == 1) {
        show(c, *route);
        return 0;
    }
    QString error;
    // parseKitchenRoute fills error when it doesn't accept the text; the usage is printed after it
    // so the accepted forms are shown.
    const auto wanted = parseKitchenRoute(c.args[1], &error);
    if (!wanted) {
        c.err << error << '\n' << Qavoctl::tr(ConfigUsage);
        return 2;
    }
    // Only the destination comes from the parsed text. The id and name are copied from the group
    // found in the database, so the stored route belongs to that group.
    KitchenRoute r = *wanted;
    r.groupId = route->groupId;
    r.groupName = route->groupName;
    if (!routes.SetRoute(r)) {
        c.err << Qavoctl::tr("保存失败: %1").arg(routes.lastError()) << '\n';
        return 1;
    }
    // The change is written to the settings log before the stored route is echoed back.
    Log::write(Log::Kind::Settings, QStringLiteral("厨房打印: %1 → %2").arg(r.groupName, kitchenRouteText(r)), QStringLiteral("qavoctl"));
    show(c, r);
    return 0;
}

// Installs the GUI forms' PDF writer only in builds with QAVOCTL_GUI; otherwise nothing is
// installed here. It is called before any delivery that may go to a pdf: route.
void installPdf()
{
#ifdef QAVOCTL_GUI
    setKitchenPdfWriter(&writeKitchenPdf);
#endif
}

int kitchenTest(Context& c)
{
    if (c.args.size() != 1) {
        c.err << Qavoctl::tr("用法: qavoctl kitchen-test 菜类") << '\n';
        return 2;
    }
    if (!openProvisioned(c))
        return 1;
    TKitchenRouteObj routes;
    const auto route = routes.FindGroup(c.args[0]);
    if (!route) {
        c.err << routes.lastError() << '\n';
        return 1;
    }
    // A group routed to none has nothing to print to, so it counts as a failure with exit code 1.
    if (route->kind == KitchenRoute::Kind::None) {
        c.err << route->groupName << ": " << KitchenText::shown(KitchenText::NoPrinter) << '\n';
        return 1;
    }
    installPdf();
    QString error;
    if (!deliverKitchenTicket(kitchenTestTicket(*route), *route, &error)) {
        c.err << Qavoctl::tr("打印出错: %1").arg(error) << '\n';
        return 1;
    }
    c.out << Qavoctl::tr("测试单已送到 %1 的 %2").arg(route->groupName, kitchenRouteText(*route)) << '\n';
    return 0;
}

// Prints the outbox queue as tab-separated rows, followed by a count line; an empty queue still
// prints the count.
int kitchenQueue(Context& c)
{
    if (!openProvisioned(c))
        return 1;
    TKitchenOutboxObj outbox;
    QList<KitchenQueueRow> rows;
    if (!outbox.Queue(&rows)) {
        c.err << outbox.lastError() << '\n';
        return 1;
    }
    for (const KitchenQueueRow& r : rows)
        c.out << r.id << '\t' << r.station << '\t' << r.number << '\t' << r.room << '\t' << r.fails << '\t' << r.error << '\t'
              << r.summary << '\n';
    c.out << KitchenText::notPrinted(int(rows.size())) << '\n';
    return 0;
}

// Runs one sending round for the workstation given, or for kitchenWorkstation() when none is
// given, and then reports how many tickets remain.
int kitchenSend(Context& c)
{
    if (!openProvisioned(c))
        return 1;
    installPdf();
    const QString workstation = c.args.value(0, kitchenWorkstation());
    // Claims recorded under this workstation name are released before the round, so the tickets it
    // had claimed can be taken in this round.
    TKitchenOutboxObj().ReleaseOwnClaims(workstation);
    const int sent = sendDueKitchenTickets(workstation);
    c.out << Qavoctl::tr("已打印 %1 张厨房单").arg(sent) << '\n';
    TKitchenOutboxObj outbox;
    QList<KitchenQueueRow> rows;
    // The remaining count is printed only when the queue read succeeds and is not empty. A failed
    // read is not reported, and the command still returns 0.
    if (outbox.Queue(&rows) && !rows.isEmpty())
        c.out << KitchenText::notPrinted(int(rows.size())) << '\n';
    return 0;
}

// Registers four commands with their translatable argument text and descriptions.
const Registrar registrar{
    {"kitchen-config", QT_TRANSLATE_NOOP("Qavoctl", "[菜类 [去向]]"),
     QT_TRANSLATE_NOOP("Qavoctl", "一级菜类的厨房单打印到哪里：none、escpos:打印机[@58]、pdf:文件夹（存在数据库中，各工作站共用）"),
     kitchenConfig},
    {"kitchen-test", QT_TRANSLATE_NOOP("Qavoctl", "菜类"), QT_TRANSLATE_NOOP("Qavoctl", "向该菜类的厨房打印机打印一张测试单"), kitchenTest},
    {"kitchen-queue", "", QT_TRANSLATE_NOOP("Qavoctl", "列出还没有打印的厨房单"), kitchenQueue},
    {"kitchen-send", QT_TRANSLATE_NOOP("Qavoctl", "[工作站]"), QT_TRANSLATE_NOOP("Qavoctl", "把到期的厨房单发送一轮（程序没有运行时用）"),
     kitchenSend},
};

} // namespace

} // namespace qavo::ctl
