#include "restoreprogram.h"

#include "core/filemodes.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>

using namespace qavo;

int main(int argc, char** argv)
{
    keepNewFilesPrivate(); // the restored database and its safety copy are the owner's only
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qavo"));
    QApplication::setApplicationDisplayName(QStringLiteral("数据全还原"));

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({QStringLiteral("database"), QStringLiteral("要还原的数据库（文件路径、sqlite:路径或 postgresql://…）"), QStringLiteral("location")});
    parser.addOption({QStringLiteral("pid"), QStringLiteral("先等这个进程（餐厅前台管理系统）结束"), QStringLiteral("id")});
    parser.process(app);

    DbLocation location;
    QString error;
    if (!DbLocation::resolve(parser.value(QStringLiteral("database")), &location, &error)) {
        QMessageBox::critical(nullptr, QStringLiteral("错误"), error);
        return 1;
    }
    return RestoreProgram(location, parser.value(QStringLiteral("pid")).toLongLong()).run();
}
