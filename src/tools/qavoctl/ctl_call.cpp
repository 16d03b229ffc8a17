// call: presents a call to the running program, as a caller-ID device would.
#include "ctl.h"

#include "reservations/callerid/callerid.h"
#include "reservations/callerid/callsources.h"

namespace qavo::ctl {
namespace {

int call(Context& c)
{
    // Exactly two arguments are needed, and the line must be the single character 1 or 2.
    if (c.args.size() != 2 || (c.args[0] != QLatin1String("1") && c.args[0] != QLatin1String("2"))) {
        c.err << Qavoctl::tr("用法: qavoctl call 线路(1或2) 电话号码") << '\n';
        return 2;
    }
    // The line digit is prefixed to the trimmed number, so "1" and " 5551234 " become "15551234",
    // which is both validated and sent.
    const QString line = c.args[0] + c.args[1].trimmed();
    if (!parseLocalLine(line)) {
        c.err << Qavoctl::tr("电话号码无效: %1").arg(c.args[1]) << '\n';
        return 2;
    }
    const CallerIdSettings settings = CallerIdSettings::read();
    QString error;
    // This fails when no running program accepts calls under the configured local name; the error
    // says why.
    if (!sendLocalCall(settings.localName, line, &error)) {
        c.err << Qavoctl::tr("程序未运行或未接收来电 (%1): %2").arg(settings.localName, error) << '\n';
        return 1;
    }
    c.out << Qavoctl::tr("来电已送到线路%1: %2").arg(c.args[0], c.args[1].trimmed()) << '\n';
    return 0;
}

const Registrar registrar{{"call", QT_TRANSLATE_NOOP("Qavoctl", "线路 电话号码"),
                           QT_TRANSLATE_NOOP("Qavoctl", "向运行中的程序送一个来电（线路 1 或 2），如同来电显示设备"), call}};

} // namespace
} // namespace qavo::ctl
