// SPDX-License-Identifier: MIT
#pragma once

#include "engine/CheckTotals.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// One tip to check: "favorite R" or "tip T", and its numbers.
struct CheckTip
{
    QString label;
    NumberSet numbers = 0;
};

// One draw as the check needs it.
struct CheckDraw
{
    QDate date;
    NumberSet numbers = 0;
    std::optional<int> superzahl = 0; // none before there was a Superzahl
    ClassQuotes quotes{};
};

struct CheckEntry
{
    int draw = 0; // index into draws()
    int tip = 0;  // index into tips()
    TipCheck check;
    TipMoney money;
};

// Checks a list of tips on one ticket Superzahl against draw after draw, and sums the period.
class DrawCheck
{
public:
    DrawCheck(QList<CheckTip> tips, int ticketSuperzahl, qint64 stakeCents);

    void add(const CheckDraw& draw);
    // Checks a draw without keeping it: only the totals grow, and each tip's result goes to each(tip,
    // check, money) as it is made, tips in their order. Called for each tip of a long stream, so each is
    // called directly, not through a std::function.
    template <typename Each> void pass(const CheckDraw& draw, Each&& each)
    {
        for (int t = 0; t < int(m_prepared.size()); ++t) {
            const Prepared& tip = m_prepared[std::size_t(t)];
            bool won = false;
            const TipCheck check = tip.tip.check(draw.numbers, draw.superzahl, m_superzahl, won);
            // Most tips win nothing in most draws: then only the cost counts.
            TipMoney money;
            if (won) {
                money = CheckMoney::price(check, tip.costCents, draw.quotes);
                m_totals.add(check, money);
            } else {
                money.costCents = tip.costCents.value_or(0);
                money.overflow = !tip.costCents;
                m_totals.addCost(money);
            }
            each(t, check, money);
        }
    }

    const QList<CheckTip>& tips() const { return m_tips; }
    const QList<CheckDraw>& draws() const { return m_draws; }
    const QList<CheckEntry>& entries() const { return m_entries; }
    const CheckTotals& totals() const { return m_totals; }
    int ticketSuperzahl() const { return m_superzahl; }
    qint64 stakeCents() const { return m_stakeCents; }

    // One line per draw and tip, then the total line.
    QStringList lines() const;

private:
    // What each tip costs in every draw, worked out once.
    struct Prepared
    {
        PreparedTip tip;
        std::optional<qint64> costCents;
    };

    QList<CheckTip> m_tips;
    std::vector<Prepared> m_prepared;
    int m_superzahl;
    qint64 m_stakeCents;
    QList<CheckDraw> m_draws;
    QList<CheckEntry> m_entries;
    CheckTotals m_totals;
};
