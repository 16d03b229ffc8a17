#pragma once
// The one way bill actions lock reservations. Every action that reads a reservation to decide on
// it, or changes its bill, locks it here first: the reservations asked for and every reservation
// on their bills' accounts, always in ascending id. Whatever two actions meet, neither then holds
// a lock the other needs while it waits for one of its own. Rooms are locked after these, by the
// room data object, and last.
#include "billinfo.h"

#include "core/result.h"
#include "reservations/records.h"

#include <QHash>
#include <QList>

namespace qavo {

// A reservation's bill, the account it is on and every bill of that account, as read under the locks.
struct SeedBill {
    qint64 bill = 0;
    qint64 account = 0;
    QList<AccountMember> members;
};

struct LockedReservations {
    QHash<qint64, TDestine> destines; // every reservation locked; one deleted meanwhile is missing
    QHash<qint64, SeedBill> of;       // by the reservations asked for
    const SeedBill& bill(qint64 destineId) const { return *of.find(destineId); }
    // The reservation as read under its lock; nullptr when it is gone.
    const TDestine* destine(qint64 destineId) const;
    // The reservations of destineId's account, in account order, when every one is there and in
    // the given state; empty otherwise.
    QList<TDestine> accountIn(qint64 destineId, const QString& payState) const;
};

// Locks the reservations (and their accounts), inside the caller's transaction and before its
// first write. Every action that changes an account locks all of it, so the accounts read again
// under these locks stay as read until the transaction ends. When one gained a reservation while
// a lock was awaited (a merge that committed meanwhile), the locks are given back and taken anew
// in order with it.
Result<LockedReservations> lockReservations(const QList<qint64>& destineIds);

} // namespace qavo
