/*
 * Every box goes through show(), which first appends it to the shown() list and then, in test
 * mode, returns the queued answer without showing anything; otherwise it runs a modal QMessageBox.
 * installSqlErrorBox routes failed statements into critical() on the GUI thread and into the log
 * elsewhere.
 */
#include "messagebox.h"

#include "core/log.h"
#include "core/sqlerror.h"

#include <QApplication>
#include <QThread>

namespace qavo {
namespace {
bool testMode = false;
bool nextAnswer = true;
} // namespace

QList<MessageBox::Shown>& MessageBox::shown()
{
    // Outside test mode the list keeps growing; only setTestMode empties it.
    static QList<Shown> list;
    return list;
}

QString MessageBox::lastText()
{
    return shown().isEmpty() ? QString() : shown().last().text;
}

void MessageBox::setTestMode(bool on)
{
    testMode = on;
    shown().clear();
}

void MessageBox::setNextAnswer(bool yes)
{
    nextAnswer = yes;
}

bool MessageBox::show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                      QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    shown() << Shown{icon, title, text, defaultButton};
    if (testMode) {
        // The queued answer serves one box only, whatever kind it is: an information box also uses
        // it up, and after that every box answers true until setNextAnswer is called again.
        const bool answer = nextAnswer;
        nextAnswer = true;
        return answer;
    }
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton) {
        box.setDefaultButton(defaultButton);
        // The escape button matches the default, so Enter and Esc give the same answer.
        box.setEscapeButton(defaultButton);
    }
    const int r = box.exec();
    // Only Yes or Ok count as true; No, Cancel or closing the box give false.
    return r == QMessageBox::Yes || r == QMessageBox::Ok;
}

void MessageBox::information(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Information, title, text, QMessageBox::Ok);
}

void MessageBox::warning(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Warning, title, text, QMessageBox::Ok);
}

void MessageBox::critical(QWidget* parent, const QString& title, const QString& text)
{
    show(parent, QMessageBox::Critical, title, text, QMessageBox::Ok);
}

bool MessageBox::question(QWidget* parent, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                          QMessageBox::Icon icon)
{
    return show(parent, icon, title, text, buttons);
}

bool MessageBox::confirmDestructive(QWidget* parent, const QString& title, const QString& text,
                                    QMessageBox::StandardButtons buttons, QMessageBox::Icon icon)
{
    // Yes|No keeps No; Ok|Cancel, which has no No, keeps Cancel.
    const QMessageBox::StandardButton keep = buttons.testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Cancel;
    return show(parent, icon, title, text, buttons, keep);
}

void installSqlErrorBox()
{
    setSqlErrorReporter([](const SqlErrorReport& r) {
        // A worker thread (the kitchen tickets' sender) may not show a box: its failure is logged.
        if (QThread::currentThread() != qApp->thread()) {
            Log::write(Log::Kind::Sql, r.text() + QLatin1Char('\n') + r.reason);
            return;
        }
        MessageBox::critical(QApplication::activeWindow(), r.title, r.text() + QStringLiteral("\n\n") + r.reason);
    });
}

} // namespace qavo
