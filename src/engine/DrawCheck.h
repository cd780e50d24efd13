// SPDX-License-Identifier: MIT
#pragma once

#include "engine/CheckTotals.h"

#include <QDate>
#include <QList>
#include <QStringList>

#include <array>

#include <functional>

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
    // Checks a draw without keeping it: only the totals grow, and each tip's result goes to each as it is
    // made, tips in their order.
    using Visit = std::function<void(int tip, const TipCheck& check, const TipMoney& money)>;
    void pass(const CheckDraw& draw, const Visit& each);

    const QList<CheckTip>& tips() const { return m_tips; }
    const QList<CheckDraw>& draws() const { return m_draws; }
    const QList<CheckEntry>& entries() const { return m_entries; }
    const CheckTotals& totals() const { return m_totals; }
    int ticketSuperzahl() const { return m_superzahl; }
    qint64 stakeCents() const { return m_stakeCents; }

    // One line per draw and tip, then the total line.
    QStringList lines() const;

private:
    QList<CheckTip> m_tips;
    int m_superzahl;
    qint64 m_stakeCents;
    QList<CheckDraw> m_draws;
    QList<CheckEntry> m_entries;
    CheckTotals m_totals;
};
