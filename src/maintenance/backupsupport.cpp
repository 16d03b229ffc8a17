/*
 * Holds the file-level steps of backup and restore. It recognises a backup file's kind and names
 * temporary files after the process that writes them, so that leftovers of ended processes can be
 * cleared. It seals a file with a SHA-256 trailer and checks that trailer while copying. It copies
 * and verifies SQLite databases through the sqlite3 C API, runs the PostgreSQL client tools, and
 * replaces a file with a synced rename. In backup.cpp a temporary name is taken, written, verified
 * and sealed, and only then replaced over its target.
 */
#include "backupsupport.h"

#include "core/filemodes.h"
#include "core/schema.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace qavo::backup {

Kind fileKind(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Kind::Unknown;
    const QByteArray head = f.read(16);
    // The SQLite header is exactly these 16 bytes, its final NUL included; a file shorter than 16
    // bytes matches neither kind.
    if (head == QByteArrayLiteral("SQLite format 3\0"))
        return Kind::Sqlite;
    if (head.startsWith("PGDMP"))
        return Kind::PgDump;
    return Kind::Unknown;
}

Kind kindFor(Dialect dialect)
{
    // Every dialect other than SQLite maps to a pg_dump archive.
    return dialect == Dialect::Sqlite ? Kind::Sqlite : Kind::PgDump;
}

QString kindName(Kind kind)
{
    switch (kind) {
    case Kind::Sqlite: return QCoreApplication::translate("Backup", "SQLite 数据库备份");
    case Kind::PgDump: return QCoreApplication::translate("Backup", "PostgreSQL 数据库备份");
    case Kind::Unknown: break;
    }
    return QCoreApplication::translate("Backup", "无法识别的文件");
}

namespace {

// The start time of a process in clock ticks since boot (/proc/PID/stat, field 22); -1 when it
// does not run. Together with the id it tells a process from a later one given the same id.
qint64 processStart(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The name in parentheses may itself contain spaces or ')', so the fields are counted from the
    // last ')'.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0)
        return -1;
    // After "pid (name) ": state is field 3, start time field 22.
    const QList<QByteArray> f = line.mid(close + 2).split(' ');
    // f[0] is field 3, so field 22 is f[19]; zombie (Z) and dead (X) processes count as not
    // running.
    if (f.size() < 20 || f.at(0) == "Z" || f.at(0) == "X")
        return -1;
    return f.at(19).toLongLong();
}

const QRegularExpression& temporaryName()
{
    // Group 1 is the process id, optional group 2 its start time; the optional qavo- and the
    // optional start time also admit the older names.
    static const QRegularExpression re(
        QStringLiteral("^\\..+\\.(?:qavo-)?(?:part|restore|check)-(\\d+)(?:-(\\d+))?-[0-9a-f]{8}(?:-journal|-wal|-shm)?$"));
    return re;
}

} // namespace

QString siblingTempName(const QString& target, const QString& tag)
{
    const QFileInfo fi(target);
    const QDir dir = fi.absoluteDir();
    const qint64 pid = QCoreApplication::applicationPid();
    // For /b/x.dat, tag part, pid 4242 started at tick 123456:
    // .x.dat.qavo-part-4242-123456-0a1b2c3d; a new 32-bit random part is drawn until the name is
    // free.
    for (;;) {
        const QString name = QStringLiteral(".%1.qavo-%2-%3-%4-%5")
                                 .arg(fi.fileName(), tag)
                                 .arg(pid)
                                 .arg(processStart(pid))
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const QString path = dir.filePath(name);
        if (!QFileInfo::exists(path))
            return path;
    }
}

bool isStaleTemporary(const QString& fileName)
{
    const QRegularExpressionMatch m = temporaryName().match(fileName);
    if (!m.hasMatch())
        return false;
    const qint64 start = processStart(m.captured(1).toLongLong());
    // No process of that id runs, so the file is left over.
    if (start < 0)
        return true;
    // The older names carry no start time: a running process of that id may still write it.
    return m.capturedLength(2) > 0 && m.captured(2).toLongLong() != start;
}

QStringList removeStaleTemporaries(const QString& folder)
{
    QStringList removed;
    const QDir dir(folder);
    // Hidden is needed because every temporary name starts with a dot.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (isStaleTemporary(name) && QFile::remove(dir.filePath(name)))
            removed << dir.filePath(name);
    return removed;
}

namespace {

QByteArray sealFor(const QByteArray& digest)
{
    // 1 + 12 + 64 + 1 bytes: the 78 of SealSize.
    return QByteArrayLiteral("\nQAVO-SHA256 ") + digest.toHex() + '\n';
}

// The digest a seal holds, or empty when tail is no seal.
QByteArray sealDigest(const QByteArray& tail)
{
    static const QRegularExpression re(QStringLiteral("^\\nQAVO-SHA256 ([0-9a-f]{64})\\n$"));
    // Only a tail of exactly SealSize bytes can be a seal; anything else yields empty.
    if (tail.size() != SealSize)
        return {};
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(tail));
    return m.hasMatch() ? QByteArray::fromHex(m.captured(1).toLatin1()) : QByteArray();
}

// Writes on after a short write, so a full disk ends in a failed write that says why.
bool writeAll(QFile& out, const QByteArray& bytes)
{
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

QString ioError(const QFile& f)
{
    return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(f.fileName()), f.errorString());
}

} // namespace

bool appendSeal(const QString& path, QString* error)
{
    QFile f(path);
    // Unbuffered, so each write reaches the file at once and a failing write reports its own
    // error.
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        *error = ioError(f);
        return false;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Reads the file from its start to its end, so the seal covers every byte present before it.
    if (!hash.addData(&f)) {
        *error = ioError(f);
        return false;
    }
    // A short write (a full disk) fails the backup rather than leaving half a seal.
    const QByteArray seal = sealFor(hash.result());
    if (!f.seek(f.size()) || !writeAll(f, seal)) {
        *error = ioError(f);
        return false;
    }
    return true;
}

SealCheck checkSeal(const QString& path, const QString& copyTo)
{
    SealCheck r;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        r.error = ioError(f);
        return r;
    }
    const qint64 size = f.size();
    QByteArray digest;
    // A file shorter than 78 bytes, or whose last 78 bytes are no seal, is treated as unsealed
    // content throughout.
    if (size >= SealSize && f.seek(size - SealSize))
        digest = sealDigest(f.read(SealSize));
    // A sealed 1,000,078-byte file gives a contentSize of 1,000,000; the seal itself is neither
    // hashed nor copied.
    r.contentSize = digest.isEmpty() ? size : size - SealSize;
    if (!f.seek(0)) {
        r.error = ioError(f);
        return r;
    }
    QFile out(copyTo);
    // The copy is created through createPrivateFile before it is opened and truncated; an empty
    // copyTo only checks.
    if (!copyTo.isEmpty() && !createPrivateFile(copyTo, &r.error))
        return r;
    // Unbuffered: a full disk is reported by the write that meets it, with its reason.
    if (!copyTo.isEmpty() && !out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        r.error = ioError(out);
        return r;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray block;
    for (qint64 left = r.contentSize; left > 0;) {
        // At most 1 MiB per read, so a large file is never held whole in memory.
        block = f.read(qMin<qint64>(left, 1 << 20));
        // An empty read before contentSize is reached means the file shrank or could not be read.
        if (block.isEmpty()) {
            r.error = ioError(f);
            return r;
        }
        left -= block.size();
        hash.addData(block);
        if (out.isOpen() && !writeAll(out, block)) {
            r.error = ioError(out);
            return r;
        }
    }
    if (out.isOpen() && !out.flush()) {
        r.error = ioError(out);
        return r;
    }
    // Without a seal, seal stays None and only error tells the caller the read failed.
    if (!digest.isEmpty())
        r.seal = hash.result() == digest ? Seal::Good : Seal::Broken;
    return r;
}

namespace {

class Sqlite {
public:
    // sqlite3_open_v2 leaves a handle even on failure (null only when out of memory), so error()
    // can read its message and the destructor closes it.
    Sqlite(const QString& path, int flags) { m_rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &m_db, flags, nullptr); }
    ~Sqlite() { sqlite3_close_v2(m_db); }
    Sqlite(const Sqlite&) = delete;
    Sqlite& operator=(const Sqlite&) = delete;
    bool ok() const { return m_rc == SQLITE_OK; }
    sqlite3* db() const { return m_db; }
    QString error() const { return m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QStringLiteral("out of memory"); }

    // The first column of every row; false with *error when the statement fails.
    bool column(const char* sql, QStringList* rows, QString* error)
    {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK) {
            *error = this->error();
            return false;
        }
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            *rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        // Anything other than SQLITE_DONE after the rows, such as an error mid-scan, fails the
        // call even though some rows were gathered.
        if (rc != SQLITE_DONE) {
            *error = this->error();
            return false;
        }
        return true;
    }

private:
    sqlite3* m_db = nullptr;
    int m_rc = SQLITE_ERROR;
};

// The schema's tables missing from names (compared without letter case).
QStringList missingTables(const QStringList& names)
{
    QSet<QString> have;
    for (const QString& n : names)
        have.insert(n.toLower());
    QStringList missing;
    // Duplicates and letter case in names do not matter, since they collapse in the set.
    for (const QString& t : tableNames())
        if (!have.contains(t.toLower()))
            missing << t;
    return missing;
}

QString missingText(const QStringList& missing)
{
    return QCoreApplication::translate("Backup", "缺少 %1 张表: %2").arg(missing.size()).arg(missing.join(QStringLiteral(", ")));
}

} // namespace

namespace {

// The online backup API from an open connection into a new file in rollback-journal mode.
bool copyFrom(sqlite3* src, const QString& to, QString* error, const ProgressFn& progress)
{
    // The destination exists before SQLite opens it, so SQLite writes into the file as created.
    if (!createPrivateFile(to, error))
        return false;
    Sqlite dst(to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!dst.ok()) {
        *error = dst.error();
        return false;
    }
    sqlite3_backup* b = sqlite3_backup_init(dst.db(), "main", src, "main");
    if (!b) {
        *error = dst.error();
        return false;
    }
    int rc;
    int waits = 0;
    do {
        // 1024 pages per step, so other connections get at the database between steps.
        rc = sqlite3_backup_step(b, 1024);
        if (progress) {
            const int total = sqlite3_backup_pagecount(b);
            if (total > 0)
                progress(QCoreApplication::translate("Backup", "正在备份数据 %1%").arg(100 * (total - sqlite3_backup_remaining(b)) / total));
        }
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            // Another connection holds the database for a moment.
            if (++waits > 600)
                break;
            sqlite3_sleep(50);
        }
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    sqlite3_backup_finish(b);
    if (rc != SQLITE_DONE) {
        *error = QString::fromUtf8(sqlite3_errstr(rc));
        return false;
    }
    // The copy stands alone: one file, no write-ahead log expected beside it.
    QStringList mode;
    // journal_mode answers with the new mode as a row; the statement's failure fails the copy.
    return dst.column("PRAGMA journal_mode=DELETE", &mode, error);
}

} // namespace

bool sqliteCopy(const QString& from, const QString& to, QString* error, const ProgressFn& progress)
{
    if (!QFileInfo(from).isFile()) {
        *error = QCoreApplication::translate("Backup", "数据库文件不存在: %1").arg(QDir::toNativeSeparators(from));
        return false;
    }
    Sqlite src(from, SQLITE_OPEN_READWRITE);
    if (!src.ok()) {
        *error = src.error();
        return false;
    }
    sqlite3_busy_timeout(src.db(), 10000);
    return copyFrom(src.db(), to, error, progress);
}

SqliteExclusive::SqliteExclusive(const QString& path)
{
    sqlite3* db = nullptr;
    // m_db is stored even when the open fails, so the destructor closes the handle in every case.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    m_db = db;
    if (rc != SQLITE_OK) {
        m_error = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QStringLiteral("out of memory");
        return;
    }
    // Every connection in write-ahead-log mode keeps a shared lock on the file while it is open,
    // so the exclusive lock is only granted when no other connection has the database open.
    // A -wal file alone, left by a crash, holds no lock and does not count.
    sqlite3_busy_timeout(db, 2000);
    char* message = nullptr;
    const int locked = sqlite3_exec(db,
                                    "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                                    "SELECT COUNT(*) FROM sqlite_master; COMMIT;",
                                    nullptr, nullptr, &message);
    if (locked != SQLITE_OK) {
        // Only a busy or locked result means another connection holds the file; other failures
        // leave inUse false with just an error.
        m_inUse = locked == SQLITE_BUSY || locked == SQLITE_LOCKED;
        m_error = QString::fromUtf8(message ? message : sqlite3_errstr(locked));
        sqlite3_free(message);
        return;
    }
    // Folds a left-behind write-ahead log into the file and removes it: a log beside a replaced
    // file would be played into the new database.
    const int folded = sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, &message);
    if (folded != SQLITE_OK) {
        m_error = QString::fromUtf8(message ? message : sqlite3_errstr(folded));
        sqlite3_free(message);
        return;
    }
    // Reached only when the lock and the switch out of WAL mode both succeeded; in exclusive
    // locking mode the connection keeps its lock until the destructor closes it.
    m_ok = true;
}

SqliteExclusive::~SqliteExclusive()
{
    sqlite3_close_v2(static_cast<sqlite3*>(m_db));
}

bool SqliteExclusive::copyTo(const QString& to, QString* error, const ProgressFn& progress)
{
    return copyFrom(static_cast<sqlite3*>(m_db), to, error, progress);
}

bool sqliteVerify(const QString& path, QString* error, Open open)
{
    // immutable=1 tells SQLite the file cannot change, so it takes no locks and creates no journal
    // or shared-memory files beside it.
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded)
                        + QStringLiteral("?immutable=1");
    Sqlite db(open == Open::Untouched ? uri : path,
              open == Open::Untouched ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE);
    if (!db.ok()) {
        *error = db.error();
        return false;
    }
    QStringList check;
    if (!db.column("PRAGMA integrity_check", &check, error))
        return false;
    // A sound database answers with the single row ok; otherwise up to five of its messages go
    // into the error.
    if (check != QStringList{QStringLiteral("ok")}) {
        *error = QCoreApplication::translate("Backup", "完整性检查未通过: %1").arg(check.mid(0, 5).join(QStringLiteral("; ")));
        return false;
    }
    QStringList tables;
    // The type test leaves views and indexes out.
    if (!db.column("SELECT name FROM sqlite_master WHERE type = 'table'", &tables, error))
        return false;
    if (const QStringList missing = missingTables(tables); !missing.isEmpty()) {
        *error = missingText(missing);
        return false;
    }
    return true;
}

QStringList pgConnectionArgs(const DbLocation& location)
{
    // What the location leaves out the tools take from libpq's defaults, as the program does.
    QStringList args{QStringLiteral("-w")};
    if (!location.host.isEmpty())
        args << QStringLiteral("-h") << location.host;
    // A port of 0 or less counts as unset.
    if (location.port > 0)
        args << QStringLiteral("-p") << QString::number(location.port);
    if (!location.user.isEmpty())
        args << QStringLiteral("-U") << location.user;
    return args;
}

ToolRun runPgTool(const QString& tool, const QStringList& args, const DbLocation& location)
{
    ToolRun run;
    // Looked up in PATH; a missing tool fails before any process starts.
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        run.error = QCoreApplication::translate("Backup", "找不到 %1（PostgreSQL 客户端程序）").arg(tool);
        return run;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : location.clientEnvironment())
        env.insert(name, value);
    p.setProcessEnvironment(env);
    // Ends the tool with this process (a killed qavoctl left pg_dump writing on for minutes).
    const pid_t parent = ::getpid();
    // Runs in the child before exec: the death signal is armed first, then getppid catches a
    // parent that died before it was armed, which no signal would report.
    p.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent)
            ::_exit(127);
    });
    p.start(program, args);
    if (!p.waitForStarted()) {
        run.error = p.errorString();
        return run;
    }
    // Waits without a time limit; a dump lasts as long as the database needs.
    p.waitForFinished(-1);
    run.output = QString::fromUtf8(p.readAllStandardOutput());
    // stderr becomes the error text even on success, where it holds only the tool's warnings.
    run.error = QString::fromUtf8(p.readAllStandardError()).trimmed();
    // A crash or a non-zero exit both fail; without stderr text the exit code is reported.
    run.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!run.ok && run.error.isEmpty())
        run.error = QCoreApplication::translate("Backup", "%1 异常结束（%2）").arg(tool).arg(p.exitCode());
    return run;
}

bool pgVerifyDump(const QString& path, QString* error)
{
    // A default DbLocation: listing a file needs no server connection.
    const ToolRun list = runPgTool(QStringLiteral("pg_restore"), {QStringLiteral("--list"), path}, DbLocation());
    if (!list.ok) {
        *error = list.error;
        return false;
    }
    // "215; 1259 16390 TABLE public bill postgres"; "TABLE DATA" lines name the same tables.
    QStringList tables;
    for (const QString& line : list.output.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1Char(';')))
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Needs at least six fields: f[3] is the object type, f[4] is DATA on data entries and the
        // schema otherwise, f[5] the table name.
        if (f.size() > 5 && f[3] == QLatin1String("TABLE") && f[4] != QLatin1String("DATA"))
            tables << f[5];
    }
    if (const QStringList missing = missingTables(tables); !missing.isEmpty()) {
        *error = missingText(missing);
        return false;
    }
    return true;
}

namespace {

bool syncPath(const QString& path, int flags, QString* error)
{
    // Opened only to fsync; for a directory the flags carry O_DIRECTORY.
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0 || ::fsync(fd) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    ::close(fd);
    return true;
}

} // namespace

bool replaceFile(const QString& from, const QString& to, QString* error)
{
    // The content reaches disk before the rename, so after a crash the target name does not point
    // at unwritten data.
    if (!syncPath(from, O_RDONLY, error))
        return false;
    // With from beside to, as siblingTempName makes it, rename replaces to in one step: readers
    // see the old file or the new one.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    // The new name itself survives a power loss.
    QString ignored;
    // A failed directory sync is ignored: the file is already in place.
    syncPath(QFileInfo(to).absolutePath(), O_RDONLY | O_DIRECTORY, &ignored);
    return true;
}

} // namespace qavo::backup
