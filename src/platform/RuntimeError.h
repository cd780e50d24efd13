// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <stdexcept>

// A run-time failure as the original runtime numbered them (13 "Type mismatch", ...).
class RuntimeError : public std::exception
{
public:
    explicit RuntimeError(int number);
    RuntimeError(int number, QString description);

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    // A fixed text, so it cannot fail or dangle; a handler that needs the number or the
    // description must catch RuntimeError itself.
    const char* what() const noexcept override { return "RuntimeError"; }

    static QString standardDescription(int number);

private:
    int m_number;
    QString m_description;
};

namespace Err {
// Unscoped, so a name such as Err::Overflow converts to the int that RuntimeError's constructor
// takes, yet still needs its Err prefix.
enum : int {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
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
