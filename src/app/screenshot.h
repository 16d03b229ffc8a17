#pragma once
// Pictures of the program for looking at it without a desktop: the login and the main window's
// panels, or the named window classes and dialogs, saved as PNG files.
#include <QString>
#include <QStringList>

namespace qavo {

struct ScreenshotRequest {
    QString dir;
    QStringList classes;       // empty: the login and the main window
    qint64 servId = 0;         // the customer of one-customer dialogs when none has comments; the bill
                               // dialogs get an open table of today
};

// 0 when every picture was saved; 2 for a name that is neither a window class nor a dialog.
int takeScreenshots(const ScreenshotRequest& request);

} // namespace qavo
