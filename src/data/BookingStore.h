// SPDX-License-Identifier: MIT
#pragma once

#include "data/AppData.h"
#include "data/BankrollBooking.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class DrawStore;

// What to book: one draw and tip with its cost and win.
struct BookingRequest
{
    QDate drawDate;
    QString tip; // the numbers ascending, blank-separated
    int superzahl = 0;
    qint64 costCents = 0;
    qint64 winCents = 0;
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
    double largeBefore = 0;
    bool raisedLarge = false;
    QDateTime bookedAt;
};

// The bookings beside the draws in the draw database: one per draw and tip, so nothing is booked twice.
// A booking changes BankrollTotals only once its row is committed; taking it back deletes the row and
// reverses exactly what it added.
class BookingStore
{
public:
    enum class Result { Booked, AlreadyBooked, Failed };

    // The store must be open for any of this to work.
    explicit BookingStore(DrawStore& draws);

    Result book(QDate drawDate, const QString& tip, int superzahl, qint64 costCents, qint64 winCents,
                const QDateTime& now, BankrollRecord& totals);
    // Books them all in one transaction, passing over those booked already (their indexes go to
    // alreadyBooked); returns how many were booked, or -1 when nothing could be (lastError says why).
    int bookAll(const QList<BookingRequest>& requests, const QDateTime& now, BankrollRecord& totals,
                QList<int>* alreadyBooked = nullptr);
    bool isBooked(QDate drawDate, const QString& tip) const;
    // The latest booking first.
    QList<Booking> bookings() const;
    bool takeBack(qint64 id, BankrollRecord& totals);
    QString lastError() const { return m_lastError; }

private:
    bool fail(const QString& what) const;

    DrawStore& m_draws;
    mutable QString m_lastError;
};
