// SPDX-License-Identifier: MIT
#pragma once

#include "diagnostics/ErrorReporter.h"
#include "engine/TipChecker.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

class DrawStore;
class cTipporaLite;

// What the commands of the command line read from their values, in one form for all of them.
namespace CommandArguments {

// Failures while reading the settings or the data file go to the console; the command goes on.
class ConsoleReporter : public ErrorReporter
{
public:
    explicit ConsoleReporter(QTextStream& err) : m_err(err) {}
    qint16 ReportError(qint32 number, const QString& description, const QString& location) override;

private:
    QTextStream& m_err;
};

struct Period
{
    QDate from;
    QDate to;
};

// "yyyy-MM-dd"; invalid for anything else.
QDate date(const QString& text);
// DATE or FROM..TO (yyyy-MM-dd), FROM not after TO.
std::optional<Period> period(const QString& text);
// One digit from 0 to 9.
std::optional<int> superzahl(const QString& text);
// The --tip values in order; false with the reason ("--tip "1 2 3": ...") at the first that is no tip.
bool tips(const QStringList& typed, QList<NumberSet>& tips, QString& why);

// Opens the draw database for a command (making it when there is none), as the window's start does:
// the data file's save leftovers removed and a booking change left pending settled, so the command reads
// what the Bankroll holds. False with the reason said on err.
bool openStore(DrawStore& store, QTextStream& err);
// Opens the draw database only where its file exists, so that asking makes none: Missing with nothing
// said; Failed with the reason said on err.
enum class Existing { Opened, Missing, Failed };
Existing openExisting(DrawStore& store, QTextStream& err);

// Reads the data file into file's tables, read only: the program may be running and saving beside us, so
// nothing in the folder is tidied. No file reads as empty tables. Otherwise *why says what stopped it, "X
// is not a regular file (...)" or "X cannot be read", for the command to add what that leaves undone.
enum class DataFile { Read, NotRegular, Unreadable };
DataFile readDataFile(cTipporaLite& file, QString* why);

} // namespace CommandArguments
