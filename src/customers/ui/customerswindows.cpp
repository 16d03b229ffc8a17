/*
 * Registers the customer windows under their class names and provides the customer dialogs. Each
 * dialog wraps an embedded window in a modal frame through execModal. CloseWatcher links the two:
 * when the window closes itself, the frame is accepted and exec returns.
 */
#include "customerswindows.h"

#include "chooseservform.h"
#include "commentform.h"
#include "recommendform.h"
#include "serviceform.h"
#include "servimageform.h"
#include "servspedayform.h"

#include "core/ui/dialogregistry.h"
#include "core/ui/windowregistry.h"

#include <QDialog>
#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace qavo {

namespace {

// Ends the modal frame when the window inside closes itself.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QDialog* frame, QObject* parent) : QObject(parent), m_frame(frame) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Returning false lets the window's own close handling run as usual.
        if (event->type() == QEvent::Close)
            m_frame->accept();
        return false;
    }

private:
    QDialog* m_frame;
};

void registerArchive()
{
    registerWindowClass(QStringLiteral("TfrmSevice"), [](QWidget* p) -> QWidget* { return new TfrmSevice(p); });
    dialogs::customerChooser().provide([](QWidget* parent) -> std::optional<ChosenCustomer> {
        ChosenCustomer chosen;
        // The chooser's false result becomes an empty optional for callers.
        if (!TfrmChooseServ::choose(parent, &chosen))
            return std::nullopt;
        return chosen;
    });
}

// Comments, photos, special days and sources: embedded windows and their one-customer dialogs.
void registerExtras()
{
    registerWindowClass(QStringLiteral("TfrmServComment"), [](QWidget* p) -> QWidget* { return new TfrmServComment(p); });
    registerWindowClass(QStringLiteral("TfrmServImage"), [](QWidget* p) -> QWidget* { return new TfrmServImage(p); });
    registerWindowClass(QStringLiteral("TfrmServSpeDay"), [](QWidget* p) -> QWidget* { return new TfrmServSpeDay(p); });
    registerWindowClass(QStringLiteral("TfrmRecommend"), [](QWidget* p) -> QWidget* { return new TfrmRecommend(p); });

    dialogs::customerComments().provide([](QWidget* parent, qint64 servId) {
        auto* w = new TfrmServComment;
        // Both ends of the date range are today, so only that customer's comments from today are
        // listed at first.
        w->ShowCustomer(servId, QDate::currentDate(), QDate::currentDate());
        return execModal(w, parent);
    });
    dialogs::customerPhotos().provide([](QWidget* parent, qint64 servId) {
        auto* w = new TfrmServImage;
        w->ShowCustomer(servId);
        return execModal(w, parent);
    });
    dialogs::customerSpecialDays().provide([](QWidget* parent, qint64 servId) {
        auto* w = new TfrmServSpeDay(nullptr, true);
        w->ShowCustomer(servId);
        return execModal(w, parent);
    });
}

} // namespace

int execModal(QWidget* window, QWidget* parent)
{
    // The frame lives on the stack; the window, reparented into it, is destroyed along with it
    // when this function returns.
    QDialog frame(parent);
    frame.setWindowTitle(window->windowTitle());
    frame.setObjectName(window->objectName() + QStringLiteral("Dialog"));
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    // Qt::Widget makes the window a plain child instead of a top-level window of its own.
    window->setParent(&frame, Qt::Widget);
    layout->addWidget(window);
    // The watcher is parented to the window, so it is destroyed with the window.
    window->installEventFilter(new CloseWatcher(&frame, window));
    // The frame is at least 900 by 600; for example, a size hint of 700 by 800 gives 900 by 800.
    frame.resize(std::max(window->sizeHint().width(), 900), std::max(window->sizeHint().height(), 600));
    // Accepted when the window closed itself; closing the frame directly, for instance with
    // Escape, gives Rejected.
    return frame.exec();
}

void registerCustomersWindows()
{
    registerArchive();
    registerExtras();
}

} // namespace qavo
