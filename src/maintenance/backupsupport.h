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

// A not yet existing name beside target, for work that is renamed over it at the end.
QString siblingTempName(const QString& target, const QString& tag);

// Copies a SQLite database with the online backup API (reading through its write-ahead log, while
// others keep working) into a new file in rollback-journal mode.
bool sqliteCopy(const QString& from, const QString& to, QString* error, const ProgressFn& progress = {});
// PRAGMA integrity_check passes and every table of the schema is there.
bool sqliteVerify(const QString& path, QString* error);

// Runs pg_dump / pg_restore; the password goes through the environment only.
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
