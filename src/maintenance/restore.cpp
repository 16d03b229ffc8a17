#include "restore.h"

#include "core/connection.h"
#include "core/filemodes.h"
#include "core/provisioning.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>

namespace qavo {

namespace {

RestoreResult failed(const QString& why)
{
    return {false, RestoreText::Failed, why + QLatin1Char('\n') + RestoreText::Unchanged, QString()};
}

QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

// The file's kind must be the database's own.
bool checkKind(const DbLocation& target, const QString& file, QString* why)
{
    if (!QFileInfo(file).isFile()) {
        *why = QStringLiteral("备份文件不存在: %1").arg(QDir::toNativeSeparators(file));
        return false;
    }
    const backup::Kind kind = backup::fileKind(file);
    const backup::Kind wanted = backup::kindFor(target.dialect);
    if (kind == wanted)
        return true;
    if (kind == backup::Kind::Unknown)
        *why = QStringLiteral("所选文件不是数据备份文件: %1").arg(QDir::toNativeSeparators(file));
    else
        *why = QStringLiteral("所选文件是%1，当前数据库需要%2").arg(backup::kindName(kind), backup::kindName(wanted));
    return false;
}

QString damaged(const QString& error)
{
    return QStringLiteral("备份文件已损坏或不完整: %1").arg(error);
}

// ---- SQLite ----

RestoreResult verifySqlite(const QString& file)
{
    // Checked on a copy: opening the user's file could leave a journal beside it.
    const QString temp = backup::siblingTempName(QDir::temp().filePath(QFileInfo(file).fileName()), QStringLiteral("check"));
    QString error;
    const bool ok = QFile::copy(file, temp) && backup::sqliteVerify(temp, &error);
    QFile::remove(temp);
    if (!ok)
        return failed(error.isEmpty() ? QStringLiteral("无法读取备份文件") : damaged(error));
    return {true, QString(), QString(), QString()};
}

RestoreResult restoreSqlite(const DbLocation& target, const QString& file, const ProgressFn& progress)
{
    const QString path = QFileInfo(target.path).absoluteFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString temp = backup::siblingTempName(path, QStringLiteral("restore"));
    if (progress)
        progress(QStringLiteral("正在检查备份文件"));
    // A copy takes the backup file's mode; the database is its owner's only.
    if (!QFile::copy(file, temp) || !makePrivate(temp)) {
        QFile::remove(temp);
        return failed(QStringLiteral("无法复制备份文件到 %1").arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    }
    QString error;
    if (!backup::sqliteVerify(temp, &error)) {
        QFile::remove(temp);
        return failed(damaged(error));
    }
    QString safety;
    if (QFileInfo::exists(path)) {
        if (progress)
            progress(QStringLiteral("正在保存当前数据库的安全副本"));
        safety = path + QStringLiteral(".before-restore-") + stamp();
        for (int n = 2; QFileInfo::exists(safety); ++n)
            safety = path + QStringLiteral(".before-restore-") + stamp() + QLatin1Char('-') + QString::number(n);
        if (!backup::sqliteCopy(path, safety, &error)) {
            QFile::remove(temp);
            QFile::remove(safety);
            return failed(QStringLiteral("无法保存当前数据库的安全副本: %1").arg(error));
        }
        // The last connection to close removes the write-ahead log; one still there means a
        // program is still working on the database.
        if (QFileInfo::exists(path + QStringLiteral("-wal"))) {
            QFile::remove(temp);
            QFile::remove(safety);
            return failed(QStringLiteral("数据库正在被其他程序使用，请先关闭所有使用它的程序"));
        }
    }
    QFile::remove(path + QStringLiteral("-shm"));
    if (!backup::replaceFile(temp, path, &error)) {
        QFile::remove(temp);
        if (!safety.isEmpty())
            QFile::remove(safety);
        return failed(error);
    }
    RestoreResult r{true, RestoreText::Success, QString(), QDir::toNativeSeparators(safety)};
    r.detail = QStringLiteral("已用 %1 还原数据库 %2。").arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(path));
    if (!safety.isEmpty())
        r.detail += QStringLiteral("\n原数据库已另存为 %1。").arg(r.safetyCopy);
    return r;
}

// ---- PostgreSQL ----

QString quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The working database and the safety copy are named after the target, within 63 characters.
QString derivedName(const QString& base, const QString& suffix)
{
    return base.left(63 - suffix.size()) + suffix;
}

class Server {
public:
    explicit Server(const DbLocation& target)
    {
        DbLocation server = target;
        server.databaseName = QStringLiteral("postgres");
        m_connection = DbConnection::open(server, QStringLiteral("qavo_restore_server"), &m_error);
    }
    bool ok() const { return bool(m_connection); }
    QString error() const { return m_error; }

    // Database commands cannot be prepared: those without values run as plain text.
    bool exec(const QString& sql, const QVariantList& params = {})
    {
        QSqlQuery q(m_connection->database());
        bool ok;
        if (params.isEmpty()) {
            ok = q.exec(sql);
        } else {
            q.prepare(sql);
            for (const QVariant& p : params)
                q.addBindValue(p);
            ok = q.exec();
        }
        if (ok)
            return true;
        m_error = q.lastError().text();
        return false;
    }
    int count(const QString& sql, const QVariantList& params)
    {
        QSqlQuery q(m_connection->database());
        q.prepare(sql);
        for (const QVariant& p : params)
            q.addBindValue(p);
        if (!q.exec() || !q.next()) {
            m_error = q.lastError().text();
            return -1;
        }
        return q.value(0).toInt();
    }
    bool exists(const QString& database)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ?"), {database}) > 0;
    }
    // Ends every other session on the databases and waits until they are gone.
    bool endSessions(const QString& a, const QString& b)
    {
        const QString others = QStringLiteral(" FROM pg_stat_activity WHERE datname IN (?, ?) AND pid <> pg_backend_pid()");
        if (!exec(QStringLiteral("SELECT pg_terminate_backend(pid)") + others, {a, b}))
            return false;
        for (int i = 0; i < 100; ++i) {
            const int left = count(QStringLiteral("SELECT COUNT(*)") + others, {a, b});
            if (left == 0)
                return true;
            if (left < 0)
                return false;
            QThread::msleep(100);
        }
        m_error = QStringLiteral("其他连接没有结束");
        return false;
    }

private:
    std::unique_ptr<DbConnection> m_connection;
    QString m_error;
};

int tablesIn(const DbLocation& target, const QString& database, QString* error)
{
    DbLocation loc = target;
    loc.databaseName = database;
    auto c = DbConnection::open(loc, QStringLiteral("qavo_restore_check"), error);
    if (!c)
        return -1;
    TDataBaseObj db(c.get());
    const int n = db.CountSchemaTables();
    if (n < 0)
        *error = db.lastError();
    return n;
}

RestoreResult restorePostgres(const DbLocation& target, const QString& file, const ProgressFn& progress)
{
    static const QRegularExpression safeName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QString name = target.databaseName;
    if (!safeName.match(name).hasMatch() || name == QLatin1String("postgres"))
        return failed(QStringLiteral("不能还原到数据库 %1").arg(name));
    if (progress)
        progress(QStringLiteral("正在检查备份文件"));
    QString error;
    if (!backup::pgVerifyDump(file, &error))
        return failed(damaged(error));

    Server server(target);
    if (!server.ok())
        return failed(server.error());
    const QString fresh = derivedName(name, QStringLiteral("_restoring"));
    if (!server.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(fresh)))
        || !server.exec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(quoted(fresh))))
        return failed(server.error());
    auto dropFresh = [&] { server.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(fresh))); };

    if (progress)
        progress(QStringLiteral("正在还原数据"));
    DbLocation into = target;
    into.databaseName = fresh;
    const QStringList args = backup::pgConnectionArgs(target)
                             << QStringLiteral("--single-transaction") << QStringLiteral("--exit-on-error")
                             << QStringLiteral("--no-owner") << QStringLiteral("--no-privileges")
                             << QStringLiteral("--dbname=") + fresh << file;
    const backup::ToolRun run = backup::runPgTool(QStringLiteral("pg_restore"), args, target);
    if (!run.ok) {
        dropFresh();
        return failed(damaged(run.error));
    }
    const int tables = tablesIn(target, fresh, &error);
    if (tables != int(TDataBaseObj::schemaTableCount())) {
        dropFresh();
        return failed(tables < 0 ? error : damaged(QStringLiteral("只有 %1 张表").arg(tables)));
    }

    RestoreResult r{true, RestoreText::Success, QString(), QString()};
    if (progress)
        progress(QStringLiteral("正在替换数据库"));
    if (server.exists(name)) {
        const QString safety = derivedName(name, QStringLiteral("_before_restore_") + stamp());
        // No new sessions may start on the old database while it is swapped out.
        if (!server.exec(QStringLiteral("ALTER DATABASE %1 WITH ALLOW_CONNECTIONS false").arg(quoted(name)))) {
            dropFresh();
            return failed(server.error());
        }
        const bool swapped = server.endSessions(name, fresh) && server.exec(QStringLiteral("BEGIN"))
                             && server.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted(name), quoted(safety)))
                             && server.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted(fresh), quoted(name)))
                             && server.exec(QStringLiteral("COMMIT"));
        if (!swapped) {
            error = server.error();
            server.exec(QStringLiteral("ROLLBACK"));
            server.exec(QStringLiteral("ALTER DATABASE %1 WITH ALLOW_CONNECTIONS true").arg(quoted(name)));
            dropFresh();
            return failed(error);
        }
        server.exec(QStringLiteral("ALTER DATABASE %1 WITH ALLOW_CONNECTIONS true").arg(quoted(safety)));
        r.safetyCopy = safety;
    } else if (!server.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted(fresh), quoted(name)))) {
        error = server.error();
        dropFresh();
        return failed(error);
    }
    r.detail = QStringLiteral("已用 %1 还原数据库 %2。").arg(QDir::toNativeSeparators(file), target.describe());
    if (!r.safetyCopy.isEmpty())
        r.detail += QStringLiteral("\n原数据库已另存为数据库 %1。").arg(r.safetyCopy);
    return r;
}

} // namespace

RestoreResult VerifyBackupFile(const DbLocation& target, const QString& file)
{
    QString why;
    if (!checkKind(target, file, &why))
        return failed(why);
    if (target.dialect == Dialect::Sqlite)
        return verifySqlite(file);
    QString error;
    if (!backup::pgVerifyDump(file, &error))
        return failed(damaged(error));
    return {true, QString(), QString(), QString()};
}

RestoreResult RestoreDatabase(const DbLocation& target, const QString& file, const ProgressFn& progress)
{
    QString why;
    if (!checkKind(target, file, &why))
        return failed(why);
    return target.dialect == Dialect::Sqlite ? restoreSqlite(target, file, progress) : restorePostgres(target, file, progress);
}

} // namespace qavo
