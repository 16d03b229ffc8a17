#pragma once
// Windows that the main window embeds, created by class name. Each subsystem's window library
// offers one function that registers its windows; the program calls them all at start.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace qavo {

using WindowFactory = std::function<QWidget*(QWidget* parent)>;

void registerWindowClass(const QString& className, WindowFactory factory);
bool isWindowClassRegistered(const QString& className);
// Every registered class, sorted.
QStringList registeredWindowClasses();
// Null when the class is not registered.
QWidget* createWindowByClassName(const QString& className, QWidget* parent);

// The lifetime rule of the windows made here: none is closed or deleted while a modal box or
// dialog (or a popup) runs, since the window that opened it may still be on the stack under the
// modal's event loop. WindowLifetime applies it for whoever shows them (the main window).
bool modalRunning();

// Windows to close and other changes of what is shown, made at once when no modal runs, else
// once the last modal has ended, in the order they were asked for.
class WindowLifetime : public QObject {
public:
    explicit WindowLifetime(QObject* parent = nullptr);

    // Runs the job now when no modal runs and nothing waits before it, else later. False: ran now.
    bool whenNoModal(std::function<void()> job);
    // Closes the window now or, under a modal, once the last has ended, before the jobs asked
    // for after it. Its own close handler runs; one that refuses is hidden and freed anyway.
    void retire(QWidget* w);
    // Changes wait for a modal to end.
    bool pending() const { return !m_retiring.isEmpty() || !m_waiting.isEmpty(); }
    // The waiting changes are being made now.
    bool applying() const { return m_applying; }

    // Told around each close retire() makes, so a window closed this way can be told from one
    // that closes itself.
    void setClosingHook(std::function<void(bool closing)> hook) { m_closing = std::move(hook); }
    // Called after each round of waiting changes.
    void setAfterChanges(std::function<void()> done) { m_afterChanges = std::move(done); }

private:
    void apply();

    QList<QPointer<QWidget>> m_retiring;
    QList<std::function<void()>> m_waiting;
    QTimer m_timer;
    bool m_applying = false;
    std::function<void(bool)> m_closing;
    std::function<void()> m_afterChanges;
};

} // namespace qavo
