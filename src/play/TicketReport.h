// SPDX-License-Identifier: MIT
// What changing or deleting a ticket does to the Bankroll, asked before and told after.
#pragma once

#include "play/TicketLife.h"

#include <QString>

struct AppState;

// What changing or deleting a ticket does to the Bankroll, in the player's words: asked before, told
// after. Amounts in the program's amount form, dates in the player's.
namespace TicketReport {
// The question before deleting a ticket with bookings: Yes keeps them, No takes them back, Cancel keeps
// the ticket.
QString deleteQuestion(const Ticket& ticket, const TicketBookings& booked, const AppState& state);
// "Ticket 12 is deleted." and what became of its bookings.
QString deleted(qint64 ticketId, const TicketActResult& result, const AppState& state);
// The question before storing a change that moves the Bankroll.
QString changeQuestion(qint64 ticketId, const TicketChange& change, const AppState& state);
// "Ticket 12 is changed." and what its bookings moved.
QString changed(qint64 ticketId, const TicketActResult& result, const AppState& state);
} // namespace TicketReport
