#pragma once
// Where the database lives: a SQLite file (the default) or a PostgreSQL database.
#include "dialect.h"

#include <QList>
#include <QPair>
#include <QString>

namespace qavo {

struct DbLocation {
    Dialect dialect = Dialect::Sqlite;
    QString path; // SQLite file
    // Empty host, port 0, user or password: libpq's own defaults (PGHOST, PGPORT, PGUSER, PGPASSWORD,
    // ~/.pgpass, the service file), so no password has to be written anywhere.
    QString host, user, password, databaseName;
    int port = 0;
    // libpq connection parameters given in the query part, in their order (sslmode, sslrootcert, service…).
    QList<QPair<QString, QString>> options;

    // Accepts a file path ending in a file name, "sqlite:PATH" or
    // "postgresql://[user[:password]@][host][:port][,host2[:port2]…][/dbname][?sslmode=verify-full&sslrootcert=FILE…]"
    // (scheme in any case, "postgres" too); a socket folder as host is written "?host=/folder". Any
    // other scheme is refused rather than taken for a file name. Several hosts are kept in host
    // joined by commas; ports that differ between them go into the option "port".
    static bool parse(const QString& text, DbLocation* out, QString* error);
    // --database value, else QAVO_DATABASE, else the settings (database/location), else the SQLite
    // file in the user's data folder.
    static bool resolve(const QString& commandLineValue, DbLocation* out, QString* error);
    static QString defaultSqlitePath();
    // The libpq parameters a location may carry, each with the environment variable the PostgreSQL
    // client programs read it from.
    static const QList<QPair<QString, QString>>& knownOptions();
    // text with any password in it replaced by "***", for messages about a text that is no location.
    static QString redacted(const QString& text);

    QString option(const QString& name) const;
    // For messages: never shows the password.
    QString describe() const;
    // The location again, password included (for handing on through the environment only).
    QString toUrl() const;
    // The options as libpq's "key=value" text, values quoted.
    QString connectOptions() const;
    // The environment a PostgreSQL client program (pg_dump, pg_restore) needs for this location:
    // PGPASSWORD when there is a password, and one variable per option.
    QList<QPair<QString, QString>> clientEnvironment() const;
};

} // namespace qavo
