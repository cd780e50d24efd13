// SPDX-License-Identifier: MIT
// The words and amounts of a check result.
#include "play/CheckReport.h"

#include "data/Conversions.h"
#include "play/DateForm.h"
#include <QCoreApplication>

namespace CheckReport {

QString amount(qint64 cents, const QLocale& locale)
{
    return Conversions::FormatCents(cents, locale);
}

// The Superzahl is reported apart from the hits, so "no hit and the Superzahl" is a possible
// result.
QString hits(const TipCheck& check)
{
    QString text =
        check.hits == 0 ? QCoreApplication::translate("CheckReport", "no hit")
        : check.hits == 1
            ? QCoreApplication::translate("CheckReport", "1 hit: %1").arg(TipChecker::text(check.hitNumbers))
            : QCoreApplication::translate("CheckReport", "%1 hits: %2")
                  .arg(check.hits)
                  .arg(TipChecker::text(check.hitNumbers));
    // Whether a Superzahl was drawn is asked first, because a draw without one can be neither
    // matched nor missed. One that was drawn but not matched adds no words.
    if (!check.superzahlDrawn)
        text += QCoreApplication::translate("CheckReport", ", no Superzahl drawn");
    else if (check.superzahl)
        text += QCoreApplication::translate("CheckReport", " and the Superzahl");
    return text;
}

// Lists the classes that were won, where totals() names every class with its count, zeros too.
QString classes(const ClassCounts& counts)
{
    const QStringList parts = PrizeClasses::won(counts, QLatin1Char(' '));
    return parts.isEmpty() ? QCoreApplication::translate("CheckReport", "none")
                           : parts.join(QStringLiteral(", "));
}

// The flags count from 0 and the classes from 1: flags set at 7 and 8 give "VIII, IX".
QString unpriced(const std::array<bool, PrizeClasses::Count>& unpriced, const QString& between)
{
    QStringList parts;
    for (std::size_t c = 0; c < unpriced.size(); ++c)
        if (unpriced[c])
            parts << PrizeClasses::roman(static_cast<int>(c) + 1);
    return parts.join(between);
}

// The pattern formatter takes a moment, so midnight fills in the time. An empty pattern falls back
// to the locale's own short date in DateForm::pattern.
QString date(const QDate& date, const QString& shortDatePattern, const QLocale& locale)
{
    return Conversions::FormatPattern(QDateTime(date, QTime(0, 0)),
                                      DateForm::pattern(shortDatePattern, locale), locale);
}

QStringList totals(const DrawCheck& check, const QLocale& locale)
{
    const CheckTotals& t = check.totals();
    QStringList perClass;
    for (int c = 1; c <= PrizeClasses::Count; ++c)
        perClass << PrizeClasses::roman(c) + QLatin1Char(' ') +
                        QString::number(t.classes()[static_cast<std::size_t>(c - 1)]);
    // netCents() is empty when the sums do not fit. One sentence then replaces all three amounts,
    // so that no partial sum is shown beside a missing net.
    QStringList lines{
        QCoreApplication::translate("CheckReport", "Draws: %1   Tips: %2")
            .arg(check.draws().size())
            .arg(check.tips().size()),
        QCoreApplication::translate("CheckReport", "Rows per class: ") + perClass.join(QStringLiteral(", ")),
        t.netCents()
            ? QCoreApplication::translate("CheckReport", "Total cost: %1   Total win: %2   Net: %3")
                  .arg(amount(t.costCents(), locale), amount(t.winCents(), locale),
                       amount(*t.netCents(), locale))
            : QCoreApplication::translate(
                  "CheckReport", "Total cost and win: too large to add up (a quote is far too large)"),
    };
    // These wins are in the rows per class above but add nothing to the money, so the reader is
    // told why the two seem to disagree.
    if (t.anyUnpriced())
        lines << QCoreApplication::translate(
                     "CheckReport", "Won in draws without a quote, so not in the total win: class ") +
                     unpriced(t.unpriced());
    return lines;
}

// The entry holds its draw and tip as indexes into the check's lists, so it must be an entry of
// this same check.
QString entryLine(const DrawCheck& check, const CheckEntry& entry, const QString& shortDatePattern,
                  const QLocale& locale)
{
    const CheckDraw& draw = check.draws()[entry.draw];
    const CheckTip& tip = check.tips()[entry.tip];
    // All seven texts go in with a single arg call, which replaces the markers in one pass. With
    // chained calls, a percent sign and digit inside a label would be taken for a marker.
    QString line = QCoreApplication::translate("CheckReport", "%1  %2 (%3): %4; %5; cost %6, win %7")
                       .arg(date(draw.date, shortDatePattern, locale), tip.label,
                            TipChecker::text(tip.numbers), hits(entry.check), classes(entry.check.classes),
                            amount(entry.money.costCents, locale), amount(entry.money.winCents, locale));
    if (entry.money.anyUnpriced())
        line += QCoreApplication::translate("CheckReport", "; won but no quote: ") +
                unpriced(entry.money.unpriced);
    return line;
}

} // namespace CheckReport
