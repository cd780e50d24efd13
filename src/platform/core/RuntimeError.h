// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <new>
#include <optional>
#include <stdexcept>

// A run-time failure: the error number and description the log and the error box show
// (13 "Type mismatch", ...).
class RuntimeError : public std::exception
{
public:
    explicit RuntimeError(int number);
    RuntimeError(int number, QString description);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const char* what() const noexcept override { return "RuntimeError"; }

    static QString standardDescription(int number);

private:
    int m_number;
    QString m_description;
};

namespace Err {
enum : int {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    ObjectNotSet = 91,
    FileNotFound = 53,
    DiskFull = 61,
    PermissionDenied = 70,
    PathFileAccess = 75,
    PathNotFound = 76,
    ControlArrayElementMissing = 340,
    InvalidPropertyValue = 380,
    SubscriptOutOfRangeGrid = 381,
    PrinterError = 482,
};
} // namespace Err

// A whole number written as text, blanks around allowed, as a 16-bit integer: anything else fails with
// error 13, a value outside -32768 to 32767 with error 6.
qint16 IntegerFromText(const QString& text);

// Runs `body`; what counts as a failure comes back: a RuntimeError it throws, or running out of
// memory as error 7. Anything else passes through.
template <class Body> std::optional<RuntimeError> failureOf(Body&& body)
{
    try {
        body();
        return std::nullopt;
    } catch (const RuntimeError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return RuntimeError(Err::OutOfMemory);
    }
}
