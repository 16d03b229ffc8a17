/*
 * Checks that an action writing to the database is all-or-nothing by failing each of its
 * statements in turn. runFaultSweep snapshots the tables, then in each round arms a failure of the
 * n-th statement and runs the action. It then compares the outcome, the message, the reported SQL
 * errors and a new snapshot against the first one. snapshotTables supplies comparable row texts
 * and isSuccessMessage the wording test.
 */
#include "faultsweep.h"

#include "testdb.h"

#include "core/faultinjection.h"
#include "core/tpublic.h"

#include <algorithm>

namespace qavo::test {

QStringList snapshotTables(const QStringList& tables)
{
    QStringList out;
    TPublic q;
    for (const QString& t : tables) {
        QStringList rows;
        if (!q.OpenQuery(QStringLiteral("SELECT * FROM %1").arg(t))) {
            out << t + QStringLiteral(": unreadable");
            continue;
        }
        const SqlResult& r = q.result();
        for (const QVariantList& row : r.rows) {
            QStringList cells;
            for (const QVariant& v : row)
                cells << (v.isNull() ? QStringLiteral("<null>") : v.metaType().id() == QMetaType::QByteArray ? QString::fromLatin1(v.toByteArray().toHex()) : v.toString());
            rows << t + QLatin1Char('|') + cells.join(QLatin1Char('|'));
        }
        std::sort(rows.begin(), rows.end());
        out << rows;
    }
    return out;
}

bool isSuccessMessage(const QString& text)
{
    return text.contains(QStringLiteral("成功"));
}

QString runFaultSweep(const QStringList& tables, const std::function<ActionOutcome()>& action, int minStatements)
{
    const QStringList before = snapshotTables(tables);
    // Round n fails the n-th statement; the round in which fewer than n statements ran is the
    // clean run, which must succeed (and is left in the database).
    int total = 0;
    for (int n = 1;; ++n) {
        // Created anew each round, so only this round's SQL error reports are counted.
        ReportedErrors reported;
        faults::failStatement(n);
        const ActionOutcome o = action();
        const int issued = faults::statementsRun();
        // Injection is reset before the snapshot below, which issues its own queries.
        faults::failStatement(0);
        // Example: an action issuing 3 statements fails in rounds 1 to 3; in round 4 only 3
        // statements ran, so that run is the clean one and total becomes 3.
        if (issued < n) {
            // The n-th statement never came: the action ran to its end untouched.
            total = issued;
            if (!o.ok)
                return QStringLiteral("the action failed without any injected fault (%1 statements): %2").arg(issued).arg(o.message);
            break;
        }
        if (o.ok)
            return QStringLiteral("statement %1 failed but the action reported success: %2").arg(n).arg(o.message);
        if (isSuccessMessage(o.message))
            return QStringLiteral("statement %1 failed but the user was told: %2").arg(n).arg(o.message);
        if (o.message.isEmpty() && reported.reports.isEmpty())
            return QStringLiteral("statement %1 failed and nothing was shown").arg(n);
        const QStringList after = snapshotTables(tables);
        if (after != before) {
            QStringList diff;
            for (const QString& row : after)
                if (!before.contains(row))
                    diff << QStringLiteral("+ ") + row;
            for (const QString& row : before)
                if (!after.contains(row))
                    diff << QStringLiteral("- ") + row;
            // Lists at most 20 differing rows, added rows before removed ones.
            return QStringLiteral("statement %1 failed and the data changed:\n%2").arg(n).arg(diff.mid(0, 20).join(QLatin1Char('\n')));
        }
        // Bounds the loop if the action keeps issuing at least n statements.
        if (n > 10000)
            return QStringLiteral("the action never finished");
    }
    if (total < minStatements)
        return QStringLiteral("the action issued only %1 statements").arg(total);
    return {};
}

} // namespace qavo::test
