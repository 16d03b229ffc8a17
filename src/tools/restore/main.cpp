/*
 * Starts the full-restore tool: it reads --database, --pid and --lang, resolves the database
 * location and hands it to RestoreProgram, whose result becomes the exit status. Help and version
 * requests are answered by a console-only application, so they work without a display. Every other
 * run needs a QApplication, because the restore asks its questions in dialogs.
 */
#include "restoreprogram.h"

#include "core/filemodes.h"
#include "core/language.h"
#include "core/ui/languagefonts.h"
#include "core/ui/messagebox.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstring>

using namespace qavo;

namespace {

// Both the terminal path and the dialog path describe the same options, so the help text lists
// exactly what a real run accepts.
void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("数据全还原: 用全备份文件替换整个数据库（由餐厅前台管理系统启动）"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("database"), QStringLiteral("要还原的数据库（文件路径、sqlite:路径或 postgresql://…）"), QStringLiteral("location")});
    parser.addOption({QStringLiteral("pid"), QStringLiteral("先等这个进程（餐厅前台管理系统）结束"), QStringLiteral("id")});
    parser.addOption({QStringLiteral("lang"), Language::optionHelp(), QStringLiteral("zh_CN|zh_TW|en")});
}

// --help and --version answer on a terminal, without a display.
bool answersOnTerminal(int argc, char** argv)
{
    // Starts at 1 to skip the program name. Only these exact spellings count; any other form of an
    // option goes down the path that needs a display.
    for (int i = 1; i < argc; ++i)
        for (const char* opt : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
            if (std::strcmp(argv[i], opt) == 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (answersOnTerminal(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("RestoreDatePro.dat"));
        // The version shown by --version comes from the QAVO_VERSION build definition.
        QCoreApplication::setApplicationVersion(QStringLiteral(QAVO_VERSION));
        // If language setup fails, the program ends with status 2 before anything is printed.
        if (!Language::setUp(argc, argv))
            return 2;
        QCommandLineParser parser;
        describe(parser);
        parser.process(app); // prints and ends the program
        return 0;
    }
    keepNewFilesPrivate(); // the restored database and its safety copy are the owner's only
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qavo"));
    if (!Language::setUp(argc, argv))
        return 2;
    applyLanguageFonts(Language::current());
    QApplication::setApplicationDisplayName(QStringLiteral("数据全还原"));

    QCommandLineParser parser;
    describe(parser);
    // QCommandLineParser::process ends the program with a message on an unknown or malformed
    // option, so the code below sees only accepted ones.
    parser.process(app);

    DbLocation location;
    QString error;
    // When the --database value cannot be resolved, the reason is shown in a dialog and the
    // program ends with status 1 without creating a RestoreProgram.
    if (!DbLocation::resolve(parser.value(QStringLiteral("database")), &location, &error)) {
        MessageBox::critical(nullptr, QStringLiteral("错误"), error);
        return 1;
    }
    // A missing or non-numeric --pid converts to 0, and processRunning treats any pid of 0 or less
    // as not running, so the restore then starts without waiting.
    return RestoreProgram(location, parser.value(QStringLiteral("pid")).toLongLong()).run();
}
