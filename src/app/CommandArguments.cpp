// SPDX-License-Identifier: MIT
#include "app/CommandArguments.h"

#include "data/DrawStore.h"
#include "data/cTipporaLite.h"
#include "platform/core/RegularFile.h"

#include <QDir>
#include <QFile>

namespace CommandArguments {

qint16 ConsoleReporter::ReportError(qint32 number, const QString& description, const QString& location)
{
    m_err << location << ": error " << number << ": " << description << Qt::endl;
    return 5; // Ignore
}

bool openStore(DrawStore& store, QTextStream& err)
{
    if (store.open())
        return true;
    err << "tippora: " << store.lastError() << Qt::endl;
    return false;
}

Existing openExisting(DrawStore& store, QTextStream& err)
{
    if (!QFile::exists(store.path()))
        return Existing::Missing;
    return openStore(store, err) ? Existing::Opened : Existing::Failed;
}

DataFile readDataFile(cTipporaLite& file, QString* why)
{
    QFile device;
    switch (RegularFile::openForReading(device, file.path())) {
    case RegularFile::Status::Opened:
        // Half a file read is no data file: working on it would write the other half away.
        if (file.readFrom(device))
            return DataFile::Read;
        break;
    case RegularFile::Status::Missing:
        return DataFile::Read;
    case RegularFile::Status::NotRegular:
        *why = RegularFile::notRegular(file.path());
        return DataFile::NotRegular;
    case RegularFile::Status::Failed:
        break;
    }
    *why = QDir::toNativeSeparators(file.path()) + QStringLiteral(" cannot be read");
    return DataFile::Unreadable;
}

QDate date(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
}

std::optional<Period> period(const QString& text)
{
    const QStringList parts = text.split(QStringLiteral(".."));
    if (parts.size() > 2)
        return std::nullopt;
    const QDate from = date(parts.first());
    const QDate to = date(parts.last());
    if (!from.isValid() || !to.isValid() || to < from)
        return std::nullopt;
    return Period{from, to};
}

std::optional<int> superzahl(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 0 || value > 9 || text.trimmed().size() != 1)
        return std::nullopt;
    return value;
}

bool tips(const QStringList& typed, QList<NumberSet>& tips, QString& why)
{
    for (const QString& text : typed) {
        QList<int> numbers;
        QString reason;
        if (!TipChecker::parseTip(text, numbers, reason)) {
            why = QStringLiteral("--tip \"%1\": %2").arg(text, reason);
            return false;
        }
        tips << TipChecker::setOf(numbers);
    }
    return true;
}

} // namespace CommandArguments
