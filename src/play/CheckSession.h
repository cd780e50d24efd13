// SPDX-License-Identifier: MIT
// The check page's flow without its widgets: tips, draws of a period, check, booking.
#pragma once

#include "data/Draw.h"
#include "engine/DrawCheck.h"

#include <QDate>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

struct AppContext;
struct AppData;
class BookingStore;
class DrawStore;
struct BookingRequest;

// What the check page does, without its widgets: gathers the tips, reads the draws of a period, checks
// them and knows which entries are booked, books the chosen entries into the Bankroll and prints the
// result. What stops it is said in the program's boxes; the page shows the outcome.
class CheckSession
{
public:
    CheckSession(AppContext& context, AppData& data, DrawStore& store);
    ~CheckSession();

    // The Favorites rows' tips (when favorites), the tip of "6 From 49" and the typed tips, in that
    // order; none after a box saying why, when tell.
    QList<CheckTip> tips(bool favorites, const std::optional<NumberSet>& lotto, const QStringList& typed,
                         bool tell);
    // The draw is what the next check covers.
    void chooseDraw(const Draw& draw);
    // The stored draws from..to, which the next check covers; none after a box saying why.
    std::optional<QList<Draw>> period(QDate from, QDate to);
    // What the check covers, in words ("Draw of …", "Draws from … to …").
    const QString& covered() const { return m_covered; }
    // Checks the draws, newest first, after reading which entries are booked.
    DrawCheck check(const QList<Draw>& draws, const QList<CheckTip>& tips, int superzahl, qint64 stakeCents);
    bool isBooked(QDate drawDate, NumberSet tip) const;
    // Reads again which entries are booked (after booking or taking back); a box says when it cannot.
    void loadBooked();

    // What a booking asks of the window around it, in this order: writing the data file, whether the
    // program is ending, then telling the Bankroll and the Booked marks, before any box about the booking;
    // what was booked (or that nothing was) is said before any such box too.
    struct BookingHooks
    {
        std::function<bool()> save;
        std::function<bool()> ending;
        std::function<void()> bankrollChanged;
        std::function<void()> bookedChanged;
        std::function<void(const QString&)> said; // for the status line
    };
    // Books the check's entries at rows into the Bankroll in one transaction; a box says what was not
    // booked, or that there was nothing chosen to book.
    void book(const DrawCheck* check, QList<int> rows, const BookingHooks& hooks);
    // Prints the check and tells the player where the page went.
    void print(const std::optional<DrawCheck>& check);
    // The bookings' store, opened on demand; none after a box saying why it cannot be.
    BookingStore* bookings();
    // Whether any booking is stored, asked of an open store only and without a box; none when unknown.
    std::optional<bool> anyBookings();

private:
    int say(const QString& name, const QString& text, int style);
    QString dateText(QDate date) const;
    // What the status line says of a booking: how many and what was booked, the money, those booked already.
    QString bookedText(const QList<BookingRequest>& requests, int booked, const QList<int>& already) const;

    AppContext& m_context;
    AppData& m_data;
    DrawStore& m_store;
    std::unique_ptr<BookingStore> m_bookings;
    QSet<QString> m_booked; // "yyyy-MM-dd|tip"
    QString m_covered;
};
