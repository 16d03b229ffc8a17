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

// The lifetime rule of the windows made here: none is closed or deleted while a modal box or
// dialog (or a popup) runs, since the window that opened it may still be on the stack under the
// modal's event loop. The main window's stage is the one place that closes them and follows it.
bool modalRunning();

} // namespace qavo
