#pragma once
// Every box the program shows goes through here, so tests can see it and answer it.
#include <QMessageBox>
#include <QString>

#include <functional>

namespace qavo {

class MessageBox {
public:
    struct Shown {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        // The button Enter presses; NoButton where Qt chooses (the affirmative one).
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    static void information(QWidget* parent, const QString& title, const QString& text);
    static void warning(QWidget* parent, const QString& title, const QString& text);
    static void critical(QWidget* parent, const QString& title, const QString& text);
    // Yes/No (or OK/Cancel) question; true for Yes/OK.
    static bool question(QWidget* parent, const QString& title, const QString& text,
                         QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                         QMessageBox::Icon icon = QMessageBox::Question);
    // A question whose Yes destroys data: No (Cancel) is the default, so Enter and Esc both keep it.
    static bool confirmDestructive(QWidget* parent, const QString& title, const QString& text,
                                   QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                   QMessageBox::Icon icon = QMessageBox::Warning);

    // Test hook: boxes are recorded instead of shown; questions get this answer.
    static void setTestMode(bool on);
    static void setNextAnswer(bool yes);
    static QList<Shown>& shown();
    static QString lastText();

private:
    static bool show(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
                     QMessageBox::StandardButtons buttons,
                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
};

// Shows failed statements as the "错误" box.
void installSqlErrorBox();

} // namespace qavo
