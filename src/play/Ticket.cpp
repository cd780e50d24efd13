// SPDX-License-Identifier: MIT
// What makes a ticket valid and how it is stored.
#include "play/Ticket.h"

#include <QCoreApplication>
#include <QLocale>

namespace {
// The day in the language the player reads; in English as C's day names have it.
QString dayName(int day)
{
    static const char* const Names[] = {
        QT_TRANSLATE_NOOP("Ticket", "Monday"),    QT_TRANSLATE_NOOP("Ticket", "Tuesday"),
        QT_TRANSLATE_NOOP("Ticket", "Wednesday"), QT_TRANSLATE_NOOP("Ticket", "Thursday"),
        QT_TRANSLATE_NOOP("Ticket", "Friday"),    QT_TRANSLATE_NOOP("Ticket", "Saturday"),
        QT_TRANSLATE_NOOP("Ticket", "Sunday")};
    // Names counts from 0 and days from 1, so Monday, day 1, is Names[0]. The day must be 1 to 7;
    // an invalid date gives 0, which is why whyNot tests the first date before it asks for its
    // name.
    return QCoreApplication::translate("Ticket", Names[day - 1]);
}

// QDate::dayOfWeek: Monday is 1.
constexpr int Wednesday = 3;
constexpr int Saturday = 6;
constexpr int DaysPerWeek = 7;
} // namespace

// Looks at the weekday alone, not at when the ticket runs; covers adds that. An invalid date has
// weekday 0 and is on no draw day.
bool Ticket::playsOn(QDate date) const
{
    const int day = date.dayOfWeek();
    switch (days) {
    case Days::Wednesday:
        return day == Wednesday;
    case Days::Saturday:
        return day == Saturday;
    case Days::Both:
        return day == Wednesday || day == Saturday;
    }
    // Reached only when days holds a value that is none of the three.
    return false;
}

// For a fixed run this is the last calendar day, not the last draw: one week from a Wednesday adds
// 7 * 1 - 1 = 6 days and ends on the Tuesday, with the Wednesday and Saturday draws inside. An
// open ticket gives its end date, which is invalid as long as none is set.
QDate Ticket::lastDay() const
{
    // weeks weeks from the first draw: a ticket for both days that starts on a Saturday ends on a
    // Wednesday, one that starts on a Wednesday on a Saturday.
    if (!isOpen())
        return first.addDays(qint64(DaysPerWeek) * weeks - 1);
    return ended;
}

bool Ticket::covers(QDate date) const
{
    if (!date.isValid() || !first.isValid() || date < first || !playsOn(date))
        return false;
    const QDate last = lastDay();
    // No valid last day means the ticket is still open, so it covers each draw day from the first
    // on.
    return !last.isValid() || date <= last;
}

QList<QDate> Ticket::drawDates(QDate until) const
{
    QList<QDate> dates;
    QDate last = lastDay();
    // The earlier of the two ends counts, and until alone when the ticket has no end. With
    // neither, the list stays empty.
    if (!last.isValid() || (until.isValid() && until < last))
        last = until;
    if (!first.isValid() || !last.isValid())
        return dates;
    // Goes day by day and includes both ends, so a draw on the last day itself is listed.
    for (QDate d = first; d <= last; d = d.addDays(1))
        if (playsOn(d))
            dates << d;
    return dates;
}

// A tip with more numbers than a row needs stands for every row that can be made of them. With six
// to a row, a system of 8 counts 28 rows and a plain tip 1. The tips are not checked here.
qint64 Ticket::rows() const
{
    qint64 sum = 0;
    for (const NumberSet tip : tips)
        sum += TipChecker::binomial(TipChecker::count(tip), TipChecker::MinNumbers);
    return sum;
}

namespace Tickets {

bool isTicketSize(int numbers)
{
    // The sizes have gaps: 14 to 21 and 23 to 25 are refused.
    return (numbers >= 6 && numbers <= 13) || numbers == 22 || numbers == 26;
}

// The form in which the days are stored, so it is not translated. Changing a word here would keep
// daysFrom from recognising the tickets already stored with it.
QString daysName(Ticket::Days days)
{
    switch (days) {
    case Ticket::Days::Wednesday:
        return QStringLiteral("wed");
    case Ticket::Days::Saturday:
        return QStringLiteral("sat");
    case Ticket::Days::Both:
        return QStringLiteral("both");
    }
    return {};
}

std::optional<Ticket::Days> daysFrom(const QString& name)
{
    // Compares with daysName, so the two directions cannot drift apart. The match is exact: "Wed"
    // is not found. A new kind of days must be added to this list as well.
    for (const Ticket::Days d : {Ticket::Days::Wednesday, Ticket::Days::Saturday, Ticket::Days::Both})
        if (name == daysName(d))
            return d;
    return std::nullopt;
}

// Gives the first rule the ticket breaks, or an empty text when it keeps them all. The order
// matters, since later tests rely on earlier ones: the first date is known to be valid before its
// weekday is named or the end is compared with it.
QString whyNot(const Ticket& ticket)
{
    if (ticket.tips.isEmpty() || ticket.tips.size() > Ticket::MaxTips)
        return QCoreApplication::translate("Ticket", "A ticket has 1 to %1 tips; this one has %2.")
            .arg(Ticket::MaxTips)
            .arg(ticket.tips.size());
    for (int t = 0; t < ticket.tips.size(); ++t) {
        const NumberSet tip = ticket.tips[t];
        const int n = TipChecker::count(tip);
        // The set is taken apart into numbers and put together again; a bit that does not come
        // back stands for no number on the ticket.
        if ((tip & ~TipChecker::setOf(TipChecker::numbersOf(tip))) != 0)
            return QCoreApplication::translate("Ticket", "Tip %1 holds a number outside 1 to 49.").arg(t + 1);
        if (!isTicketSize(n))
            return QCoreApplication::translate(
                       "Ticket", "Tip %1 has %2 numbers; a ticket takes 6, or a system of 7 to 13, 22 or 26.")
                .arg(t + 1)
                .arg(n);
    }
    if (ticket.superzahl < 0 || ticket.superzahl > 9)
        return QCoreApplication::translate("Ticket", "The Superzahl is a digit from 0 to 9, not %1.")
            .arg(ticket.superzahl);
    if (!ticket.first.isValid())
        return QCoreApplication::translate("Ticket", "The ticket has no first draw date.");
    if (!ticket.playsOn(ticket.first))
        return QCoreApplication::translate(
                   "Ticket", "The first draw date %1 is a %2, not a draw day of a ticket for %3.")
            .arg(ticket.first.toString(Qt::ISODate), dayName(ticket.first.dayOfWeek()),
                 ticket.days == Ticket::Days::Wednesday ? QCoreApplication::translate("Ticket", "Wednesdays")
                 : ticket.days == Ticket::Days::Saturday
                     ? QCoreApplication::translate("Ticket", "Saturdays")
                     : QCoreApplication::translate("Ticket", "Wednesdays and Saturdays"));
    // 0 passes, as it marks an open ticket.
    if (ticket.weeks < 0 || ticket.weeks > Ticket::MaxWeeks)
        return QCoreApplication::translate("Ticket",
                                           "A ticket runs for 1 to %1 weeks, or is open (0); not %2.")
            .arg(Ticket::MaxWeeks)
            .arg(ticket.weeks);
    // lastDay ignores the end date of a ticket with a fixed run, so one that carries both is
    // refused.
    if (ticket.ended.isValid() && !ticket.isOpen())
        return QCoreApplication::translate("Ticket",
                                           "Only an open ticket is ended; this one runs for %1 weeks.")
            .arg(ticket.weeks);
    // Ending on the day of the first draw is allowed and leaves that one draw.
    if (ticket.ended.isValid() && ticket.ended < ticket.first)
        return QCoreApplication::translate("Ticket",
                                           "The ticket cannot end on %1, before its first draw on %2.")
            .arg(ticket.ended.toString(Qt::ISODate), ticket.first.toString(Qt::ISODate));
    if (ticket.stakeCents < 0)
        return QCoreApplication::translate("Ticket", "The stake per row cannot be below 0.");
    return {};
}

// Writes the ticket as it is, with the days as a word and each tip as text; fromStored reads both
// back. Nothing is checked here, so whyNot has to be asked before.
StoredTicket stored(const Ticket& ticket)
{
    StoredTicket s{.id = ticket.id,
                   .tips = {},
                   .superzahl = ticket.superzahl,
                   .days = daysName(ticket.days),
                   .first = ticket.first,
                   .weeks = ticket.weeks,
                   .ended = ticket.ended,
                   .stakeCents = ticket.stakeCents};
    for (const NumberSet tip : ticket.tips)
        s.tips << TipChecker::text(tip);
    return s;
}

// The way back from stored, with every rule tested again, so a ticket that comes out is one whyNot
// accepts. The first fault ends it with nullopt, and why may be null when the reason is not
// wanted.
std::optional<Ticket> fromStored(const StoredTicket& stored, QString* why)
{
    const auto refuse = [&](const QString& reason) -> std::optional<Ticket> {
        if (why)
            *why = QCoreApplication::translate("Ticket", "Ticket %1 as stored makes no ticket: %2")
                       .arg(stored.id)
                       .arg(reason);
        return std::nullopt;
    };
    const std::optional<Ticket::Days> days = daysFrom(stored.days);
    if (!days)
        return refuse(QCoreApplication::translate("Ticket", "\"%1\" are no draw days.").arg(stored.days));
    Ticket t{.id = stored.id,
             .tips = {},
             .superzahl = stored.superzahl,
             .days = *days,
             .first = stored.first,
             .weeks = stored.weeks,
             .ended = stored.ended,
             .stakeCents = stored.stakeCents};
    for (const QString& text : stored.tips) {
        QList<int> numbers;
        QString reason;
        if (!TipChecker::parseTip(text, numbers, reason))
            return refuse(reason);
        t.tips << TipChecker::setOf(numbers);
    }
    // parseTip sees only one tip at a time. The number of tips, the dates, the weeks and the stake
    // are tested here, on the whole ticket.
    if (const QString reason = Tickets::whyNot(t); !reason.isEmpty())
        return refuse(reason);
    return t;
}

} // namespace Tickets
