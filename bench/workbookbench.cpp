// qavo_bench_workbook: exports the customer archive to a workbook once, as the system panel's
// "备份客户资料" does, and reports the wall time and the memory it took; then reads the file back
// into the archive, as "还原客户资料" does, and reports its wall and CPU time. One run in a fresh
// process, so the memory counted is this export's.
//
//   qavo_bench_workbook [--database LOCATION] [--customers N] [--markdown FILE]
//
// Without a database a scratch SQLite file is filled with N customers (default 100,000); so is a
// database given whose archive is empty (a new PostgreSQL database, for the import there).
#include "benchprogram.h"
#include "procmem.h"
#include "core/connection.h"
#include "core/provisioning.h"
#include "core/sqlerror.h"
#include "core/tpublic.h"
#include "maintenance/workbookobj.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

#include <ctime>

using namespace qavo;

namespace {

using qavo::bench::mb;
using qavo::bench::resetPeak;
using qavo::bench::statusKb;

// The process's CPU time: the wall time is shared with whatever else the machine runs.
qint64 cpuMs()
{
    // clock_gettime with CLOCK_PROCESS_CPUTIME_ID counts the CPU time of every thread of this
    // process, summed. The result is cut to whole milliseconds, so 2 s plus 999,999 ns gives 2000
    // ms.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Customers as the front desk fills them in: most fields set, some left empty.
bool fillCustomers(int count)
{
    // All batches run in one transaction. A failed insert returns false before the commit is
    // reached.
    Transaction tx;
    TPublic q;
    // The row has 25 placeholders, one per column of the INSERT below. Each customer must append
    // exactly 25 values to p, so a column added to one side must be added to the other.
    const QString row = QStringLiteral("(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    // 40 rows of 25 values make 1000 parameters per statement. The default 100,000 customers then
    // take 2,500 statements.
    constexpr int PerStatement = 40;
    for (int i = 0; i < count; i += PerStatement) {
        QStringList rows;
        QVariantList p;
        // qMin cuts the last batch short. With count 100 the batches are 0–39, 40–79 and 80–99.
        for (int k = i; k < qMin(count, i + PerStatement); ++k) {
            // Every fourth customer (k = 0, 4, 8, …) leaves these fields null: birthday, card id,
            // card number, recommender id, recommender name and second phone.
            const bool sparse = k % 4 == 0;
            rows << row;
            // SERV_ID is k + 1, so ids run from 1 to count. The birthday's day is 1 + k % 28,
            // zero-padded; k = 30 gives "1975-03-03 00:00:00". SERV_NBR is "0" followed by
            // 13800000000 + k; k = 5 gives "013800000005".
            p << k + 1 << QStringLiteral("客户%1").arg(k) << QString::number(k % 2)
              << (sparse ? QVariant() : QVariant(QStringLiteral("1975-03-%1 00:00:00").arg(1 + k % 28, 2, 10, QLatin1Char('0'))))
              << QStringLiteral("正月初八") << QVariant() << QVariant() << QStringLiteral("北京市朝阳区建国路%1号").arg(k % 999)
              << QStringLiteral("单位%1").arg(k % 5000) << QStringLiteral("经理") << QStringLiteral("清淡") << (sparse ? QVariant() : QVariant(k % 5))
              << (sparse ? QVariant() : QVariant(QStringLiteral("0%1").arg(800000 + k))) << (sparse ? QVariant() : QVariant(k % 30 + 1))
              << (sparse ? QVariant() : QVariant(QStringLiteral("张经理"))) << 1 << QStringLiteral("2020-01-02 03:04:05")
              << QStringLiteral("2021-06-07 08:09:10") << QStringLiteral("G0A") << QStringLiteral("备注%1").arg(k) << QStringLiteral("100020")
              << QStringLiteral("京A%1").arg(k % 100000) << QStringLiteral("0%1").arg(13800000000LL + k)
              << (sparse ? QVariant() : QVariant(QStringLiteral("010%1").arg(60000000 + k))) << QVariant();
        }
        // One multi-row INSERT carries the whole batch. Its VALUES groups are joined by commas in
        // the same order as p.
        if (!q.ExecSql(QStringLiteral("INSERT INTO SERVICE(SERV_ID,SERV_NAME,SEX,BIRTHDAY,PEC_ONE_DAY,PEC_TWO_DAY,PEC_THREE_DAY,ADDRESS,"
                                      "WORK_UNIT,WORK_FUNCTION,FAVOURITE,CARD_ID,CARD_NBR,RECOMMEND_ID,RECOMMEND_NAME,MANAGER_ID,CREATE_DATE,"
                                      "STATE_TIME,STATE,DEPICTION,POST_NBR,CAR_NBR,SERV_NBR,SERV_NBR2,SERV_NBR3) VALUES ")
                           + rows.join(QLatin1Char(',')),
                       p))
            return false;
    }
    // Success of the fill is the commit's own result.
    return tx.commit();
}

} // namespace

// Exit codes: 2 for bad arguments, 1 for a database, fill, export or import failure, 3 when a
// target is missed, and 0 when every target is met.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    QString database, markdown;
    int customers = 100000;
    bool unknown = false;
    // Each flag takes the next argument. An unrecognised argument, or a flag with nothing after
    // it, stops the parsing. A non-numeric --customers becomes 0 through toInt, which fills
    // nothing.
    while (!args.isEmpty() && !unknown) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--database") && !args.isEmpty())
            database = args.takeFirst();
        else if (a == QLatin1String("--customers") && !args.isEmpty())
            customers = args.takeFirst().toInt();
        else if (a == QLatin1String("--markdown") && !args.isEmpty())
            markdown = args.takeFirst();
        else
            unknown = true;
    }
    // The temporary directory holds the workbook in every case, and also the SQLite file when no
    // database is given. Both are removed when main returns.
    QTemporaryDir scratch;
    const bool scratchFile = database.isEmpty();
    if (scratchFile)
        database = QStringLiteral("sqlite:") + scratch.filePath(QStringLiteral("workbook.sqlite3"));
    DbLocation location;
    QString error;
    // When unknown is set, parse is not called, so error is empty and only the usage line is
    // printed.
    if (unknown || !DbLocation::parse(database, &location, &error)) {
        err << error << "\nusage: qavo_bench_workbook [--database LOCATION] [--customers N] [--markdown FILE]\n";
        return 2;
    }
    // The reporter captures err by reference; err lives until main returns.
    setSqlErrorReporter([&err](const SqlErrorReport& r) { err << r.text() << '\n' << r.reason << '\n' << Qt::flush; });
    if (!qavo::bench::openDatabase(location, err))
        return 1;
    TPublic count;
    // A scratch file is always filled. A given database is filled only if the count query succeeds
    // and returns 0; a failed query leaves it unfilled.
    const bool fill = scratchFile || (count.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM SERVICE")) && count.result().rows.value(0).value(0).toLongLong() == 0);
    if (fill && !fillCustomers(customers)) {
        err << "could not fill the scratch archive\n";
        return 1;
    }

    const QString file = scratch.filePath(QStringLiteral("customers.xlsx"));
    // The resident size is read before the export and the high-water mark after it. Their
    // difference, in kB, is the extra memory reported.
    const qint64 before = statusKb("VmRSS:");
    resetPeak();
    QElapsedTimer step;
    step.start();
    TWorkbookObj obj;
    const MaintenanceOutcome out = obj.BackupCustomers(file);
    // restart returns the export time and starts the timer again, so step.elapsed below covers the
    // import alone.
    const qint64 exportMs = step.restart();
    const qint64 peak = statusKb("VmHWM:");
    // The row count is read from the same object that did the export. It gives both the customer
    // count and the sheet count in the table.
    const qint64 rows = obj.rowCount();
    if (!out.ok) {
        err << out.message << '\n';
        return 1;
    }
    // The import has a target only on SQLite. Elsewhere its cell stays empty and its time does not
    // affect the exit code.
    const bool sqlite = location.dialect == Dialect::Sqlite;
    const qint64 cpuBefore = cpuMs();
    const MaintenanceOutcome in = obj.RestoreCustomers(file);
    const qint64 importMs = step.elapsed();
    const qint64 importCpuMs = cpuMs() - cpuBefore;
    if (!in.ok) {
        err << in.message << '\n';
        return 1;
    }

    // The sheet count is a ceiling division: a row count that is an exact multiple of RowsPerSheet
    // fills that many sheets, and one row more starts another. The file size is turned from bytes
    // into kB before mb.
    const QString table = QStringLiteral("### Customer archive to a workbook (%1)\n\n"
                                         "%2 customers, %3 sheets, %4.\n\n"
                                         "| Step | Result | Target |\n|---|---|---|\n"
                                         "| **export** | **%5 ms** | < 5000 ms |\n"
                                         "| extra resident memory at peak | %6 | < 200 MB |\n"
                                         "| **import** the file back | **%7 ms** (CPU %8 ms) | %9 |\n")
                              .arg(location.describe())
                              .arg(rows)
                              .arg((rows + TWorkbookObj::RowsPerSheet - 1) / TWorkbookObj::RowsPerSheet)
                              .arg(mb(QFileInfo(file).size() / 1024))
                              .arg(exportMs)
                              .arg(mb(peak - before))
                              .arg(importMs)
                              .arg(importCpuMs)
                              .arg(sqlite ? QStringLiteral("< 5000 ms") : QString());
    // The table always goes to stdout. It is appended to the markdown file with a trailing blank
    // line, and a file that cannot be opened is skipped without a message.
    QTextStream(stdout) << table << Qt::flush;
    if (!markdown.isEmpty()) {
        QFile f(markdown);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write((table + QLatin1Char('\n')).toUtf8());
    }
    // The peak memory is in kB, so the 200 MB target is 204,800 kB.
    const bool met = exportMs < 5000 && peak - before < 200 * 1024 && (!sqlite || importMs < 5000);
    return met ? 0 : 3;
}
