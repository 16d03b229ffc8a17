#include "windowregistry.h"

#include <QApplication>
#include <QHash>

namespace qavo {
namespace {
QHash<QString, WindowFactory>& registry()
{
    static QHash<QString, WindowFactory> r;
    return r;
}
} // namespace

void registerWindowClass(const QString& className, WindowFactory factory)
{
    registry().insert(className, std::move(factory));
}

bool isWindowClassRegistered(const QString& className)
{
    return registry().contains(className);
}

QStringList registeredWindowClasses()
{
    QStringList names = registry().keys();
    names.sort();
    return names;
}

QWidget* createWindowByClassName(const QString& className, QWidget* parent)
{
    const auto it = registry().constFind(className);
    return it == registry().constEnd() ? nullptr : (*it)(parent);
}

bool modalRunning()
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

WindowLifetime::WindowLifetime(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(15);
    connect(&m_timer, &QTimer::timeout, this, &WindowLifetime::apply);
}

bool WindowLifetime::whenNoModal(std::function<void()> job)
{
    // Behind earlier waiting changes too, so they happen in the order they were asked for.
    if (!modalRunning() && (m_applying || !pending()))
        return false;
    m_waiting << std::move(job);
    if (!m_timer.isActive())
        m_timer.start();
    return true;
}

void WindowLifetime::apply()
{
    if (m_applying || modalRunning())
        return;
    m_timer.stop();
    m_applying = true;
    // A closing window may ask its own question; what comes after it waits for that box too.
    while (!modalRunning() && pending()) {
        if (!m_retiring.isEmpty()) {
            QPointer<QWidget> w = m_retiring.takeFirst();
            if (w)
                retire(w);
            continue;
        }
        std::function<void()> job = m_waiting.takeFirst();
        job();
    }
    m_applying = false;
    if (pending())
        m_timer.start();
    if (m_afterChanges)
        m_afterChanges();
}

void WindowLifetime::retire(QWidget* w)
{
    if (modalRunning() || (!m_applying && pending())) {
        m_retiring << w;
        if (!m_timer.isActive())
            m_timer.start();
        return;
    }
    if (m_closing)
        m_closing(true);
    // Its own close handler runs; a refusal does not keep it while switching.
    QPointer<QWidget> guard = w;
    if (!guard->close() && guard) {
        guard->hide();
        guard->deleteLater();
    }
    if (m_closing)
        m_closing(false);
}

} // namespace qavo
