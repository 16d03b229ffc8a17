#pragma once
// The administrators' command-line tool: commands and what they share.
#include "core/dblocation.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <vector>

namespace qavo::ctl {

// The texts people read, in the language in force: Qavoctl::tr("…").
struct Qavoctl {
    Q_DECLARE_TR_FUNCTIONS(Qavoctl)
};

struct Context {
    DbLocation location;
    QStringList args; // after the command name
    QTextStream& out;
    QTextStream& err;
    // A SQLite file that does not exist may be made: only for the commands that build a database
    // from nothing (init, and the demo, generated and exercise data), never for one that works
    // on what it expects to find.
    bool mayCreateDatabase = false;
};

struct Command {
    const char* name;
    // The help text: both marked with QT_TRANSLATE_NOOP("Qavoctl", …), translated when shown.
    const char* usage;   // arguments
    const char* summary;
    int (*run)(Context&);
};

// Every command file registers its commands with a static Registrar; they are compiled into the
// executable itself, so none is dropped by the linker.
std::vector<Command>& commands();
struct Registrar {
    explicit Registrar(std::initializer_list<Command> list) { commands().insert(commands().end(), list); }
};

// Opens the database, provisioning it when needed; prints the failure and returns false.
bool openProvisioned(Context& c);
// Backs a database up with the full backup before an upgrade and prints each step on standard error.
void installUpgradeHooks(Context& c);

} // namespace qavo::ctl
