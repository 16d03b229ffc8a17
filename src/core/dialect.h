/*
 * Names the two SQL engines the program tells apart: SQLite and PostgreSQL.
 */
#pragma once

namespace qavo {
enum class Dialect { Sqlite, Postgres };
}
