// SPDX-License-Identifier: MIT
#include "engine/DrawCheck.h"

#include "engine/CheckLine.h"

// Runs the tips against a draw, prices each result and adds it to the period's totals. add goes
// through pass and also keeps the draw and its entries, which lines turns into text; pass alone
// hands the results to the visitor and stores only the sums.
DrawCheck::DrawCheck(QList<CheckTip> tips, int ticketSuperzahl, qint64 stakeCents)
    : m_tips(std::move(tips)), m_superzahl(ticketSuperzahl), m_stakeCents(stakeCents)
{}

void DrawCheck::add(const CheckDraw& draw)
{
    // Taken before the append, so it is the position the draw is about to get: 0 for the first.
    const int index = static_cast<int>(m_draws.size());
    m_draws << draw;
    pass(draw, [&](int tip, const TipCheck& check, const TipMoney& money) {
        m_entries << CheckEntry{.draw = index, .tip = tip, .check = check, .money = money};
    });
}

void DrawCheck::pass(const CheckDraw& draw, const Visit& each)
{
    for (int t = 0; t < m_tips.size(); ++t) {
        const TipCheck check = TipChecker::check(m_tips[t].numbers, draw.numbers, draw.superzahl, m_superzahl);
        const TipMoney money = CheckMoney::price(check, m_stakeCents, draw.quotes);
        // Done before the visitor is called, so totals() already includes this tip when it runs.
        m_totals.add(check, money);
        each(t, check, money);
    }
}

QStringList DrawCheck::lines() const
{
    QStringList out;
    for (const CheckEntry& e : m_entries)
        out << CheckLine::format(m_draws[e.draw].date, m_tips[e.tip].label, m_tips[e.tip].numbers, e.check);
    // The total also covers draws that went through pass alone and have no line above it.
    out << (m_totals.overflow() ? CheckLine::totalOverflow()
                                : CheckLine::total(m_totals.costCents(), m_totals.winCents()));
    return out;
}
