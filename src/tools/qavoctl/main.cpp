#include "ctl.h"

#include "core/filemodes.h"
#include "core/language.h"
#include "core/log.h"
#include "core/sqlerror.h"

#include <QCoreApplication>
#ifdef QAVOCTL_GUI
#include <QGuiApplication>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace qavo;

namespace {


void usage(QTextStream& s, const std::vector<ctl::Command>& commands)
{
    s << "用法: qavoctl [--database 位置] 命令 [参数]\n"
         "      qavoctl --help | --version\n"
         "  位置: 文件路径、sqlite:路径 或 postgresql://[用户@][主机][:端口][/库名][?sslmode=…&sslrootcert=…&service=…]\n"
         "        (密码放在 ~/.pgpass 或 PGPASSWORD 中; 缺省取环境变量 QAVO_DATABASE，再取设置 database/location，再缺省为 "
      << DbLocation::defaultSqlitePath() << ")\n";
    s << "  --lang: " << Language::optionHelp() << '\n';
    s << "命令:\n";
    for (const auto& c : commands)
        s << "  " << QString::fromUtf8(c.name) << ' ' << QString::fromUtf8(c.usage) << "\n      " << QString::fromUtf8(c.summary)
          << '\n';
}

} // namespace

std::vector<ctl::Command>& ctl::commands()
{
    static std::vector<Command> list;
    return list;
}

int main(int argc, char** argv)
{
    keepNewFilesPrivate(); // databases, backups and exports are the owner's only
    std::unique_ptr<QCoreApplication> app;
#ifdef QAVOCTL_GUI
    // Receipts are drawn with fonts, which need a GUI application (offscreen: no display needed);
    // the other commands stay plain, so cron jobs see no platform messages.
    // Kitchen tickets to a PDF folder are drawn the same way.
    if (std::any_of(argv + 1, argv + argc, [](const char* a) {
            return std::strcmp(a, "print-receipt") == 0 || std::strcmp(a, "kitchen-test") == 0 || std::strcmp(a, "kitchen-send") == 0;
        })) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
#endif
    if (!app)
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("qavo"));
    // Only the options before the command: a command's own arguments are never a language.
    int optionsEnd = 1;
    while (optionsEnd < argc && argv[optionsEnd][0] == '-')
        optionsEnd += std::strcmp(argv[optionsEnd], "--database") == 0 || std::strcmp(argv[optionsEnd], "--lang") == 0 ? 2 : 1;
    if (!Language::setUp(std::min(optionsEnd, argc), argv))
        return 2;
    QTextStream out(stdout);
    QTextStream err(stderr);
    const auto& commands = ctl::commands();

    // A location given in bytes that are no UTF-8 would reach us with replacement characters and
    // name another file: the location parser refuses those.
    QStringList args = QCoreApplication::arguments().mid(1);
    QString database;
    while (!args.isEmpty() && args.first().startsWith(QLatin1Char('-'))) {
        QString opt = args.takeFirst();
        if (opt == QLatin1String("-h"))
            opt = QStringLiteral("--help");
        if (opt == QLatin1String("--database") && !args.isEmpty()) {
            database = args.takeFirst();
        } else if (opt.startsWith(QLatin1String("--database="))) {
            database = opt.mid(11);
        } else if (opt == QLatin1String("--lang") && !args.isEmpty()) {
            args.removeFirst(); // installed already by Language::setUp
        } else if (opt.startsWith(QLatin1String("--lang="))) {
        } else if (opt == QLatin1String("--help")) {
            usage(out, commands);
            return 0;
        } else if (opt == QLatin1String("--version")) {
            out << "qavoctl " << QAVO_VERSION << '\n';
            return 0;
        } else {
            err << "未知选项: " << opt << '\n';
            usage(err, commands);
            return 2;
        }
    }
    if (args.isEmpty()) {
        usage(err, commands);
        return 2;
    }
    const QString name = args.takeFirst();
    for (const auto& c : commands) {
        if (name != QString::fromUtf8(c.name))
            continue;
        Log::start();
        // Failed statements go to standard error rather than a box.
        setSqlErrorReporter([&err](const SqlErrorReport& r) { err << r.text() << '\n' << r.reason << '\n'; err.flush(); });
        ctl::Context ctx{DbLocation(), args, out, err};
        ctl::installUpgradeHooks(ctx);
        ctx.mayCreateDatabase = QStringList{"init", "demo", "generate", "exercise"}.contains(name);
        QString error;
        // config must work to mend a bad location in the settings.
        if (!DbLocation::resolve(database, &ctx.location, &error) && name != QLatin1String("config")) {
            err << error << '\n';
            return 2;
        }
        const int rc = c.run(ctx);
        out.flush();
        err.flush();
        return rc;
    }
    err << "未知命令: " << name << '\n';
    usage(err, commands);
    return 2;
}
