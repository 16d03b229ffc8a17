#pragma once
// Where the database lives: a SQLite file (the default) or a PostgreSQL database.
#include "dialect.h"

#include <QString>

namespace qavo {

struct DbLocation {
    Dialect dialect = Dialect::Sqlite;
    QString path; // SQLite file
    QString host, user, password, databaseName;
    int port = 5432;

    // Accepts a file path, "sqlite:PATH" or "postgresql://user:password@host:port/dbname".
    static bool parse(const QString& text, DbLocation* out, QString* error);
    // --database value, else QAVO_DATABASE, else the SQLite file in the user's data folder.
    static bool resolve(const QString& commandLineValue, DbLocation* out, QString* error);
    static QString defaultSqlitePath();

    // For messages: never shows the password.
    QString describe() const;
    QString toUrl() const;
};

} // namespace qavo
