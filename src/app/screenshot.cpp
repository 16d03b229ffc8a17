#include "screenshot.h"

#include "core/codes.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/loginform.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"

#if defined(QAVO_HAVE_RESERVATIONS_UI) && defined(QAVO_HAVE_BILLING_UI)
#include "billing/billaccountinfo.h"
#include "billing/billinfo.h"
#include "reservations/destineinfoobj.h"
#define QAVO_SHOT_RESERVATIONS 1
#endif
#ifdef QAVO_HAVE_CUSTOMERS_UI
#include "customers/commentinfoobj.h"
#include "customers/memorialdays.h"
#define QAVO_SHOT_CUSTOMERS 1
#endif

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QSet>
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
    else if (main.CurrentWindow()->metaObject()->indexOfMethod("LoadWindow(QString)") >= 0)
        QMetaObject::invokeMethod(main.CurrentWindow(), "LoadWindow", Q_ARG(QString, QStringLiteral("1")));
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
    QSet<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            before.insert(w);
    runDialog(name, &main, in);
    poll.stop();
    // Some open as an ordinary window beside the main window and return at once.
    if (!seen) {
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
    return saved;
}

#ifdef QAVO_SHOT_RESERVATIONS
// The first table of today whose bill is open (else any of today's reservations), as the
// reservation list hands it to the bill dialogs.
QVariantMap openReservationOfToday()
{
    TDestineInfoObj destines;
    const SqlResult day = destines.QueryDayDestine(QString(), QString(), QDate::currentDate());
    int row = -1;
    for (int i = 0; i < day.RecordCount() && row < 0; ++i)
        if (day.text(i, QStringLiteral("消费状态")) == QStringLiteral("未结账"))
            row = i;
    if (row < 0 && day.RecordCount() > 0)
        row = 0;
    if (row < 0)
        return {};
    const qint64 id = day.integer(row, QStringLiteral("预定档案编号"));
    const qint64 bill = TBillInfoObj().GetBillOfDestine(id);
    const bool merged = bill != 0 && TBillAccountInfoObj().IsMergedBill(bill);
    return {{QStringLiteral("destineId"), id},
            {QStringLiteral("servName"), day.text(row, QStringLiteral("姓名"))},
            {QStringLiteral("roomId"), day.integer(row, QStringLiteral("客房编号"))},
            {QStringLiteral("cardName"), day.text(row, QStringLiteral("所持卡"))},
            {QStringLiteral("startTime"), day.text(row, QStringLiteral("开始时间"))},
            {QStringLiteral("roomName"), day.text(row, QStringLiteral("客房名称"))},
            {QStringLiteral("roomTypeName"), day.text(row, QStringLiteral("客房类型名称"))},
            {QStringLiteral("merged"), merged ? 1 : 0}};
}
#endif

#ifdef QAVO_SHOT_CUSTOMERS
// A customer whose dialogs have something to show: comments and a special day coming up, or
// at least comments; 0 when nobody has any.
qint64 customerWithHistory()
{
    QList<qint64> commented;
    const GridListing comments = TPCommentInfoObj().QueryComments(QStringLiteral("1"), 0);
    for (int i = 0; i < comments.data.RecordCount(); ++i)
        commented << comments.data.integer(i, QStringLiteral("档案编号"));
    const GridListing soon = TSpecialDayObj().UpcomingSpecialDays(QDate::currentDate(), 7);
    for (int i = 0; i < soon.data.RecordCount(); ++i)
        if (commented.contains(soon.data.integer(i, QStringLiteral("档案编号"))))
            return soon.data.integer(i, QStringLiteral("档案编号"));
    return commented.value(0);
}
#endif

const QStringList ReservationDialogs = {QStringLiteral("TfrmConsume"), QStringLiteral("TfrmPayBill"), QStringLiteral("TfrmShowBill"),
                                        QStringLiteral("TfrmGroupBill"), QStringLiteral("TfrmConvBill")};

// What each dialog is handed: the request's values, with what the database offers added.
QVariantMap dialogInput(const QString& name, QVariantMap in)
{
#ifdef QAVO_SHOT_RESERVATIONS
    if (ReservationDialogs.contains(name)) {
        const QVariantMap reservation = openReservationOfToday();
        for (auto it = reservation.begin(); it != reservation.end(); ++it)
            in.insert(it.key(), it.value());
        return in;
    }
#endif
    if (name == QStringLiteral("TfrmConsumeHistory")) {
        in.insert(QStringLiteral("mode"), QStringLiteral("1"));
        return in;
    }
#ifdef QAVO_SHOT_CUSTOMERS
    if (const qint64 servId = customerWithHistory())
        in.insert(QStringLiteral("servId"), servId);
#endif
    return in;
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
            ok = shootDialog(main, name, window ? name + QStringLiteral("-dialog") : name, dialogInput(name, request.dialogInput), dir,
                            err)
                 && ok;
    }
    for (const auto& box : MessageBox::shown())
        err << "box: " << box.title << ": " << box.text << Qt::endl;
    MessageBox::setNextAnswer(true);
    main.close();
    return ok ? 0 : 1;
}

} // namespace qavo
