// SPDX-License-Identifier: MIT
// Turns check results into booking requests.
#include "play/CheckBooking.h"

#include "engine/TipChecker.h"

namespace CheckBooking {

namespace {
// Both the key of a check entry and the keys read from the store are built here, so they can be
// compared as plain strings; a change of form has to reach both.
QString keyOf(QDate drawDate, const QString& tip)
{
    return drawDate.toString(Qt::ISODate) + QLatin1Char('|') + tip;
}
} // namespace

QString key(QDate drawDate, NumberSet tip)
{
    return keyOf(drawDate, TipChecker::text(tip));
}

// A failed read gives nullopt and not an empty set, which would mean that nothing is booked yet.
std::optional<QSet<QString>> bookedKeys(BookingStore& store)
{
    const Fetched<QList<Booking>> all = store.bookings();
    if (!all.ok())
        return std::nullopt;
    QSet<QString> out;
    // A ticket's bookings are the Tickets page's: the check page has its own.
    for (const Booking& b : *all)
        if (b.ticketId == 0)
            out.insert(keyOf(b.drawDate, b.tip));
    return out;
}

// The rows index check.entries() without a range check, so they must come from this very check.
// Request i belongs to rows[i].
QList<BookingRequest> requests(const DrawCheck& check, const QList<int>& rows)
{
    QList<BookingRequest> out;
    for (int row : rows) {
        const CheckEntry& e = check.entries()[row];
        out << BookingRequest{.drawDate = check.draws()[e.draw].date,
                              .tip = TipChecker::text(check.tips()[e.tip].numbers),
                              .superzahl = check.ticketSuperzahl(),
                              .costCents = e.money.costCents,
                              .winCents = e.money.winCents,
                              .overflow = e.money.overflow,
                              .classes = e.check.classes};
    }
    return out;
}

} // namespace CheckBooking
