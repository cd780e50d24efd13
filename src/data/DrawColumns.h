// SPDX-License-Identifier: MIT
// The draw table's columns, shared by the Qt SQL store and the staging on SQLite's C interface.
#pragma once

#include "data/Draw.h"
#include "data/SqliteLibrary.h"

#include <QString>

#include <optional>

// The seventeen columns of a draw in the draw database, and how SQLite's C interface binds and reads
// them: shared by the store's reads and the staged import, which go past Qt SQL for speed.
namespace DrawColumns {

// "date, n1, ..., q9", in the order every statement binds and reads them.
QString names();
// The names with each column prefixed by a table's alias: "i.date, i.n1, ...".
QString of(const QString& alias);

// Called only on a connection DrawStore::handle() gave, so SQLite's interface is there.
const SqliteLibrary& lite();

// A statement of the C interface, finalized when it goes.
struct Statement
{
    sqlite3_stmt* s = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { lite().finalize(s); }
};

// The quotes' one place in the C interface: how a quote is bound and read.
void bindQuote(sqlite3_stmt* s, int at, const std::optional<qint64>& quote);
std::optional<qint64> quoteAt(sqlite3_stmt* s, int column);
// The same through the interface looked up once for a query, as a stream over many draws reads them.
std::optional<qint64> quoteAt(const SqliteLibrary& api, sqlite3_stmt* s, int column);
// Binds the seventeen columns of a draw in their order from parameter at on.
void bindDrawAt(sqlite3_stmt* s, int at, const Draw& d);
// The seventeen columns of a draw from column first on.
Draw drawAt(sqlite3_stmt* s, int first);
Draw drawAt(const SqliteLibrary& api, sqlite3_stmt* s, int first);

} // namespace DrawColumns
