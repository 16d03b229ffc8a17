#pragma once
// The restore program's steps: wait for Qavo to end, choose and check the backup file, confirm,
// replace the database, say what was done.
#include "core/dblocation.h"

#include <QString>

namespace qavo {

class RestoreProgram {
public:
    RestoreProgram(const DbLocation& location, qint64 waitForPid) : m_location(location), m_pid(waitForPid) {}
    int run();

private:
    bool waitForQavo();
    QString chooseFile();
    void offerRestart();

    DbLocation m_location;
    qint64 m_pid;
};

// True while the process runs (a finished one that waits to be reaped counts as ended).
bool processRunning(qint64 pid);

} // namespace qavo
