#include "app/CheckCommand.h"

#include "data/DrawStore.h"
#include "data/cTipporaLite.h"
#include "diagnostics/AppState.h"
#include "diagnostics/ErrorReporter.h"
#include "engine/TipChecker.h"
#include "platform/Clock.h"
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
    state.programFolder = dataFolder;
    const SystemClock clock;
    cTipporaLite file(data, state, clock, reporter);
    // Read only: the program may be running and saving beside us, so nothing in the folder is tidied.
    QFile device(file.path());
    if (device.exists() && device.open(QIODevice::ReadOnly))
        file.readFrom(device);
    return CheckSetup::favoriteTips(data.FavoriteRows);
}
} // namespace

bool CheckCommand::wanted(const QStringList& arguments)
{
    for (const QString& argument : arguments.mid(1))
        if (argument == QStringLiteral("--check") || argument.startsWith(QStringLiteral("--check=")))
            return true;
    return false;
}

int CheckCommand::run(const QStringList& arguments, const QString& dataFolder, SettingsStore& settings,
                      QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption checkOption(QStringLiteral("check"),
                                         QStringLiteral("The draw or period to check."),
                                         QStringLiteral("DATE|FROM..TO"));
    const QCommandLineOption tipOption(QStringLiteral("tip"), QStringLiteral("A tip of 6 to 26 numbers."),
                                       QStringLiteral("numbers"));
    const QCommandLineOption superzahlOption(
        QStringLiteral("superzahl"), QStringLiteral("The ticket's Superzahl, 0 to 9."), QStringLiteral("D"));
    parser.addOptions({checkOption, tipOption, superzahlOption});
    const auto bad = [&](const QString& reason) {
        err << reason << Qt::endl;
        return BadArgument;
    };
    if (!parser.parse(arguments))
        return bad(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return bad(QStringLiteral("Unexpected argument \"%1\".").arg(parser.positionalArguments().first()));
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
    return Done;
}
