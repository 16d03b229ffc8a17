#pragma once
// Test hook of the SQL runner: make the N-th statement from now fail, to prove that a multi-row
// action leaves the database as it was. Per thread, off unless a test arms it.
namespace qavo::faults {

// The n-th statement (1-based) run through TPublic or a pooled query from now fails; 0 disarms.
// The count of statements run starts again at 0.
void failStatement(int n);
// Statements run since the last failStatement call.
int statementsRun();
// Called by the runners before a statement: true when this one is to fail.
bool nextStatementFails();
// A failure is still to come: runners that send several statements at once send them one by one.
bool armed();

} // namespace qavo::faults
