// Start-up: database, provisioning, fonts, login, then the main window.
#include "core/codes.h"
#include "core/connection.h"
#include "core/provisioning.h"
#include "core/ui/loginform.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/waitwindow.h"
#include "core/ui/windowregistry.h"

#if defined(QAVO_HAVE_RESERVATIONS_UI) && __has_include("reservations/ui/reservationswindows.h")
#include "reservations/ui/reservationswindows.h"
#define QAVO_REGISTER_RESERVATIONS 1
#endif
#if defined(QAVO_HAVE_BILLING_UI) && __has_include("billing/ui/billingwindows.h")
#include "billing/ui/billingwindows.h"
#define QAVO_REGISTER_BILLING 1
#endif
#if defined(QAVO_HAVE_REPORTS_UI) && __has_include("reports/ui/reportswindows.h")
#include "reports/ui/reportswindows.h"
#define QAVO_REGISTER_REPORTS 1
#endif
#if defined(QAVO_HAVE_ADMIN_UI) && __has_include("admin/ui/adminwindows.h")
#include "admin/ui/adminwindows.h"
#define QAVO_REGISTER_ADMIN 1
#endif
#if defined(QAVO_HAVE_CUSTOMERS_UI) && __has_include("customers/ui/customerswindows.h")
#include "customers/ui/customerswindows.h"
#define QAVO_REGISTER_CUSTOMERS 1
#endif
#if defined(QAVO_HAVE_MAINTENANCE_UI) && __has_include("maintenance/ui/maintenancewindows.h")
#include "maintenance/ui/maintenancewindows.h"
#define QAVO_REGISTER_MAINTENANCE 1
#endif

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QLineEdit>
#include <QTextStream>

#include <cstdio>

using namespace qavo;

namespace {

// The windows were laid out for "宋体"; on Linux it becomes a Song-style CJK font.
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
#ifdef QAVO_REGISTER_RESERVATIONS
    registerReservationsWindows();
#endif
#ifdef QAVO_REGISTER_BILLING
    registerBillingWindows();
#endif
#ifdef QAVO_REGISTER_REPORTS
    registerReportsWindows();
#endif
#ifdef QAVO_REGISTER_ADMIN
    registerAdminWindows();
#endif
#ifdef QAVO_REGISTER_CUSTOMERS
    registerCustomersWindows();
#endif
#ifdef QAVO_REGISTER_MAINTENANCE
    registerMaintenanceWindows();
#endif
}

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Logs in as the seeded operator and saves pictures of the windows, for looking at the program
// without a desktop.
int takeScreenshots(const QString& dir)
{
    QDir().mkpath(dir);
    QTextStream err(stderr);
    MessageBox::setTestMode(true);
    TfrmMain main;
    TFormLogin login;
    login.show();
    login.EditUser->setText(SeedLogin);
    login.EditPassword->setText(SeedPassword);
    settle(200);
    bool ok = login.grab().save(dir + QStringLiteral("/login.png"));
    login.Login();
    if (!login.LoggedIn()) {
        err << "login failed: " << MessageBox::lastText() << Qt::endl;
        return 1;
    }
    login.hide();
    const LoginResult& r = login.Result();
    main.SetOperator(r.OperatorId, r.OperatorName, r.OperatorType, r.OperatorLevel);
    main.resize(1280, 800);
    main.show();
    main.ShowPanel(QStringLiteral("paDestine"));
    settle(200);
    ok = main.grab().save(dir + QStringLiteral("/main.png")) && ok;
    main.ShowPanel(QStringLiteral("paSys"));
    settle(200);
    ok = main.grab().save(dir + QStringLiteral("/main-system.png")) && ok;
    main.ShowPanel(QStringLiteral("paDestine"));
    main.StartAfterLogin();
    settle(1500);
    ok = main.grab().save(dir + QStringLiteral("/main-start.png")) && ok;
    // One embedded window, when this build has it.
    if (isWindowClassRegistered(QStringLiteral("TfrmRoomType"))) {
        main.CloseCurrentWindow();
        main.OpenWindow(QStringLiteral("TfrmRoomType"));
        settle(300);
        ok = main.grab().save(dir + QStringLiteral("/main-window.png")) && ok;
    }
    for (const auto& box : MessageBox::shown())
        err << "box: " << box.title << ": " << box.text << Qt::endl;
    MessageBox::setNextAnswer(true);
    main.close();
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qavo"));
    QApplication::setApplicationDisplayName(QStringLiteral("餐厅前台管理系统"));
    mapChineseFonts();

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("database"), QStringLiteral("数据库位置（文件路径、sqlite:路径或 postgresql://…）"), QStringLiteral("location")});
    QCommandLineOption shots(QStringLiteral("screenshot"), QStringLiteral("save pictures of the windows into DIR and exit"), QStringLiteral("DIR"));
    shots.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(shots);
    parser.process(app);

    installSqlErrorBox();
    DbLocation location;
    QString error;
    if (!DbLocation::resolve(parser.value(QStringLiteral("database")), &location, &error)) {
        MessageBox::warning(nullptr, ProvisionText::TitleWarning, ProvisionText::LoadFailed + QLatin1Char('\n') + error);
        return 1;
    }
    const ProvisionResult provisioned = provisionDatabase(location);
    if (provisioned.outcome == ProvisionResult::Failed) {
        MessageBox::warning(nullptr, provisioned.title, provisioned.message + QLatin1Char('\n') + provisioned.reason);
        return 1;
    }
    registerAllWindows();

    int rc = 0;
    if (parser.isSet(shots)) {
        rc = takeScreenshots(parser.value(shots));
    } else {
        TfrmMain main;
        Tfrmwait::instance(); // created hidden, ready for long operations
        TFormLogin login;
        QString type, name, id, level;
        if (login.Execute(type, name, id, level)) {
            main.SetOperator(id, name, type, level);
            main.showMaximized();
            main.StartAfterLogin();
            rc = app.exec();
        }
    }
    TDataConnPool::instance().close();
    return rc;
}
