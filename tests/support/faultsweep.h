#pragma once
// The statement-level fault sweep: an action that writes several rows is run once per statement
// it issues, with that statement failing; every time the touched tables must be exactly as
// before and a failure message, never a success message, must come out.
#include <QString>
#include <QStringList>

#include <functional>

namespace qavo::test {

struct ActionOutcome {
    bool ok = false;
    QString message; // what the user was told; may be empty when only the SQL error box spoke
};

// Every row of the tables, one text per row, sorted: equal snapshots mean equal contents.
QStringList snapshotTables(const QStringList& tables);

// Runs the sweep on the main connection. The action must leave the database as it found it
// when it fails, so that the next round starts from the same state. Finally the action runs
// without a fault and must succeed. Returns an empty text when all held, else what went wrong.
// minStatements guards against an action that issues fewer statements than expected.
QString runFaultSweep(const QStringList& tables, const std::function<ActionOutcome()>& action, int minStatements = 2);

// A message that tells the user something worked ("…成功！", "…成功!").
bool isSuccessMessage(const QString& text);

} // namespace qavo::test

// Fails the test with the sweep's finding.
#define QAVO_FAULT_SWEEP(tables, action) \
    do { const QString finding_ = qavo::test::runFaultSweep((tables), (action)); QVERIFY2(finding_.isEmpty(), qPrintable(finding_)); } while (0)
