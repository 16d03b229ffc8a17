#pragma once
// The program's log: one text file in the user's data folder (~/.local/share/qavo/qavo.log) that a
// restaurant can send when something went wrong. Lines carry the time, the operator and what
// happened; the file is the owner's only, kept small by rotation, and never holds a password.
// Nothing is written until a program calls Log::start(), so tests and library users stay quiet.
#include <QString>

namespace qavo::Log {

enum class Kind { Sql, CallerId, Printing, Login, Permission, Settings, Upgrade, Connection };

// Starts writing to path (empty: the default file), made with the first entry. Returns false when
// its folder cannot be made.
bool start(const QString& path = QString(), QString* error = nullptr);
void stop();
bool isStarted();
QString defaultPath();
QString path();

// A file that would grow past maxBytes is renamed to .1 (older ones to .2 …) before the write.
void setLimits(qint64 maxBytes, int keptFiles);
constexpr qint64 DefaultMaxBytes = 1024 * 1024;
constexpr int DefaultKeptFiles = 3;

// Writes one entry for the current operator; does nothing when the log has not been started.
void write(Kind kind, const QString& text);
// The same with an operator named by the caller (logins, before anyone is logged in).
void write(Kind kind, const QString& text, const QString& operatorName);

// text with passwords taken out: URL passwords, password=… and PGPASSWORD=… values.
QString scrubbed(const QString& text);

} // namespace qavo::Log
