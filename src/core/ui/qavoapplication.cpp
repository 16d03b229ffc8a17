#include "qavoapplication.h"

#include "core/connection.h"
#include "core/sqlerror.h"
#include "messagebox.h"


namespace qavo {

const QString QavoApplication::ErrorTitle = QStringLiteral("错误");

QavoApplication::QavoApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool QavoApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const SqlException& e) {
        // While the server is away the status bar says so once; a box per timer tick would bury the screen.
        if (DbConnection::isLostError(e.error))
            return false;
        // The box shows what the server said, as for every failed pooled statement.
        showDefaultError(e.message.isEmpty() ? e.error.text() : e.message);
    } catch (const std::exception& e) {
        showDefaultError(QString::fromUtf8(e.what()));
    }
    return false;
}

void QavoApplication::showDefaultError(const QString& text)
{
    MessageBox::critical(QApplication::activeWindow(), ErrorTitle, text);
}

} // namespace qavo
