// SPDX-License-Identifier: MIT
// --add-ticket, --end-ticket and --delete-ticket: the acts that store, end and remove one ticket.
#include "app/TicketsCommand.h"

#include "app/CheckCommand.h"
#include "app/CommandArguments.h"
#include "app/TicketsCommandParts.h"
#include "platform/core/Clock.h"
#include "platform/core/Money.h"
#include "platform/core/SettingsStore.h"
#include "play/CheckReport.h"
#include "play/CheckSetup.h"
#include "play/TicketLife.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTextStream>

namespace {
// The names carry no dashes: the parser takes them bare, and the messages put "--" in front
// themselves.
const QString FirstName = QStringLiteral("first");
const QString DaysName = QStringLiteral("days");
const QString WeeksName = QStringLiteral("weeks");
const QString StakeName = QStringLiteral("stake");
// One million with two decimals: 100000000 cents are 1000000.00.
constexpr qint64 HighestStakeCents = 100000000;

// "1.20", "1.2" or "1": an amount with a point and at most two decimals.
std::optional<qint64> stakeCents(const QString& text)
{
    // Digits are required before the point, and after it if there is one, so "-1", ".5" and "1."
    // are refused. "1.20" is captured as "1" and "20", while "1" leaves the second capture empty.
    static const QRegularExpression Amount(QStringLiteral("^(\\d{1,7})(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = Amount.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const std::optional<qint64> cents = Money::centsOf(m.capturedView(1), m.capturedView(2));
    // Seven digits reach up to 9999999.99, so the pattern alone does not keep the limit:
    // 1000000.00 passes and 1000000.01 is refused here.
    if (!cents || *cents > HighestStakeCents)
        return std::nullopt;
    return cents;
}
} // namespace

namespace TicketsCommand {
using namespace Parts;
using CommandArguments::Existing;
using CommandArguments::openExisting;

// Only the options that belong to --add-ticket alone. The tips and the Superzahl are read through
// the options CheckCommand defines.
QList<QCommandLineOption> addTicketOptions()
{
    return {
        QCommandLineOption(
            FirstName,
            QCoreApplication::translate("TicketsCommand", "With --add-ticket: the ticket's first draw date."),
            QStringLiteral("YYYY-MM-DD")),
        QCommandLineOption(DaysName,
                           QCoreApplication::translate("TicketsCommand", "With --add-ticket: the draw days."),
                           QStringLiteral("wed|sat|both")),
        QCommandLineOption(
            WeeksName,
            QCoreApplication::translate("TicketsCommand",
                                        "With --add-ticket: the weeks it runs, 1 to 52, or 0 while open."),
            QStringLiteral("N")),
        QCommandLineOption(
            StakeName,
            QCoreApplication::translate("TicketsCommand",
                                        "With --add-ticket: the stake per row (default: the stake setting)."),
            QStringLiteral("A"))};
}

// Builds the ticket from the command line piece by piece and opens the store only once the whole
// ticket has passed, so a mistyped option never reaches the data. Mistakes in the input leave
// through bad, a store that cannot be opened or written through failed.
int addTicket(const QCommandLineParser& parser, const QString& dataFolder, SettingsStore& settings,
              QTextStream& out, QTextStream& err)
{
    // The parser's value() gives the last of several values, so a repeated option would silently
    // override the earlier one. --tip is not in the list because a ticket may hold several tips.
    for (const QString& name :
         {FirstName, DaysName, WeeksName, StakeName, CheckCommand::superzahlOption().names().constLast()})
        if (parser.values(name).size() > 1)
            return bad(
                err,
                QCoreApplication::translate("TicketsCommand", "--%1 is given more than once.").arg(name));
    // --stake is missing from this list because it has a default, and --tip because it is checked
    // further down with a message of its own.
    for (const QString& name :
         {FirstName, DaysName, WeeksName, CheckCommand::superzahlOption().names().constLast()})
        if (!parser.isSet(name))
            return bad(err,
                       QCoreApplication::translate("TicketsCommand", "--add-ticket needs --%1.").arg(name));

    Ticket ticket;
    QString why;
    if (!CommandArguments::tips(parser.values(CheckCommand::tipOption()), ticket.tips, why))
        return bad(err, why);
    if (ticket.tips.isEmpty())
        return bad(err,
                   QCoreApplication::translate("TicketsCommand", "--add-ticket needs at least one --tip."));
    const QString superzahl = parser.value(CheckCommand::superzahlOption());
    // The test is whether there is a value at all, not what it is, so the digit 0 is accepted.
    if (const std::optional<int> value = CommandArguments::superzahl(superzahl))
        ticket.superzahl = *value;
    else
        return bad(
            err, QCoreApplication::translate("TicketsCommand", "--superzahl: \"%1\" is no digit from 0 to 9.")
                     .arg(superzahl));
    ticket.first = CommandArguments::date(parser.value(FirstName));
    if (!ticket.first.isValid())
        return bad(err,
                   QCoreApplication::translate("TicketsCommand", "--first: \"%1\" is no date yyyy-MM-dd.")
                       .arg(parser.value(FirstName)));
    if (const std::optional<Ticket::Days> days = Tickets::daysFrom(parser.value(DaysName)))
        ticket.days = *days;
    else
        return bad(
            err, QCoreApplication::translate("TicketsCommand", "--days: \"%1\" is none of wed, sat and both.")
                     .arg(parser.value(DaysName)));
    bool ok = false;
    // toInt gives 0 for text that is no number, and 0 weeks means an open ticket. Without ok,
    // "abc" would be stored as a ticket with no end.
    ticket.weeks = parser.value(WeeksName).toInt(&ok);
    if (!ok || ticket.weeks < 0 || ticket.weeks > Ticket::MaxWeeks)
        return bad(
            err, QCoreApplication::translate(
                     "TicketsCommand", "--weeks: \"%1\" is no number of weeks from 1 to 52, nor 0 for open.")
                     .arg(parser.value(WeeksName)));
    if (parser.isSet(StakeName)) {
        // A given stake that cannot be read ends the command and does not fall back to the
        // setting. An amount of 0 is still a value and passes the test below.
        const std::optional<qint64> cents = stakeCents(parser.value(StakeName));
        if (!cents)
            return bad(
                err, QCoreApplication::translate(
                         "TicketsCommand", "--stake: \"%1\" is no amount from 0 to 1000000.00 with a point.")
                         .arg(parser.value(StakeName)));
        ticket.stakeCents = *cents;
    } else {
        // The setting is read only when --stake is absent; the reporter made on err is there for
        // what that reading has to report.
        CommandArguments::ConsoleReporter reporter(err);
        ticket.stakeCents = CheckSetup::stakeCents(settings, reporter);
    }
    // The parts were checked one by one above; this judges the finished ticket as a whole. An
    // empty reason means no objection.
    if (const QString reason = Tickets::whyNot(ticket); !reason.isEmpty())
        return bad(err, reason);

    DrawStore store(dataFolder);
    if (!store.open())
        return failed(err, store.lastError());
    TicketStore tickets(store);
    // An id of 0 means that nothing was stored. Any other is printed, as the player names a ticket
    // by its number to end or delete it.
    const qint64 id = tickets.add(Tickets::stored(ticket));
    if (id == 0)
        return failed(err, QCoreApplication::translate("TicketsCommand", "the ticket cannot be stored: ") +
                               tickets.lastError());
    out << "ticket " << id << '\n';
    return Done;
}

// The ticket must first be found, then readable, then allowed to end today; only then is it
// changed. A refusal by the rules goes through bad, a failed read or write through failed.
int endTicket(const QString& number, const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    TicketAct act(dataFolder);
    // Any code but Done is passed on as the result. act.stored is dereferenced below, so this
    // check has to come first.
    if (const int code = act.begin(QStringLiteral("end-ticket"), number,
                                   QCoreApplication::translate("TicketsCommand", "end the ticket"), err);
        code != Done)
        return code;
    QString why;
    const std::optional<Ticket> ticket = Tickets::fromStored(*act.stored, &why);
    if (!ticket)
        return failed(err, why);
    // Read once and used for the check, the change and the printed line, so a run across midnight
    // cannot mix two dates.
    const QDate today = SystemClock().today();
    if (const QString refused = TicketLife::whyNotEnd(*ticket, today, iso); !refused.isEmpty())
        return bad(err, refused);
    if (!TicketLife::end(act.store, *ticket, today, iso, &why))
        return failed(err,
                      QCoreApplication::translate("TicketsCommand", "the ticket cannot be ended: ") + why);
    out << "ended ticket " << act.id << ", last day " << iso(today) << '\n';
    return Done;
}

// takeBack decides what happens to the ticket's bookings: without it they stay and the Bankroll is
// not opened, with it they are taken out of the totals before the ticket goes. Both ways end in
// the same report.
int deleteTicket(const QString& number, bool takeBack, const QString& dataFolder, QTextStream& out,
                 QTextStream& err)
{
    TicketAct act(dataFolder);
    if (const int code = act.begin(QStringLiteral("delete-ticket"), number,
                                   QCoreApplication::translate("TicketsCommand", "delete the ticket"), err);
        code != Done)
        return code;
    const qint64 id = act.id;
    // Turns the result of either way into the output and the exit code.
    const auto done = [&](const TicketActResult& result) {
        const TicketBookingResult& moved = result.booking;
        if (!result.stored) {
            QString what = QCoreApplication::translate("TicketsCommand", "ticket %1 is not deleted: %2")
                               .arg(id)
                               .arg(result.error);
            // Taking back comes before the removal, so the removal can fail with bookings already
            // moved. If 3 were taken back by then, the message adds that number and their amounts,
            // so the player knows that the Bankroll has changed.
            if (moved.changed > 0)
                what += QCoreApplication::translate("TicketsCommand",
                                                    "; taken back before that %1, staked %2, won %3")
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
        // remove needs a record to refer to even when bookings are kept. This empty one stands in,
        // and no save function is passed with it.
        BankrollRecord untouched;
        return done(TicketLife::remove(act.store, id, TicketLife::Bookings::Keep, untouched));
    }
    // The removal happens only inside the callback. If withBankroll gives up before calling it,
    // the message given here holds: no booking has moved and the ticket is still stored.
    return withBankroll(
        dataFolder, err,
        QCoreApplication::translate("TicketsCommand", "nothing was taken back and the ticket is kept."),
        [&](BankrollRecord& totals, const BookingStore::SaveFile& save) {
            return done(TicketLife::remove(act.store, id, TicketLife::Bookings::TakeBack, totals, save));
        });
}

} // namespace TicketsCommand
