// qavo_bench_day: the refresh ticks of the day screens, measured on offscreen windows as the
// operator has them open all day: the room status board (due rooms held, every room's state,
// 64 tiles filled) and the reservation list (the day part's reservations, 20 tiles filled), and
// the calendar's month counts. Each tick must stay under 5 ms at restaurant scale.
//
//   qavo_bench_day --database LOCATION [--markdown FILE] [--quick]
//
// LOCATION is a database filled by `qavoctl generate` (120 rooms, 10 years at restaurant scale).
#include "benchprogram.h"
#include "harness.h"

#include "core/connection.h"
#include "core/provisioning.h"
#include "core/sqlerror.h"
#include "reservations/ui/calendarpanel.h"
#include "reservations/ui/destinelistform.h"
#include "reservations/ui/roomboardform.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>

using namespace qavo;
using namespace qavo::bench;

int main(int argc, char** argv)
{
    qavo::bench::preferOffscreen();
    QApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    QString database, markdown;
    bool quick = false;
    bool unknown = false;
    while (!args.isEmpty() && !unknown) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--database") && !args.isEmpty())
            database = args.takeFirst();
        else if (a == QLatin1String("--markdown") && !args.isEmpty())
            markdown = args.takeFirst();
        else if (a == QLatin1String("--quick"))
            quick = true;
        else
            unknown = true;
    }
    DbLocation location;
    QString error;
    if (unknown || database.isEmpty() || !DbLocation::parse(database, &location, &error)) {
        err << error << "\nusage: qavo_bench_day --database LOCATION [--markdown FILE] [--quick]\n";
        return 2;
    }
    bool failed = false;
    setSqlErrorReporter([&](const SqlErrorReport& r) {
        failed = true;
        err << r.text() << '\n' << r.reason << '\n' << Qt::flush;
    });
    if (!qavo::bench::openDatabase(location, err))
        return 1;

    TfrmRoomListNew board;
    board.resize(1200, 760);
    board.LoadRoomBoard(QStringLiteral("1"), QDate());
    board.RefreshTimer()->stop();
    TfrmDestineList list;
    list.resize(1200, 760);
    list.LoadDestineList(QStringLiteral("1"), QDate());
    list.RefreshTimer()->stop();
    TDatePanel calendar;
    calendar.resize(800, 600);
    calendar.show();
    app.processEvents();

    // Ticks report nothing themselves; a failure shows as a run that read nothing.
    const Budget budget = quick ? Budget{3, 20, 0.3} : Budget{20, 500, 2.0};
    std::vector<Row> rows;
    const auto add = [&](const QString& name, const Step& run) {
        Row r;
        r.group = QStringLiteral("day screens");
        r.name = name;
        r.target = QStringLiteral("< 5 ms");
        r.ours = measure(run, {}, budget);
        rows.push_back(r);
    };
    add(QStringLiteral("board tick (hold due rooms, %1 rooms, 64 tiles)").arg(board.RoomCount()), [&] {
        board.Tick();
        return !board.Tile(1)->isEmptyTile();
    });
    add(QStringLiteral("list tick (%1, 20 tiles)").arg(list.CountText()), [&] {
        list.Tick();
        return true;
    });
    add(QStringLiteral("calendar month counts"), [&] {
        calendar.RefreshCounts();
        return !failed;
    });

    const QString table = QStringLiteral("### Day screen ticks (%1)\n\n").arg(location.describe()) + markdownTable(rows);
    QTextStream(stdout) << table << Qt::flush;
    if (!markdown.isEmpty()) {
        QFile f(markdown);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write((table + QLatin1Char('\n')).toUtf8());
    }
    bool met = !failed;
    for (const Row& r : rows)
        met = met && r.ours.ok() && r.ours.median() < 5.0;
    return met ? 0 : 3;
}
