// SPDX-License-Identifier: MIT
#include "engine/DrawCheck.h"

#include "engine/CheckLine.h"

DrawCheck::DrawCheck(QList<CheckTip> tips, int ticketSuperzahl, qint64 stakeCents)
    : m_tips(std::move(tips)), m_superzahl(ticketSuperzahl), m_stakeCents(stakeCents)
{}

void DrawCheck::add(const CheckDraw& draw)
{
    const int index = static_cast<int>(m_draws.size());
    m_draws << draw;
    for (int t = 0; t < m_tips.size(); ++t) {
        CheckEntry entry{.draw = index, .tip = t, .check = {}, .money = {}};
        entry.check = TipChecker::check(m_tips[t].numbers, draw.numbers, draw.superzahl, m_superzahl);
        entry.money = CheckMoney::price(entry.check, m_stakeCents, draw.quotes);
        m_totals.add(entry.check, entry.money);
        m_entries << entry;
    }
}

QStringList DrawCheck::lines() const
{
    QStringList out;
    for (const CheckEntry& e : m_entries)
        out << CheckLine::format(m_draws[e.draw].date, m_tips[e.tip].label, m_tips[e.tip].numbers, e.check);
    out << (m_totals.overflow() ? CheckLine::totalOverflow()
                                : CheckLine::total(m_totals.costCents(), m_totals.winCents()));
    return out;
}
