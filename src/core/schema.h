#pragma once
// The 29 tables, their keys, seed-independent indexes and the booking-slot constraint,
// described once and rendered for each database.
#include "dialect.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace qavo {

enum class ColType { Int, Numeric18, Float, Decimal18_2, Char, Varchar, DateTime, Image };

struct ColumnDef {
    const char* name;
    ColType type;
    int width = 0; // bytes, for Char and Varchar
    bool nullable = true;
    bool identity = false;
    bool caseInsensitive = false;
};

struct TableDef {
    const char* name;
    const char* primaryKey; // nullptr: the table has no primary key
    std::vector<ColumnDef> columns;
};

// In creation order.
const std::vector<TableDef>& schemaTables();
const TableDef* findTable(const QString& name);
const ColumnDef* findColumn(const QString& table, const QString& column);
// Declared width in GBK bytes, 0 when the column is not text.
int columnWidth(const QString& table, const QString& column);
QStringList tableNames();

// Everything that creates the schema, in order: tables, keys, indexes.
QStringList schemaStatements(Dialect dialect);

} // namespace qavo
