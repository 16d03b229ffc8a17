// generate: fills a new database with years of realistic trading for benchmarks and trials.
#include "ctl.h"
#include "datagen.h"

#include "core/connection.h"

#include <QElapsedTimer>

#include <cstdio>
#include <limits>
#include <unistd.h>

namespace qavo::ctl {
namespace {

// Takes the option's value from the front of args and accepts it only if it parses as an integer
// within low..high, both ends included. Otherwise it writes one message naming the option and the
// range to err, returns false and leaves *out untouched.
bool takeNumber(QStringList& args, const QString& option, qint64 low, qint64 high, qint64* out, QTextStream& err)
{
    bool ok = false;
    // A missing value leaves ok false, so a trailing '--rooms' is reported the same way as
    // '--rooms abc'.
    const qint64 v = args.isEmpty() ? 0 : args.takeFirst().toLongLong(&ok);
    if (!ok || v < low || v > high) {
        err << Qavoctl::tr("%1 要求 %2 到 %3 之间的整数").arg(option).arg(low).arg(high) << '\n';
        return false;
    }
    *out = v;
    return true;
}

// Walks the arguments in order, each option consuming the value after it, and fills only the
// fields named; the others keep their gen::Options defaults. Returns false on the first bad or
// unknown option, after exactly one message has been written.
bool parse(Context& c, gen::Options* o)
{
    QStringList args = c.args;
    while (!args.isEmpty()) {
        const QString opt = args.takeFirst();
        qint64 v = 0;
        // Because of the &&, a known numeric option whose value fails takeNumber falls through to
        // the else branch below, which ends parsing. Example: '--hour 24' fails the 0..23 check.
        if (opt == QLatin1String("--years") && takeNumber(args, opt, 0, 50, &v, c.err))
            o->years = int(v);
        else if (opt == QLatin1String("--rooms") && takeNumber(args, opt, 1, 2000, &v, c.err))
            o->rooms = int(v);
        else if (opt == QLatin1String("--customers") && takeNumber(args, opt, 1, 10000000, &v, c.err))
            o->customers = int(v);
        else if (opt == QLatin1String("--lines") && takeNumber(args, opt, 1, 200, &v, c.err))
            o->linesPerBill = int(v);
        else if (opt == QLatin1String("--seed") && takeNumber(args, opt, 0, std::numeric_limits<qint64>::max(), &v, c.err))
            o->seed = quint64(v);
        else if (opt == QLatin1String("--hour") && takeNumber(args, opt, 0, 23, &v, c.err))
            o->currentHour = int(v);
        else if (opt == QLatin1String("--today") && !args.isEmpty()) {
            // Text that doesn't match the format gives an invalid QDate, which the check below
            // catches.
            o->today = QDate::fromString(args.takeFirst(), QStringLiteral("yyyy-MM-dd"));
            if (!o->today.isValid()) {
                c.err << Qavoctl::tr("--today 要求 yyyy-MM-dd 形式的日期") << '\n';
                return false;
            }
        } else {
            // The numeric options have said what was wrong already.
            static const QStringList numeric = {QStringLiteral("--years"), QStringLiteral("--rooms"), QStringLiteral("--customers"),
                                                QStringLiteral("--lines"), QStringLiteral("--seed"), QStringLiteral("--hour")};
            // An unknown option, or '--today' with nothing after it, gets its message here; the
            // numeric options are skipped because takeNumber has already written theirs.
            if (!numeric.contains(opt))
                c.err << Qavoctl::tr("未知选项或缺少取值: %1").arg(opt) << '\n';
            return false;
        }
    }
    return true;
}

// Returns 2 for bad arguments, 1 when the database can't be opened or generation fails, and 0 on
// success.
int generate(Context& c)
{
    gen::Options o;
    if (!parse(c, &o))
        return 2;
    if (!openProvisioned(c))
        return 1;

    // Progress is drawn only when standard error is a terminal, so redirected output gets no
    // carriage-return updates.
    const bool terminal = isatty(fileno(stderr));
    QElapsedTimer clock, shown;
    clock.start();
    shown.start();
    auto progress = [&](const gen::Progress& p) {
        // Redraws at most every 250 ms, except that the final day is always shown, so the line
        // ends at 100%.
        if (!terminal || (shown.elapsed() < 250 && p.daysDone != p.daysTotal))
            return;
        shown.restart();
        // The 0.001 s floor keeps the rows-per-second division away from zero on the first calls.
        // The percentage is integer arithmetic: 1827 of 3653 days gives 50.
        const double seconds = qMax(0.001, clock.elapsed() / 1000.0);
        c.err << '\r'
              << Qavoctl::tr("生成 %1  %2%  %3 行  %4 行/秒   ")
                     .arg(p.day.toString(QStringLiteral("yyyy-MM")))
                     .arg(100 * p.daysDone / qMax(1, p.daysTotal), 3)
                     .arg(p.counts.rows())
                     .arg(qint64(p.counts.rows() / seconds));
        c.err.flush();
    };

    c.out << Qavoctl::tr("生成 %1 年营业数据: %2 间客房, %3 位客户, 每单约 %4 行, 种子 %5, 今天 %6")
                 .arg(o.years)
                 .arg(o.rooms)
                 .arg(o.customers)
                 .arg(o.linesPerBill)
                 .arg(o.seed)
                 .arg(o.today.toString(QStringLiteral("yyyy-MM-dd")))
          << '\n';
    c.out.flush();
    // gen::generate fills n and error, and calls progress from inside itself after each generated
    // day.
    gen::Counts n;
    QString error;
    const bool ok = gen::generate(TDataConnPool::instance().main(), o, &n, &error, progress);
    // Ends the line that the progress updates kept rewriting with '\r'.
    if (terminal)
        c.err << '\n';
    if (!ok) {
        c.err << Qavoctl::tr("生成失败: %1").arg(error) << '\n';
        return 1;
    }
    // The final rate below uses the same 0.001 s floor as the progress line.
    const double seconds = clock.elapsed() / 1000.0;
    c.out << Qavoctl::tr("客户 %1, 预定 %2 (另有已撤消 %3), 帐单 %4 (合并 %5, 转台 %6), 帐单明细 %7, 付款记录 %8, 来电 %9")
                 .arg(n.customers)
                 .arg(n.reservations)
                 .arg(n.cancelled)
                 .arg(n.bills)
                 .arg(n.merged)
                 .arg(n.moved)
                 .arg(n.lines)
                 .arg(n.payments)
                 .arg(n.calls)
          << '\n'
          << Qavoctl::tr("共 %1 行, 用时 %2 秒 (%3 行/秒)")
                 .arg(n.rows())
                 .arg(QString::number(seconds, 'f', 1))
                 .arg(qint64(n.rows() / qMax(0.001, seconds)))
          << '\n';
    return 0;
}

// Registers the command name, its usage text, the translatable description and the handler.
const Registrar registrar{
    {"generate", "[--years N] [--rooms N] [--customers N] [--lines N] [--seed N] [--today yyyy-MM-dd] [--hour H]",
     QT_TRANSLATE_NOOP("Qavoctl", "在新数据库里生成多年的营业数据（缺省 10 年, 120 间客房, 200000 位客户, 每单约 8 行）"), generate},
};

} // namespace
} // namespace qavo::ctl
