#pragma once
// What the benchmarks share at start: an offscreen platform unless a display is given, the usual
// arguments, the database opened (provisioned when new), and the machine's name for the tables.
#include "core/dblocation.h"
#include "core/provisioning.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QSysInfo>
#include <QTextStream>

namespace qavo::bench {

// The processor's model, as the results name the machine.
inline QString cpuModel()
{
    QFile f(QStringLiteral("/proc/cpuinfo"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("model name"))
                return QString::fromUtf8(line.mid(line.indexOf(':') + 1)).trimmed();
    return QSysInfo::currentCpuArchitecture();
}

// Before the application object is made.
inline void preferOffscreen()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// "--database LOCATION [--markdown FILE]" and nothing else; false (with the reason in error, if
// any) when the arguments or the location are wrong.
inline bool readDatabaseArguments(QStringList args, DbLocation* location, QString* markdown, QString* error)
{
    QString database;
    while (!args.isEmpty()) {
        const QString a = args.takeFirst();
        if (a == QLatin1String("--database") && !args.isEmpty())
            database = args.takeFirst();
        else if (a == QLatin1String("--markdown") && !args.isEmpty())
            *markdown = args.takeFirst();
        else
            return false;
    }
    return !database.isEmpty() && DbLocation::parse(database, location, error);
}

// Opens the location as the program does; the failure is written to err.
inline bool openDatabase(const DbLocation& location, QTextStream& err)
{
    const ProvisionResult opened = provisionDatabase(location);
    if (opened.outcome != ProvisionResult::Failed)
        return true;
    err << opened.message << ' ' << opened.reason << '\n';
    return false;
}

} // namespace qavo::bench
