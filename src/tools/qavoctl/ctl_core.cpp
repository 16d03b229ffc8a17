// init, info, passwd.
#include "ctl.h"

#include "core/cipher.h"
#include "core/gbk.h"
#include "core/migrations.h"
#include "core/provisioning.h"
#include "core/schema.h"

#include <QFile>
#include <QStringDecoder>

namespace qavo::ctl {

// Opens the database for commands that work on an existing one, and implements init, info and
// passwd. openProvisioned creates a missing SQLite file only when the context allows it. When the
// failure is a missing file, it adds a hint to use init, and it writes any upgrade notice to the
// error stream. init provisions directly, without openProvisioned. info reports dialect, location,
// schema version, table counts and operator count. passwd reads one line from standard input,
// validates it, and stores it enciphered inside a transaction.
bool openProvisioned(Context& c)
{
    // A mistyped --database must not work on a new, empty database.
    const ProvisionResult r = provisionDatabase(c.location, c.mayCreateDatabase ? NewSqliteFile::Create : NewSqliteFile::Refuse);
    if (r.outcome == ProvisionResult::Failed && sqliteFileMissing(c.location)) {
        c.err << r.message << ' ' << r.reason << '\n' << Qavoctl::tr("(新建数据库请用 qavoctl init)") << '\n';
        return false;
    }
    if (r.outcome == ProvisionResult::Failed) {
        c.err << r.message << ' ' << c.location.describe() << '\n' << r.reason << '\n';
        return false;
    }
    if (!r.upgraded.isEmpty())
        c.err << r.upgraded << '\n'; // the command's own output stays as it was
    return true;
}

namespace {

int init(Context& c)
{
    // Each outcome ends the command. An already provisioned database is left as it is, apart from
    // any upgrade, which is reported on standard output with exit 0.
    const ProvisionResult r = provisionDatabase(c.location);
    switch (r.outcome) {
    case ProvisionResult::Failed:
        c.err << r.message << ' ' << c.location.describe() << '\n' << r.reason << '\n';
        return 1;
    case ProvisionResult::AlreadyProvisioned:
        if (!r.upgraded.isEmpty())
            c.out << r.upgraded << '\n';
        c.out << Qavoctl::tr("数据库已就绪，无需初始化: %1").arg(c.location.describe()) << '\n';
        return 0;
    case ProvisionResult::Provisioned:
        c.out << Qavoctl::tr("已创建数据库: %1").arg(c.location.describe()) << '\n'
              << "  "
              << Qavoctl::tr("%1 张表, 管理员登录名 \"%2\", 初始密码 \"%3\", %4 项功能权限, 根部门 %5")
                     .arg(TDataBaseObj::schemaTableCount())
                     .arg(SeedLogin, SeedPassword)
                     .arg(functionNames().size())
                     .arg(RootDepartmentCode)
              << '\n';
        return 0;
    }
    // Reached only if the outcome holds a value other than the three handled cases.
    return 1;
}

int info(Context& c)
{
    if (!openProvisioned(c))
        return 1;
    TDataBaseObj db;
    QString version;
    TPublic q;
    // The operator count also proves that the opened database answers; a failed query ends the
    // command with 1 and no message here.
    if (!q.OpenQuery(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_TAB")))
        return 1;
    // Any dialect other than SQLite is reported as PostgreSQL.
    const QString kind = c.location.dialect == Dialect::Sqlite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
    c.out << Qavoctl::tr("数据库: %1").arg(kind) << '\n'
          << Qavoctl::tr("位置: %1").arg(c.location.describe()) << '\n'
          << Qavoctl::tr("表结构版本: %1").arg(readSchemaVersion(TDataConnPool::instance().main(), &version)) << '\n'
          << Qavoctl::tr("表: %1 / %2").arg(db.CountSchemaTables()).arg(TDataBaseObj::schemaTableCount()) << '\n'
          << Qavoctl::tr("操作员: %1").arg(q.result().scalar().toLongLong()) << '\n';
    return 0;
}

int passwd(Context& c)
{
    if (c.args.size() != 1) {
        c.err << Qavoctl::tr("用法: qavoctl passwd 登录名   (新密码从标准输入读一行)") << '\n';
        return 2;
    }
    const QString login = c.args.first();
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        c.err << Qavoctl::tr("无法读取标准输入") << '\n';
        return 1;
    }
    // Only the first line is read, so a password can never contain a newline.
    const QByteArray line = in.readLine();
    // A password that is no UTF-8 text could never be typed at the login.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString password = utf8.decode(line);
    if (utf8.hasError()) {
        c.err << Qavoctl::tr("密码不是有效的 UTF-8 文本，没有保存") << '\n';
        return 1;
    }
    // Strips any run of trailing LF and CR, so both Unix and Windows line ends work. Other
    // whitespace stays part of the password, and only the emptiness test trims it.
    while (password.endsWith(QLatin1Char('\n')) || password.endsWith(QLatin1Char('\r')))
        password.chop(1);
    if (password.trimmed().isEmpty()) {
        c.err << Qavoctl::tr("密码不能为空") << '\n';
        return 1;
    }
    // The limit is counted in GBK bytes: each Chinese character counts two and each ASCII
    // character one.
    if (toGbk(password).size() > MaxPasswordBytes) {
        c.err << Qavoctl::tr("密码太长: 最多 %1 个字节（一个汉字占两个字节）").arg(MaxPasswordBytes) << '\n';
        return 1;
    }
    // All input checks run before the database is opened, so bad input fails without touching it.
    if (!openProvisioned(c))
        return 1;
    Transaction tx;
    TPublic q;
    if (!tx.started()
        || !q.ExecSql(QStringLiteral("UPDATE VIP_MANAGER_TAB SET VIP_MANAGER_PASSWORD_CRYPT = ? WHERE VIP_MANAGER_USERID = ?"),
                      {Encipher(password, PasswordKey), login}))
        return 1;
    // An unknown login matches no rows and is reported before commit is reached.
    if (q.rowsAffected() == 0) {
        c.err << Qavoctl::tr("没有登录名为 \"%1\" 的操作员").arg(login) << '\n';
        return 1;
    }
    if (!tx.commit()) {
        c.err << Qavoctl::tr("保存密码失败: %1").arg(tx.error()) << '\n';
        return 1;
    }
    c.out << Qavoctl::tr("已修改 \"%1\" 的密码").arg(login) << '\n';
    return 0;
}

const Registrar registrar{
    {"init", "", QT_TRANSLATE_NOOP("Qavoctl", "创建并初始化数据库（已存在时不做任何改动）"), init},
    {"info", "", QT_TRANSLATE_NOOP("Qavoctl", "显示数据库类型、位置、表数和操作员人数"), info},
    {"passwd", QT_TRANSLATE_NOOP("Qavoctl", "登录名"), QT_TRANSLATE_NOOP("Qavoctl", "从标准输入读新密码并加密保存（最多 9 个字节）"), passwd},
};

} // namespace

} // namespace qavo::ctl
