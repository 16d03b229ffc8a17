// qavo_bench_stats: the statistics windows at scale, as the operator sees them: each run fills
// the grid, its total row, the amount fields and the chart, then the grid is painted. Medians of
// a few runs in one process, after the window has opened.
//
//   qavo_bench_stats --database LOCATION [--markdown FILE]
//
// QAVO_BENCH_ONLY=TEXT measures only the cases whose name contains TEXT ("export" for the
// export), e.g. to profile one window.
// LOCATION is a database filled by `qavoctl generate` (ten years at restaurant scale).
#include "benchprogram.h"
#include "procmem.h"
#include "core/connection.h"
#include "core/gridtable.h"
#include "core/provisioning.h"
#include "core/sqlerror.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "reports/ui/exportbutton.h"
#include "reports/ui/itemstatform.h"
#include "reports/ui/periodstatforms.h"

#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace qavo;

namespace {

// QAVO_BENCH_RUNS sets another count (more runs for a profile).
int runCount()
{
    const int n = qEnvironmentVariableIntValue("QAVO_BENCH_RUNS");
    return n > 0 ? n : 7;
}

struct Case {
    QString name;
    double targetMs = 0; // 0: no target
    double medianMs = 0;
    int rows = 0;
    double cpuMs = 0;
};

// Processor time of this process (user and system), in ms: on a shared machine it moves far
// less with the load than the wall time does; on PostgreSQL it leaves out the server's share.
double processCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double lastCpuMs = 0; // median processor time of the last measure()

// Median of the runs; each run ends with the grid painted.
double measure(const std::function<void()>& run, TSumGrid* grid)
{
    std::vector<double> ms, cpu;
    const int runs = runCount();
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        const double cpuBefore = processCpuMs();
        t.start();
        run();
        grid->grab();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
        cpu.push_back(processCpuMs() - cpuBefore);
    }
    std::sort(ms.begin(), ms.end());
    std::sort(cpu.begin(), cpu.end());
    lastCpuMs = cpu[cpu.size() / 2];
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    qavo::bench::preferOffscreen();
    QApplication app(argc, argv);
    QTextStream err(stderr);
    DbLocation location;
    QString markdown, error;
    if (!qavo::bench::readDatabaseArguments(app.arguments().mid(1), &location, &markdown, &error)) {
        err << error << "\nusage: qavo_bench_stats --database LOCATION [--markdown FILE]\n";
        return 2;
    }
    setSqlErrorReporter([&err](const SqlErrorReport& r) { err << r.text() << '\n' << r.reason << '\n' << Qt::flush; });
    if (!qavo::bench::openDatabase(location, err))
        return 1;

    const QString only = qEnvironmentVariable("QAVO_BENCH_ONLY");
    const auto wanted = [&only](const QString& name) { return only.isEmpty() || name.contains(only); };

    const QDate today = QDate::currentDate();
    const QDate day = today.addDays(-1);
    const QDate monthStart = QDate(today.year(), today.month(), 1).addMonths(-1);
    const QDate monthEnd = monthStart.addMonths(1).addDays(-1);
    std::vector<Case> cases;

    TfrmDaySta dayWindow;
    dayWindow.resize(1280, 760);
    dayWindow.show();
    app.processEvents();
    auto dayRange = [&](const QString& name, double target, const QDate& from, const QDate& to) {
        if (!wanted(name))
            return;
        dayWindow.FromDate()->setDate(from);
        dayWindow.ToDate()->setDate(to);
        const double ms = measure([&] { dayWindow.Run(); }, dayWindow.Grid());
        cases.push_back({name, target, ms, dayWindow.Grid()->DataRowCount(), lastCpuMs});
    };
    dayRange(QStringLiteral("day statistics window, one day"), 30, day, day);
    dayRange(QStringLiteral("day statistics window, one month"), 100, monthStart, monthEnd);
    dayRange(QStringLiteral("day statistics window, one year"), 1000, today.addYears(-1).addDays(1), today);

    TfrmMonthSta monthWindow;
    monthWindow.resize(1280, 760);
    monthWindow.show();
    app.processEvents();
    if (wanted(QStringLiteral("month statistics window")) && monthWindow.Months()->SelectKey(monthStart.toString(QStringLiteral("yyyy-MM")))) {
        const double ms = measure([&] { monthWindow.Run(); }, monthWindow.Grid());
        cases.push_back({QStringLiteral("month statistics window"), 100, ms, monthWindow.Grid()->DataRowCount(), lastCpuMs});
    }

    TfrmCbSta costWindow;
    costWindow.resize(1280, 760);
    costWindow.show();
    app.processEvents();
    costWindow.FromDate()->setDate(monthStart);
    costWindow.ToDate()->setDate(monthEnd);
    if (wanted(QStringLiteral("cost statistics window, one month"))) {
        const double costMs = measure([&] { costWindow.Run(); }, costWindow.Grid());
        cases.push_back({QStringLiteral("cost statistics window, one month"), 100, costMs, costWindow.Grid()->DataRowCount(), lastCpuMs});
    }

    TfrmSta itemWindow;
    itemWindow.resize(1280, 760);
    itemWindow.show();
    app.processEvents();
    itemWindow.FromDate()->setDate(monthStart);
    itemWindow.ToDate()->setDate(monthEnd);
    if (wanted(QStringLiteral("item statistics window, one month"))) {
        const double itemMs = measure([&] { itemWindow.Run(); }, itemWindow.Grid());
        cases.push_back({QStringLiteral("item statistics window, one month"), 100, itemMs, itemWindow.Grid()->DataRowCount(), lastCpuMs});
    }

    // "导出" of a year of the day window: resident memory before, at the peak of the export and
    // after it. The grid itself stays loaded; the export must add little and keep nothing.
    QString exportLine;
    if (wanted(QStringLiteral("export"))) {
        dayWindow.FromDate()->setDate(today.addYears(-1).addDays(1));
        dayWindow.ToDate()->setDate(today);
        dayWindow.Run();
        app.processEvents();
        QTemporaryDir dir;
        MessageBox::setTestMode(true);
        setExportFileChooser([&](QWidget*, const QString&) { return dir.filePath(QStringLiteral("year.xlsx")); });
        const qint64 before = qavo::bench::statusKb("VmRSS:");
        qavo::bench::resetPeak();
        QElapsedTimer t;
        t.start();
        dayWindow.findChild<QPushButton*>(QStringLiteral("btnExport"))->click();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        const qint64 peak = qavo::bench::statusKb("VmHWM:");
        app.processEvents();
        const qint64 after = qavo::bench::statusKb("VmRSS:");
        exportLine = QStringLiteral("\nExport of a year (%1 rows, %2 ms): resident %3 before, %4 at the peak, %5 after (%6).\n")
                         .arg(dayWindow.Grid()->DataRowCount())
                         .arg(ms, 0, 'f', 0)
                         .arg(qavo::bench::mb(before), qavo::bench::mb(peak), qavo::bench::mb(after), MessageBox::lastText());
        setExportFileChooser({});
    }

    bool met = true;
    QString table = QStringLiteral("### Statistics windows (%1, direct reading %2)\n\n| Case | Rows | Median | Processor time of the program | Target |\n|---|---|---|---|---|\n")
                        .arg(location.describe(), directReadingEnabled() ? QStringLiteral("on") : QStringLiteral("off"));
    for (const Case& c : cases) {
        const bool ok = c.targetMs <= 0 || c.medianMs < c.targetMs;
        met = met && ok;
        table += QStringLiteral("| %1 | %2 | %3 ms | %5 ms | %4 |\n")
                     .arg(c.name)
                     .arg(c.rows)
                     .arg(c.medianMs, 0, 'f', 1)
                     .arg(c.targetMs > 0 ? QStringLiteral("< %1 ms%2").arg(c.targetMs).arg(ok ? QString() : QStringLiteral(" (missed)"))
                                         : QString())
                     .arg(c.cpuMs, 0, 'f', 1);
    }
    table += exportLine;
    QTextStream(stdout) << table << Qt::flush;
    if (!markdown.isEmpty()) {
        QFile f(markdown);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write((table + QLatin1Char('\n')).toUtf8());
    }
    return met ? 0 : 3;
}
