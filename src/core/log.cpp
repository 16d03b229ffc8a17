/*
 * Appends timestamped entries to one log file, guarded by a single mutex-protected State that
 * every public function locks. start() sets the path, and an empty path means stopped, so write()
 * drops entries before start() and after stop(). write() scrubs passwords from the text and
 * indents continuation lines. It then either counts an exact repeat of the previous entry or
 * writes the pending count and appends the new line. append() rotates the file into numbered
 * copies when the next line would push it past maxBytes, and creates the file through
 * createPrivateFile on first use.
 */
#include "log.h"

#include "currentoperator.h"
#include "filemodes.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qavo::Log {

namespace {

// Every field is read and changed only while lock is held. An empty path is the stopped state.
struct State {
    QMutex lock;
    QString path;
    // The same entry again and again (a statement failing on every timer tick) is counted, not
    // written each time: a flood would rotate the useful lines away within a second.
    QString lastEntry;
    Kind lastKind = Kind::Sql;
    QString lastOperator;
    qint64 repeats = 0;
    // Invalid after start() and stop(). While it is invalid no entry can count as a repeat, so the
    // first write of a session always appends a line. flushRepeats() starts it.
    QElapsedTimer sinceCounted;
    qint64 maxBytes = DefaultMaxBytes;
    int kept = DefaultKeptFiles;
};

State& state()
{
    // A function-local static, built on first use; C++ makes that first initialisation
    // thread-safe.
    static State s;
    return s;
}

QString kindName(Kind k)
{
    switch (k) {
    case Kind::Sql: return QStringLiteral("SQL");
    case Kind::CallerId: return QStringLiteral("来电");
    case Kind::Printing: return QStringLiteral("打印");
    case Kind::Login: return QStringLiteral("登录");
    case Kind::Permission: return QStringLiteral("权限");
    case Kind::Settings: return QStringLiteral("设置");
    case Kind::Upgrade: return QStringLiteral("升级");
    case Kind::Connection: return QStringLiteral("连接");
    }
    // Reached only for a value outside the enum; the line then shows an empty kind.
    return QString();
}

// Shifts qavo.log.N-1 to .N … and qavo.log to .1; the oldest falls off.
void rotate(const State& s)
{
    // With kept below 1 no copies are made: the full file is deleted and the next entry starts a
    // new one.
    if (s.kept < 1) {
        QFile::remove(s.path);
        return;
    }
    // With kept 3 this removes .3, then renames .2 to .3 and .1 to .2, and finally the file to .1.
    // QFile::rename does not replace an existing file, so the oldest is removed first and the loop
    // runs downwards, freeing each target before it is used.
    QFile::remove(s.path + QLatin1Char('.') + QString::number(s.kept));
    for (int i = s.kept - 1; i >= 1; --i)
        QFile::rename(s.path + QLatin1Char('.') + QString::number(i), s.path + QLatin1Char('.') + QString::number(i + 1));
    QFile::rename(s.path, s.path + QStringLiteral(".1"));
}

void append(State& s, Kind kind, const QString& operatorName, const QString& body)
{
    // Time, then the operator in brackets ("-" when empty), then the kind name and the body. It is
    // encoded to UTF-8 first so that the size check counts bytes.
    const QByteArray line = QStringLiteral("%1 [%2] %3: %4\n")
                                .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                     operatorName.isEmpty() ? QStringLiteral("-") : operatorName, kindName(kind), body)
                                .toUtf8();
    const QFileInfo info(s.path);
    // The size() > 0 test leaves an empty file alone, so a single line larger than maxBytes is
    // still written. Example: with the 1048576 limit, a 1048500-byte file and a 100-byte line give
    // 1048600, so the file rotates before the write.
    if (info.exists() && info.size() > 0 && info.size() + line.size() > s.maxBytes)
        rotate(s);
    // If the file cannot be made, the entry is dropped without any report.
    if (!createPrivateFile(s.path))
        return;
    QFile f(s.path);
    if (f.open(QIODevice::Append))
        f.write(line);
}

void flushRepeats(State& s)
{
    // The count line carries the kind and operator of the repeated entry. Afterwards the count
    // resets and the one-minute clock restarts.
    if (s.repeats > 0)
        append(s, s.lastKind, s.lastOperator, QStringLiteral("（上一条又出现了 %1 次）").arg(s.repeats));
    s.repeats = 0;
    s.sinceCounted.start();
}

} // namespace

QString defaultPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("qavo/qavo.log"));
}

bool start(const QString& path, QString* error)
{
    State& s = state();
    QMutexLocker lock(&s.lock);
    const QString p = path.isEmpty() ? defaultPath() : path;
    // mkpath also creates parent folders. On failure the path is cleared, so a previously started
    // log stops too.
    if (!QDir().mkpath(QFileInfo(p).absolutePath())) {
        if (error)
            *error = QCoreApplication::translate("Log", "无法创建日志文件夹 %1").arg(QFileInfo(p).absolutePath());
        s.path.clear();
        return false;
    }
    // The file itself is made with the first entry; one left by an older version may be readable by others.
    if (QFileInfo::exists(p))
        makePrivate(p);
    s.path = p;
    // A count still pending from an earlier session is discarded, not written.
    s.lastEntry.clear();
    s.repeats = 0;
    s.sinceCounted.invalidate();
    return true;
}

void stop()
{
    QMutexLocker lock(&state().lock);
    // append() needs the path, so the pending count is written before the path is cleared.
    if (!state().path.isEmpty())
        flushRepeats(state());
    state().path.clear();
    state().lastEntry.clear();
    state().sinceCounted.invalidate();
}

bool isStarted()
{
    QMutexLocker lock(&state().lock);
    return !state().path.isEmpty();
}

QString path()
{
    QMutexLocker lock(&state().lock);
    return state().path;
}

void setLimits(qint64 maxBytes, int keptFiles)
{
    QMutexLocker lock(&state().lock);
    // No range check is made. The new values apply from the next append.
    state().maxBytes = maxBytes;
    state().kept = keptFiles;
}

QString scrubbed(const QString& text)
{
    // scheme://user:secret@  →  scheme://user:***@
    static const QRegularExpression url(QStringLiteral(R"(([A-Za-z][A-Za-z0-9+.-]*://[^\s:/@]*:)\S*@)"));
    // password=secret, password='se cret', PGPASSWORD=secret (any case)
    static const QRegularExpression keyValue(QStringLiteral(R"(((?:pg)?password\s*=\s*)('(?:[^'\\]|\\.)*'|\S+))"),
                                             QRegularExpression::CaseInsensitiveOption);
    QString t = text;
    // \S* is greedy, so the mask runs to the last @ before whitespace. The url pass runs before
    // the key=value pass.
    t.replace(url, QStringLiteral("\\1***@"));
    // A quoted value may hold spaces and backslash-escaped quotes, and all of it is masked:
    // password='a b' becomes password=***. An unquoted value is masked up to the next whitespace.
    t.replace(keyValue, QStringLiteral("\\1***"));
    return t;
}

void write(Kind kind, const QString& text)
{
    const CurrentOperator& op = currentOperator();
    // The label "name(id)" is built only when OperatorId tests true. Otherwise it is empty, which
    // append() shows as "-".
    write(kind, text, op.OperatorId ? QStringLiteral("%1(%2)").arg(op.OperatorName).arg(op.OperatorId) : QString());
}

void write(Kind kind, const QString& text, const QString& operatorName)
{
    State& s = state();
    QMutexLocker lock(&s.lock);
    if (s.path.isEmpty())
        return;
    // Scrubbing comes before the repeat test, so repeats are compared and stored only in scrubbed
    // form.
    QString body = scrubbed(text).trimmed();
    body.replace(QLatin1Char('\n'), QStringLiteral("\n    ")); // continuation lines stay with their entry
    // A repeat needs the same body, kind and operator. Example: a failure on a one-second timer
    // writes its line once, then roughly one count line a minute reporting about 60 more.
    if (s.sinceCounted.isValid() && body == s.lastEntry && kind == s.lastKind && operatorName == s.lastOperator) {
        ++s.repeats;
        // While it keeps coming, its count is written once a minute.
        if (s.sinceCounted.elapsed() >= 60 * 1000)
            flushRepeats(s);
        return;
    }
    // A different entry first writes the pending count, so that count stays directly under the
    // line it belongs to.
    flushRepeats(s);
    s.lastEntry = body;
    s.lastKind = kind;
    s.lastOperator = operatorName;
    append(s, kind, operatorName, body);
}

} // namespace qavo::Log
