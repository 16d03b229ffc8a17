/*
 * Checks a backup file against the target database and swaps it in for the whole database, through
 * a SQLite path and a PostgreSQL path behind the two public entry points. Both entry points first
 * require the file's kind to match the database's dialect. The SQLite path copies the sealed
 * content to a private sibling temporary and verifies it there. While holding the current file
 * exclusively, it keeps a dated copy of it and then replaces it. The PostgreSQL path restores into
 * a working database named after the target, counts its tables, and renames old and new in one
 * transaction on a maintenance connection that holds an advisory lock for the target. Each failure
 * path removes what it created and reports through failed(); CleanUpInterruptedWork clears what
 * killed runs left.
 */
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

#include <csignal>
#include <cstdio>

namespace qavo {

namespace {

// Every refusal shares this shape: the Failed message, then the reason followed by the Unchanged
// text on its own line, and no safety copy.
RestoreResult failed(const QString& why)
{
    return {false, RestoreText::shown(RestoreText::Failed), why + QLatin1Char('\n') + RestoreText::shown(RestoreText::Unchanged), QString()};
}

// Year to second in fourteen digits, so two names taken in the same second are equal;
// restoreSqlite then appends a counter.
QString stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
}

// The file's kind must be the database's own.
bool checkKind(const DbLocation& target, const QString& file, QString* why)
{
    // A missing path or a directory is refused before its kind is read.
    if (!QFileInfo(file).isFile()) {
        *why = QCoreApplication::translate("Restore", "备份文件不存在: %1").arg(QDir::toNativeSeparators(file));
        return false;
    }
    const backup::Kind kind = backup::fileKind(file);
    const backup::Kind wanted = backup::kindFor(target.dialect);
    if (kind == wanted)
        return true;
    // Unknown means the content is no backup at all; any other mismatch names both kinds so the
    // person sees which file was expected.
    if (kind == backup::Kind::Unknown)
        *why = QCoreApplication::translate("Restore", "所选文件不是数据备份文件: %1").arg(QDir::toNativeSeparators(file));
    else
        *why = QCoreApplication::translate("Restore", "所选文件是%1，当前数据库需要%2").arg(backup::kindName(kind), backup::kindName(wanted));
    return false;
}

QString damaged(const QString& error)
{
    return QCoreApplication::translate("Restore", "备份文件已损坏或不完整: %1").arg(error);
}

// Unlike failed(), the detail is the single Damaged text, which already says the database is
// unchanged.
RestoreResult brokenSeal()
{
    return {false, RestoreText::shown(RestoreText::Failed), RestoreText::shown(RestoreText::Damaged), QString()};
}

// Reads the file through, checking its seal; with copyTo its content lands there.
bool sealHolds(const QString& file, const QString& copyTo, RestoreResult* refused)
{
    // An empty copyTo only reads. The error field covers unreadable files and failed copies and is
    // checked first, so a read failure is never reported as damage.
    const backup::SealCheck seal = backup::checkSeal(file, copyTo);
    if (!seal.error.isEmpty()) {
        *refused = failed(QCoreApplication::translate("Restore", "无法读取或复制备份文件: %1").arg(seal.error));
        return false;
    }
    // Only a broken seal refuses here; the content check that follows still runs on every accepted
    // file.
    if (seal.seal == backup::Seal::Broken) {
        *refused = brokenSeal();
        return false;
    }
    return true;
}

// ---- SQLite ----

RestoreResult verifySqlite(const QString& file)
{
    // Read where it lies, without a copy (the temporary folder may be full) and without a
    // journal left beside it.
    RestoreResult refused;
    if (!sealHolds(file, QString(), &refused))
        return refused;
    QString error;
    if (!backup::sqliteVerify(file, &error, backup::Open::Untouched))
        return failed(damaged(error));
    // Success with empty texts: the caller presents the outcome of a check itself.
    return {true, QString(), QString(), QString()};
}

RestoreResult restoreSqlite(const DbLocation& target, const QString& file, const ProgressFn& progress)
{
    // Made absolute so the folder, the temporary and the -shm and -wal siblings all resolve beside
    // the real file whatever the working directory.
    const QString path = QFileInfo(target.path).absoluteFilePath();
    const QString folder = QFileInfo(path).absolutePath();
    QDir().mkpath(folder);
    backup::removeStaleTemporaries(folder);
    // A sibling keeps the temporary in the database's own folder, where replaceFile later puts it
    // in place.
    const QString temp = backup::siblingTempName(path, QStringLiteral("restore"));
    if (progress)
        progress(QCoreApplication::translate("Restore", "正在检查备份文件"));
    // The content without its seal; the database is its owner's only.
    RestoreResult refused;
    // A failed or partial copy is removed, so no half-written temporary stays beside the database.
    if (!sealHolds(file, temp, &refused)) {
        QFile::remove(temp);
        return refused;
    }
    if (!makePrivate(temp)) {
        QFile::remove(temp);
        return failed(QCoreApplication::translate("Restore", "无法复制备份文件到 %1").arg(QDir::toNativeSeparators(folder)));
    }
    QString error;
    // The temporary is verified rather than the original, so what was checked is exactly what
    // replaces the database.
    if (!backup::sqliteVerify(temp, &error)) {
        QFile::remove(temp);
        return failed(damaged(error));
    }
    QString safety;
    // Held until the new file is in place: nobody opens the old one meanwhile.
    std::unique_ptr<backup::SqliteExclusive> held;
    // A database file that does not exist yet gets no lock and no safety copy; safety stays empty
    // and the detail leaves out its second line.
    if (QFileInfo::exists(path)) {
        held = std::make_unique<backup::SqliteExclusive>(path);
        // inUse separates another program holding the database from any other open failure, so the
        // person is told to close programs only in the first case.
        if (!held->ok()) {
            QFile::remove(temp);
            return failed(held->inUse() ? QCoreApplication::translate("Restore", "数据库正在被其他程序使用，请先关闭所有使用它的程序")
                                        : QCoreApplication::translate("Restore", "无法打开当前数据库: %1").arg(held->error()));
        }
        if (progress)
            progress(QCoreApplication::translate("Restore", "正在保存当前数据库的安全副本"));
        // For example a file shop.db becomes shop.db.before-restore-<stamp>; if that name is
        // taken, -2, -3 and so on are tried until one is free.
        safety = path + QStringLiteral(".before-restore-") + stamp();
        for (int n = 2; QFileInfo::exists(safety); ++n)
            safety = path + QStringLiteral(".before-restore-") + stamp() + QLatin1Char('-') + QString::number(n);
        // The copy goes through the held handle; on failure both the temporary and any partial
        // safety copy are removed.
        if (!held->copyTo(safety, &error)) {
            QFile::remove(temp);
            QFile::remove(safety);
            return failed(QCoreApplication::translate("Restore", "无法保存当前数据库的安全副本: %1").arg(error));
        }
    }
    // The old database's shared-memory index must not describe the new file.
    QFile::remove(path + QStringLiteral("-shm"));
    // Likewise the old write-ahead log, whose frames belong to the old file; both go while the
    // exclusive hold is still in place.
    QFile::remove(path + QStringLiteral("-wal"));
    // On failure the safety copy is removed too, since the original file was not replaced and
    // stays the only database.
    if (!backup::replaceFile(temp, path, &error)) {
        QFile::remove(temp);
        if (!safety.isEmpty())
            QFile::remove(safety);
        return failed(error);
    }
    // Released only after the replacement, so the exclusive hold spans the whole swap.
    held.reset();
    RestoreResult r{true, RestoreText::shown(RestoreText::Success), QString(), QDir::toNativeSeparators(safety)};
    r.detail = QCoreApplication::translate("Restore", "已用 %1 还原数据库 %2。").arg(QDir::toNativeSeparators(file), QDir::toNativeSeparators(path));
    if (!safety.isEmpty())
        r.detail += QCoreApplication::translate("Restore", "\n原数据库已另存为 %1。").arg(r.safetyCopy);
    return r;
}

// ---- PostgreSQL ----

QString quoted(const QString& name)
{
    // Only used on names restorableName or derivedName produced, which contain no quote
    // characters.
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// For the tests of the swap: QAVO_RESTORE_STOP_AT=swap stops the process in the middle of the
// swap, to be killed there or continued (SIGCONT).
bool stopHereForTests(const char* where)
{
    // Returns true in every case so it can sit inside the && chain of the swap; without the
    // variable set it does nothing.
    if (qgetenv("QAVO_RESTORE_STOP_AT") != where)
        return true;
    std::fprintf(stderr, "restore stopped at %s\n", where);
    std::fflush(stderr);
    // The process halts between the two renames until it receives SIGCONT or is killed.
    std::raise(SIGSTOP);
    return true;
}

// Names go into database commands as identifiers (they cannot be bound): plain ones only.
bool restorableName(const QString& name)
{
    // For example shop_2 passes while shop-2 or a name with a quote fails; \z anchors the very
    // end. postgres is refused because Server itself connects to it.
    static const QRegularExpression safeName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*\\z"));
    return safeName.match(name).hasMatch() && name != QLatin1String("postgres");
}

// The working database and the safety copy are named after the target, within 63 characters.
QString derivedName(const QString& base, const QString& suffix)
{
    // 63 characters is PostgreSQL's identifier limit. For example, a 60-character name with
    // _restoring (10 characters) keeps its first 53 characters.
    return base.left(63 - suffix.size()) + suffix;
}

// A connection to the postgres maintenance database, for commands that cannot run while connected
// to the target. error() keeps the last failure and is overwritten by each failing call, never
// cleared by a successful one.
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
        // Callers check ok() first; exec and count use the connection without testing it.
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
    // Returns -1 on any failure, so exists() and refusesConnections() read a failed query as
    // false.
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
    // One restore per database at a time; a killed restore's session ends and frees it.
    // Held for the life of this connection to the maintenance database.
    bool lockRestoreOf(const QString& database)
    {
        // hashtext folds the text into the lock key. The lock is session-level, so COMMIT or
        // ROLLBACK in the swap do not release it. False means either another session holds it or
        // the query failed.
        return count(QStringLiteral("SELECT CASE WHEN pg_try_advisory_lock(hashtext(?)) THEN 1 ELSE 0 END"),
                     {QStringLiteral("qavo restore ") + database})
               == 1;
    }
    bool refusesConnections(const QString& database)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = ? AND NOT datallowconn"), {database}) > 0;
    }

private:
    std::unique_ptr<DbConnection> m_connection;
    QString m_error;
};

// Opens its own connection to the named database and returns its schema table count, or -1 with
// error set.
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
    const QString name = target.databaseName;
    // Checked before anything touches the server, because the name is spliced into DROP, CREATE
    // and ALTER commands.
    if (!restorableName(name))
        return failed(QCoreApplication::translate("Restore", "不能还原到数据库 %1").arg(name));
    if (progress)
        progress(QCoreApplication::translate("Restore", "正在检查备份文件"));
    RestoreResult refused;
    if (!sealHolds(file, QString(), &refused))
        return refused;
    QString error;
    if (!backup::pgVerifyDump(file, &error))
        return failed(damaged(error));

    // The file is fully verified before this connection opens, so a bad file never reaches the
    // server.
    Server server(target);
    if (!server.ok())
        return failed(server.error());
    if (!server.lockRestoreOf(name))
        return failed(QCoreApplication::translate("Restore", "另一个数据全还原正在进行"));
    // The working copy's name is fixed per target, so a later run or the cleanup can find what an
    // interrupted one left.
    const QString fresh = derivedName(name, QStringLiteral("_restoring"));
    // A database an earlier interrupted restore locked out is opened again before anything else.
    if (server.refusesConnections(name) && server.exists(fresh)
        && !server.exec(QStringLiteral("ALTER DATABASE %1 WITH ALLOW_CONNECTIONS true").arg(quoted(name))))
        return failed(server.error());
    // Any working copy of an earlier run is dropped first. The new one is created empty from
    // template0, the template that allows choosing the UTF8 encoding.
    if (!server.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(fresh)))
        || !server.exec(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(quoted(fresh))))
        return failed(server.error());
    // Callers capture their error before calling this, since a failing drop would overwrite
    // server.error().
    auto dropFresh = [&] { server.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(fresh))); };

    if (progress)
        progress(QCoreApplication::translate("Restore", "正在还原数据"));
    DbLocation into = target;
    into.databaseName = fresh;
    // With --single-transaction and --exit-on-error the first error stops the load; --no-owner and
    // --no-privileges leave objects to the connecting role.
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
    // -1 reports the connection or query error itself; any other count that differs from the
    // schema's is treated as an incomplete dump.
    if (tables != int(TDataBaseObj::schemaTableCount())) {
        dropFresh();
        return failed(tables < 0 ? error : damaged(QCoreApplication::translate("Restore", "只有 %1 张表").arg(tables)));
    }

    RestoreResult r{true, RestoreText::shown(RestoreText::Success), QString(), QString()};
    if (progress)
        progress(QCoreApplication::translate("Restore", "正在替换数据库"));
    // Only an existing target has anything to keep; otherwise the working copy simply takes the
    // name.
    if (server.exists(name)) {
        const QString safety = derivedName(name, QStringLiteral("_before_restore_") + stamp());
        // The lock-out is the swap's own transaction: renaming the database locks it, so a
        // session starting meanwhile waits and then finds the new one, and a restore killed at
        // any moment leaves the old database as it was, open to everyone. Renaming waits a few
        // seconds for the ended sessions to go and fails when one started in between: retried.
        bool swapped = false;
        // At most four attempts; each failed one is rolled back, so the names are as before when
        // the next begins.
        for (int attempt = 0; attempt < 4 && !swapped; ++attempt) {
            swapped = server.exec(QStringLiteral("BEGIN"))
                      && server.exec(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity "
                                                    "WHERE datname IN (?, ?) AND pid <> pg_backend_pid()"),
                                     {name, fresh})
                      && server.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted(name), quoted(safety)))
                      && stopHereForTests("swap")
                      && server.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted(fresh), quoted(name)))
                      && server.exec(QStringLiteral("COMMIT"));
            if (!swapped) {
                // Taken before ROLLBACK, whose own outcome would otherwise replace the reason.
                error = server.error();
                server.exec(QStringLiteral("ROLLBACK"));
            }
        }
        if (!swapped) {
            dropFresh();
            return failed(error);
        }
        // The safety copy stays a database on the server under the dated name.
        r.safetyCopy = safety;
    } else if (!server.exec(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted(fresh), quoted(name)))) {
        // No database of that name exists, so there is nothing to keep and no safety copy is
        // reported.
        error = server.error();
        dropFresh();
        return failed(error);
    }
    r.detail = QCoreApplication::translate("Restore", "已用 %1 还原数据库 %2。").arg(QDir::toNativeSeparators(file), target.describe());
    if (!r.safetyCopy.isEmpty())
        r.detail += QCoreApplication::translate("Restore", "\n原数据库已另存为数据库 %1。").arg(r.safetyCopy);
    return r;
}

} // namespace

// PostgreSQL dumps are checked in place by seal, then pgVerifyDump, just as restorePostgres does
// before it connects.
RestoreResult VerifyBackupFile(const DbLocation& target, const QString& file)
{
    QString why;
    if (!checkKind(target, file, &why))
        return failed(why);
    if (target.dialect == Dialect::Sqlite)
        return verifySqlite(file);
    RestoreResult refused;
    if (!sealHolds(file, QString(), &refused))
        return refused;
    QString error;
    if (!backup::pgVerifyDump(file, &error))
        return failed(damaged(error));
    return {true, QString(), QString(), QString()};
}

// The kind check runs here once for both dialects before any copy, lock or connection is made.
RestoreResult RestoreDatabase(const DbLocation& target, const QString& file, const ProgressFn& progress)
{
    QString why;
    if (!checkKind(target, file, &why))
        return failed(why);
    return target.dialect == Dialect::Sqlite ? restoreSqlite(target, file, progress) : restorePostgres(target, file, progress);
}

} // namespace qavo

namespace qavo {

Leftovers CleanUpInterruptedWork(const DbLocation& target, const QStringList& folders, bool repair)
{
    Leftovers l;
    QStringList all = folders;
    // The system temporary folder, and on SQLite the database's folder, are always scanned.
    all << QDir::tempPath();
    if (target.dialect == Dialect::Sqlite)
        all << QFileInfo(target.path).absolutePath();
    // A folder given twice, or equal to one added here, is scanned once.
    all.removeDuplicates();
    for (const QString& folder : std::as_const(all))
        for (const QString& path : backup::removeStaleTemporaries(folder))
            l.repaired << QCoreApplication::translate("Restore", "已删除中断的备份或还原留下的临时文件 %1").arg(QDir::toNativeSeparators(path));
    const QString name = target.databaseName;
    // Only PostgreSQL leaves anything on the server, and a name a restore would refuse can have no
    // working copy.
    if (target.dialect != Dialect::Postgres || !restorableName(name))
        return l;

    Server server(target);
    if (!server.ok()) {
        l.ok = false;
        l.error = server.error();
        return l;
    }
    // A restore running now owns its working copy.
    if (!server.lockRestoreOf(name))
        return l;
    // The advisory lock taken just above is held until server goes out of scope at the return.
    const QString fresh = derivedName(name, QStringLiteral("_restoring"));
    // Without a working copy nothing is reported, even for a database that refuses connections.
    if (!server.exists(fresh))
        return l;
    // Checked before the working copy is dropped, while the lock-out can still be told apart from
    // an ordinary setting.
    if (server.refusesConnections(name)) {
        const QString what = QCoreApplication::translate("Restore", "数据库 %1 不接受连接（数据全还原被中断）").arg(name);
        if (repair && server.exec(QStringLiteral("ALTER DATABASE %1 WITH ALLOW_CONNECTIONS true").arg(quoted(name))))
            l.repaired << QCoreApplication::translate("Restore", "%1，已恢复连接").arg(what);
        else
            l.findings << what;
    }
    const QString what = QCoreApplication::translate("Restore", "数据全还原被中断，留下了工作副本数据库 %1；数据库 %2 仍是还原前的样子，请重新还原").arg(fresh, name);
    if (repair && server.exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(quoted(fresh))))
        l.repaired << QCoreApplication::translate("Restore", "%1，已删除工作副本").arg(what);
    else
        l.findings << what;
    // Without repair, findings alone leave ok true. With repair, any finding means a repair
    // failed, and the server's last error is reported.
    if (repair && !l.findings.isEmpty()) {
        l.ok = false;
        l.error = server.error();
    }
    return l;
}

} // namespace qavo
