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

QWidget* createWindowByClassName(const QString& className, QWidget* parent)
{
    const auto it = registry().constFind(className);
    return it == registry().constEnd() ? nullptr : (*it)(parent);
}

bool modalRunning()
{
    return QApplication::activeModalWidget() || QApplication::activePopupWidget();
}

} // namespace qavo
