// SPDX-License-Identifier: MIT
// Books into and out of the Bankroll's totals; an amount that would not fit is refused, never wrapped.
#include "data/BankrollBooking.h"

#include "data/Conversions.h"
#include "platform/core/Money.h"

#include <QLocale>

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <utility>

// Turns a record's Win, Loss and Large into plain cents, moves them with checked sums and puts
// them back. A caller starts with centsOf and, where that gives none, asks refusal for the reason
// to show. book and takeBack only hand back new amounts, so a chain of them can be dropped half
// way with nothing to undo. store alone writes into the caller's record.
std::optional<BankrollCents> BankrollBooking::centsOf(const BankrollRecord& totals)
{
    const std::optional<qint64> win = totals.Win.cents();
    const std::optional<qint64> loss = totals.Loss.cents();
    const std::optional<qint64> large = totals.Large.cents();
    // A balance that cannot be made takes no booking either.
    if (!win || !loss || !large || !totals.balance())
        return std::nullopt;
    return BankrollCents{.win = *win, .loss = *loss, .large = *large};
}

namespace {
// An amount kept as read has no cents for one of two reasons: a digit below the cent, or more than 64-bit
// cents hold. Its plain form tells which.
bool finerThanACent(const Money::Amount& amount)
{
    bool ok = false;
    // Read in the C locale, so the decimal point counts whatever the user's own settings are.
    const double value = QLocale::c().toDouble(amount.asReadText(), &ok);
    // MaxCents / 100 is the limit in whole units. 1.5E-07 lies below it and is finer than a cent;
    // 1E+300 lies above and is too large. A text that gives no number counts as too large as well.
    return ok && std::isfinite(value) && std::abs(value) < double(Money::MaxCents) / 100;
}
} // namespace

QString BankrollBooking::refusal(const BankrollRecord& totals)
{
    const auto fix =
        QCoreApplication::translate("BankrollBooking", ": correct it in the Bankroll, then try again.");
    const std::pair<const Money::Amount*, QString> fields[] = {
        {&totals.Win, QCoreApplication::translate("BankrollBooking", "Winnings")},
        {&totals.Loss, QCoreApplication::translate("BankrollBooking", "Total Amount of Bets")},
        {&totals.Large, QCoreApplication::translate("BankrollBooking", "Largest Win")}};
    // Only the first field at fault is named: with Winnings and Largest Win both kept as read, the
    // player hears of Winnings first.
    for (const auto& [amount, name] : fields) {
        if (amount->inCents())
            continue;
        return QCoreApplication::translate("BankrollBooking", "The Bankroll's %1 holds an amount %2")
                   .arg(name,
                        finerThanACent(*amount)
                            ? QCoreApplication::translate("BankrollBooking", "finer than a cent")
                            : QCoreApplication::translate("BankrollBooking", "too large to book into")) +
               fix;
    }
    // All three amounts are in cents by now, so only the difference itself can fail to fit.
    if (!totals.balance())
        return QCoreApplication::translate(
            "BankrollBooking",
            "The Bankroll's Winnings less its Total Amount of Bets is a balance too large to "
            "hold: correct them in the Bankroll, then try again.");
    // Empty exactly where centsOf would give amounts.
    return {};
}

std::optional<BankrollCents> BankrollBooking::asWritten(const BankrollCents& amounts)
{
    // Bal is left unset: centsOf makes the balance from Win and Loss and does not read it.
    BankrollRecord back;
    back.Win = Conversions::AsWritten(Money::Amount(amounts.win));
    back.Loss = Conversions::AsWritten(Money::Amount(amounts.loss));
    back.Large = Conversions::AsWritten(Money::Amount(amounts.large));
    return centsOf(back);
}

// The amounts need a balance that fits, because Win, Loss and Large are already replaced when
// updateBalance would throw.
void BankrollBooking::store(BankrollRecord& totals, const BankrollCents& amounts)
{
    totals.Win = Money::Amount(amounts.win);
    totals.Loss = Money::Amount(amounts.loss);
    totals.Large = Money::Amount(amounts.large);
    // book and takeBack give only amounts whose balance fits.
    totals.updateBalance();
}

std::optional<BankrollCents> BankrollBooking::book(const BankrollCents& totals, qint64 costCents,
                                                   qint64 winCents)
{
    const std::optional<qint64> loss = Money::sum(totals.loss, costCents);
    const std::optional<qint64> win = Money::sum(totals.win, winCents);
    // Both sums can fit while their difference does not, as with a win near the limit and a
    // negative loss.
    if (!loss || !win || !Money::difference(*win, *loss))
        return std::nullopt;
    // Large 5000 stays with a win of 3000 and becomes 8000 with one of 8000.
    return BankrollCents{.win = *win, .loss = *loss, .large = std::max(totals.large, winCents)};
}

// The totals do not tell which win would be the largest without this one, so the caller works out
// largeAfter, as BookingProtocol's totalsAfter does from the stored bookings.
std::optional<BankrollCents> BankrollBooking::takeBack(const BankrollCents& totals, qint64 costCents,
                                                       qint64 winCents, qint64 largeAfter)
{
    const std::optional<qint64> loss = Money::difference(totals.loss, costCents);
    const std::optional<qint64> win = Money::difference(totals.win, winCents);
    if (!loss || !win || !Money::difference(*win, *loss))
        return std::nullopt;
    return BankrollCents{.win = *win, .loss = *loss, .large = largeAfter};
}
