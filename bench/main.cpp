// qavo_bench: measures the hot paths on a generated database and on its baseline copy.
#include "baseline.h"
#include "benchprogram.h"
#include "cases.h"
#ifdef QAVO_BENCH_HAVE_WORKSTATIONS
#include "workstations.h"
#endif

#include "core/connection.h"
#include "core/provisioning.h"
#include "core/sqlerror.h"
#include "core/tpublic.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QThread>
#include <QTextStream>

using namespace qavo;
using namespace qavo::bench;

namespace {

// Other work on the machine skews wall-clock medians; the table says how busy it was.
QString loadAverage()
{
    // Takes the first field of /proc/loadavg, the one-minute average; when the file can't be
    // opened it gives "?".
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 0) : QStringLiteral("?");
}

QString describeData()
{
    QStringList parts;
    // Counts rows per listed table and skips any table whose query fails.
    for (const char* t : {"SERVICE", "DESTINE", "CONSUME", "BILL", "PAY_BILL", "ROOM"}) {
        TPublic q;
        if (q.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))))
            parts << QStringLiteral("%1 %2").arg(QLatin1String(t)).arg(q.result().scalar().toLongLong());
    }
    TPublic q;
    // The writing cases book far ahead; the history is what lies before that.
    if (q.OpenQuery(QStringLiteral("SELECT MIN(PREPARE_TIME), MAX(PREPARE_TIME) FROM DESTINE WHERE PREPARE_TIME < ?"),
                    {QDateTime(QDate::currentDate().addDays(100), QTime(0, 0))}))
        parts << QStringLiteral("history from %1 to %2").arg(q.result().value(0, 0).toString().left(10), q.result().value(0, 1).toString().left(10));
    return parts.join(QStringLiteral(", "));
}

QString serverVersion()
{
    TPublic q;
    // Any dialect other than Postgres is queried as SQLite.
    const bool pg = TDataConnPool::instance().main()->dialect() == Dialect::Postgres;
    q.OpenQuery(pg ? QStringLiteral("SHOW server_version") : QStringLiteral("SELECT sqlite_version()"));
    return (pg ? QStringLiteral("PostgreSQL ") : QStringLiteral("SQLite ")) + q.result().scalar().toString();
}

int usage()
{
    QTextStream(stderr) << "usage: qavo_bench --database LOCATION [--baseline LOCATION [--keep-baseline]] [--only TEXT] [--quick]\n"
                           "                  [--without-extra-indexes] [--markdown FILE]\n"
                           "       qavo_bench --database LOCATION --workstations N[,N...] [--seconds S] [--markdown FILE]\n"
                           "  The database is one filled by `qavoctl generate`; the baseline is made from it (a copy with only the\n"
                           "  primary keys) unless --keep-baseline finds one already. --workstations runs N simulated workstations\n"
                           "  (threads, one connection each) for S seconds (default 60) instead of the cases.\n";
    // Exit code 2 marks bad arguments; runtime failures return 1.
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    QString database, baseline, markdown;
    bool keep = false, extraIndexes = true;
    QList<int> workstations;
    double seconds = 60;
    Settings settings;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        // Value options match only when a value follows; otherwise, like any unknown word, the
        // word falls through to usage.
        if (a == QLatin1String("--database") && !args.isEmpty())
            database = args.takeFirst();
        else if (a == QLatin1String("--baseline") && !args.isEmpty())
            baseline = args.takeFirst();
        else if (a == QLatin1String("--markdown") && !args.isEmpty())
            markdown = args.takeFirst();
        else if (a == QLatin1String("--only") && !args.isEmpty())
            settings.only = args.takeFirst();
        else if (a == QLatin1String("--workstations") && !args.isEmpty()) {
            // A list such as 2,4,8 gives one simulation per count. Any entry that isn't a positive
            // integer, including an empty one from a stray comma, rejects the command line.
            for (const QString& n : args.takeFirst().split(QLatin1Char(',')))
                if (n.toInt() > 0)
                    workstations << n.toInt();
                else
                    return usage();
        } else if (a == QLatin1String("--seconds") && !args.isEmpty()) {
            seconds = args.takeFirst().toDouble();
            if (seconds <= 0)
                return usage();
        } else if (a == QLatin1String("--without-extra-indexes"))
            extraIndexes = false;
        else if (a == QLatin1String("--keep-baseline"))
            keep = true;
        else if (a == QLatin1String("--quick")) {
            // Both budgets shrink: ours to 3 to 50 runs within 0.3 s, the baseline to 1 to 3 runs
            // within 1 s.
            settings.ours = {3, 50, 0.3};
            settings.baseline = {1, 3, 1.0};
        } else
            return usage();
    }
    DbLocation ours, base;
    QString error;
    // No database, or a location that fails to parse, ends in usage, and the parse error is
    // printed first when there is one.
    if (database.isEmpty() || !DbLocation::parse(database, &ours, &error) || (!baseline.isEmpty() && !DbLocation::parse(baseline, &base, &error))) {
        if (!error.isEmpty())
            err << error << '\n';
        return usage();
    }
    setSqlErrorReporter([&err](const SqlErrorReport& r) { err << r.text() << '\n' << r.reason << '\n' << Qt::flush; });

    // The baseline is remade from our database on every run unless --keep-baseline is given, it is
    // SQLite and its file exists; a Postgres baseline is always remade.
    if (!baseline.isEmpty() && !(keep && base.dialect == Dialect::Sqlite && QFile::exists(base.path))) {
        err << "making the baseline copy " << base.describe() << " ...\n" << Qt::flush;
        if (!makeBaseline(ours, base, &error)) {
            err << "baseline: " << error << '\n';
            return 1;
        }
    }
    const ProvisionResult opened = provisionDatabase(ours);
    // Only a Failed outcome stops the program.
    if (opened.outcome == ProvisionResult::Failed) {
        err << opened.message << ' ' << opened.reason << '\n';
        return 1;
    }
    // The proposed indexes are created, or dropped with --without-extra-indexes, before any
    // measuring; a failing statement exits with 1.
    for (const QString& sql : extraIndexes ? extraIndexStatements() : dropExtraIndexStatements()) {
        TPublic q;
        if (!q.ExecSql(sql))
            return 1;
    }
    // Workstation mode replaces the cases and returns before the baseline connection is opened; an
    // empty table counts as failure and exits with 1.
    if (!workstations.isEmpty()) {
#ifdef QAVO_BENCH_HAVE_WORKSTATIONS
        const QString table = runWorkstations({ours, workstations, seconds});
        QTextStream(stdout) << table << Qt::flush;
        if (!markdown.isEmpty() && !table.isEmpty()) {
            QFile f(markdown);
            if (f.open(QIODevice::Append | QIODevice::Text))
                f.write((table + QLatin1Char('\n')).toUtf8());
        }
        TDataConnPool::instance().close();
        return table.isEmpty() ? 1 : 0;
#else
        // Exits with 2, the same code as a usage error.
        err << "this build has no workstations to simulate (reservations, billing and customers are needed)\n";
        return 2;
#endif
    }
    // The baseline has its own named connection beside the pool. Cases reach it through
    // settings.base, and it is reset before the pool closes.
    std::unique_ptr<DbConnection> baseConnection;
    if (!baseline.isEmpty()) {
        baseConnection = DbConnection::open(base, QStringLiteral("qavo_bench_base"), &error);
        if (!baseConnection) {
            err << "baseline: " << error << '\n';
            return 1;
        }
        settings.base = baseConnection.get();
    }

    // Each arg call fills the lowest placeholders left: %1 server, %2 CPU, %3 cores, %4 system, %5
    // data and %6 the index note, which lands at the end of the title.
    const QString header = QStringLiteral("### %1%6\n\nMachine: %2, %3 cores, %4. Data: %5.\n\n")
                               .arg(serverVersion(), cpuModel())
                               .arg(QThread::idealThreadCount())
                               .arg(QSysInfo::prettyProductName(), describeData(),
                                    extraIndexes ? QString() : QStringLiteral(", without the proposed indexes"));
    // The header goes to stderr at once, so it shows while the cases run; the full table follows
    // on stdout.
    err << header << Qt::flush;
    // Load is sampled before and after the cases, and both values go under the table.
    const QString loadBefore = loadAverage();
    const std::vector<Row> rows = runCases(settings);
    const QString table = header + markdownTable(rows) + QStringLiteral("\nLoad average (1 min) before: %1, after: %2.\n").arg(loadBefore, loadAverage());
    QTextStream(stdout) << table << Qt::flush;
    // The file is appended to, so repeated runs collect in it; a file that can't be opened is
    // skipped silently.
    if (!markdown.isEmpty()) {
        QFile f(markdown);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write((table + QLatin1Char('\n')).toUtf8());
    }
    baseConnection.reset();
    TDataConnPool::instance().close();
    // No rows counts as failure.
    return rows.empty() ? 1 : 0;
}
