// SPDX-License-Identifier: MIT
// A ticket of tips, its days and weeks, and the rules that make it valid.
#pragma once

#include "data/TicketStore.h"
#include "engine/TipChecker.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// A lottery ticket: one to twelve tips on one Superzahl, played on Wednesdays, Saturdays or both from
// its first draw for a number of weeks, or open until the player ends it.
struct Ticket
{
    enum class Days { Wednesday, Saturday, Both };

    static constexpr int MaxTips = 12;
    static constexpr int MaxWeeks = 52;

    qint64 id = 0; // its number in the store; 0 before it is stored
    QList<NumberSet> tips;
    int superzahl = 0;
    Days days = Days::Saturday;
    QDate first;
    int weeks = 0; // 1 to 52; 0 while open
    QDate ended;   // an open ticket the player ended covers the draws up to this date
    qint64 stakeCents = 0;

    bool isOpen() const { return weeks == 0; }
    // Whether the ticket plays on that day of the week.
    bool playsOn(QDate date) const;
    // Whether a draw of that date is on the ticket.
    bool covers(QDate date) const;
    // The last day the ticket covers; invalid while an open ticket runs.
    QDate lastDay() const;
    // The draw dates the ticket covers, oldest first, up to lastDay() or, while open, up to until.
    QList<QDate> drawDates(QDate until = {}) const;
    // The rows of six of all its tips, each tip C(n, 6).
    qint64 rows() const;

    bool operator==(const Ticket&) const = default;
};

namespace Tickets {
// The sizes of tip a ticket takes: six numbers, or a system of 7 to 13, 22 or 26.
bool isTicketSize(int numbers);
// Why the ticket cannot be played, in words; empty when it can.
QString whyNot(const Ticket& ticket);

// "wed", "sat", "both"; and back, none for anything else.
QString daysName(Ticket::Days days);
std::optional<Ticket::Days> daysFrom(const QString& name);

StoredTicket stored(const Ticket& ticket);
// The ticket of a stored one; none, with the reason, when what is stored makes no ticket.
std::optional<Ticket> fromStored(const StoredTicket& stored, QString* why = nullptr);
} // namespace Tickets
