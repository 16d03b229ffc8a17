/*
 * Saves PNG pictures of the login box, the main window, embedded windows and modal dialogs into a
 * directory, then returns. takeScreenshots expands "*", rejects unknown names, logs in with the
 * seed account while message boxes are in test mode, and then takes each requested class in turn.
 * Windows go through shootWindow. Dialogs go through shootDialog, with arguments that dialogShots
 * looks up in the database at the moment each one runs: an open table of today or a customer with
 * comments. settle pumps the event loop between steps so that layouts and painting are done before
 * each grab.
 */
#include "screenshot.h"

#include "customers/captions.h"
#include "reservations/captions.h"
#include "core/codes.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/loginform.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowcontracts.h"
#include "core/ui/windowregistry.h"

#include "billing/billaccountinfo.h"
#include "billing/billinfo.h"
#include "customers/commentinfoobj.h"
#include "customers/memorialdays.h"
#include "reservations/destineinfoobj.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
#include <QTextStream>
#include <QTimer>

namespace qavo {
namespace {

// Processes events in slices of up to 20 ms until ms have passed, even when nothing is pending, so
// pending layouts and paints land before a grab.
void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Grabs the widget and writes it to dir/name.png, the format following the suffix; a failure gives
// one line on err and false, and never stops the run.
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
    // The previous embedded window is closed first, so the picture shows only the one just opened.
    main.CloseCurrentWindow();
    if (!main.OpenWindow(name) || !main.CurrentWindow()) {
        err << name << ": the window did not open" << Qt::endl;
        return false;
    }
    // DayScreen is tried first, so a window that is both kinds gets only LoadDay.
    if (auto* day = dynamic_cast<DayScreen*>(main.CurrentWindow()))
        day->LoadDay(QStringLiteral("1"), QDate::currentDate());
    else if (auto* loadable = dynamic_cast<LoadableWindow*>(main.CurrentWindow()))
        loadable->LoadWindow(QStringLiteral("1"));
    settle(400);
    return save(&main, dir, name, err);
}

// A dialog runs modally: a timer waits for it to come up, lets it paint, grabs it and closes it.
bool shootDialog(TfrmMain& main, const QString& name, const QString& file, const std::function<void(QWidget*)>& run,
                 const QString& dir, QTextStream& err)
{
    // run blocks while a modal dialog is open, so the poll timer fires inside the dialog's own
    // event loop. Every 100 ms it looks for an active modal widget, and it stops looking once 10 s
    // have passed without one. When it finds one, it lets it paint, saves it and rejects or closes
    // it, which makes run return.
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
    // Top-level windows already visible before run are recorded, so that a window run opens
    // without blocking can be told apart from them.
    QSet<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            before.insert(w);
    run(&main);
    poll.stop();
    // Some open as an ordinary window beside the main window and return at once.
    if (!seen) {
        // Only the first newly visible top-level window is saved and then closed.
        settle(500);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || before.contains(w))
                continue;
            seen = true;
            saved = save(w, dir, file, err);
            w->close();
            break;
        }
    }
    if (!seen)
        err << name << ": the dialog did not come up" << Qt::endl;
    // False when neither a modal dialog nor a new window appeared, or when saving failed.
    return saved;
}

// The first table of today whose bill is open (else any of today's reservations), as the
// reservation list hands it to the bill dialogs.
struct ShotReservation {
    qint64 roomId = 0;
    BillWindowEntry entry;
};
// Takes today's reservations and picks the first row whose pay-state text marks the bill as open,
// else row 0. With no reservation today it returns the defaults, whose roomId is 0. A merge state
// that cannot be read counts as BillMerge::Own.
ShotReservation openReservationOfToday()
{
    TDestineInfoObj destines;
    const SqlResult day = destines.QueryDayDestine(QString(), QString(), QDate::currentDate());
    int row = -1;
    for (int i = 0; i < day.RecordCount() && row < 0; ++i)
        if (day.text(i, DestineColumn::PayState) == QStringLiteral("未结账"))
            row = i;
    if (row < 0 && day.RecordCount() > 0)
        row = 0;
    if (row < 0)
        return {};
    const qint64 id = day.integer(row, DestineColumn::Destine);
    const bool merged = TBillAccountInfoObj().MergeOfDestine(id).valueOr(BillMerge::Own) == BillMerge::Merged;
    return {day.integer(row, DestineColumn::Room),
            billWindowEntry(id, merged, [&](const QString& caption) { return day.text(row, caption); })};
}

// A customer whose dialogs have something to show: comments and a special day coming up, or
// at least comments; 0 when nobody has any.
qint64 customerWithHistory()
{
    // Collects customer numbers from the comments listing and then checks the special days of the
    // next 7 days. The first upcoming customer who also has comments wins; otherwise the first
    // commented customer is used, and value(0) yields 0 for an empty list.
    QList<qint64> commented;
    const GridListing comments = TPCommentInfoObj().QueryComments(QStringLiteral("1"), 0);
    for (int i = 0; i < comments.data.RecordCount(); ++i)
        commented << comments.data.integer(i, CustomerColumn::Number);
    const GridListing soon = TSpecialDayObj().UpcomingSpecialDays(QDate::currentDate(), 7);
    for (int i = 0; i < soon.data.RecordCount(); ++i)
        if (commented.contains(soon.data.integer(i, CustomerColumn::Number)))
            return soon.data.integer(i, CustomerColumn::Number);
    return commented.value(0);
}

// Each dialog by its class name, run with what the database offers: the bill dialogs an open
// table of today, one-customer dialogs a customer with comments (else the request's customer),
// the history every customer's consumption.
using DialogShot = std::function<void(QWidget* parent)>;
QHash<QString, DialogShot> dialogShots(qint64 requestServId)
{
    // Runs its lookup each time a dialog is shot, not when the table is built, and falls back to
    // the request's customer when it finds 0.
    const auto customer = [requestServId] {
        const qint64 withHistory = customerWithHistory();
        return withHistory ? withHistory : requestServId;
    };
    QHash<QString, DialogShot> shots;
    // A second entry under the same class name would replace the first in the hash.
    const auto add = [&shots](const QString& name, DialogShot shot) {
        shots.insert(name, std::move(shot));
    };
    add(dialogs::customerChooser().className(), [](QWidget* p) { chooseCustomer(p); });
    add(dialogs::customerComments().className(), [customer](QWidget* p) { dialogs::customerComments().run(p, customer()); });
    add(dialogs::customerPhotos().className(), [customer](QWidget* p) { dialogs::customerPhotos().run(p, customer()); });
    add(dialogs::customerSpecialDays().className(), [customer](QWidget* p) { dialogs::customerSpecialDays().run(p, customer()); });
    // The consumption history always takes the request's customer, not customer().
    add(dialogs::consumeHistory().className(), [requestServId](QWidget* p) { dialogs::consumeHistory().run(p, requestServId, QStringLiteral("1")); });
    add(dialogs::callLog().className(), [](QWidget* p) { dialogs::callLog().run(p, QStringLiteral("0")); });
    add(dialogs::settings().className(), [](QWidget* p) { dialogs::settings().run(p); });
    add(dialogs::kitchenQueue().className(), [](QWidget* p) { dialogs::kitchenQueue().run(p); });
    add(dialogs::kitchenRoutes().className(), [](QWidget* p) { dialogs::kitchenRoutes().run(p); });
    // With no reservation today the ordering dialog gets the default entry's reservation id and
    // name.
    add(dialogs::ordering().className(), [](QWidget* p) {
        const ShotReservation r = openReservationOfToday();
        dialogs::ordering().run(p, r.entry.destineId, r.entry.servName);
    });
    add(dialogs::checkout().className(), [](QWidget* p) { dialogs::checkout().run(p, openReservationOfToday().entry); });
    add(dialogs::billViewer().className(), [](QWidget* p) { dialogs::billViewer().run(p, openReservationOfToday().entry); });
    add(dialogs::mergeTargetChooser().className(), [](QWidget* p) { dialogs::mergeTargetChooser().run(p, openReservationOfToday().roomId); });
    add(dialogs::transferRoomChooser().className(), [](QWidget* p) { dialogs::transferRoomChooser().run(p, openReservationOfToday().entry.destineId); });
    return shots;
}

} // namespace

int takeScreenshots(const ScreenshotRequest& request)
{
    QTextStream err(stderr);
    const QHash<QString, DialogShot> shots = dialogShots(request.servId);
    // A name counts as a dialog only when it is in the table and this build provides it.
    const auto isDialog = [&shots](const QString& name) {
        return shots.contains(name) && dialogs::isProvided(name);
    };
    // "*": every registered window and every dialog this build provides, to look at them all.
    QStringList classes = request.classes;
    // removeAll returns how many "*" were present. Registered windows come first, then sorted
    // dialog names that are not windows, each appended only if not already listed. For example,
    // "*" with "TfrmX" keeps TfrmX in front and adds the rest after it.
    if (classes.removeAll(QStringLiteral("*")) > 0) {
        QStringList every = registeredWindowClasses();
        QStringList dialogNames = shots.keys();
        dialogNames.sort();
        for (const QString& name : dialogNames)
            if (isDialog(name) && !every.contains(name))
                every << name;
        for (const QString& name : every)
            if (!classes.contains(name))
                classes << name;
    }
    QStringList unknown;
    // Every name is checked before anything opens, and any unknown name ends the run with 2 and no
    // pictures.
    for (const QString& name : classes)
        if (!isWindowClassRegistered(name) && !isDialog(name))
            unknown << name;
    if (!unknown.isEmpty()) {
        err << "unknown window or dialog class: " << unknown.join(QStringLiteral(", ")) << Qt::endl;
        return 2;
    }
    const QString& dir = request.dir;
    QDir().mkpath(dir);
    // Test mode is on before any window is built; the boxes it records are printed at the end, and
    // the last one's text explains a failed login.
    MessageBox::setTestMode(true);
    TfrmMain main;
    TFormLogin login;
    login.show();
    login.EditUser->setText(SeedLogin);
    login.EditPassword->setText(SeedPassword);
    settle(200);
    bool ok = true;
    // The login and main-window pictures are taken only when no class was requested.
    if (classes.isEmpty())
        ok = save(&login, dir, QStringLiteral("login"), err);
    login.Login();
    // A failed login returns 1 before any main-window picture is taken.
    if (!login.LoggedIn()) {
        err << "login failed: " << MessageBox::lastText() << Qt::endl;
        return 1;
    }
    login.hide();
    const LoginResult& r = login.Result();
    main.SetOperator(r.OperatorId, r.OperatorName, r.OperatorType, r.OperatorLevel);
    // A fixed 1280 by 800 size gives every main-window picture the same dimensions.
    main.resize(1280, 800);
    main.show();
    main.ShowPanel(QStringLiteral("paDestine"));
    settle(200);

    if (classes.isEmpty()) {
        ok = save(&main, dir, QStringLiteral("main"), err) && ok;
        main.ShowPanel(QStringLiteral("paSys"));
        settle(200);
        ok = save(&main, dir, QStringLiteral("main-system"), err) && ok;
        main.ShowPanel(QStringLiteral("paDestine"));
        // The reservation panel is shown again before StartAfterLogin, and the 1.5 s wait lets the
        // start-up work draw.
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
    for (const QString& name : classes) {
        // Each shot runs before the && with ok, so one failure does not skip the rest. A name that
        // is both a window and a dialog saves NAME.png and NAME-dialog.png.
        const bool window = isWindowClassRegistered(name);
        if (window)
            ok = shootWindow(main, name, dir, err) && ok;
        // A name that is also a dialog (a window opened for one customer) gets both pictures.
        if (isDialog(name))
            ok = shootDialog(main, name, window ? name + QStringLiteral("-dialog") : name, shots.value(name), dir, err) && ok;
    }
    // Every message box raised during the run is listed on err.
    for (const auto& box : MessageBox::shown())
        err << "box: " << box.title << ": " << box.text << Qt::endl;
    // A question the main window asks while closing is answered yes, so closing does not wait for
    // input.
    MessageBox::setNextAnswer(true);
    main.close();
    // 0 only when every picture was saved.
    return ok ? 0 : 1;
}

} // namespace qavo
