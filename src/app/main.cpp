// Start-up: database, provisioning, fonts, login, then the main window.
#include "core/codes.h"
#include "core/connection.h"
#include "core/filemodes.h"
#include "core/language.h"
#include "core/log.h"
#include "core/provisioning.h"
#include "core/ui/connectionstatus.h"
#include "core/ui/languagefonts.h"
#include "core/ui/loginform.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/qavoapplication.h"
#include "core/ui/waitwindow.h"
#include "core/ui/windowregistry.h"
#include "screenshot.h"

#include "admin/ui/adminwindows.h"
#include "billing/kitchensender.h"
#include "billing/ui/billingwindows.h"
#include "customers/serviceinfoobj.h"
#include "customers/ui/customerswindows.h"
#include "maintenance/restore.h"
#include "maintenance/ui/maintenancewindows.h"
#include "maintenance/upgradebackup.h"
#include "reports/ui/reportswindows.h"
#include "reservations/ui/reservationswindows.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QFont>

#include <cstdio>
#include <cstring>

using namespace qavo;

namespace {

void registerAllWindows()
{
    registerReservationsWindows();
    registerBillingWindows();
    registerReportsWindows();
    registerAdminWindows();
    registerCustomersWindows();
    registerMaintenanceWindows();
}

// The customer handed to one-customer dialogs: the newest in the archive, or a sample one added
// to the throwaway database when it has none.
qint64 sampleCustomer()
{
    TServiceInfoObj customers;
    if (const qint64 id = customers.GetMaxServId())
        return id;
    TService s;
    s.SERV_NAME = QStringLiteral("王先生");
    s.SEX = QStringLiteral("0");
    s.SERV_NBR = QStringLiteral("13800138000");
    s.PEC_ONE_DAY = QStringLiteral("5月20日");
    s.STATE = State::Valid;
    s.CREATE_DATE = s.STATE_TIME = QDateTime::currentDateTime();
    qint64 id = 0;
    return customers.AddCustomer(s, &id).ok ? id : 0;
}

// --help and --version answer on a terminal without a display, before any window system starts.
bool answersOnTerminal(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        for (const char* opt : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], opt) == 0)
                return true;
    return false;
}

struct Options {
    QCommandLineOption database{QStringLiteral("database"), QStringLiteral("数据库位置（文件路径、sqlite:路径或 postgresql://…）"),
                                QStringLiteral("location")};
    QCommandLineOption shots{QStringLiteral("screenshot"), QStringLiteral("save pictures of the windows into DIR and exit"),
                             QStringLiteral("DIR")};
    QCommandLineOption shotClass{QStringLiteral("class"), QStringLiteral("with --screenshot: a window class or dialog to save (repeatable)"),
                                 QStringLiteral("NAME")};
    // Read by Language::setUp before the parser runs; declared so the parser accepts it.
    QCommandLineOption lang{QStringLiteral("lang"), Language::optionHelp(), QStringLiteral("zh_CN|zh_TW|en")};

    void addTo(QCommandLineParser& parser)
    {
        parser.setApplicationDescription(QStringLiteral("餐厅前台管理系统 (Qavo)"));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(database);
        parser.addOption(lang);
        shots.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(shots);
        shotClass.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(shotClass);
    }
};

// QAVO_START_PROBE set: the start-up benchmark's probe. The login's first paint is announced on
// the standard error and the program leaves, so the start is timed as a whole process.
class LoginShownProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == parent()) {
            std::fputs("qavo: login shown\n", stderr);
            std::fflush(stderr);
            QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
            parent()->removeEventFilter(this);
        }
        return false;
    }
};

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("qavo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QAVO_VERSION));
}

} // namespace

int main(int argc, char** argv)
{
    keepNewFilesPrivate(); // the database, settings, backups and exports are the owner's only
    if (answersOnTerminal(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        if (!Language::setUp(argc, argv))
            return 2;
        Options options; // its texts in the language just installed
        QCommandLineParser parser;
        options.addTo(parser);
        parser.process(app); // prints the help or the version and ends the program
        return 0;
    }
    QavoApplication app(argc, argv);
    nameApplication();
    if (!Language::setUp(argc, argv))
        return 2;
    applyLanguageFonts(Language::current());
    QApplication::setApplicationDisplayName(QStringLiteral("餐厅前台管理系统"));

    Options options;
    QCommandLineParser parser;
    options.addTo(parser);
    parser.process(app);
    const QCommandLineOption& shots = options.shots;
    const QCommandLineOption& shotClass = options.shotClass;

    installSqlErrorBox();
    DbLocation location;
    QString error;
    if (!DbLocation::resolve(parser.value(options.database), &location, &error)) {
        MessageBox::warning(nullptr, ProvisionText::TitleWarning, ProvisionText::LoadFailed + QLatin1Char('\n') + error);
        return 1;
    }
    // The default file is made on the first start; any other only when the user says so, since a
    // mistyped location would otherwise open a new, empty database.
    if (sqliteFileMissing(location) && QFileInfo(location.path).absoluteFilePath() != DbLocation::defaultSqlitePath()
        && !parser.isSet(options.shots)
        && !MessageBox::question(nullptr, ProvisionText::TitleReminder,
                                 ProvisionText::FileMissing + QLatin1Char('\n') + QFileInfo(location.path).absoluteFilePath()))
        return 1;
    // A restore an earlier release left half done may have locked every workstation out.
    CleanUpInterruptedWork(location, {}, true);
    // A database of an earlier release is backed up in full before it is upgraded.
    installUpgradeBackup([](const QString& step) { Tfrmwait::instance().ShowWait(step); });
    const ProvisionResult provisioned = provisionDatabase(location);
    Tfrmwait::instance().hide();
    if (provisioned.outcome == ProvisionResult::Failed) {
        MessageBox::warning(nullptr, provisioned.title, provisioned.message + QLatin1Char('\n') + provisioned.reason);
        return 1;
    }
    registerAllWindows();

    int rc = 0;
    if (parser.isSet(shots)) {
        ScreenshotRequest request;
        request.dir = parser.value(shots);
        request.classes = parser.values(shotClass);
        if (!request.classes.isEmpty())
            request.servId = sampleCustomer();
        rc = takeScreenshots(request);
    } else {
        Log::start();
        if (!provisioned.upgraded.isEmpty()) // the log was not open yet while it ran
            Log::write(Log::Kind::Upgrade, provisioned.upgraded);
        TfrmMain main;
        installConnectionStatus(&main); // a lost server: one line in the status bar, the work area greyed
        Tfrmwait::instance(); // created hidden, ready for long operations
        TFormLogin login;
        if (qEnvironmentVariableIsSet("QAVO_START_PROBE"))
            login.installEventFilter(new LoginShownProbe(&login));
        QString type, name, id, level;
        if (login.Execute(type, name, id, level)) {
            main.SetOperator(id, name, type, level);
            main.showMaximized();
            // The login box had the keyboard; without a window manager nothing hands it on.
            main.activateWindow();
            main.StartAfterLogin();
            // Kitchen tickets go out on their own thread and connection; what was queued before
            // (the program stopped, a printer off) goes out now.
            KitchenSender::instance().start(TDataConnPool::instance().main()->location());
            rc = app.exec();
            KitchenSender::instance().stop();
        }
    }
    TDataConnPool::instance().close();
    return rc;
}
