// qavo_bench_window: the program's windows end to end at restaurant scale, offscreen.
//   - start: the program `qavo` started as a whole process until its login has painted (the
//     program's QAVO_START_PROBE says so on the standard error and leaves);
//   - login to the room status board filled: in this process, which links the same window
//     libraries and registers the same windows as the program: 进入系统 pressed, the main window
//     shown, its start timer run, the board opened with its tiles and painted;
//   - the resident memory of this process with the board open;
//   - the consumption history of every customer for one month, the grid filled and painted.
//
//   qavo_bench_window --database LOCATION [--program PATH] [--login NAME --password TEXT]
//                     [--markdown FILE] [--quick]
//
// LOCATION is a database filled by `qavoctl generate`; PATH defaults to the program built beside
// the benchmarks (../src/app/qavo).
#include "benchprogram.h"
#include "procmem.h"
#include "core/codes.h"
#include "core/connection.h"
#include "core/provisioning.h"
#include "core/sqlerror.h"
#include "core/ui/loginform.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "core/ui/windowregistry.h"
#include "reservations/ui/roomboardform.h"
#include "reservations/ui/reservationswindows.h"

#ifdef QAVO_HAVE_BILLING_UI
#include "billing/ui/billingwindows.h"
#include "billing/ui/consumehistoryform.h"
#endif
#ifdef QAVO_HAVE_REPORTS_UI
#include "reports/ui/reportswindows.h"
#endif
#ifdef QAVO_HAVE_ADMIN_UI
#include "admin/ui/adminwindows.h"
#endif
#ifdef QAVO_HAVE_CUSTOMERS_UI
#include "customers/ui/customerswindows.h"
#endif
#ifdef QAVO_HAVE_MAINTENANCE_UI
#include "maintenance/ui/maintenancewindows.h"
#endif

#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <vector>

using namespace qavo;

namespace {

using qavo::bench::mb;
using qavo::bench::resetPeak;
using qavo::bench::statusKb;

// As the program maps them: the windows were laid out for "宋体".
void mapChineseFonts()
{
    const QStringList song = {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("AR PL UMing CN"),
                              QStringLiteral("WenQuanYi Zen Hei")};
    QFont::insertSubstitutions(QStringLiteral("宋体"), song);
    QFont::insertSubstitutions(QStringLiteral("SimSun"), song);
    QFont font(QStringLiteral("宋体"));
    font.setPointSize(10);
    QApplication::setFont(font);
}

void registerAllWindows()
{
    registerReservationsWindows();
#ifdef QAVO_HAVE_BILLING_UI
    registerBillingWindows();
#endif
#ifdef QAVO_HAVE_REPORTS_UI
    registerReportsWindows();
#endif
#ifdef QAVO_HAVE_ADMIN_UI
    registerAdminWindows();
#endif
#ifdef QAVO_HAVE_CUSTOMERS_UI
    registerCustomersWindows();
#endif
#ifdef QAVO_HAVE_MAINTENANCE_UI
    registerMaintenanceWindows();
#endif
}

double median(std::vector<double> v)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

QString ms(double v)
{
    return v < 0 ? QStringLiteral("failed") : QString::number(v, 'f', v < 10 ? 2 : 0) + QStringLiteral(" ms");
}

// One start of the program until its login has painted; -1 when it did not get there.
double startOnce(const QString& program, const QString& database, QString* error)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QAVO_START_PROBE"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    p.setReadChannel(QProcess::StandardError);
    p.start(program, {QStringLiteral("--database"), database});
    QByteArray said;
    double shown = -1;
    while (shown < 0 && p.waitForReadyRead(30000)) {
        said += p.readAllStandardError();
        if (said.contains("qavo: login shown"))
            shown = double(t.nsecsElapsed()) / 1e6;
    }
    if (!p.waitForFinished(30000))
        p.kill();
    said += p.readAllStandardError();
    if (shown < 0)
        *error = QStringLiteral("%1 never showed its login: %2").arg(program, QString::fromLocal8Bit(said).trimmed());
    return shown;
}

struct BoardRun {
    double loginToMain = -1; // 进入系统 pressed until the main window has painted
    double timerWait = -1;   // the start timer's wait after that
    double boardOpen = -1;   // the timer's tick until the board is filled and painted
    double total = -1;
    int tiles = 0;
};

// The moment the main window asks for the board, taken by the board's factory.
QElapsedTimer g_clock;
qint64 g_boardAsked = -1;
QPointer<TfrmRoomListNew> g_board;

BoardRun loginToBoard(const QString& login, const QString& password, QString* error)
{
    BoardRun r;
    TfrmMain main;
    TFormLogin dialog;
    dialog.show();
    QApplication::processEvents();
    dialog.EditUser->setText(login);
    dialog.EditPassword->setText(password);
    g_boardAsked = -1;
    g_clock.start();
    dialog.Login();
    if (!dialog.LoggedIn()) {
        *error = QStringLiteral("login failed: ") + MessageBox::lastText();
        return r;
    }
    dialog.hide();
    const LoginResult& who = dialog.Result();
    main.SetOperator(who.OperatorId, who.OperatorName, who.OperatorType, who.OperatorLevel);
    main.showMaximized();
    main.StartAfterLogin();
    QApplication::processEvents();
    const qint64 mainShown = g_clock.nsecsElapsed();
    while (g_boardAsked < 0 && g_clock.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    if (g_boardAsked < 0 || !g_board) {
        *error = QStringLiteral("the board never opened");
        return r;
    }
    // openAndLoad fills the tiles before the timer's tick returns; then the paint.
    while (main.CurrentWindow() != g_board && g_clock.elapsed() < 10000)
        QApplication::processEvents();
    QApplication::processEvents();
    const qint64 end = g_clock.nsecsElapsed();
    r.loginToMain = double(mainShown) / 1e6;
    r.timerWait = double(g_boardAsked - mainShown) / 1e6;
    r.boardOpen = double(end - g_boardAsked) / 1e6;
    r.total = double(end) / 1e6;
    for (int i = 1; i <= TfrmRoomListNew::TilesPerPage; ++i)
        if (g_board->Tile(i) && !g_board->Tile(i)->isEmptyTile())
            ++r.tiles;
    if (r.tiles == 0)
        *error = QStringLiteral("the board opened without a room");
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    qavo::bench::preferOffscreen();
    QApplication app(argc, argv);
    QTextStream err(stderr);
    QStringList args = app.arguments().mid(1);
    QString database, markdown, login = SeedLogin, password = SeedPassword;
    QString program = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/app/qavo"));
    bool quick = false;
    bool unknown = false;
    while (!args.isEmpty() && !unknown) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--database") && !args.isEmpty())
            database = args.takeFirst();
        else if (a == QLatin1String("--program") && !args.isEmpty())
            program = args.takeFirst();
        else if (a == QLatin1String("--login") && !args.isEmpty())
            login = args.takeFirst();
        else if (a == QLatin1String("--password") && !args.isEmpty())
            password = args.takeFirst();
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
        err << error
            << "\nusage: qavo_bench_window --database LOCATION [--program PATH] [--login NAME --password TEXT] [--markdown FILE] [--quick]\n";
        return 2;
    }
    const int runs = quick ? 3 : 7;

    // The program's start, as a whole process, before this process touches the database.
    std::vector<double> starts;
    for (int i = 0; i < runs && error.isEmpty(); ++i) {
        const double s = startOnce(program, database, &error);
        if (s >= 0)
            starts.push_back(s);
    }
    if (!error.isEmpty())
        err << error << '\n';

    bool failed = !error.isEmpty();
    setSqlErrorReporter([&](const SqlErrorReport& r) {
        failed = true;
        err << r.text() << '\n' << r.reason << '\n' << Qt::flush;
    });
    MessageBox::setTestMode(true);
    mapChineseFonts();
    if (!qavo::bench::openDatabase(location, err))
        return 1;
    registerAllWindows();
    registerWindowClass(TfrmMain::RoomBoardClass, [](QWidget* parent) {
        g_boardAsked = g_clock.nsecsElapsed();
        auto* board = new TfrmRoomListNew(parent);
        g_board = board;
        return board;
    });

    // The first login is the one the operator waits for; the memory is taken with its board open.
    std::vector<BoardRun> boards;
    qint64 rssBoard = -1, peakBoard = -1;
    for (int i = 0; i < runs; ++i) {
        QString e;
        const BoardRun r = loginToBoard(login, password, &e);
        if (!e.isEmpty()) {
            err << e << '\n';
            failed = true;
            break;
        }
        if (i == 0) {
            rssBoard = statusKb("VmRSS:");
            peakBoard = statusKb("VmHWM:");
        }
        boards.push_back(r);
        // loginToBoard closes its main window on return; the board goes with it.
    }
    auto boardMedian = [&](double BoardRun::*field) {
        std::vector<double> v;
        for (const BoardRun& b : boards)
            v.push_back(b.*field);
        return median(v);
    };

    // Every customer's visits of last month.
    double history = -1, historyRead = -1;
    int historyRows = 0;
#ifdef QAVO_HAVE_BILLING_UI
    {
        const QDate today = QDate::currentDate();
        const QDate from = QDate(today.year(), today.month(), 1).addMonths(-1);
        TfrmConsumeHistory window;
        window.resize(1200, 700);
        window.show();
        QApplication::processEvents();
        window.FromDate()->setDate(from);
        window.ToDate()->setDate(from.addMonths(1).addDays(-1));
        std::vector<double> v;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            window.Query();
            window.Grid()->grab();
            v.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        history = median(v);
        historyRows = window.Grid()->DataRowCount();
        // Where the time goes: the listing alone.
        v.clear();
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer t;
            t.start();
            TPayBillInfoObj().ListConsumeHistory(QStringLiteral("1"), 0, from, from.addMonths(1).addDays(-1));
            v.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        historyRead = median(v);
    }
#endif

    const double start = median(starts);
    const double work = boards.empty() ? -1 : boardMedian(&BoardRun::loginToMain) + boardMedian(&BoardRun::boardOpen);
    const auto mark = [](bool met) { return met ? QString() : QStringLiteral(" (missed)"); };
    QString table = QStringLiteral("### Windows end to end (%1)\n\n"
                                   "Medians of %2 runs; the first login is the cold one.\n\n"
                                   "| Case | Median | First | Target |\n|---|---|---|---|\n")
                        .arg(location.describe())
                        .arg(runs);
    table += QStringLiteral("| program start to the login shown (whole process) | %1 | %2 | < 300 ms%3 |\n")
                 .arg(ms(start), ms(starts.empty() ? -1 : starts.front()), mark(start >= 0 && start < 300));
    if (!boards.empty()) {
        table += QStringLiteral("| login to the main window shown | %1 | %2 | |\n")
                     .arg(ms(boardMedian(&BoardRun::loginToMain)), ms(boards.front().loginToMain));
        table += QStringLiteral("| the start timer's wait (500 ms after the login, by design) | %1 | %2 | |\n")
                     .arg(ms(boardMedian(&BoardRun::timerWait)), ms(boards.front().timerWait));
        table += QStringLiteral("| the timer's tick to the board filled (%3 tiles) and painted | %1 | %2 | |\n")
                     .arg(ms(boardMedian(&BoardRun::boardOpen)), ms(boards.front().boardOpen))
                     .arg(boards.front().tiles);
        table += QStringLiteral("| **login to the board filled, without the timer's wait** | **%1** | %2 | < 500 ms%3 |\n")
                     .arg(ms(work), ms(boards.front().loginToMain + boards.front().boardOpen), mark(work < 500));
        table += QStringLiteral("| login to the board filled, wall time | %1 | %2 | |\n")
                     .arg(ms(boardMedian(&BoardRun::total)), ms(boards.front().total));
    }
    table += QStringLiteral("| resident memory with the board open (peak %1 MB) | %2 MB | | < 120 MB%3 |\n")
                 .arg(peakBoard / 1024)
                 .arg(rssBoard / 1024)
                 .arg(mark(rssBoard > 0 && rssBoard < 120 * 1024));
    if (history >= 0)
        table += QStringLiteral("| consumption history, every customer, one month (%1 visits) | %2 | | < 300 ms%3 |\n")
                     .arg(historyRows)
                     .arg(ms(history), mark(history < 300));
    if (historyRead >= 0)
        table += QStringLiteral("| of which reading the listing | %1 | | |\n").arg(ms(historyRead));
    QTextStream(stdout) << table << Qt::flush;
    if (!markdown.isEmpty()) {
        QFile f(markdown);
        if (f.open(QIODevice::Append | QIODevice::Text))
            f.write((table + QLatin1Char('\n')).toUtf8());
    }
    const bool met = !failed && start >= 0 && start < 300 && work >= 0 && work < 500 && rssBoard > 0 && rssBoard < 120 * 1024 &&
                     (history < 0 || history < 300);
    return met ? 0 : 3;
}
