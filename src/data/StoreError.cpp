// SPDX-License-Identifier: MIT
#include "data/StoreError.h"

#include <QSqlError>

namespace StoreText {

QString notOpen()
{
    return QStringLiteral("The draw database is not open.");
}

QString sqlText(const QSqlError& error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? QStringLiteral("unknown error") : text;
}

} // namespace StoreText
