// SPDX-License-Identifier: MIT
// The bookings of checks and tickets in the draw database, one per draw and tip.
#pragma once

#include "data/AppData.h"
#include "data/BankrollBooking.h"
#include "data/BookingProtocol.h"
#include "data/StoreError.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class DrawStore;
class QSqlQuery;

// One draw and tip booked into the bankroll.
struct Booking
{
    qint64 id = 0;
    QDate drawDate;
    QString tip; // the numbers ascending, blank-separated
    int superzahl = 0;
    qint64 costCents = 0;
    qint64 winCents = 0;
    qint64 largeBeforeCents = 0; // Large before the first booking still in force, for the oldest one
    QDateTime bookedAt;
    qint64 ticketId = 0;             // a ticket's booking; 0 for one of the check page
    int tipPosition = 0;             // the ticket's tip, from 1
    std::array<qint64, 9> classes{}; // the rows won in the classes I to IX
    // Its ticket was deleted and the booking kept: played and paid, it stays in force as history.
    bool ofDeletedTicket = false;
};

// One change of the Bankroll: bookings taken back and bookings made, which go into the store and the
// data file together or not at all.
struct BookingChange
{
    QList<qint64> takeBacks; // bookings in force, by number
    QList<BookingRequest> bookings;
};

// The bookings beside the draws in the draw database: one per draw and tip, so nothing is booked twice.
// Every change of them goes through BookingProtocol, which keeps them and "Tippora.txt" in step.
class BookingStore
{
public:
    enum class Result { Booked, AlreadyBooked, Failed };
    using Outcome = BookingProtocol::Outcome;
    using SaveFile = BookingProtocol::SaveFile;
    using Step = BookingProtocol::Step;
    using Change = BookingProtocol::Change;
    using Fill = BookingProtocol::Fill;
    struct Applied
    {
        Outcome outcome = Outcome::NotMade;
        int booked = 0;           // the bookings made
        QList<int> alreadyBooked; // indexes of the requests passed over as booked already
    };

    // The store must be open for any of this to work.
    explicit BookingStore(DrawStore& draws);

    // Settles, then makes the change that fill hands over as one (BookingProtocol::apply); lastError says
    // why when it is not made.
    Applied apply(const Fill& fill, const QDateTime& now, BankrollRecord& totals, const SaveFile& save = {});
    // The same of a change the caller holds, passing over the bookings booked already (a booking taken
    // back in the same change no longer counts as booked, and one asked for twice is booked once).
    Applied apply(const BookingChange& change, const QDateTime& now, BankrollRecord& totals,
                  const SaveFile& save = {});
    Result book(QDate drawDate, const QString& tip, int superzahl, qint64 costCents, qint64 winCents,
                const QDateTime& now, BankrollRecord& totals, const SaveFile& save = {});
    // Books them all as one change, passing over those booked already (their indexes go to
    // alreadyBooked); returns how many were booked, or -1 when nothing could be (lastError says why).
    int bookAll(const QList<BookingRequest>& requests, const QDateTime& now, BankrollRecord& totals,
                QList<int>* alreadyBooked = nullptr, const SaveFile& save = {});
    // A booking of the check page; a ticket's is keyed by ticket, draw and tip position instead. A read
    // that fails is no answer: it is never "not booked".
    Fetched<bool> isBooked(QDate drawDate, const QString& tip) const;
    Fetched<bool> isBooked(qint64 ticketId, QDate drawDate, int tipPosition) const;
    // The latest booking first. A read that fails is no answer: a caller that shows them says so
    // rather than showing no bookings.
    Fetched<QList<Booking>> bookings() const;
    // The bookings of tickets in force, oldest draw first, then by ticket and tip position (of one ticket
    // when not 0), read one at a time as they are asked for.
    class TicketBookings
    {
    public:
        TicketBookings(TicketBookings&&) noexcept;
        ~TicketBookings();
        // The next one; none at the end, or when it cannot be read (failure says why).
        std::optional<Booking> next();
        const std::optional<StoreError>& failure() const { return m_failure; }

    private:
        friend class BookingStore;
        TicketBookings();
        std::unique_ptr<QSqlQuery> m_query;
        std::optional<StoreError> m_failure;
        const DrawStore* m_draws = nullptr;
    };
    TicketBookings ticketBookings(qint64 ticketId) const;
    // How many bookings of a ticket in force (not of a deleted one) there are and what they hold, summed
    // by the store rather than read.
    struct Sum
    {
        int count = 0;
        qint64 costCents = 0;
        qint64 winCents = 0;
        // False when a sum is beyond 64-bit cents; the amounts are then 0.
        bool fits = true;
    };
    Fetched<Sum> ticketSum(qint64 ticketId) const;
    // A page of the bookings, the latest first: those below beforeId (all when 0), at most rows of them.
    Fetched<QList<Booking>> page(qint64 beforeId, int rows) const;
    // The bookings of a list page of rows, from row offset, the latest first.
    Fetched<QList<Booking>> pageAt(int offset, int rows) const;
    Fetched<int> count() const;
    // Takes the cost and the win out again; Large becomes what it would be had the booking never been
    // made: the larger of Large before the first booking and the wins still booked.
    bool takeBack(qint64 id, BankrollRecord& totals, const SaveFile& save = {});
    // Completes the change a crash or a failure left pending (BookingProtocol::settle).
    bool settle(BankrollRecord& totals, const SaveFile& save);
    // Whether a change is left pending for settle; a failed read is no answer.
    Fetched<bool> pending() const;
    // Why the last call failed, in words; lastFailure tells a busy, damaged or full store apart.
    QString lastError() const { return m_lastFailure.text; }
    const StoreError& lastFailure() const { return m_lastFailure; }

    void setBetweenSteps(std::function<void(Step)> observer)
    {
        m_protocol.setBetweenSteps(std::move(observer));
    }
    // Whether any booking is stored, without reading them.
    Fetched<bool> anyBookings() const;

private:
    bool failWith(StoreError error) const;
    bool failed(const QSqlQuery& q) const;
    Fetched<bool> found(QSqlQuery& q, bool prepared) const;
    // What the protocol did, its failure taken over as this store's.
    Applied taken(const BookingProtocol::Made& made);

    DrawStore& m_draws;
    BookingProtocol m_protocol;
    mutable StoreError m_lastFailure;
};
