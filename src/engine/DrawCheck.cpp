// SPDX-License-Identifier: MIT
#include "engine/DrawCheck.h"

#include "engine/CheckLine.h"
#include "platform/core/Money.h"

// Works out the cost of each tip once, then runs the prepared tips against every draw that is
// added. add() keeps the draw and one entry per tip while pass() grows the totals, and lines()
// later turns the entries into text.
DrawCheck::DrawCheck(QList<CheckTip> tips, int ticketSuperzahl, qint64 stakeCents)
    : m_tips(std::move(tips)), m_superzahl(ticketSuperzahl), m_stakeCents(stakeCents)
{
    m_prepared.reserve(std::size_t(m_tips.size()));
    for (const CheckTip& tip : m_tips) {
        const PreparedTip prepared(tip.numbers);
        m_prepared.push_back({prepared, Money::product(prepared.rows(), m_stakeCents)});
    }
}

void DrawCheck::add(const CheckDraw& draw)
{
    // Taken before the append, so it is the position the draw is about to get; lines() finds the
    // date by it.
    const int index = static_cast<int>(m_draws.size());
    m_draws << draw;
    pass(draw, [&](int tip, const TipCheck& check, const TipMoney& money) {
        m_entries << CheckEntry{.draw = index, .tip = tip, .check = check, .money = money};
    });
}

QStringList DrawCheck::lines() const
{
    QStringList out;
    for (const CheckEntry& e : m_entries)
        out << CheckLine::format(m_draws[e.draw].date, m_tips[e.tip].label, m_tips[e.tip].numbers, e.check);
    // An overflow replaces the total line alone; the lines per tip still stand.
    out << (m_totals.overflow() ? CheckLine::totalOverflow()
                                : CheckLine::total(m_totals.costCents(), m_totals.winCents()));
    return out;
}
