// SPDX-License-Identifier: MIT
#pragma once

#include "data/AppData.h"
#include "data/BankrollBooking.h"
#include "data/StoreError.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class DrawStore;
class QSqlQuery;

// What to book: one draw and tip with its cost and win.
struct BookingRequest
{
    QDate drawDate;
    QString tip; // the numbers ascending, blank-separated
    int superzahl = 0;
    qint64 costCents = 0;
    qint64 winCents = 0;
    bool overflow = false;           // the check could not add up its amounts: it cannot be booked
    qint64 ticketId = 0;             // a ticket's booking; 0 for one of the check page
    int tipPosition = 0;             // the ticket's tip, from 1
    std::array<qint64, 9> classes{}; // the rows won in the classes I to IX
};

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
//
// A change (any number of take-backs and bookings) touches two files, the database and "Tippora.txt",
// and they stay in step after a crash at any point. The protocol, in this order:
//   1. settle: a change a crash or a failure left pending is completed first; there is never more than
//      one, as every change settles before it begins;
//   2. store the change as pending, with the totals the data file holds once it is applied;
//   3. write the data file;
//   4. mark the change as done.
// A change goes through a scratch table first, so it is never held in memory however many rows it has.
// settle() decides from the totals the data file holds, both sides as the file writes them (so totals
// read from the file and a run's own exact cents are never a different answer): a change whose totals
// they are is in the file already and is only marked; any other is applied to the totals, written and
// marked.
class BookingStore
{
public:
    enum class Result { Booked, AlreadyBooked, Failed };
    // What became of a change: made (in the data file; should marking it fail, the next settle does that),
    // not made at all (the Bankroll and the store are as before it), or stored but not in the data file,
    // which the next settle (the next start, or the next change) completes.
    enum class Outcome { Made, NotMade, CompletesAtNextStart };
    struct Applied
    {
        Outcome outcome = Outcome::NotMade;
        int booked = 0;           // the bookings made
        QList<int> alreadyBooked; // indexes of the requests passed over as booked already
    };
    // Writes the data file from the totals; true once it is on disk. Without one, the caller writes it.
    using SaveFile = std::function<bool()>;
    // The points between the steps of a change, for tests that end the program there.
    enum class Step { Pending, FileWritten };

    // One change as its maker hands it over, a row at a time, into the scratch table. Valid only in the
    // fill it is passed to; each call is false once the change cannot be made (lastError says why).
    class Change
    {
    public:
        // A booking in force to take back.
        bool takeBack(qint64 id);
        // A booking the maker knows is not in force (nor asked for before in this change).
        bool book(const BookingRequest& request);
        // Why the maker cannot go on: nothing of the change is made.
        bool fail(StoreError why);

        ~Change();

    private:
        friend class BookingStore;
        struct Rows;
        explicit Change(BookingStore& store);
        BookingStore& m_store;
        std::unique_ptr<Rows> m_rows; // the scratch table's statements, prepared at the first row
        int m_takeBacks = 0;
        int m_bookings = 0;
    };
    using Fill = std::function<bool(Change&)>;

    // The store must be open for any of this to work.
    explicit BookingStore(DrawStore& draws);

    // Settles, then makes the change that fill hands over as one: the take-backs first, then the
    // bookings. A take-back of a booking that is not in force makes nothing of the change. lastError
    // says why when it is not made. Inside fill the store is read as it stands before the change.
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
    // Takes the cost and the win out again; Large becomes what it would be had the booking never been
    // made: the larger of Large before the first booking and the wins still booked.
    bool takeBack(qint64 id, BankrollRecord& totals, const SaveFile& save = {});
    // Brings the totals (as read from the data file, or as this run last wrote it) and the file up to
    // the change the database holds pending. False when that could not be done; nothing is marked then.
    bool settle(BankrollRecord& totals, const SaveFile& save);
    // Why the last call failed, in words; lastFailure tells a busy, damaged or full store apart.
    QString lastError() const { return m_lastFailure.text; }
    const StoreError& lastFailure() const { return m_lastFailure; }

    void setBetweenSteps(std::function<void(Step)> observer) { m_betweenSteps = std::move(observer); }
    // Whether any booking is stored, without reading them.
    Fetched<bool> anyBookings() const;

private:
    // Where the bookings of the change being made are while its totals are worked out.
    enum class Source { Scratch, Stored };
    bool failWith(StoreError error) const;
    bool failed(const QSqlQuery& q) const;
    bool run(QSqlQuery& q, const QString& sql, const QList<QVariant>& values = {}) const;
    bool inTransaction(const std::function<bool()>& work);
    Fetched<bool> found(QSqlQuery& q, bool prepared) const;
    Fetched<qint64> nextStep() const;
    std::optional<BankrollCents> totalsAfter(const BankrollCents& start, Source bookings,
                                             qint64* largeBeforeBookings = nullptr);
    bool markTakeBacks(qint64 step);
    bool store(qint64 step, const BankrollCents& after, qint64 largeBefore, const QDateTime& now);
    Outcome complete(const BankrollCents& after, BankrollRecord& totals, const SaveFile& save);
    bool undo();
    bool finish();
    void between(Step step) const;

    DrawStore& m_draws;
    mutable StoreError m_lastFailure;
    std::function<void(Step)> m_betweenSteps;
};
