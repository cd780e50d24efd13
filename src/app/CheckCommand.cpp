// SPDX-License-Identifier: MIT
#include "app/CheckCommand.h"

#include "data/DrawStore.h"
#include "data/cTipporaLite.h"
#include "diagnostics/ErrorReporter.h"
#include "engine/TipChecker.h"
#include "platform/core/Clock.h"
#include "platform/core/SettingsStore.h"
#include "run/AppState.h"
#include "windows/CheckSetup.h"

#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

namespace {
const QString DateForm = QStringLiteral("yyyy-MM-dd");

// Failures while reading the settings or the data file go to the console; the check goes on.
class ConsoleReporter : public ErrorReporter
{
public:
    explicit ConsoleReporter(QTextStream& err) : m_err(err) {}
    qint16 ReportError(qint32 number, const QString& description, const QString& location) override
    {
        m_err << location << ": error " << number << ": " << description << Qt::endl;
        return 5; // Ignore
    }

private:
    QTextStream& m_err;
};

struct Period
{
    QDate from;
    QDate to;
};

std::optional<Period> parsePeriod(const QString& text)
{
    const QStringList parts = text.split(QStringLiteral(".."));
    if (parts.size() > 2)
        return std::nullopt;
    const QDate from = QDate::fromString(parts.first().trimmed(), DateForm);
    const QDate to = QDate::fromString(parts.last().trimmed(), DateForm);
    if (!from.isValid() || !to.isValid() || to < from)
        return std::nullopt;
    return Period{from, to};
}

QList<CheckTip> favoriteTips(const QString& dataFolder, ErrorReporter& reporter)
{
    AppData data;
    AppState state;
    state.dataFolder = dataFolder;
    const SystemClock clock;
    cTipporaLite file(data, state, clock, reporter);
    // Read only: the program may be running and saving beside us, so nothing in the folder is tidied.
    QFile device(file.path());
    if (device.exists() && device.open(QIODevice::ReadOnly))
        file.readFrom(device);
    return CheckSetup::favoriteTips(data.FavoriteRows);
}
} // namespace

CommandLine::Command CheckCommand::command()
{
    return {checkOption(),
            [](const CommandContext& c) {
                QtSettingsStore settings;
                return run(c.parser, c.layout.dataFolder, settings, c.out, c.err);
            },
            {tipOption(), superzahlOption()}};
}

QCommandLineOption CheckCommand::checkOption()
{
    return {
        QStringLiteral("check"),
        QStringLiteral("Checks the Favorites rows and the tips given against the stored draws of DATE, or "
                       "of FROM to TO (yyyy-MM-dd)."),
        QStringLiteral("DATE|FROM..TO")};
}

QCommandLineOption CheckCommand::tipOption()
{
    return {
        QStringLiteral("tip"),
        QStringLiteral("With --check: a tip of 6 to 26 different numbers from 1 to 49 (may be repeated)."),
        QStringLiteral("\"N N N N N N ...\"")};
}

QCommandLineOption CheckCommand::superzahlOption()
{
    return {QStringLiteral("superzahl"),
            QStringLiteral("With --check: the ticket's Superzahl, 0 to 9 (default: the one last entered)."),
            QStringLiteral("D")};
}

int CheckCommand::run(const QCommandLineParser& parser, const QString& dataFolder, SettingsStore& settings,
                      QTextStream& out, QTextStream& err)
{
    const QCommandLineOption checkOption = CheckCommand::checkOption();
    const QCommandLineOption tipOption = CheckCommand::tipOption();
    const QCommandLineOption superzahlOption = CheckCommand::superzahlOption();
    const auto bad = [&](const QString& reason) {
        err << "tippora: " << reason << Qt::endl;
        return BadArgument;
    };
    if (parser.values(checkOption).size() != 1)
        return bad(QStringLiteral("--check takes one date (yyyy-MM-dd) or one period FROM..TO."));
    const std::optional<Period> period = parsePeriod(parser.value(checkOption));
    if (!period)
        return bad(QStringLiteral("--check: \"%1\" is no date yyyy-MM-dd and no period FROM..TO with FROM "
                                  "not after TO.")
                       .arg(parser.value(checkOption)));

    ConsoleReporter reporter(err);
    std::optional<int> superzahl;
    if (parser.isSet(superzahlOption)) {
        bool ok = false;
        const QString text = parser.value(superzahlOption);
        const int value = text.toInt(&ok);
        if (!ok || value < 0 || value > 9 || text.trimmed().size() != 1)
            return bad(QStringLiteral("--superzahl: \"%1\" is no digit from 0 to 9.").arg(text));
        superzahl = value;
    } else {
        superzahl = CheckSetup::storedSuperzahl(settings, reporter);
        if (!superzahl)
            return bad(
                QStringLiteral("--superzahl: none given, and the ticket's Superzahl was never entered."));
    }

    QList<CheckTip> tips = favoriteTips(dataFolder, reporter);
    const QStringList typed = parser.values(tipOption);
    for (int t = 0; t < typed.size(); ++t) {
        QList<int> numbers;
        QString why;
        if (!TipChecker::parseTip(typed[t], numbers, why))
            return bad(QStringLiteral("--tip \"%1\": %2").arg(typed[t], why));
        tips << CheckTip{.label = QStringLiteral("tip %1").arg(t + 1), .numbers = TipChecker::setOf(numbers)};
    }

    QList<Draw> draws;
    DrawStore store(dataFolder);
    if (!QFile::exists(store.path())) {
        err << "No draws are stored in " << store.path() << Qt::endl;
    } else {
        if (!store.open()) {
            err << store.lastError() << Qt::endl;
            return Failed;
        }
        draws = store.draws(period->from, period->to);
        if (draws.isEmpty())
            err << "No draw is stored from " << period->from.toString(DateForm) << " to "
                << period->to.toString(DateForm) << Qt::endl;
    }
    const DrawCheck result =
        CheckSetup::check(draws, tips, *superzahl, CheckSetup::stakeCents(settings, reporter));
    for (const QString& line : result.lines())
        out << line << '\n';
    out.flush();
    if (result.totals().overflow()) {
        err << "The totals do not fit in an amount: a quote is far too large" << Qt::endl;
        return Failed;
    }
    return Done;
}
