// SPDX-License-Identifier: MIT
// Reads the tips and the stake setting for a check.
#include "play/CheckSetup.h"

#include "data/Conversions.h"
#include "data/DrawStore.h"
#include "diagnostics/KestrowSettings.h"

#include <algorithm>

namespace CheckSetup {

namespace {
// A stake above 1,000,000.00 per row is taken for a damaged setting.
constexpr qint64 MaxStakeCents = 100'000'000;
} // namespace

// Rows count from 1, and the label takes the row's own number, so a row that is left out does not
// shift the names of those after it.
QList<CheckTip> favoriteTips(const RowTable& rows, const QString& label)
{
    QList<CheckTip> tips;
    for (int r = 1; r <= RowTable::Rows; ++r) {
        const QList<int> numbers = TipChecker::rowNumbers(rows[r]);
        // The count must be exact: a row with more numbers is left out as well. An empty reason
        // from whyNoTip means the numbers make a tip.
        if (numbers.size() == TipChecker::MinNumbers && TipChecker::whyNoTip(numbers).isEmpty())
            tips << CheckTip{.label = label.arg(r), .numbers = TipChecker::setOf(numbers)};
    }
    return tips;
}

CheckDraw checkDraw(const Draw& draw)
{
    CheckDraw out{.date = draw.date, .numbers = 0, .superzahl = draw.superzahl, .quotes = {}};
    out.numbers = TipChecker::setOf(draw.numbers);
    // std::copy does not check the target's size, so CheckDraw must have room for as many quotes
    // as Draw holds.
    std::copy(draw.quotes.begin(), draw.quotes.end(), out.quotes.begin());
    return out;
}

// The draws are taken by value, so sorting them leaves the caller's list alone. They are added to
// the run in the sorted order.
DrawCheck check(QList<Draw> draws, const QList<CheckTip>& tips, int ticketSuperzahl, qint64 stakeCents,
                Order order)
{
    std::sort(draws.begin(), draws.end(), [order](const Draw& a, const Draw& b) {
        return order == Order::NewestFirst ? a.date > b.date : a.date < b.date;
    });
    DrawCheck run(tips, ticketSuperzahl, stakeCents);
    for (const Draw& draw : draws)
        run.add(checkDraw(draw));
    return run;
}

std::optional<int> storedSuperzahl(SettingsStore& store, ErrorReporter& reporter)
{
    bool ok = false;
    // An empty setting fails in toInt, which keeps "never entered" apart from a stored 0, a valid
    // Superzahl. Anything outside 0 to 9 counts as not entered.
    const int value = KestrowGetSetting(store, reporter, SuperzahlKey, QString()).toInt(&ok);
    if (!ok || value < 0 || value > 9)
        return std::nullopt;
    return value;
}

void saveSuperzahl(SettingsStore& store, ErrorReporter& reporter, int superzahl)
{
    KestrowSaveSetting(store, reporter, SuperzahlKey, QString::number(superzahl));
}

qint64 stakeCents(SettingsStore& store, ErrorReporter& reporter)
{
    // Written by saveStakeCents with a point; read as the Bankroll's boxes read, under C.
    const std::optional<qint64> cents =
        Conversions::TypedCents(KestrowGetSetting(store, reporter, StakeKey, QString()), QLocale::c(),
                                Conversions::TypedForm::AnyNumber);
    // A missing, unreadable, negative or too large stake gives the default. Both ends are allowed:
    // 0 and exactly 100,000,000 cents are kept.
    if (!cents || *cents < 0 || *cents > MaxStakeCents)
        return CheckMoney::DefaultStake;
    return *cents;
}

// Must write a form that stakeCents can read under the C locale; an amount in the player's locale,
// such as one with a decimal comma, could not be relied on to come back the same.
void saveStakeCents(SettingsStore& store, ErrorReporter& reporter, qint64 cents)
{
    KestrowSaveSetting(store, reporter, StakeKey, CheckMoney::plain(cents));
}

} // namespace CheckSetup
