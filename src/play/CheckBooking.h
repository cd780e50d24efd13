// SPDX-License-Identifier: MIT
// The check page's results as booking requests, and which of them are booked already.
#pragma once

#include "data/BookingStore.h"
#include "engine/DrawCheck.h"

#include <QSet>
#include <QString>

#include <optional>

// What the check page books: its entries as booking requests, and which of them are booked already.
namespace CheckBooking {
// "2026-01-03|3 7 19 22 31 40": a check entry's draw and tip as the bookings hold them.
QString key(QDate drawDate, NumberSet tip);
// The keys of the check page's bookings the store holds; nullopt when they cannot be read (the store's
// lastError says why).
std::optional<QSet<QString>> bookedKeys(BookingStore& store);
// The requests for the check's entries at these rows, in the rows' order.
QList<BookingRequest> requests(const DrawCheck& check, const QList<int>& rows);
} // namespace CheckBooking
