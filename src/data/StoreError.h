// SPDX-License-Identifier: MIT
// Why the draw database could not be used, and the words the stores say it in.
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

class QSqlError;

// Why the draw database could not be used. A busy store is not a damaged one: the player is told to try
// again, never that the file is broken.
enum class StoreFault {
    None,
    Busy,           // another Tippora holds it longer than the busy timeout
    Damaged,        // SQLite itself reports the file as corrupt or not a database
    FolderReadOnly, // a change (or an interrupted one) needs the folder to be writable
    Full,           // the disk (or the file's quota) has no room for the change
    DateTaken,      // a change refused, the file sound: a draw of the date is stored already
    Failed,         // anything else, said in the text
};

struct StoreError
{
    StoreFault fault = StoreFault::None;
    QString text;
};

// The words every store of the draw database uses.
namespace StoreText {
// Asked to read or change before the database is open.
QString notOpen();
// The forms of a failed read and write: %1 the file, %2 why.
QString cannotRead();
QString cannotWrite();
// The database's own words for a failed statement, else Qt's, never empty.
QString sqlText(const QSqlError& error);
} // namespace StoreText

// A read from the store: the value, or why it could not be read. There is deliberately no conversion to
// bool, so a found-or-not answer (Fetched<std::optional<Draw>>) cannot be mistaken for success.
template <typename T> class [[nodiscard]] Fetched
{
public:
    Fetched(T value) : m_value(std::move(value)) {}
    Fetched(StoreError error) : m_error(std::move(error)) {}

    bool ok() const { return m_value.has_value(); }
    // Reading an answer that is not there is a fault of the caller, in every build: it stops the
    // program rather than passing on a value that was never read.
    const T& operator*() const
    {
        if (!ok())
            qFatal("A failed read was taken as an answer: %s", qPrintable(m_error.text));
        return *m_value;
    }
    const T* operator->() const { return &operator*(); }
    T take() { return std::move(operator*()); }
    const StoreError& error() const { return m_error; }

private:
    std::optional<T> m_value;
    StoreError m_error;
};
