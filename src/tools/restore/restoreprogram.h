#pragma once
// The restore program's steps: wait for Qavo to end, choose and check the backup file, confirm,
// replace the database, say what was done, and start Qavo again whatever came of it.
#include "core/dblocation.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

namespace qavo {

class RestoreProgram {
    Q_DECLARE_TR_FUNCTIONS(RestoreProgram)

public:
    // Starts a program detached; false when it could not be started.
    using Starter = std::function<bool(const QString& program, const QStringList& arguments)>;

    RestoreProgram(const DbLocation& location, qint64 waitForPid);
    int run();

    // Qavo beside this program (a build folder), else in bin of the same prefix (installed,
    // this program under libexec/qavo); empty when neither is there.
    static QString findQavo(const QString& ownFolder);
    void setQavoProgram(const QString& program) { m_qavo = program; }
    void setStarter(Starter starter) { m_start = std::move(starter); }

private:
    bool waitForQavo();
    QString chooseFile();
    // Qavo was closed for the restore: it comes back on every way out, restored or not.
    int startQavoAgain(int exitCode);
    // What an interrupted restore left on the server, shown with the offer to undo it.
    void offerRepair();

    DbLocation m_location;
    qint64 m_pid;
    QString m_qavo;
    Starter m_start;
};

// True while the process runs (a finished one that waits to be reaped counts as ended).
bool processRunning(qint64 pid);

} // namespace qavo
