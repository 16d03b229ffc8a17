// qavo_bench_grid: opens the whole customer archive in the result grid once, as the archive
// window does on opening, and reports the wall time and the memory it took. One run in a fresh
// process, since the first opening is the one the operator waits for and the memory a later
// run would reuse is the point. Runs under the offscreen platform when no display is set.
//
//   qavo_bench_grid --database LOCATION [--markdown FILE]
//
// LOCATION is a database filled by `qavoctl generate` (200,000 customers at restaurant scale).
#include "benchprogram.h"
#include "procmem.h"
#include "core/connection.h"
#include "core/provisioning.h"
#include "core/sqlerror.h"
#include "core/tpublic.h"
#include "core/ui/sumgrid.h"

#ifdef QAVO_BENCH_HAVE_CUSTOMERS
#include "customers/serviceinfoobj.h"
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QTextStream>

using namespace qavo;

namespace {

using qavo::bench::mb;
using qavo::bench::resetPeak;
using qavo::bench::statusKb;

// The archive window's listing, for builds without the customer subsystem.
const QString ArchiveSql = QStringLiteral(
    "SELECT A.SERV_ID AS \"档案编号\", A.SERV_NAME AS \"客户名称\", A.SERV_NBR AS \"联系电话1\", A.SERV_NBR2 AS \"联系电话2\", "
    "A.SERV_NBR3 AS \"联系电话3\", CASE A.SEX WHEN '0' THEN '男' ELSE '女' END AS \"性别\", A.BIRTHDAY AS \"生日\", "
    "A.WORK_UNIT AS \"单位\", A.WORK_FUNCTION AS \"职务\", B.CARD_NAME AS \"所持卡\", A.CARD_NBR AS \"卡号\", "
    "A.POST_NBR AS \"邮编\", A.CAR_NBR AS \"车牌号\", A.FAVOURITE AS \"喜好\", A.PEC_ONE_DAY AS \"特殊纪念日1\", "
    "A.PEC_TWO_DAY AS \"特殊纪念日2\", A.PEC_THREE_DAY AS \"特殊纪念日3\", A.RECOMMEND_NAME AS \"客源\", "
    "A.DEPICTION AS \"备注\", '消费情况' AS \"查看消费情况\" "
    "FROM SERVICE A LEFT JOIN CARD B ON A.CARD_ID = B.CARD_ID WHERE A.STATE = 'G0A' ORDER BY A.ROW_ID");
constexpr int HistoryLinkColumn = 20;

GridListing openArchive()
{
#ifdef QAVO_BENCH_HAVE_CUSTOMERS
    return TServiceInfoObj().QueryServices();
#else
    return TPublic().OpenTableListing(ArchiveSql);
#endif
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
        err << error << "\nusage: qavo_bench_grid --database LOCATION [--markdown FILE]\n";
        return 2;
    }
    setSqlErrorReporter([&err](const SqlErrorReport& r) { err << r.text() << '\n' << r.reason << '\n' << Qt::flush; });
    if (!qavo::bench::openDatabase(location, err))
        return 1;

    // The window is up before the listing opens, as in the archive window.
    TSumGrid grid;
    grid.resize(1000, 560);
    grid.show();
    app.processEvents();

    const qint64 before = statusKb("VmRSS:");
    resetPeak();
    QElapsedTimer total;
    total.start();
    QElapsedTimer step;
    step.start();
    GridListing listing = openArchive();
    const qint64 readMs = step.restart();
    grid.LoadListing(listing, TSumGrid::AllRows, {HistoryLinkColumn});
    const qint64 loadMs = step.restart();
    const QPixmap shot = grid.grab();
    const qint64 paintMs = step.restart();
    const qint64 totalMs = total.elapsed();
    const qint64 after = statusKb("VmRSS:");
    const qint64 peak = statusKb("VmHWM:");

    // Not part of the target: a sort by name, the next thing an operator tends to do.
    step.restart();
    grid.SortByColumn(2, true);
    grid.viewport()->repaint();
    const qint64 sortMs = step.elapsed();

    if (!listing.ok || grid.DataRowCount() == 0 || shot.isNull()) {
        err << "the archive listing came back empty or failed\n";
        return 1;
    }
    const QString table =
        QStringLiteral("### Customer archive in the result grid (%1)\n\n"
                       "%2 customers, %3 columns.\n\n"
                       "| Step | Result | Target |\n|---|---|---|\n"
                       "| read the listing | %4 ms | |\n| load the grid | %5 ms | |\n| first paint | %6 ms | |\n"
                       "| **open, load and paint** | **%7 ms** | < 1000 ms |\n"
                       "| extra resident memory after | %8 | < 150 MB |\n| extra resident memory at peak | %9 | |\n"
                       "| sort by name afterwards (not in the target) | %10 ms | |\n")
            .arg(location.describe())
            .arg(grid.DataRowCount())
            .arg(grid.ColCount() - 1)
            .arg(readMs)
            .arg(loadMs)
            .arg(paintMs)
            .arg(totalMs)
            .arg(mb(after - before), mb(peak - before))
            .arg(sortMs);
    QTextStream(stdout) << table << Qt::flush;
    if (!markdown.isEmpty()) {
        QFile f(markdown);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write((table + QLatin1Char('\n')).toUtf8());
    }
    const bool met = totalMs < 1000 && after - before < 150 * 1024;
    return met ? 0 : 3;
}
