#pragma once
// What the full backup and the full restore share: backup files, SQLite copies and checks,
// PostgreSQL's dump tools, and replacing a file in one step.
#include "core/dblocation.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qavo {

// Progress of long work, as a text for the please-wait window or the terminal.
using ProgressFn = std::function<void(const QString& text)>;

namespace backup {

enum class Kind { Unknown, Sqlite, PgDump };

// Recognised from the file's first bytes ("SQLite format 3" / "PGDMP").
Kind fileKind(const QString& path);
Kind kindFor(Dialect dialect);
QString kindName(Kind kind);

// A not yet existing name beside target, for work that is renamed over it at the end:
// ".NAME.qavo-TAG-PID-START-RANDOM", naming the process that writes it (its id and start time),
// so a later run recognises the file as stale once that process has ended.
QString siblingTempName(const QString& target, const QString& tag);
// True for a name siblingTempName made (or the older ".NAME.TAG-PID-RANDOM"), with SQLite's
// -journal/-wal/-shm beside it, whose process no longer runs.
bool isStaleTemporary(const QString& fileName);
// Removes the stale temporaries of folder; returns the paths removed.
QStringList removeStaleTemporaries(const QString& folder);

// A backup ends in a seal: "\nQAVO-SHA256 " + 64 hex digits + "\n", the SHA-256 of every byte
// before it. Backups made before the seal have none and are checked by their content alone.
inline constexpr int SealSize = 78;
bool appendSeal(const QString& path, QString* error);
enum class Seal { None, Good, Broken };
struct SealCheck {
    Seal seal = Seal::None;
    qint64 contentSize = 0; // the bytes before the seal (the whole file without one)
    QString error;          // the file could not be read or copied
};
// Reads the file once, comparing the seal when there is one; with copyTo, the content (without the
// seal) is copied there as it is read, so what is checked is what gets used.
SealCheck checkSeal(const QString& path, const QString& copyTo = {});

// Copies a SQLite database with the online backup API (reading through its write-ahead log, while
// others keep working) into a new file in rollback-journal mode.
bool sqliteCopy(const QString& from, const QString& to, QString* error, const ProgressFn& progress = {});
// Holds a SQLite database exclusively: no other connection (of any process) has it open. The
// write-ahead log is folded into the file first, so the file alone is the whole database.
class SqliteExclusive {
public:
    explicit SqliteExclusive(const QString& path);
    ~SqliteExclusive();
    SqliteExclusive(const SqliteExclusive&) = delete;
    SqliteExclusive& operator=(const SqliteExclusive&) = delete;
    bool ok() const { return m_ok; }
    bool inUse() const { return m_inUse; } // another connection holds it
    QString error() const { return m_error; }
    // A copy of the held database (as sqliteCopy).
    bool copyTo(const QString& to, QString* error, const ProgressFn& progress = {});

private:
    void* m_db = nullptr;
    bool m_ok = false;
    bool m_inUse = false;
    QString m_error;
};

// PRAGMA integrity_check passes and every table of the schema is there. Untouched opens the file
// as unchangeable: nothing is written beside it (a user's backup file, perhaps on a full disk).
enum class Open { Normal, Untouched };
bool sqliteVerify(const QString& path, QString* error, Open open = Open::Normal);

// Runs pg_dump / pg_restore; the password goes through the environment only. The tool ends
// with its parent: a killed program leaves no dump running on.
struct ToolRun {
    bool ok = false;
    QString output;
    QString error;
};
ToolRun runPgTool(const QString& tool, const QStringList& args, const DbLocation& location);
// -h, -p, -U and never a password prompt.
QStringList pgConnectionArgs(const DbLocation& location);
// pg_restore --list reads the archive and it holds every table of the schema.
bool pgVerifyDump(const QString& path, QString* error);

// Flushes from to disk and renames it over to (replacing it at once).
bool replaceFile(const QString& from, const QString& to, QString* error);

} // namespace backup
} // namespace qavo
