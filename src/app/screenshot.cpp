#include "screenshot.h"

#include "core/codes.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/loginform.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTextStream>
#include <QTimer>

namespace qavo {
namespace {

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool save(QWidget* w, const QString& dir, const QString& name, QTextStream& err)
{
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    if (w->grab().save(path))
        return true;
    err << "could not save " << path << Qt::endl;
    return false;
}

// The window embedded in the work area, as a menu command opens it (the list and the board load today).
bool shootWindow(TfrmMain& main, const QString& name, const QString& dir, QTextStream& err)
{
    main.CloseCurrentWindow();
    if (!main.OpenWindow(name) || !main.CurrentWindow()) {
        err << name << ": the window did not open" << Qt::endl;
        return false;
    }
    if (name == TfrmMain::DestineListClass)
        QMetaObject::invokeMethod(main.CurrentWindow(), "LoadDestineList", Q_ARG(QString, QStringLiteral("1")),
                                  Q_ARG(QDate, QDate::currentDate()));
    else if (name == TfrmMain::RoomBoardClass)
        QMetaObject::invokeMethod(main.CurrentWindow(), "LoadRoomBoard", Q_ARG(QString, QStringLiteral("1")),
                                  Q_ARG(QDate, QDate::currentDate()));
    settle(400);
    return save(&main, dir, name, err);
}

// A dialog runs modally: a timer waits for it to come up, lets it paint, grabs it and closes it.
bool shootDialog(TfrmMain& main, const QString& name, const QString& file, const QVariantMap& in, const QString& dir,
                 QTextStream& err)
{
    main.CloseCurrentWindow();
    bool saved = false;
    bool seen = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            if (waited.elapsed() > 10000)
                poll.stop();
            return;
        }
        poll.stop();
        seen = true;
        settle(500);
        saved = save(dialog, dir, file, err);
        if (auto* d = qobject_cast<QDialog*>(dialog))
            d->done(QDialog::Rejected);
        else
            dialog->close();
    });
    poll.start(100);
    runDialog(name, &main, in);
    poll.stop();
    if (!seen)
        err << name << ": the dialog did not come up" << Qt::endl;
    return saved;
}

} // namespace

int takeScreenshots(const ScreenshotRequest& request)
{
    QTextStream err(stderr);
    QStringList unknown;
    for (const QString& name : request.classes)
        if (!isWindowClassRegistered(name) && !isDialogRegistered(name))
            unknown << name;
    if (!unknown.isEmpty()) {
        err << "unknown window or dialog class: " << unknown.join(QStringLiteral(", ")) << Qt::endl;
        return 2;
    }
    const QString& dir = request.dir;
    QDir().mkpath(dir);
    MessageBox::setTestMode(true);
    TfrmMain main;
    TFormLogin login;
    login.show();
    login.EditUser->setText(SeedLogin);
    login.EditPassword->setText(SeedPassword);
    settle(200);
    bool ok = true;
    if (request.classes.isEmpty())
        ok = save(&login, dir, QStringLiteral("login"), err);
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

    if (request.classes.isEmpty()) {
        ok = save(&main, dir, QStringLiteral("main"), err) && ok;
        main.ShowPanel(QStringLiteral("paSys"));
        settle(200);
        ok = save(&main, dir, QStringLiteral("main-system"), err) && ok;
        main.ShowPanel(QStringLiteral("paDestine"));
        main.StartAfterLogin();
        settle(1500);
        ok = save(&main, dir, QStringLiteral("main-start"), err) && ok;
        // One embedded window, when this build has it.
        if (isWindowClassRegistered(QStringLiteral("TfrmRoomType"))) {
            main.CloseCurrentWindow();
            main.OpenWindow(QStringLiteral("TfrmRoomType"));
            settle(300);
            ok = save(&main, dir, QStringLiteral("main-window"), err) && ok;
        }
    }
    for (const QString& name : request.classes) {
        const bool window = isWindowClassRegistered(name);
        if (window)
            ok = shootWindow(main, name, dir, err) && ok;
        // A name that is also a dialog (a window opened for one customer) gets both pictures.
        if (isDialogRegistered(name))
            ok = shootDialog(main, name, window ? name + QStringLiteral("-dialog") : name, request.dialogInput, dir, err) && ok;
    }
    for (const auto& box : MessageBox::shown())
        err << "box: " << box.title << ": " << box.text << Qt::endl;
    MessageBox::setNextAnswer(true);
    main.close();
    return ok ? 0 : 1;
}

} // namespace qavo
