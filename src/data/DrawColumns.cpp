// SPDX-License-Identifier: MIT
// Binding and reading a draw's columns through SQLite's C interface.
#include "data/DrawColumns.h"

#include <QStringList>

#include <algorithm>
#include <limits>

namespace DrawColumns {

// bindDrawAt and drawAt count on this order: the date at offset 0, the numbers at 1 to 6, the
// Superzahl at 7, the quotes at 8 to 16. The ", " between names is what of() splits at.
QString names()
{
    return QStringLiteral("date, n1, n2, n3, n4, n5, n6, superzahl, q1, q2, q3, q4, q5, q6, q7, q8, q9");
}

QString of(const QString& alias)
{
    QStringList out;
    for (const QString& column : names().split(QStringLiteral(", ")))
        out << alias + QLatin1Char('.') + column;
    return out.join(QStringLiteral(", "));
}

const SqliteLibrary& lite()
{
    return *SqliteLibrary::loaded();
}

// An unknown quote is stored as null, which keeps it apart from a quote of 0 cents.
void bindQuote(sqlite3_stmt* s, int at, const std::optional<qint64>& quote)
{
    if (quote)
        lite().bind_int64(s, at, *quote);
    else
        lite().bind_null(s, at);
}

namespace {
// In line in drawAt: nine for every draw of a stream.
inline std::optional<qint64> readQuote(const SqliteLibrary& api, sqlite3_stmt* s, int column)
{
    // The type is asked first because column_int64 gives 0 for a null, which would pass for a real
    // quote.
    switch (api.column_type(s, column)) {
    case SQLITE_NULL:
        return std::nullopt;
    case SQLITE_INTEGER:
        return api.column_int64(s, column);
    default:
        // A value no Tippora stored (beyond 64-bit cents) is beyond every bound, and the check says so.
        return std::numeric_limits<qint64>::max();
    }
}
} // namespace

std::optional<qint64> quoteAt(const SqliteLibrary& api, sqlite3_stmt* s, int column)
{
    return readQuote(api, s, column);
}

std::optional<qint64> quoteAt(sqlite3_stmt* s, int column)
{
    return quoteAt(lite(), s, column);
}

// SQLite numbers parameters from 1, so a draw bound at 1 fills 1 to 17.
void bindDrawAt(sqlite3_stmt* s, int at, const Draw& d)
{
    // Has no terminator, hence the explicit length of 10 below. SQLITE_TRANSIENT makes SQLite copy
    // the text, as neither this buffer nor the temporary in the other branch lives until the
    // statement is stepped.
    char date[10];
    if (DrawDates::writeIso(d.date, date))
        lite().bind_text(s, at, date, 10, SQLITE_TRANSIENT);
    else
        lite().bind_text(s, at, d.date.toString(Qt::ISODate).toUtf8().constData(), -1, SQLITE_TRANSIENT);
    for (int i = 0; i < Draw::Numbers; ++i)
        lite().bind_int(s, at + 1 + i, d.numbers[i]);
    if (d.superzahl)
        lite().bind_int(s, at + 7, *d.superzahl);
    else
        lite().bind_null(s, at + 7);
    for (int c = 0; c < Draw::Classes; ++c)
        bindQuote(s, at + 8 + c, d.quotes[c]);
}

// Result columns count from 0, unlike parameters. The values are taken as stored, without a check;
// DrawRules::fault is what judges them.
Draw drawAt(const SqliteLibrary& api, sqlite3_stmt* s, int first)
{
    Draw d;
    // Fetched before column_bytes, so that the length is that of this text form. The pointer is
    // null for a null column, which then takes the longer path as an empty text.
    const auto* text = reinterpret_cast<const char*>(api.column_text(s, first));
    // Read without a string on the heap: a stream reads a million.
    if (api.column_bytes(s, first) == 10) {
        char16_t wide[10];
        std::copy(text, text + 10, wide);
        d.date = DrawDates::fromIso(QStringView(wide, 10));
    } else {
        d.date = DrawDates::fromIso(QString::fromLatin1(text ? text : ""));
    }
    for (int i = 0; i < Draw::Numbers; ++i)
        d.numbers[i] = api.column_int(s, first + 1 + i);
    // A null column would read as 0, itself a valid Superzahl, so the type decides.
    d.superzahl = api.column_type(s, first + 7) == SQLITE_NULL
                      ? std::nullopt
                      : std::optional<int>(api.column_int(s, first + 7));
    for (int c = 0; c < Draw::Classes; ++c)
        d.quotes[c] = readQuote(api, s, first + 8 + c);
    return d;
}

Draw drawAt(sqlite3_stmt* s, int first)
{
    return drawAt(lite(), s, first);
}

} // namespace DrawColumns
