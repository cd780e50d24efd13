// SPDX-License-Identifier: MIT
// What the Draws window and the command line share to check tips: tips, stake, period.
#pragma once

#include "data/AppData.h"
#include "data/Draw.h"
#include "data/DrawStore.h"
#include "engine/DrawCheck.h"

#include <QDate>

#include <optional>

class ErrorReporter;
class SettingsStore;

// What the Draws window and the command line share to check tips: the tips of the Favorites rows,
// draws as the check takes them, and the two settings of a check.
namespace CheckSetup {
inline const QString SuperzahlKey = QStringLiteral("superzahl");
inline const QString StakeKey = QStringLiteral("stake");

// "favorite R" (or label with the row's number, as the windows say it) for every Favorites row that
// holds six numbers that make a tip.
QList<CheckTip> favoriteTips(const RowTable& rows, const QString& label = QStringLiteral("favorite %1"));
CheckDraw checkDraw(const Draw& draw);
// Windows list draws newest first; the command line prints them oldest first, as a log reads.
enum class Order { NewestFirst, OldestFirst };
// Checks the draws in date order, whatever order they come in.
DrawCheck check(QList<Draw> draws, const QList<CheckTip>& tips, int ticketSuperzahl, qint64 stakeCents,
                Order order = Order::NewestFirst);
// Checks the stored draws from..to (either may be invalid: no bound) oldest first, one at a time as they
// are read, keeping nothing but run's totals: each tip's result goes to each as it is made. False when
// the draws cannot be read (the store's lastError says why).
// each(draw, tip, check) is called directly for every tip of every draw.
template <typename Visit> bool stream(const DrawStore& store, QDate from, QDate to, DrawCheck& run, Visit&& each)
{
    return store.forEach(from, to, [&](const Draw& draw) {
        const CheckDraw checked = checkDraw(draw);
        run.pass(checked, [&](int tip, const TipCheck& check, const TipMoney&) { each(checked, tip, check); });
        return true;
    });
}

// The ticket's Superzahl as last entered; none when it never was.
std::optional<int> storedSuperzahl(SettingsStore& store, ErrorReporter& reporter);
void saveSuperzahl(SettingsStore& store, ErrorReporter& reporter, int superzahl);
// The stake per row in cents; 1.20 unless set. Stored with a point, whatever the locale.
qint64 stakeCents(SettingsStore& store, ErrorReporter& reporter);
void saveStakeCents(SettingsStore& store, ErrorReporter& reporter, qint64 cents);
} // namespace CheckSetup
