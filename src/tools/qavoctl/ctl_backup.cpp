// backup, restore: the same full backup and restore as the system panel and the restore program.
#include "ctl.h"

#include "maintenance/backup.h"
#include "maintenance/restore.h"

namespace qavo::ctl {

namespace {

int backupCommand(Context& c)
{
    if (c.args.size() != 1) {
        c.err << "用法: qavoctl backup 文件\n";
        return 2;
    }
    const BackupResult r = BackupDatabase(c.location, c.args.first());
    if (!r.ok) {
        c.err << r.message << '\n' << r.detail << '\n';
        return 1;
    }
    c.out << r.message << ' ' << r.detail << '\n';
    return 0;
}

int restoreCommand(Context& c)
{
    if (c.args.size() != 1) {
        c.err << "用法: qavoctl restore 文件\n";
        return 2;
    }
    const RestoreResult r = RestoreDatabase(c.location, c.args.first());
    if (!r.ok) {
        c.err << r.message << '\n' << r.detail << '\n';
        return 1;
    }
    c.out << r.message << '\n' << r.detail << '\n';
    return 0;
}

const Registrar registrar{
    {"backup", "文件", "把整个数据库备份到文件（先写临时文件并检查，成功后才替换原文件）", backupCommand},
    {"restore", "文件", "用备份文件替换整个数据库（先检查文件，原数据库另存为安全副本）；请先关闭所有使用该数据库的程序", restoreCommand},
};

} // namespace

} // namespace qavo::ctl
