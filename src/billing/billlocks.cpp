/*
 * Looks up each reservation's bill and account, locks the reservations found on those accounts
 * through LockDestines, and hands back what was read together with the locked rows. On SQLite one
 * look-up and one lock pass are enough. On Postgres the accounts are read again after each lock
 * pass. When that read finds a reservation outside the locked set, the locks are rolled back to a
 * savepoint and taken again on the wider set, at most 20 times.
 */
#include "billlocks.h"

#include "core/tpublic.h"
#include "reservations/destineinfoobj.h"

#include <QCoreApplication>
#include <QSet>

namespace qavo {

namespace {

// The seeds' bills and accounts as they stand; ids receives the seeds and every reservation on
// their accounts.
Result<QHash<qint64, SeedBill>> readSeeds(const QList<qint64>& seeds, QSet<qint64>* ids)
{
    TBillInfoObj bills;
    QHash<qint64, SeedBill> out;
    for (qint64 seed : seeds) {
        // The seed goes in even when it has no bill or account, so it is locked all the same.
        ids->insert(seed);
        const auto a = bills.AccountOfDestine(seed);
        if (!a)
            return a.failedAs<QHash<qint64, SeedBill>>();
        for (const AccountMember& m : a->members)
            if (m.destine)
                ids->insert(m.destine);
        out.insert(seed, {a->bill, a->account, a->members});
    }
    return Result<QHash<qint64, SeedBill>>::of(out);
}

Result<LockedReservations> failed(const TPublic& runner)
{
    return Result<LockedReservations>::failure(failureText(runner));
}

} // namespace

const TDestine* LockedReservations::destine(qint64 destineId) const
{
    const auto d = destines.constFind(destineId);
    return d == destines.cend() ? nullptr : &*d;
}

QList<TDestine> LockedReservations::accountIn(qint64 destineId, const QString& payState) const
{
    QList<TDestine> out;
    for (const AccountMember& m : bill(destineId).members) {
        const TDestine* d = destine(m.destine);
        // One missing member, or one in another state, empties the whole answer rather than being
        // skipped.
        if (!d || d->PayState != payState)
            return {};
        out.append(*d);
    }
    return out;
}

Result<LockedReservations> lockReservations(const QList<qint64>& destineIds)
{
    TDestineInfoObj destines;
    LockedReservations locks;
    QSet<qint64> wanted;
    auto seeds = readSeeds(destineIds, &wanted);
    if (!seeds)
        return seeds.failedAs<LockedReservations>();
    // This first read is taken before any lock; it only sets which reservations to lock.
    locks.of = seeds.value();
    TPublic q;
    // SQLite's write transaction already keeps every account still: one reading is the truth.
    if (q.dialect() != Dialect::Postgres) {
        if (!destines.LockDestines(wanted.values(), &locks.destines))
            return failed(destines.runner());
        return Result<LockedReservations>::of(locks);
    }
    if (!q.ExecSql(QStringLiteral("SAVEPOINT bill_locks")))
        return failed(q);
    // Example: seed A shares an account with B, so {A,B} is locked. The new read finds C merged
    // in, so wanted becomes {A,B,C}, the locks are rolled back, and the next pass locks all three.
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!destines.LockDestines(wanted.values(), &locks.destines))
            return failed(destines.runner());
        QSet<qint64> found;
        seeds = readSeeds(destineIds, &found);
        if (!seeds)
            return seeds.failedAs<LockedReservations>();
        locks.of = seeds.value();
        // True when every reservation found under the locks was already among those locked.
        if (wanted.contains(found))
            return Result<LockedReservations>::of(locks);
        wanted.unite(found);
        // Rolling back to the savepoint releases the row locks taken since it; no writes have been
        // made yet, so nothing else is undone.
        if (!q.ExecSql(QStringLiteral("ROLLBACK TO SAVEPOINT bill_locks")))
            return failed(q);
    }
    return Result<LockedReservations>::failure(QCoreApplication::translate("BillLocks", "帐户一直在变动，未能锁定"));
}

} // namespace qavo
