/*
 * Makes a database ready for the program. provisionDatabase refuses a SQLite file newer than the
 * program and opens the pool's connection, creating the PostgreSQL database first when the server
 * reports it missing. It then hands over to provisionSchema, which counts the schema's tables. A
 * full set goes to the schema upgrade, and a partial set is refused. An empty database gets its
 * tables, its version stamp, an administrator with every grant and the root department, all inside
 * one transaction. TDataBaseObj carries these steps on a quiet runner, so the failure texts come
 * from here.
 */
#include "provisioning.h"

#include "cipher.h"
#include "codes.h"
#include "migrations.h"
#include "pfunctioninfoobj.h"
#include "schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace qavo {

TDataBaseObj::TDataBaseObj(DbConnection* connection) : m_runner(connection)
{
    m_runner.setQuiet(true); // provisioning words its own failures
}

qsizetype TDataBaseObj::schemaTableCount()
{
    return qsizetype(schemaTables().size());
}

int TDataBaseObj::CountSchemaTables()
{
    // Names are compared lower-cased on both sides, so a table whose stored name differs only in
    // case still counts. With three names the list becomes "?,?,?".
    const QStringList names = tableNames();
    QVariantList params;
    for (const QString& n : names)
        params << n.toLower();
    const QString marks = QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','));
    const QString sql = m_runner.dialect() == Dialect::Sqlite
                            ? QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND lower(name) IN (%1)").arg(marks)
                            : QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = current_schema() "
                                             "AND lower(table_name) IN (%1)")
                                  .arg(marks);
    // -1 tells a failed query apart from a count of 0, which means an empty database.
    if (!m_runner.OpenQuery(sql, params))
        return -1;
    return m_runner.result().scalar().toInt();
}

bool TDataBaseObj::CreateTables()
{
    // The first schema's tables come first, then the steps that add tables, because those steps
    // may depend on them. The loop stops at the first failing statement. The caller's transaction
    // holds all of these statements.
    for (const QString& sql : schemaStatements(m_runner.dialect()) + newDatabaseStatements(m_runner.dialect()))
        if (!m_runner.ExecSql(sql))
            return false;
    return true;
}

bool TDataBaseObj::StampVersion()
{
    // A new database has every index already: it starts at the newest version, with no steps to run.
    for (const QString& sql : stampStatements(m_runner.dialect(), programSchemaVersion()))
        if (!m_runner.ExecSql(sql))
            return false;
    return true;
}

bool TDataBaseObj::AddAdministrator()
{
    // The seed login serves as both user id and name. The department code is the one
    // AddRootDepartment inserts afterwards.
    return m_runner.ExecSql(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID,VIP_MANAGER_NAME,VIP_MANAGER_TYPE,"
                                           "VIP_MANAGER_PASSWORD_CRYPT,LEVE_ID,LEVE_LEARD,PERCODE) VALUES(?,?,?,?,?,?,?)"),
                            {SeedLogin, SeedLogin, QStringLiteral("A"), Encipher(SeedPassword, PasswordKey), 0, 0, RootDepartmentCode});
}

qint64 TDataBaseObj::GetFirstManagerId()
{
    // The table was created empty in this same transaction, so its lowest id is the administrator
    // just added. 0 means the look-up failed.
    if (!m_runner.OpenQuery(QStringLiteral("SELECT MIN(VIP_MANAGER_ID) FROM VIP_MANAGER_TAB")))
        return 0;
    return m_runner.result().scalar().toLongLong();
}

bool TDataBaseObj::GrantAllFunctions(qint64 operatorId)
{
    // The same grant statement the permission store issues.
    TPFunctionInfoObj store(m_runner.connection());
    store.setQuiet(true);
    TPFunction grant;
    grant.OperatorId = operatorId;
    grant.ReadFlag = ReadFlag::Change;
    grant.CreateDate = QDateTime::currentDateTime();
    grant.State = State::Valid;
    for (const QString& name : functionNames()) {
        grant.FunctionName = name;
        // The store reports through its own runner, not m_runner, so its error text is copied into
        // m_grantError before returning.
        if (!store.AddFunction(grant)) {
            m_grantError = store.lastError();
            return false;
        }
    }
    return true;
}

bool TDataBaseObj::AddRootDepartment()
{
    // The root department's parent code is "0000".
    return m_runner.ExecSql(QStringLiteral("INSERT INTO VIP_DEPARTMENT(CODE,DEPNAME,PERCODE) VALUES(?,?,?)"),
                            {RootDepartmentCode, QStringLiteral("公司组织结构"), QStringLiteral("0000")});
}

namespace {

ProvisionResult failed(const QString& title, const QString& message, const QString& reason)
{
    ProvisionResult r;
    r.outcome = ProvisionResult::Failed;
    r.title = title;
    r.message = message;
    r.reason = reason;
    return r;
}

bool isMissingDatabase(const QString& error)
{
    // Matches the server's message in either English or Chinese.
    return error.contains(QLatin1String("does not exist")) || error.contains(QLatin1String("不存在"));
}

// Connects to the server's maintenance database and creates ours.
bool createPostgresDatabase(const DbLocation& location, QString* error)
{
    // A database name cannot be bound as a parameter, so only identifier characters are allowed
    // before it is pasted into the SQL. \z also rejects a trailing newline. For example, "qavo_db"
    // passes and "qavo-db" fails.
    static const QRegularExpression safeName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*\\z"));
    if (!safeName.match(location.databaseName).hasMatch()) {
        *error = QCoreApplication::translate("Provisioning", "数据库名只能由字母、数字和下划线组成: %1").arg(location.databaseName);
        return false;
    }
    DbLocation server = location;
    // Our database does not exist yet, so the connection goes to the server's "postgres" database
    // under a separate connection name.
    server.databaseName = QStringLiteral("postgres");
    auto maint = DbConnection::open(server, QStringLiteral("qavo_maintenance"), error);
    if (!maint)
        return false;
    QSqlQuery q(maint->database());
    if (!q.exec(QStringLiteral("CREATE DATABASE \"%1\" ENCODING 'UTF8'").arg(location.databaseName))) {
        // Another workstation may have created it a moment ago.
        if (q.lastError().nativeErrorCode() != QLatin1String("42P04")) {
            *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

// A database in use is brought to the program's schema version; a newer one is refused.
ProvisionResult upgraded(const UpgradeResult& u)
{
    // Both a refusal and a failed upgrade become a failed provisioning, keeping the upgrade's
    // texts. Up-to-date and upgraded databases both count as already provisioned, and only an
    // upgrade carries a summary.
    if (u.outcome == UpgradeResult::Refused || u.outcome == UpgradeResult::Failed)
        return failed(ProvisionText::TitleWarning, u.message, u.reason);
    ProvisionResult r;
    r.outcome = ProvisionResult::AlreadyProvisioned;
    if (u.outcome == UpgradeResult::Upgraded)
        r.upgraded = u.summary();
    return r;
}

} // namespace

ProvisionResult provisionSchema(DbConnection* connection)
{
    TDataBaseObj probe(connection);
    // This first count runs outside any transaction, so a database in use goes to the upgrade
    // without taking the lock.
    const int found = probe.CountSchemaTables();
    if (found < 0)
        return failed(ProvisionText::TitleWarning, ProvisionText::LoadFailed, probe.lastError());
    if (found == TDataBaseObj::schemaTableCount())
        return upgraded(upgradeSchema(connection));

    Transaction tx(connection);
    if (!tx.started())
        return failed(ProvisionText::TitleWarning, ProvisionText::LoadFailed, tx.error());
    TDataBaseObj db(connection);
    if (connection->dialect() == Dialect::Postgres) {
        // Two workstations starting on a new server provision one after the other.
        TPublic lock(connection);
        lock.setQuiet(true);
        // The lock is held until this transaction commits or rolls back. A second workstation
        // waits here and then recounts the tables the first one created.
        if (!lock.OpenQuery(QStringLiteral("SELECT pg_advisory_xact_lock(724641)")))
            return failed(ProvisionText::TitleWarning, ProvisionText::LoadFailed, lock.lastError().text());
    }
    const int inside = db.CountSchemaTables();
    // Nothing has been written yet, so rolling back only releases the transaction and the lock.
    if (inside == TDataBaseObj::schemaTableCount()) {
        tx.rollback();
        ProvisionResult r;
        r.outcome = ProvisionResult::AlreadyProvisioned;
        return r;
    }
    // Any count between none and the full set means a foreign or damaged database, which is never
    // written to.
    if (inside != 0) {
        return failed(ProvisionText::TitleWarning, ProvisionText::LoadFailed,
                      QCoreApplication::translate("Provisioning", "数据库中只有 %1 张表（应有 %2 张），不是完整的本系统数据库")
                          .arg(inside)
                          .arg(TDataBaseObj::schemaTableCount()));
    }
    if (!db.CreateTables() || !db.StampVersion())
        return failed(ProvisionText::TitleReminder, ProvisionText::TablesFailed, db.lastError());
    // A failed look-up of the administrator's number must not hand his grants to number 0.
    const qint64 admin = db.AddAdministrator() ? db.GetFirstManagerId() : 0;
    // Short-circuiting keeps the order: no grants without an administrator, and no department when
    // a grant fails.
    if (admin == 0 || !db.GrantAllFunctions(admin) || !db.AddRootDepartment())
        return failed(ProvisionText::TitleReminder, ProvisionText::SeedFailed, db.lastError());
    if (!tx.commit())
        return failed(ProvisionText::TitleReminder, ProvisionText::SeedFailed, tx.error());
    ProvisionResult r;
    r.outcome = ProvisionResult::Provisioned;
    return r;
}

bool sqliteFileMissing(const DbLocation& location)
{
    // ":memory:" is SQLite's in-memory database, which never has a file.
    return location.dialect == Dialect::Sqlite && location.path != QLatin1String(":memory:") && !QFileInfo::exists(location.path);
}

ProvisionResult provisionDatabase(const DbLocation& location, NewSqliteFile newFile)
{
    // This check must come before opening, because opening may already write to the file.
    const QString newer = refuseNewerSqliteFile(location);
    if (!newer.isEmpty())
        return failed(ProvisionText::TitleWarning, newer, QString());
    auto& pool = TDataConnPool::instance();
    // Opening a SQLite path that does not exist would create an empty file, so Refuse stops before
    // the open.
    if (newFile == NewSqliteFile::Refuse && sqliteFileMissing(location))
        return failed(ProvisionText::TitleWarning, ProvisionText::LoadFailed,
                      QCoreApplication::translate("Provisioning", "数据库文件不存在: %1").arg(QDir::toNativeSeparators(QFileInfo(location.path).absoluteFilePath())));
    QString error;
    if (!pool.open(location, &error)) {
        // Only a PostgreSQL "database does not exist" error leads to creating the database. Every
        // other failure is returned as it is.
        if (location.dialect != Dialect::Postgres || !isMissingDatabase(error))
            return failed(ProvisionText::TitleWarning, ProvisionText::LoadFailed, error);
        // After creating the database, the pool opens it again. A second failure is final.
        if (!createPostgresDatabase(location, &error) || !pool.open(location, &error))
            return failed(ProvisionText::TitleWarning, ProvisionText::LoadFailed, error);
    }
    return provisionSchema(pool.main());
}

} // namespace qavo
