#pragma once
// What data objects hand back to their windows after a change, and the checks before one.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

namespace qavo {

class TPublic;

// Outcome of a change. A refusal is a text for the user, given before anything was written; a
// failed statement has been reported by the SQL runner already and leaves refusal empty.
struct WriteResult {
    bool ok = false;
    QString refusal;
    static WriteResult done() { return {true, {}}; }
    static WriteResult refused(const QString& text) { return {false, text}; }
    static WriteResult failed() { return {false, {}}; }
};

struct DeleteResult {
    enum Outcome { Deleted, Referenced, Failed } outcome = Failed;
    int referencedIndex = -1; // into the keys given, when Referenced
};

// Text for a value wider than its column (GBK bytes), naming the field and its limit; empty when it fits.
QString widthRefusal(const QString& table, const QString& column, const QString& caption, const QString& text);
// The first refusal of several (table, column, caption, text) checks.
struct WidthCheck {
    const char* table;
    const char* column;
    QString caption;
    QString text;
};
QString firstWidthRefusal(const QList<WidthCheck>& checks);

// The text cut to at most maxBytes GBK bytes at a character boundary, for a value copied into a
// narrower column.
QString cutToWidth(const QString& text, int maxBytes);
// The same for a column of the schema; unchanged when the column is unknown.
QString cutToColumn(const QString& text, const QString& table, const QString& column);

// Creation dates are days: today at midnight.
QDateTime today();

// "?,?,?" for n values.
QString placeholders(qsizetype n);
QVariantList keyParams(const QList<qint64>& keys);
// Deletes the rows of the keys in one statement; true for no keys.
bool deleteKeys(TPublic& runner, const QString& table, const QString& keyColumn, const QList<qint64>& keys);

} // namespace qavo
