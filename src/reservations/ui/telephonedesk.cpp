// The telephone desk's windows, and the caller-ID sources that present calls to it.
#include "reservationswindows.h"

#include "destineform.h"
#include "phonereceiveform.h"
#include "telephonedesk.h"

#include "core/log.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/mainwindow.h"
#include "core/ui/windowregistry.h"

#include <QApplication>
#include <QTimer>


namespace qavo {

namespace {

TfrmDestine* shownDesk()
{
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (auto* desk = qobject_cast<TfrmDestine*>(top))
            return desk;
        if (auto* desk = top->findChild<TfrmDestine*>())
            return desk;
    }
    return nullptr;
}

TfrmMain* mainWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TfrmMain*>(top))
            return main;
    return nullptr;
}

// The program's sources start once its main window exists; tests and screenshots have none.
void startProgramCallerId()
{
    TfrmMain* main = mainWindow();
    if (!main)
        return;
    auto* service = new CallerIdService(CallerIdSettings::read(), main);
    QObject::connect(service, &CallerIdService::callArrived, main, &presentIncomingCall);
    QObject::connect(service, &CallerIdService::problem, main, [](const QString& text) { Log::write(Log::Kind::CallerId, text); });
    service->start();
}

} // namespace

bool presentIncomingCall(const IncomingCall& call)
{
    if (call.line != 1 && call.line != 2)
        return false;
    TfrmDestine* desk = shownDesk();
    if (!desk) {
        // Nobody is logged in yet: the call is not for this program to take.
        TfrmMain* main = mainWindow();
        if (!main || main->OperatorId.isEmpty())
            return false;
        main->OpenWindow(QStringLiteral("TfrmDestine"));
        desk = qobject_cast<TfrmDestine*>(main->CurrentWindow());
        if (!desk)
            return false;
    }
    // A withheld number still shows the call's time; the clerk asks for the number.
    desk->PresentCall(call.presentText());
    return true;
}

void registerTelephoneDesk()
{
    registerWindowClass(QStringLiteral("TfrmDestine"), [](QWidget* p) -> QWidget* { return new TfrmDestine(p); });
    dialogs::callLog().provide([](QWidget* parent, const QString& mode) {
        TfrmPhoneReceive dialog(parent);
        dialog.Open(mode);
        return dialog.exec();
    });
    static bool scheduled = false;
    if (!scheduled && QCoreApplication::instance()) {
        scheduled = true;
        QTimer::singleShot(0, QCoreApplication::instance(), &startProgramCallerId);
    }
}

} // namespace qavo
