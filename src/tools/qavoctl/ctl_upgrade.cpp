// upgrade: brings a database made by an earlier release to this program's schema version. Every
// command also does it when it opens the database; this one says what it did and can skip the backup.
#include "ctl.h"

#include "core/connection.h"
#include "core/migrations.h"
#include "core/provisioning.h"
#include "maintenance/upgradebackup.h"

#include <QFileInfo>

namespace qavo::ctl {

void installUpgradeHooks(Context& c)
{
    // Standard error: some commands' standard output is their data.
    QTextStream* err = &c.err;
    installUpgradeBackup([err](const QString& step) {
        *err << step << '\n';
        err->flush();
    });
}

namespace {

int upgrade(Context& c)
{
    UpgradeOptions options;
    for (const QString& a : c.args) {
        if (a == QLatin1String("--without-backup")) {
            options.backup = false;
        } else {
            c.err << Qavoctl::tr("用法: qavoctl upgrade [--without-backup]") << '\n';
            return 2;
        }
    }
    // Opening a SQLite file that is not there would leave an empty one behind.
    if (c.location.dialect == Dialect::Sqlite && !QFileInfo::exists(c.location.path)) {
        c.err << Qavoctl::tr("没有这个数据库文件: %1").arg(c.location.describe()) << '\n';
        return 1;
    }
    const QString newer = refuseNewerSqliteFile(c.location);
    if (!newer.isEmpty()) {
        c.err << newer << '\n';
        return 1;
    }
    auto& pool = TDataConnPool::instance();
    QString error;
    if (!pool.open(c.location, &error)) {
        c.err << ProvisionText::LoadFailed << ' ' << c.location.describe() << '\n' << error << '\n';
        return 1;
    }
    TDataBaseObj db(pool.main());
    const int tables = db.CountSchemaTables();
    if (tables != TDataBaseObj::schemaTableCount()) {
        c.err << Qavoctl::tr("数据库中有 %1 张本系统的表（应有 %2 张），没有可升级的数据库；新数据库用 qavoctl init 创建: %3")
                     .arg(tables)
                     .arg(TDataBaseObj::schemaTableCount())
                     .arg(c.location.describe())
              << '\n';
        return 1;
    }
    const UpgradeResult r = upgradeSchema(pool.main(), options);
    switch (r.outcome) {
    case UpgradeResult::UpToDate:
        c.out << Qavoctl::tr("数据库已是版本 %1，无需升级: %2").arg(r.to).arg(c.location.describe()) << '\n';
        return 0;
    case UpgradeResult::Upgraded:
        c.out << r.summary() << '\n';
        c.out << (r.backupFile.isEmpty() ? Qavoctl::tr("未做升级前的备份") : Qavoctl::tr("升级前的备份: %1").arg(r.backupFile)) << '\n';
        return 0;
    case UpgradeResult::Refused:
    case UpgradeResult::Failed:
        c.err << r.message << '\n';
        if (!r.reason.isEmpty())
            c.err << r.reason << '\n';
        return 1;
    }
    return 1;
}

const Registrar registrar{
    {"upgrade", "[--without-backup]",
     QT_TRANSLATE_NOOP("Qavoctl", "把早先版本建的数据库升级到本程序的版本（先在旁边写一份完整备份；--without-backup: 刚备份过，不再备份）"),
     upgrade},
};

} // namespace
} // namespace qavo::ctl
