// SPDX-License-Identifier: MIT
#include "app/CommandArguments.h"

#include "context/AppState.h"
#include "data/AppData.h"
#include "data/BookingStore.h"
#include "data/DrawStore.h"
#include "data/SaveLeftovers.h"
#include "data/cTipporaLite.h"
#include "platform/core/Clock.h"
#include "platform/core/FolderLock.h"
#include "platform/core/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CommandArguments {

// Turns the text of option values into dates, periods, a Superzahl and number sets, and opens the
// draw database for the commands. The parsing functions write nothing themselves: they answer with
// an invalid, empty or false result and leave the message to the caller. The two functions that
// open the store do write their reason on err.
qint16 ConsoleReporter::ReportError(qint32 number, const QString& description, const QString& location)
{
    m_err << location << ": error " << number << ": " << description << Qt::endl;
    return 5; // Ignore
}

namespace {

// What the window's start does before anything reads the bookings: what a save cut short left is removed
// and a change a booking run left pending is completed, so what a command shows is what the Bankroll
// holds. Only while no other Tippora holds the folder: a running one settled at its own start, and saves
// beside us. False with the reason said on err when the change cannot be settled.
bool settle(DrawStore& store, QTextStream& err)
{
    const QString folder = QFileInfo(store.path()).absolutePath();
    FolderLock lock(folder);
    if (!lock.acquire())
        return true;
    SaveLeftovers(folder, QStringLiteral("Tippora.txt"), FileSystem::real()).remove();
    BookingStore bookings(store);
    const Fetched<bool> pending = bookings.pending();
    if (!pending.ok()) {
        err << "tippora: " << QCoreApplication::translate("CommandArguments", "the bookings cannot be read: ")
            << pending.error().text << Qt::endl;
        return false;
    }
    if (!*pending)
        return true;
    AppData data;
    AppState state;
    state.dataFolder = folder;
    state.ShortDateFormat = state.locale.dateFormat(QLocale::ShortFormat);
    const SystemClock clock;
    ConsoleReporter reporter(err);
    cTipporaLite file(data, state, clock, reporter);
    // Nothing is written from tables half read.
    if (QString why; readDataFile(file, &why) != DataFile::Read) {
        err << "tippora: " << why
            << QCoreApplication::translate("CommandArguments", "; the booking run left unfinished is not completed.")
            << Qt::endl;
        return false;
    }
    if (bookings.settle(data.BankrollTotals, [&] { return file.WriteLottoFile(); }))
        return true;
    err << "tippora: "
        << QCoreApplication::translate("CommandArguments",
                                       "the booking run left unfinished cannot be completed: %1")
               .arg(bookings.lastError())
        << Qt::endl;
    return false;
}

} // namespace

bool openStore(DrawStore& store, QTextStream& err)
{
    if (!store.open()) {
        err << "tippora: " << store.lastError() << Qt::endl;
        return false;
    }
    return settle(store, err);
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
    *why = QDir::toNativeSeparators(file.path()) +
           QCoreApplication::translate("CommandArguments", " cannot be read");
    return DataFile::Unreadable;
}

QDate date(const QString& text)
{
    return QDate::fromString(text.trimmed(), QStringLiteral("yyyy-MM-dd"));
}

std::optional<Period> period(const QString& text)
{
    // A single date gives one part, which is both first and last: a period of one day.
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
    // toInt also takes "+5" and "05"; the length check refuses them.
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
            why = QCoreApplication::translate("CommandArguments", "--tip \"%1\": %2").arg(text, reason);
            return false;
        }
        tips << TipChecker::setOf(numbers);
    }
    return true;
}

} // namespace CommandArguments
