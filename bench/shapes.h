#pragma once
// Our shape of the phone look-up of an incoming call and of the statistics windows' queries:
// through the data objects when billing is built (bound values, half-open ranges on the columns,
// the period's reservations first, totals summed by the database), else as plain statements.
#include <QDate>
#include <QString>

namespace qavo::bench::shapes {

bool phoneLookup(const QString& phone);
// Day window over [from, to]: lines, line totals (summed by the database) and payment sums.
bool dayStatistics(const QDate& from, const QDate& to);
bool monthStatistics(int year, int month);
bool costStatistics(const QDate& from, const QDate& to);
// The months that have bill lines, newest first, one index probe per month.
bool monthList(QStringList* months = nullptr);

} // namespace qavo::bench::shapes
