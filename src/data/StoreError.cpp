// SPDX-License-Identifier: MIT
// The stores' shared words for a failed read or write.
#include "data/StoreError.h"

#include <QSqlError>

namespace StoreText {

QString notOpen()
{
    return QStringLiteral("The draw database is not open.");
}

QString cannotRead()
{
    return QStringLiteral("%1 cannot be read: %2");
}

QString cannotWrite()
{
    return QStringLiteral("%1 cannot be written: %2");
}

QString sqlText(const QSqlError& error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}

} // namespace StoreText
