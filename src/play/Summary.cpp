// SPDX-License-Identifier: MIT
// Writes the summary's lines.
#include "play/Summary.h"

#include "engine/CheckLine.h"
#include "engine/CheckMoney.h"
#include <QCoreApplication>

namespace Summary {

// Fetches booking totals and puts them into text, as a line for one year or as CSV for many rows.
// years and tickets differ only in the flag they pass and give the same row type, so classes and
// csv take the rows of either. Amounts are kept in cents until CheckMoney::plain writes them.
Fetched<QList<BookingTotals>> years(const DrawStore& store, int year)
{
    return BookingSummary::totals(store, year, false);
}

Fetched<QList<BookingTotals>> tickets(const DrawStore& store, int year)
{
    return BookingSummary::totals(store, year, true);
}

QString ticket(qint64 ticketId, bool ofDeletedTicket)
{
    if (ticketId == 0)
        return {};
    return ofDeletedTicket ? QCoreApplication::translate("Summary", "%1 (deleted)").arg(ticketId)
                           : QString::number(ticketId);
}

QString line(const BookingTotals& year)
{
    // The year is filled with zeros to four digits; the four amounts go in together in one call.
    return QStringLiteral("%1\tdraws=%2 staked=%3 won=%4 net=%5 largest=%6")
        .arg(year.year, 4, 10, QLatin1Char('0'))
        .arg(year.draws)
        .arg(CheckMoney::plain(year.stakedCents), CheckMoney::plain(year.wonCents),
             CheckMoney::plain(year.netCents()), CheckMoney::plain(year.largestCents));
}

QString classes(const BookingTotals& totals)
{
    return CheckLine::classes(totals.classes);
}

QString csv(const QList<BookingTotals>& rows)
{
    QString out = QStringLiteral("year,ticket,draws,staked,won,net,largest,classes\r\n");
    // Fields are written without quotes: the classes are parted by blanks, as in "I=1 III=6", and
    // stay one field. The ticket is its bare number, without the mark for a deleted one.
    for (const BookingTotals& t : rows)
        out += QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8\r\n")
                   .arg(t.year)
                   .arg(t.ticketId)
                   .arg(t.draws)
                   .arg(CheckMoney::plain(t.stakedCents), CheckMoney::plain(t.wonCents),
                        CheckMoney::plain(t.netCents()), CheckMoney::plain(t.largestCents), classes(t));
    return out;
}

} // namespace Summary
