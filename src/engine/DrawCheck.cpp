// SPDX-License-Identifier: MIT
#include "engine/DrawCheck.h"

#include "engine/CheckLine.h"

#include <algorithm>

DrawCheck::DrawCheck(QList<CheckTip> tips, int ticketSuperzahl, qint64 stakeCents)
    : m_tips(std::move(tips)), m_superzahl(ticketSuperzahl), m_stakeCents(stakeCents)
{
    for (const CheckTip& tip : m_tips) {
        Outcomes o;
        const int n = TipChecker::count(tip.numbers);
        o.rows = TipChecker::binomial(n, TipChecker::MinNumbers);
        for (int hits = 0; hits <= TipChecker::MinNumbers; ++hits)
            for (const bool superzahl : {false, true})
                o.classes[hits][superzahl ? 1 : 0] = TipChecker::systemClasses(n, hits, superzahl);
        m_outcomes << o;
    }
}

void DrawCheck::add(const CheckDraw& draw)
{
    const int index = static_cast<int>(m_draws.size());
    m_draws << draw;
    pass(draw, [&](int tip, const TipCheck& check, const TipMoney& money) {
        m_entries << CheckEntry{.draw = index, .tip = tip, .check = check, .money = money};
    });
}

void DrawCheck::pass(const CheckDraw& draw, const Visit& each)
{
    const bool superzahl = draw.superzahl == m_superzahl;
    for (int t = 0; t < m_tips.size(); ++t) {
        TipCheck check;
        check.hitNumbers = m_tips[t].numbers & draw.numbers;
        check.hits = TipChecker::count(check.hitNumbers);
        check.superzahl = superzahl;
        check.superzahlDrawn = draw.superzahl.has_value();
        check.rows = m_outcomes[t].rows;
        // A draw holds six numbers, so no tip hits more.
        check.classes =
            m_outcomes[t].classes[std::min(check.hits, TipChecker::MinNumbers)][superzahl ? 1 : 0];
        const TipMoney money = CheckMoney::price(check, m_stakeCents, draw.quotes);
        m_totals.add(check, money);
        each(t, check, money);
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
