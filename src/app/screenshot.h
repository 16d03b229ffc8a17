#pragma once
// Pictures of the program for looking at it without a desktop: the login and the main window's
// panels, or the named window classes and dialogs, saved as PNG files.
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace qavo {

struct ScreenshotRequest {
    QString dir;
    QStringList classes;       // empty: the login and the main window
    QVariantMap dialogInput;   // handed to every dialog, e.g. {"servId": 3}; the bill dialogs also get
                               // an open table of today, one-customer dialogs a customer with comments
};

// 0 when every picture was saved; 2 for a name that is neither a window class nor a dialog.
int takeScreenshots(const ScreenshotRequest& request);

} // namespace qavo
