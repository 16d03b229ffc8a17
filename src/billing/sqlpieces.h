#pragma once
// Assembling a statement and its bound values piece by piece (billing's own helper).
#include "billrecords.h"

#include "core/dayparts.h"
#include "core/statement.h"

#include <QString>
#include <QVariantList>

namespace qavo::billing_detail {

using qavo::idValue;
using qavo::Statement;

// Every bill of an account carries a payment record with the whole account's amounts: the test
// that keeps only the record of the account's own bill (payment record alias p), so that an
// account counts once.
QString onceAnAccount(const QString& p);

// "yyyy-MM" → the month's range; an invalid text gives an empty range.
TimeRange monthBounds(const QString& month);

// The statistics' filter on the reservation (DESTINE alias d): " WHERE d.PAY_STATE='JF4'" and
// its start within the filter's days, then its room type, room and customer when given.
Statement& settledInPeriod(Statement& s, const QString& d, const BillFilter& f);
// The same for a "yyyy-MM" month, without the other filters.
Statement& settledInMonth(Statement& s, const QString& d, const QString& month);

} // namespace qavo::billing_detail
