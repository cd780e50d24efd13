// SPDX-License-Identifier: MIT
#include "app/TicketsCommand.h"

#include "app/CheckCommand.h"
#include "app/CommandArguments.h"
#include "context/AppState.h"
#include "data/Draw.h"
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "data/cTipporaLite.h"
#include "engine/CheckLine.h"
#include "platform/core/Clock.h"
#include "platform/core/FolderLock.h"
#include "platform/core/Money.h"
#include "platform/core/RegularFile.h"
#include "platform/core/SettingsStore.h"
#include "play/BookingReport.h"
#include "play/CheckReport.h"
#include "play/CheckSetup.h"
#include "play/Summary.h"
#include "play/TicketBooking.h"
#include "play/TicketCheck.h"
#include "play/TicketLife.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <functional>

namespace {
using CommandArguments::Existing;
using CommandArguments::openExisting;

const QString FirstName = QStringLiteral("first");
const QString DaysName = QStringLiteral("days");
const QString WeeksName = QStringLiteral("weeks");
const QString StakeName = QStringLiteral("stake");
constexpr qint64 HighestStakeCents = 100000000;

int bad(QTextStream& err, const QString& reason)
{
    err << "tippora: " << reason << Qt::endl;
    return TicketsCommand::BadArgument;
}

int failed(QTextStream& err, const QString& reason)
{
    err << "tippora: " << reason << Qt::endl;
    return TicketsCommand::Failed;
}

// "1.20", "1.2" or "1": an amount with a point and at most two decimals.
std::optional<qint64> stakeCents(const QString& text)
{
    static const QRegularExpression Amount(QStringLiteral("^(\\d{1,7})(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = Amount.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<qint64> cents = Money::centsOf(m.capturedView(1), m.capturedView(2));
    if (!cents || *cents > HighestStakeCents)
        return std::nullopt;
    return cents;
}

// The stored tickets as tickets; false with the reason on err when one of them makes none.
bool readTickets(DrawStore& store, QList<Ticket>& tickets, QTextStream& err)
{
    const TicketStore ticketStore(store);
    const Fetched<QList<StoredTicket>> stored = ticketStore.tickets();
    if (!stored.ok()) {
        err << "tippora: the tickets cannot be read: " << stored.error().text << Qt::endl;
        return false;
    }
    for (const StoredTicket& s : *stored) {
        QString why;
        const std::optional<Ticket> ticket = Tickets::fromStored(s, &why);
        if (!ticket) {
            err << "tippora: " << why << Qt::endl;
            return false;
        }
        tickets << *ticket;
    }
    return true;
}

// The stored ticket of that number, as a ticket; none with the reason said and the exit code set.
std::optional<StoredTicket> storedTicket(DrawStore& store, qint64 id, QTextStream& err, int& code)
{
    const Fetched<std::optional<StoredTicket>> read = TicketStore(store).ticket(id);
    if (!read.ok()) {
        code = failed(err, QStringLiteral("the tickets cannot be read: ") + read.error().text);
        return std::nullopt;
    }
    if (!*read) {
        code = bad(err, QStringLiteral("ticket %1 is not stored.").arg(id));
        return std::nullopt;
    }
    return *read;
}

// The window writes the data file from what it holds: a command that changes the Bankroll or the
// tickets while it runs would lose what one of them did. what names the act for the player.
bool folderFree(FolderLock& lock, const QString& what, QTextStream& err)
{
    if (lock.acquire())
        return true;
    failed(err, QStringLiteral("Tippora is running on this data folder; %1 in its window or end it first.")
                    .arg(what));
    return false;
}

// "12": a ticket's number.
std::optional<qint64> ticketNumber(const QString& text)
{
    static const QRegularExpression Number(QStringLiteral("^[1-9]\\d{0,17}$"));
    if (!Number.match(text).hasMatch())
        return std::nullopt;
    return text.toLongLong();
}

// What an act on one stored ticket begins with: its number read, the store opened, the data folder
// held as --book holds it, the ticket read.
struct TicketAct
{
    explicit TicketAct(const QString& dataFolder) : store(dataFolder), lock(dataFolder) {}
    // Done when all of that is so; else the exit code, the reason said on err.
    int begin(const QString& option, const QString& number, const QString& what, QTextStream& err)
    {
        const std::optional<qint64> given = ticketNumber(number);
        if (!given)
            return bad(err, QStringLiteral("--%1: \"%2\" is no ticket number.").arg(option, number));
        id = *given;
        if (const Existing opened = openExisting(store, err); opened != Existing::Opened)
            return opened == Existing::Failed ? TicketsCommand::Failed
                                              : bad(err, QStringLiteral("ticket %1 is not stored.").arg(id));
        if (!folderFree(lock, what, err))
            return TicketsCommand::Failed;
        int code = TicketsCommand::Done;
        stored = storedTicket(store, id, err, code);
        return code;
    }
    DrawStore store;
    FolderLock lock;
    qint64 id = 0;
    std::optional<StoredTicket> stored;
};

// Reads the Bankroll from the data file and hands it to work with the save that writes it back, as a
// booking in the window does; a data file that cannot be read changes nothing, and says so in nothingDone.
int withBankroll(const QString& dataFolder, QTextStream& err, const QString& nothingDone,
                 const std::function<int(BankrollRecord&, const BookingStore::SaveFile&)>& work)
{
    AppData data;
    AppState state;
    state.dataFolder = dataFolder;
    state.ShortDateFormat = state.locale.dateFormat(QLocale::ShortFormat);
    const SystemClock clock;
    CommandArguments::ConsoleReporter reporter(err);
    cTipporaLite file(data, state, clock, reporter);
    if (QString why; CommandArguments::readDataFile(file, &why) != CommandArguments::DataFile::Read)
        return failed(err, why + QStringLiteral("; ") + nothingDone);
    return work(data.BankrollTotals, [&] { return file.WriteLottoFile(); });
}

QString iso(QDate date)
{
    return DrawDates::iso(date);
}
} // namespace

namespace TicketsCommand {

QList<QCommandLineOption> addTicketOptions()
{
    return {
        QCommandLineOption(FirstName, QStringLiteral("With --add-ticket: the ticket's first draw date."),
                           QStringLiteral("YYYY-MM-DD")),
        QCommandLineOption(DaysName, QStringLiteral("With --add-ticket: the draw days."),
                           QStringLiteral("wed|sat|both")),
        QCommandLineOption(WeeksName,
                           QStringLiteral("With --add-ticket: the weeks it runs, 1 to 52, or 0 while open."),
                           QStringLiteral("N")),
        QCommandLineOption(
            StakeName, QStringLiteral("With --add-ticket: the stake per row (default: the stake setting)."),
            QStringLiteral("A"))};
}

QCommandLineOption takeBackOption()
{
    return QCommandLineOption(QStringLiteral("take-back"),
                              QStringLiteral("With --delete-ticket: takes the ticket's bookings back out of "
                                             "the Bankroll first."));
}

int addTicket(const QCommandLineParser& parser, const QString& dataFolder, SettingsStore& settings,
              QTextStream& out, QTextStream& err)
{
    for (const QString& name :
         {FirstName, DaysName, WeeksName, StakeName, CheckCommand::superzahlOption().names().constLast()})
        if (parser.values(name).size() > 1)
            return bad(err, QStringLiteral("--%1 is given more than once.").arg(name));
    for (const QString& name :
         {FirstName, DaysName, WeeksName, CheckCommand::superzahlOption().names().constLast()})
        if (!parser.isSet(name))
            return bad(err, QStringLiteral("--add-ticket needs --%1.").arg(name));

    Ticket ticket;
    QString why;
    if (!CommandArguments::tips(parser.values(CheckCommand::tipOption()), ticket.tips, why))
        return bad(err, why);
    if (ticket.tips.isEmpty())
        return bad(err, QStringLiteral("--add-ticket needs at least one --tip."));
    const QString superzahl = parser.value(CheckCommand::superzahlOption());
    if (const std::optional<int> value = CommandArguments::superzahl(superzahl))
        ticket.superzahl = *value;
    else
        return bad(err, QStringLiteral("--superzahl: \"%1\" is no digit from 0 to 9.").arg(superzahl));
    ticket.first = CommandArguments::date(parser.value(FirstName));
    if (!ticket.first.isValid())
        return bad(err,
                   QStringLiteral("--first: \"%1\" is no date yyyy-MM-dd.").arg(parser.value(FirstName)));
    if (const std::optional<Ticket::Days> days = Tickets::daysFrom(parser.value(DaysName)))
        ticket.days = *days;
    else
        return bad(
            err, QStringLiteral("--days: \"%1\" is none of wed, sat and both.").arg(parser.value(DaysName)));
    bool ok = false;
    ticket.weeks = parser.value(WeeksName).toInt(&ok);
    if (!ok || ticket.weeks < 0 || ticket.weeks > Ticket::MaxWeeks)
        return bad(err, QStringLiteral("--weeks: \"%1\" is no number of weeks from 1 to 52, nor 0 for open.")
                            .arg(parser.value(WeeksName)));
    if (parser.isSet(StakeName)) {
        const std::optional<qint64> cents = stakeCents(parser.value(StakeName));
        if (!cents)
            return bad(err, QStringLiteral("--stake: \"%1\" is no amount from 0 to 1000000.00 with a point.")
                                .arg(parser.value(StakeName)));
        ticket.stakeCents = *cents;
    } else {
        CommandArguments::ConsoleReporter reporter(err);
        ticket.stakeCents = CheckSetup::stakeCents(settings, reporter);
    }
    if (const QString reason = Tickets::whyNot(ticket); !reason.isEmpty())
        return bad(err, reason);

    DrawStore store(dataFolder);
    if (!store.open())
        return failed(err, store.lastError());
    TicketStore tickets(store);
    const qint64 id = tickets.add(Tickets::stored(ticket));
    if (id == 0)
        return failed(err, QStringLiteral("the ticket cannot be stored: ") + tickets.lastError());
    out << "ticket " << id << '\n';
    return Done;
}

int listTickets(const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    DrawStore store(dataFolder);
    if (const Existing opened = openExisting(store, err); opened != Existing::Opened)
        return opened == Existing::Failed ? Failed : Done;
    QList<Ticket> tickets;
    if (!readTickets(store, tickets, err))
        return Failed;
    for (const Ticket& t : tickets) {
        out << "ticket " << t.id << "\tfirst=" << DrawDates::iso(t.first)
            << " days=" << Tickets::daysName(t.days)
            << " weeks=" << (t.isOpen() ? QStringLiteral("open") : QString::number(t.weeks))
            << " sz=" << t.superzahl << " rows=" << t.rows() << " stake=" << CheckMoney::plain(t.stakeCents);
        if (t.ended.isValid())
            out << " ended=" << DrawDates::iso(t.ended);
        out << '\n';
    }
    return Done;
}

int checkTickets(const QString& period, const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    std::optional<CommandArguments::Period> within;
    if (!period.isEmpty()) {
        within = CommandArguments::period(period);
        if (!within)
            return bad(err, QStringLiteral("--check-tickets: \"%1\" is no date yyyy-MM-dd and no period "
                                           "FROM..TO with FROM not after TO.")
                                .arg(period));
    }
    DrawStore store(dataFolder);
    QList<Ticket> tickets;
    if (const Existing opened = openExisting(store, err); opened != Existing::Opened) {
        if (opened == Existing::Failed)
            return Failed;
        err << "No draws are stored in " << store.path() << Qt::endl;
    } else if (!readTickets(store, tickets, err)) {
        return Failed;
    } else if (tickets.isEmpty()) {
        err << "No ticket is stored." << Qt::endl;
    }

    // Each tip's label and numbers are written once, not once a line.
    QList<QStringList> labels;
    for (const Ticket& t : tickets) {
        QStringList ofTicket;
        for (int k = 0; k < t.tips.size(); ++k)
            ofTicket << QStringLiteral("ticket %1 tip %2\t%3")
                            .arg(t.id)
                            .arg(k + 1)
                            .arg(TipChecker::text(t.tips[k]));
        labels << ofTicket;
    }
    TicketCheck check(tickets);
    QDate drawDate;
    QString dateText;
    const bool read = check.run(
        store, within ? within->from : QDate(), within ? within->to : QDate(), [&](const TicketResult& r) {
            if (r.draw.date != drawDate) {
                drawDate = r.draw.date;
                dateText = DrawDates::iso(drawDate);
            }
            out << dateText << '\t' << labels[r.ticketIndex][r.tip] << "\thits=" << r.check.hits
                << " sz=" << CheckLine::superzahl(r.check) << '\t' << CheckLine::classes(r.check.classes)
                << '\n';
        });
    if (!read)
        return failed(err, QStringLiteral("the draws cannot be read: ") + store.lastError());
    const CheckTotals& totals = check.totals();
    out << CheckLine::total(totals.costCents(), totals.winCents());
    if (totals.anyUnpriced())
        out << " unpriced=" << CheckReport::unpriced(totals.unpriced(), QStringLiteral(","));
    out << '\n';
    return Done;
}

int book(const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    const auto booked = [&](qint64 changed, qint64 staked, qint64 won) {
        out << "booked " << changed << ", staked " << CheckMoney::plain(staked) << ", won "
            << CheckMoney::plain(won) << '\n';
        return Done;
    };
    DrawStore store(dataFolder);
    if (const Existing opened = openExisting(store, err); opened != Existing::Opened)
        return opened == Existing::Failed ? Failed : booked(0, 0, 0);
    FolderLock lock(dataFolder);
    if (!folderFree(lock, QStringLiteral("book"), err))
        return Failed;
    return withBankroll(
        dataFolder, err, QStringLiteral("nothing was booked."),
        [&](BankrollRecord& totals, const BookingStore::SaveFile& save) {
            const TicketBookingResult result = TicketBooking::bookTickets(store, 0, SystemClock().now(), totals, save);
            if (!result.ok) {
                // The reason, then what became of the run: a player stopping here knows where the Bankroll is.
                QString why = result.error;
                if (why.endsWith(QLatin1Char('.')))
                    why.chop(1);
                return failed(err, QStringLiteral("the tickets cannot be booked: %1; %2.")
                                       .arg(why.replace(QLatin1Char('\n'), QLatin1String("; ")),
                                            BookingReport::notMade(result.outcome)));
            }
            if (result.unbookable > 0)
                err << "tippora: " << result.unbookable
                    << " ticket draws were not booked: their amounts are too large to add up." << Qt::endl;
            return booked(result.changed, result.stakedCents, result.wonCents);
        });
}

int endTicket(const QString& number, const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    TicketAct act(dataFolder);
    if (const int code =
            act.begin(QStringLiteral("end-ticket"), number, QStringLiteral("end the ticket"), err);
        code != Done)
        return code;
    QString why;
    const std::optional<Ticket> ticket = Tickets::fromStored(*act.stored, &why);
    if (!ticket)
        return failed(err, why);
    const QDate today = SystemClock().today();
    if (const QString refused = TicketLife::whyNotEnd(*ticket, today, iso); !refused.isEmpty())
        return bad(err, refused);
    if (!TicketLife::end(act.store, *ticket, today, iso, &why))
        return failed(err, QStringLiteral("the ticket cannot be ended: ") + why);
    out << "ended ticket " << act.id << ", last day " << iso(today) << '\n';
    return Done;
}

int deleteTicket(const QString& number, bool takeBack, const QString& dataFolder, QTextStream& out,
                 QTextStream& err)
{
    TicketAct act(dataFolder);
    if (const int code =
            act.begin(QStringLiteral("delete-ticket"), number, QStringLiteral("delete the ticket"), err);
        code != Done)
        return code;
    const qint64 id = act.id;
    const auto done = [&](const TicketActResult& result) {
        const TicketBookingResult& moved = result.booking;
        if (!result.stored) {
            QString what = QStringLiteral("ticket %1 is not deleted: %2").arg(id).arg(result.error);
            if (moved.changed > 0)
                what += QStringLiteral("; taken back before that %1, staked %2, won %3")
                            .arg(QString::number(moved.changed), CheckMoney::plain(moved.stakedCents),
                                 CheckMoney::plain(moved.wonCents));
            return failed(err, what);
        }
        out << "deleted ticket " << id << ", kept " << result.kept << ", taken back " << moved.changed
            << ", staked " << CheckMoney::plain(moved.stakedCents) << ", won "
            << CheckMoney::plain(moved.wonCents) << '\n';
        return Done;
    };
    if (!takeBack) {
        BankrollRecord untouched;
        return done(TicketLife::remove(act.store, id, TicketLife::Bookings::Keep, untouched));
    }
    return withBankroll(
        dataFolder, err, QStringLiteral("nothing was taken back and the ticket is kept."),
        [&](BankrollRecord& totals, const BookingStore::SaveFile& save) {
            return done(TicketLife::remove(act.store, id, TicketLife::Bookings::TakeBack, totals, save));
        });
}

int summary(const QString& year, const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    int only = 0;
    if (!year.isEmpty()) {
        static const QRegularExpression Year(QStringLiteral("^\\d{4}$"));
        only = Year.match(year).hasMatch() ? year.toInt() : 0;
        if (only < 1)
            return bad(err, QStringLiteral("--summary: \"%1\" is no year yyyy.").arg(year));
    }
    // No line at all would read like a summary that failed unseen.
    const auto none = [&] {
        err << (only ? QStringLiteral("No booking is stored in %1.").arg(only)
                     : QStringLiteral("No booking is stored."))
            << Qt::endl;
        return Done;
    };
    DrawStore store(dataFolder);
    if (const Existing opened = openExisting(store, err); opened != Existing::Opened)
        return opened == Existing::Failed ? Failed : none();
    const Fetched<QList<BookingTotals>> years = Summary::years(store, only);
    if (!years.ok())
        return failed(err, QStringLiteral("the bookings cannot be read: ") + years.error().text);
    if (years->isEmpty())
        return none();
    for (const BookingTotals& y : *years)
        out << Summary::line(y) << '\n';
    return Done;
}

std::vector<CommandLine::Command> commands()
{
    QList<QCommandLineOption> companions{CheckCommand::tipOption(), CheckCommand::superzahlOption()};
    companions << addTicketOptions();
    return {
        {QCommandLineOption(QStringLiteral("add-ticket"),
                            QStringLiteral("Stores a ticket of the tips given and prints its number.")),
         [](const CommandContext& c) {
             c.layout.createDataFolder();
             QtSettingsStore settings;
             return addTicket(c.parser, c.layout.dataFolder, settings, c.out, c.err);
         },
         companions,
         false,
         {CheckCommand::tipOption().names().constLast()}},
        {QCommandLineOption(QStringLiteral("tickets"), QStringLiteral("Lists the stored tickets.")),
         [](const CommandContext& c) { return listTickets(c.layout.dataFolder, c.out, c.err); }},
        {QCommandLineOption(QStringLiteral("check-tickets"),
                            QStringLiteral("Checks the tickets against the stored draws they cover, of all "
                                           "of them or of [DATE|FROM..TO] given after it (yyyy-MM-dd).")),
         [](const CommandContext& c) { return checkTickets(c.value, c.layout.dataFolder, c.out, c.err); },
         {},
         true},
        {QCommandLineOption(QStringLiteral("book"),
                            QStringLiteral("Books every checked, unbooked ticket draw into the Bankroll and "
                                           "re-books those whose draw changed since.")),
         [](const CommandContext& c) { return book(c.layout.dataFolder, c.out, c.err); }},
        {QCommandLineOption(QStringLiteral("end-ticket"),
                            QStringLiteral("Ends the open ticket T today: it plays no draw after today."),
                            QStringLiteral("T")),
         [](const CommandContext& c) { return endTicket(c.value, c.layout.dataFolder, c.out, c.err); }},
        {QCommandLineOption(
             QStringLiteral("delete-ticket"),
             QStringLiteral("Deletes ticket T. Its bookings stay in the Bankroll, as a deleted "
                            "ticket's, unless --take-back is given."),
             QStringLiteral("T")),
         [](const CommandContext& c) {
             return deleteTicket(c.value, c.parser.isSet(takeBackOption()), c.layout.dataFolder, c.out,
                                 c.err);
         },
         {takeBackOption()}},
        {QCommandLineOption(
             QStringLiteral("summary"),
             QStringLiteral("Prints the bookings' totals per year, or of [YEAR] given after it.")),
         [](const CommandContext& c) { return summary(c.value, c.layout.dataFolder, c.out, c.err); },
         {},
         true}};
}

} // namespace TicketsCommand
