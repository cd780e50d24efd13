// SPDX-License-Identifier: MIT
#include "platform/core/RuntimeError.h"

#include <limits>
#include <utility>

// Pairs error numbers with their descriptions and reads 16-bit integers from text. A RuntimeError
// made from a number alone takes its words from standardDescription(), while the other constructor
// keeps the caller's. IntegerFromText() reports its failures through the first form, so they carry
// the standard text.
RuntimeError::RuntimeError(int number) : m_number(number), m_description(standardDescription(number)) {}

RuntimeError::RuntimeError(int number, QString description)
    : m_number(number), m_description(std::move(description))
{}

// Looks the number up in a fixed table and never fails, so building an error from an unlisted
// number still works.
QString RuntimeError::standardDescription(int number)
{
    switch (number) {
    case Err::InvalidCall:
        return QStringLiteral("Invalid procedure call or argument");
    case Err::Overflow:
        return QStringLiteral("Overflow");
    case Err::OutOfMemory:
        return QStringLiteral("Out of memory");
    case Err::SubscriptOutOfRange:
        return QStringLiteral("Subscript out of range");
    case Err::DivisionByZero:
        return QStringLiteral("Division by zero");
    case Err::TypeMismatch:
        return QStringLiteral("Type mismatch");
    case Err::ObjectNotSet:
        return QStringLiteral("Object variable or With block variable not set");
    case Err::FileNotFound:
        return QStringLiteral("File not found");
    case Err::DiskFull:
        return QStringLiteral("Disk full");
    case Err::PermissionDenied:
        return QStringLiteral("Permission denied");
    case Err::PathFileAccess:
        return QStringLiteral("Path/File access error");
    case Err::PathNotFound:
        return QStringLiteral("Path not found");
    case Err::ControlArrayElementMissing:
        return QStringLiteral("Control array element doesn't exist");
    case Err::InvalidPropertyValue:
        return QStringLiteral("Invalid property value");
    // Same words as error 9; only the number tells a grid index from others.
    case Err::SubscriptOutOfRangeGrid:
        return QStringLiteral("Subscript out of range");
    case Err::PrinterError:
        return QStringLiteral("Printer error");
    // A number without an entry of its own, such as 1000, ends here.
    default:
        return QStringLiteral("Application-defined or object-defined error");
    }
}

// Parses as int first, so that a number too large for 16 bits can be told from text that is no
// number: " 42 " gives 42, "40000" fails with error 6, "1.5" and empty text with error 13.
qint16 IntegerFromText(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw RuntimeError(Err::TypeMismatch);
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw RuntimeError(Err::Overflow);
    return static_cast<qint16>(value);
}
