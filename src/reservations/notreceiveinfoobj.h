#pragma once
// The call log: logged calls (table NOT_RECEIVE) and reservations seen as answered calls.
#include "records.h"

#include "core/tpublic.h"

namespace qavo {

class TNotReceiveInfoObj {
public:
    explicit TNotReceiveInfoObj(DbConnection* connection = nullptr);

    bool AddNotReceive(const TPNotReceive& call);
    // Logged calls created from firstDay to lastDay (both included), joined to every customer
    // whose first, second or third number is the caller's; customerId empty for everybody.
    SqlResult QueryNotReceive(const QString& customerId, const QDate& firstDay, const QDate& lastDay);
    // Reservations created from firstDay to lastDay, as answered calls.
    SqlResult QueryReceive(const QString& customerId, const QDate& firstDay, const QDate& lastDay);

private:
    TPublic m_query;
};

} // namespace qavo
