#pragma once
// Windows that the main window embeds, created by class name. Each subsystem's window library
// offers one function that registers its windows; the program calls them all at start.
#include <QString>
#include <QWidget>

#include <functional>

namespace qavo {

using WindowFactory = std::function<QWidget*(QWidget* parent)>;

void registerWindowClass(const QString& className, WindowFactory factory);
bool isWindowClassRegistered(const QString& className);
// Null when the class is not registered.
QWidget* createWindowByClassName(const QString& className, QWidget* parent);

} // namespace qavo
