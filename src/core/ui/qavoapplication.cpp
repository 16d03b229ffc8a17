#include "qavoapplication.h"

#include "core/connection.h"
#include "core/sqlerror.h"
#include "messagebox.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qavo {

const TrText QavoApplication::ErrorTitle{"qavo::QavoApplication", QT_TRANSLATE_NOOP("qavo::QavoApplication", "错误")};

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

bool installQtChineseTexts()
{
    static QTranslator* installed = nullptr;
    if (installed)
        return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The staff read Chinese whatever the machine's locale says.
    if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

} // namespace qavo
