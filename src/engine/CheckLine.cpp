// SPDX-License-Identifier: MIT
#include "engine/CheckLine.h"

#include "engine/CheckMoney.h"

#include <QStringList>

// Turns check results into the text lines of a command-line check: one per tip and draw, then a
// total or, when the sums overflowed, a fixed message. format puts its line together from
// superzahl and classes, which can also be called alone. Nothing is calculated here; amounts
// arrive in cents and CheckMoney writes them out.
QString CheckLine::format(const QDate& date, const QString& label, NumberSet tip, const TipCheck& check)
{
    const QString hits = QStringLiteral("hits=%1 sz=%2").arg(check.hits).arg(superzahl(check));
    return QStringList{date.toString(QStringLiteral("yyyy-MM-dd")), label, TipChecker::text(tip), hits,
                       classes(check.classes)}
        .join(QLatin1Char('\t'));
}

QString CheckLine::superzahl(const TipCheck& check)
{
    // Asked first, because superzahl is false both for a miss and for a draw that had none.
    if (!check.superzahlDrawn)
        return QStringLiteral("none");
    return check.superzahl ? QStringLiteral("yes") : QStringLiteral("no");
}

QString CheckLine::classes(const ClassCounts& counts)
{
    const QStringList parts = PrizeClasses::won(counts, QLatin1Char('='));
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QLatin1Char(' '));
}

QString CheckLine::total(qint64 costCents, qint64 winCents)
{
    return QStringLiteral("total cost=%1 win=%2")
        .arg(CheckMoney::plain(costCents), CheckMoney::plain(winCents));
}

QString CheckLine::totalOverflow()
{
    // The amount is the largest qint64, 9223372036854775807 cents, written with two decimals.
    return QStringLiteral("total overflow: the cost or the win is beyond 92233720368547758.07");
}
