// SPDX-License-Identifier: MIT
// One change of the Bankroll kept in step across the draw database and the data file, crash or not.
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

// One change of the Bankroll (any number of take-backs and bookings), which touches two files, the draw
// database and "Tippora.txt": they stay in step after a crash at any point. The steps, in this order:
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
class BookingProtocol
{
public:
    // What became of a change: made (in the data file; should marking it fail, the next settle does that),
    // not made at all (the Bankroll and the store are as before it), or stored but not in the data file,
    // which the next settle (the next start, or the next change) completes.
    enum class Outcome { Made, NotMade, CompletesAtNextStart };
    struct Made
    {
        Outcome outcome = Outcome::NotMade;
        int booked = 0; // the bookings made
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
        // Whether it is booked and in force, and not taken back by this change.
        Fetched<bool> inForce(const BookingRequest& request);
        // Why the maker cannot go on: nothing of the change is made.
        bool fail(StoreError why);

        ~Change();

    private:
        friend class BookingProtocol;
        struct Rows;
        explicit Change(BookingProtocol& protocol);
        BookingProtocol& m_protocol;
        std::unique_ptr<Rows> m_rows; // the scratch table's statements, prepared at the first row
        int m_takeBacks = 0;
        int m_bookings = 0;
    };
    using Fill = std::function<bool(Change&)>;

    // In force, as the layout's partial unique indexes write it: a read that writes it the same way is
    // answered by them.
    static QString inForce();

    // The store must be open for any of this to work.
    explicit BookingProtocol(DrawStore& draws);

    // Settles, then makes the change that fill hands over as one: the take-backs first, then the
    // bookings. A take-back of a booking that is not in force makes nothing of the change. Inside fill
    // the store is read as it stands before the change.
    Made apply(const Fill& fill, const QDateTime& now, BankrollRecord& totals, const SaveFile& save);
    // Brings the totals (as read from the data file, or as this run last wrote it) and the file up to
    // the change the database holds pending. False when that could not be done; nothing is marked then.
    bool settle(BankrollRecord& totals, const SaveFile& save);
    // Whether a change is pending, without the totals: a reader that finds none needs no data file.
    Fetched<bool> pending() const;
    // Why the last call failed; a busy, damaged or full store told apart.
    const StoreError& lastFailure() const { return m_lastFailure; }

    void setBetweenSteps(std::function<void(Step)> observer) { m_betweenSteps = std::move(observer); }

private:
    // Where the bookings of the change being made are while its totals are worked out.
    enum class Source { Scratch, Stored };
    bool failWith(StoreError error) const;
    bool failed(const QSqlQuery& q) const;
    bool run(QSqlQuery& q, const QString& sql, const QList<QVariant>& values = {}) const;
    bool inTransaction(const std::function<bool()>& work);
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
