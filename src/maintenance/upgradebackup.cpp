/*
 * Connects the full backup to the schema upgrade and checks backup files for a newer schema.
 * installUpgradeBackup gives the upgrade hooks a backup callback, which turns a failed
 * BackupDatabase into one error text, together with the caller's progress callback.
 * refuseNewerBackup finds the schema version stored in the file and returns the refusal text when
 * that version exceeds programSchemaVersion().
 */
#include "upgradebackup.h"

#include "backup.h"
#include "backupsupport.h"
#include "core/migrations.h"

#include <QRegularExpression>

namespace qavo {

void installUpgradeBackup(const std::function<void(const QString&)>& progress)
{
    UpgradeHooks h;
    h.backup = [](const DbLocation& location, const QString& file, QString* error) {
        const BackupResult r = BackupDatabase(location, file);
        if (!r.ok)
            *error = r.message + QLatin1Char(' ') + r.detail;
        return r.ok;
    };
    h.progress = progress;
    setUpgradeHooks(h);
}

QString refuseNewerBackup(const DbLocation& target, const QString& file)
{
    if (target.dialect == Dialect::Sqlite) {
        // The file is checked as an SQLite location whose path is the file itself.
        DbLocation copy;
        copy.dialect = Dialect::Sqlite;
        copy.path = file;
        return refuseNewerSqliteFile(copy);
    }
    // The version table's one row, as pg_restore would load it; none in a first-release dump.
    const backup::ToolRun run = backup::runPgTool(
        QStringLiteral("pg_restore"),
        {QStringLiteral("--data-only"), QStringLiteral("--table=qavo_schema_version"), QStringLiteral("--file=-"), file}, target);
    if (!run.ok)
        return {}; // the verification of the file speaks for a damaged one
    // The pattern matches the COPY line naming the table and takes the number on the following
    // line. For example, 7 on that line gives version 7. No match gives 0.
    static const QRegularExpression row(QStringLiteral("^COPY [^\\n]*qavo_schema_version[^\\n]*\\n(\\d+)\\n"),
                                        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = row.match(run.output);
    const int version = m.hasMatch() ? m.captured(1).toInt() : 0;
    return version > programSchemaVersion() ? UpgradeText::newerDatabase(version, programSchemaVersion()) : QString();
}

} // namespace qavo
