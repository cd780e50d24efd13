// SPDX-License-Identifier: MIT
// The player's tickets in the draw database, stored as the play layer hands them over.
#pragma once

#include "data/StoreError.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DrawStore;
class QSqlQuery;

// A ticket as it is stored; what its fields mean and which values make a ticket is the play layer's.
struct StoredTicket
{
    qint64 id = 0;     // given by the store
    QStringList tips;  // one to twelve, each the numbers ascending, blank-separated
    int superzahl = 0; // 0 to 9
    QString days;      // "wed", "sat" or "both"
    QDate first;
    int weeks = 0; // 1 to 52; 0 while open
    QDate ended;   // an open ticket the player ended: its last draw is on or before this date
    qint64 stakeCents = 0;

    bool operator==(const StoredTicket&) const = default;
};

// The player's tickets beside the draws in the draw database, each with its tips in order. Every change
// is one transaction.
class TicketStore
{
public:
    // The store must be open for any of this to work.
    explicit TicketStore(DrawStore& draws);

    // The new ticket's number, or 0 when it could not be stored (lastError says why).
    qint64 add(const StoredTicket& ticket);
    // Replaces what ticket.id holds, tips and all.
    bool update(const StoredTicket& ticket);
    // Ends an open ticket: it covers the draws up to that date.
    bool end(qint64 id, QDate lastDay);
    bool remove(qint64 id);
    // By number, ascending. A read that fails is no answer: never "no tickets" or "no such ticket".
    Fetched<QList<StoredTicket>> tickets() const;
    Fetched<std::optional<StoredTicket>> ticket(qint64 id) const;
    // Why the last call failed, in words; lastFailure tells a busy, damaged or full store apart.
    QString lastError() const { return m_lastFailure.text; }
    const StoreError& lastFailure() const { return m_lastFailure; }

private:
    bool fail(const QString& what) const;
    bool failWith(StoreError error) const;
    bool failed(const QSqlQuery& q) const;
    bool prepare(QSqlQuery& q, const QString& sql) const;
    bool writeTips(qint64 id, const QStringList& tips);
    Fetched<QList<StoredTicket>> select(const QString& where, qint64 id) const;

    DrawStore& m_draws;
    mutable StoreError m_lastFailure;
};
