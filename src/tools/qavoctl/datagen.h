#pragma once
// Fills a provisioned database with a restaurant's trading history: reference data, customers,
// reservations with their bills, lines, accounts and payments, merged and moved bills, cancelled
// bookings, all settled except today's and the bookings ahead. Deterministic for a given seed.
#include "core/connection.h"

#include <QDate>
#include <QString>

#include <functional>

namespace qavo::gen {

struct Options {
    int years = 10;
    int rooms = 120;
    int customers = 200000;
    int linesPerBill = 8;
    quint64 seed = 1;
    QDate today = QDate::currentDate();
    int currentHour = -1; // -1: the present hour; decides which of today's day parts has begun
    int daysAhead = 14;   // bookings already taken for the coming days
};

struct Counts {
    qint64 customers = 0, reservations = 0, cancelled = 0, bills = 0, lines = 0, payments = 0, merged = 0, moved = 0,
           calls = 0;
    qint64 rows() const { return customers + reservations + bills * 2 + lines + payments + calls; }
};

struct Progress {
    int daysDone = 0;
    int daysTotal = 0;
    QDate day;
    Counts counts;
};

// Reports progress now and then; keep it cheap.
using ProgressFn = std::function<void(const Progress&)>;

// Writes everything through the connection in batched transactions. The database must hold no
// reservations yet. False with *error set on failure; what was committed before stays.
bool generate(DbConnection* connection, const Options& options, Counts* counts, QString* error, const ProgressFn& progress = {});

} // namespace qavo::gen
