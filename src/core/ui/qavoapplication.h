#pragma once
// The program's application object. A failure that escapes a window's handler (a pooled query's
// SqlException, any std::exception) would end the program, since Qt does not carry exceptions
// through its event loop: here it is caught, shown in the default error box, and the handler
// that raised it is abandoned while the program goes on.
#include <QApplication>

namespace qavo {

class QavoApplication : public QApplication {
    Q_OBJECT
public:
    static const QString ErrorTitle; // "错误"

    QavoApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // The default error box: the error text, title "错误", error icon.
    static void showDefaultError(const QString& text);
};

} // namespace qavo
