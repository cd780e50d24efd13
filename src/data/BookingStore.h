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

// The bookings beside the draws in the draw database: one per draw and tip, so nothing is booked twice.
//
// A booking changes two files, the database and "Tippora.txt", and they stay in step after a crash at
// any point. Each change is first stored as pending, with the totals the data file holds once it is
// applied; then the data file is written; then the change is marked as done. Whatever a crash leaves
// pending, settle() decides from the totals the data file holds: a change whose totals they are (or
// those of a later pending change) is in the file already and is only marked; any other is applied to
// the totals, written and marked. Every booking and Take Back settles first, and so does the start.
class BookingStore
{
public:
    enum class Result { Booked, AlreadyBooked, Failed };
    // Writes the data file from the totals; true once it is on disk. Without one, the caller writes it.
    using SaveFile = std::function<bool()>;
    // The points between the steps of a change, for tests that end the program there.
    enum class Step { Pending, FileWritten };

    // The store must be open for any of this to work.
    explicit BookingStore(DrawStore& draws);

    Result book(QDate drawDate, const QString& tip, int superzahl, qint64 costCents, qint64 winCents,
                const QDateTime& now, BankrollRecord& totals, const SaveFile& save = {});
    // Books them all in one transaction, passing over those booked already (their indexes go to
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
    // Brings the totals (as read from the data file) and the file up to every change the database holds.
    // False when that could not be done; nothing is marked done then.
    bool settle(BankrollRecord& totals, const SaveFile& save);
    QString lastError() const { return m_lastError; }

    void setBetweenSteps(std::function<void(Step)> observer) { m_betweenSteps = std::move(observer); }
    // Whether any booking is stored, without reading them; none when that cannot be read (lastError says
    // why).
    std::optional<bool> anyBookings() const;

private:
    struct Pending;
    bool fail(const QString& what) const;
    bool exec(QSqlQuery& q) const;
    Fetched<bool> found(QSqlQuery& q, bool prepared) const;
    Fetched<qint64> nextStep() const;
    std::optional<qint64> largeWithout(qint64 id, qint64 step, qint64 large, qint64 win) const;
    bool finish(qint64 step);
    bool written(BankrollRecord& totals, const BankrollRecord& before, const SaveFile& save);
    // Applies a stored pending change to the totals and the data file, then marks it done; when the
    // file cannot be written, undo takes the change out of the database again.
    bool complete(qint64 step, const BankrollCents& after, BankrollRecord& totals, const SaveFile& save,
                  const std::function<void(QSqlQuery&)>& undo);
    void between(Step step) const;

    DrawStore& m_draws;
    mutable QString m_lastError;
    std::function<void(Step)> m_betweenSteps;
};
