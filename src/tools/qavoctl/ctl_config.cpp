// config: reads and writes the program's settings file, for scripts and installations without a desktop.
#include "ctl.h"

#include "core/log.h"
#include "core/settings.h"

namespace qavo::ctl {
namespace {

// Reads and writes settings for the config command. "get" with no key lists every defined setting
// with its resolved value and source, and "get" with a key prints one value. "set" stores an
// entry, or deletes it when no value is given, and then reports where the effective value now
// comes from. Database locations go through shown() in every printout and in the settings log.
// Arguments whose key starts with "kitchen/" never reach get or set; they are rewritten and
// forwarded to the kitchen-config command when one is registered.
const char* const Usage = QT_TRANSLATE_NOOP("Qavoctl",
                                            "用法: qavoctl config get [项]\n"
                                            "      qavoctl config set 项 [值]   (不给值: 删除该项，恢复默认)\n");

// Locations are shown without their password (the settings never hold one, the environment may).
QString shown(const QString& key, const QString& value)
{
    return key == SettingKey::Database ? DbLocation::redacted(value) : value;
}

int list(Context& c)
{
    c.out << "# " << userSettingsPath() << '\n';
    for (const SettingDef& d : settingDefs()) {
        const SettingValue v = resolveSetting(d.key);
        c.out << d.key << '=' << shown(d.key, v.value) << "    # " << settingTitle(d) << " [" << sourceName(v.source) << "]\n";
    }
    return 0;
}

int get(Context& c)
{
    // args[0] is the subcommand word, so a size of 1 means "get" without a key.
    if (c.args.size() == 1)
        return list(c);
    if (c.args.size() != 2) {
        c.err << Qavoctl::tr(Usage);
        return 2;
    }
    const QString key = c.args[1];
    if (!findSettingDef(key)) {
        c.err << Qavoctl::tr("没有这个设置项: %1\n(qavoctl config get 列出所有设置项)").arg(key) << '\n';
        return 2;
    }
    c.out << shown(key, resolveSetting(key).value) << '\n';
    return 0;
}

int set(Context& c)
{
    if (c.args.size() != 2 && c.args.size() != 3) {
        c.err << Qavoctl::tr(Usage);
        return 2;
    }
    const QString key = c.args[1];
    const QString value = c.args.size() == 3 ? c.args[2] : QString();
    QString error;
    if (!storeSettings({{key, value}}, &error)) {
        c.err << error << '\n';
        // A failed store for a key with no definition is treated as a usage error (2); for a known
        // key, such as one with a rejected value, it is a plain failure (1).
        return findSettingDef(key) ? 1 : 2;
    }
    QString stored = value;
    // The log records the value in the form normalizeSetting gives it, not as typed.
    normalizeSetting(key, &stored, nullptr);
    Log::write(Log::Kind::Settings, QStringLiteral("qavoctl config set %1=%2").arg(key, shown(key, stored)));
    const SettingValue now = resolveSetting(key);
    c.out << key << '=' << shown(key, now.value) << " [" << sourceName(now.source) << "]\n";
    // After a delete, the effective value is expected to come from the default or the site file;
    // after a set, from the user file. Any other source, such as the environment, overrides what
    // was just written, so a note is printed.
    if (value.trimmed().isEmpty() ? now.source != SettingSource::Default && now.source != SettingSource::SiteFile
                                  : now.source != SettingSource::UserFile)
        c.err << Qavoctl::tr("注意: %1中的值优先于设置文件").arg(sourceName(now.source)) << '\n';
    return 0;
}

// Kitchen printers are kept in the database, shared by every workstation: "kitchen/菜类" goes to
// the kitchen-config command when it is there.
int kitchen(Context& c)
{
    for (const Command& command : commands())
        if (qstrcmp(command.name, "kitchen-config") == 0) {
            QStringList args;
            // mid(8) drops the 8-character "kitchen/" prefix, so "kitchen/热菜" gives the group "热菜"
            // and a bare "kitchen/" gives no group at all.
            if (const QString group = c.args[1].mid(8); !group.isEmpty())
                args << group;
            // A set without a value sends "none" as the printer. A set with an empty group
            // forwards no arguments at all.
            if (c.args[0] == QLatin1String("set") && !args.isEmpty())
                args << c.args.value(2, QStringLiteral("none"));
            // The forwarded context keeps the location and both streams but carries the rewritten
            // arguments in place of the config ones.
            Context k{c.location, args, c.out, c.err, false};
            return command.run(k);
        }
    c.err << Qavoctl::tr("本程序没有厨房单功能") << '\n';
    return 2;
}

int config(Context& c)
{
    // Tested before get and set so that kitchen keys never reach the settings file. Sizes 2 and 3
    // admit a key with an optional value.
    if (c.args.size() >= 2 && c.args.size() <= 3 && c.args[1].startsWith(QLatin1String("kitchen/")))
        return kitchen(c);
    if (!c.args.isEmpty() && c.args[0] == QLatin1String("get"))
        return get(c);
    if (!c.args.isEmpty() && c.args[0] == QLatin1String("set"))
        return set(c);
    c.err << Qavoctl::tr(Usage);
    return 2;
}

const Registrar registrar{{"config", QT_TRANSLATE_NOOP("Qavoctl", "get [项] | set 项 [值]"),
                           QT_TRANSLATE_NOOP("Qavoctl",
                                             "读写设置文件 (~/.config/qavo/qavo.conf): 数据库位置、来电显示、打印、备份; get 不给项时列出全部及其来源; "
                                             "kitchen/菜类 是该菜类的厨房打印机（存在数据库中）"),
                           config}};

} // namespace
} // namespace qavo::ctl
