// SPDX-License-Identifier: MIT
#include "platform/core/RuntimeError.h"

#include <QCoreApplication>

#include <limits>
#include <utility>

// Builds run-time errors from a number, looking up the standard text unless the caller brings its
// own, and reads text as a 16-bit integer. The integer reader throws these errors with a number
// alone, so their descriptions come from the same table as the others.
RuntimeError::RuntimeError(int number) : m_number(number), m_description(standardDescription(number)) {}

RuntimeError::RuntimeError(int number, QString description)
    : m_number(number), m_description(std::move(description))
{}

// QT_TRANSLATE_NOOP only marks a literal for the translation tools and yields it unchanged, so the
// text returned is English whatever language is installed; showing it translated takes a separate
// lookup in the context "RuntimeError".
QString RuntimeError::standardDescription(int number)
{
    switch (number) {
    case Err::InvalidCall:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Invalid procedure call or argument"));
    case Err::Overflow:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Overflow"));
    case Err::OutOfMemory:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Out of memory"));
    case Err::SubscriptOutOfRange:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Subscript out of range"));
    case Err::DivisionByZero:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Division by zero"));
    case Err::TypeMismatch:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Type mismatch"));
    case Err::ObjectNotSet:
        return QString::fromLatin1(
            QT_TRANSLATE_NOOP("RuntimeError", "Object variable or With block variable not set"));
    case Err::FileNotFound:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "File not found"));
    case Err::DiskFull:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Disk full"));
    case Err::PermissionDenied:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Permission denied"));
    case Err::PathFileAccess:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Path/File access error"));
    case Err::PathNotFound:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Path not found"));
    case Err::ControlArrayElementMissing:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Control array element doesn't exist"));
    case Err::InvalidPropertyValue:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Invalid property value"));
    // Same words as number 9, so only number() tells the two apart.
    case Err::SubscriptOutOfRangeGrid:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Subscript out of range"));
    case Err::PrinterError:
        return QString::fromLatin1(QT_TRANSLATE_NOOP("RuntimeError", "Printer error"));
    // A number without a case, such as 1000, gets this general text and keeps its own value in
    // number().
    default:
        return QString::fromLatin1(
            QT_TRANSLATE_NOOP("RuntimeError", "Application-defined or object-defined error"));
    }
}

qint16 IntegerFromText(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Blank text, "abc" and "1.5" do not parse and end here as error 13.
    if (!ok)
        throw RuntimeError(Err::TypeMismatch);
    // The range is checked on the int, before narrowing: "40000" parses but exceeds 32767 and
    // throws error 6, where the bare cast would give -25536.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw RuntimeError(Err::Overflow);
    return static_cast<qint16>(value);
}
