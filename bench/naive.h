#pragma once
// The baselines: each service's statements in their original shape, translated word for word
// (day and hour taken from the text of the column, counts read row by row), with bound values.
// They run on the baseline database, which keeps only the primary keys.
#include "core/dialect.h"

#include <QDate>
#include <QDateTime>
#include <QString>

namespace qavo::bench::naive {

// Room status board: the room-state listing of a slot and the holding of due rooms.
bool roomBoard(const QDate& day, const QString& partFlag, const QDateTime& now);
// Reservation list of a day.
bool dayList(const QDate& day, const QString& partFlag);
// Booking check of one room; *taken says whether an unsettled reservation holds the slot.
bool conflict(qint64 roomId, const QDateTime& start, bool* taken);
// Check and insert in one transaction; *recorded false when the slot was taken.
bool recordReservation(qint64 roomId, qint64 servId, const QDateTime& start, bool* recorded);
// The reservation window's two look-ups of an incoming number.
bool phoneLookup(const QString& phone);
// Visit count, total and last charge of a customer.
bool customerSummary(qint64 servId);
// Opens the bill of a reserved booking; *billId receives the new bill.
bool openBill(qint64 destineId, qint64 operatorId, qint64* billId);
bool addLine(qint64 billId);
// Computes and settles the account of a booking's bill, every bill of it.
bool settle(qint64 destineId);
// Statistics: day window over [from, to], month window, cost window over [from, to], month list.
bool dayStatistics(const QDate& from, const QDate& to);
bool monthStatistics(const QString& month);
bool costStatistics(const QDate& from, const QDate& to);
bool monthList();

} // namespace qavo::bench::naive
