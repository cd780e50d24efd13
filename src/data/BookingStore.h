// SPDX-License-Identifier: MIT
#pragma once

#include "data/AppData.h"
#include "data/BankrollBooking.h"
#include "data/StoreError.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>
#include <functional>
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
// and they stay in step after a crash at any point. Each change is first stored as pending, with the
// totals the data file holds once it is applied; then the data file is written; then the change is
// marked as done. Whatever a crash or a failure leaves pending, settle() decides from the totals the data
// file holds, both sides as the file writes them (so totals read from the file and a run's own exact
// cents are never a different answer): a change whose totals they are (or those of a later
// pending change) is in the file already and is only marked; any other is applied to the totals, written
// and marked. Every change settles first, and so does the start.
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

    // The store must be open for any of this to work.
    explicit BookingStore(DrawStore& draws);

    // Takes back and books in one step: the take-backs first, then the bookings, passing over those booked
    // already (a booking taken back in the same change no longer counts as booked). A take-back of a
    // booking that is not in force makes nothing of the change. lastError says why when it is not made.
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
    // Takes the cost and the win out again; Large becomes what it would be had the booking never been
    // made: the larger of Large before the first booking and the wins still booked.
    bool takeBack(qint64 id, BankrollRecord& totals, const SaveFile& save = {});
    // Brings the totals (as read from the data file, or as this run last wrote it) and the file up to
    // every change the database holds. False when that could not be done; nothing is marked done then.
    bool settle(BankrollRecord& totals, const SaveFile& save);
    // Why the last call failed, in words; lastFailure tells a busy, damaged or full store apart.
    QString lastError() const { return m_lastFailure.text; }
    const StoreError& lastFailure() const { return m_lastFailure; }

    void setBetweenSteps(std::function<void(Step)> observer) { m_betweenSteps = std::move(observer); }
    // Whether any booking is stored, without reading them.
    Fetched<bool> anyBookings() const;

private:
    struct Pending;
    bool fail(const QString& what) const;
    bool failWith(StoreError error) const;
    bool failed(const QSqlQuery& q) const;
    bool prepare(QSqlQuery& q, const QString& sql) const;
    bool exec(QSqlQuery& q) const;
    Fetched<bool> found(QSqlQuery& q, bool prepared) const;
    Fetched<qint64> nextStep() const;
    std::optional<qint64> largeWithout(qint64 id, qint64 step, qint64 large, qint64 win) const;
    bool takeBackRow(qint64 id, qint64 step, BankrollCents& after);
    bool bookRow(const BookingRequest& r, qint64 step, const QDateTime& now, BankrollCents& after);
    bool finish(qint64 step);
    bool written(BankrollRecord& totals, const BankrollRecord& before, const SaveFile& save);
    // Applies a stored pending change to the totals and the data file, then marks it done; when the
    // file cannot be written, the change is taken out of the database again.
    Outcome complete(qint64 step, const BankrollCents& after, BankrollRecord& totals, const SaveFile& save);
    void between(Step step) const;

    DrawStore& m_draws;
    mutable StoreError m_lastFailure;
    std::function<void(Step)> m_betweenSteps;
};
