// SPDX-License-Identifier: MIT
#include "play/Ticket.h"

#include <QtTest>

namespace {
// Turns texts into number sets, keeping their order. A text that is no tip is a mistake in the
// test itself, so it ends the whole program instead of failing one check.
QList<NumberSet> tipsOf(const QStringList& texts)
{
    QList<NumberSet> tips;
    for (const QString& text : texts) {
        QList<int> numbers;
        QString why;
        if (!TipChecker::parseTip(text, numbers, why))
            qFatal("no tip: %s", qPrintable(text));
        tips << TipChecker::setOf(numbers);
    }
    return tips;
}

// The first n numbers from 1 on, as a tip.
NumberSet firstNumbers(int n)
{
    QList<int> numbers;
    for (int i = 1; i <= n; ++i)
        numbers << i;
    return TipChecker::setOf(numbers);
}

// A good ticket: two tips on Saturdays for four weeks from 3 January 2026 (a Saturday).
Ticket goodTicket()
{
    // The fields agree with each other, the first date being one of the ticket's draw days. Tests
    // change only the fields they are about, so a refusal can be traced to that change.
    return Ticket{.id = 0,
                  .tips = tipsOf({"3 7 19 22 31 40", "1 2 3 4 5 6 7"}),
                  .superzahl = 4,
                  .days = Ticket::Days::Saturday,
                  .first = QDate(2026, 1, 3),
                  .weeks = 4,
                  .ended = {},
                  .stakeCents = 120};
}

// Only for names that daysFrom() knows, here "sat", "wed" and "both", since value() needs a result
// to be there. An unknown name is tested through fromStored() instead.
Ticket::Days daysOf(const QString& name)
{
    return Tickets::daysFrom(name).value();
}

// As ISO text the dates compare directly with the lists in the table, and a failed check prints
// them readably.
QStringList texts(const QList<QDate>& dates)
{
    QStringList out;
    for (const QDate& d : dates)
        out << d.toString(Qt::ISODate);
    return out;
}
} // namespace

// Tests the rules of a ticket without a store or a window. Tickets start out as goodTicket() and
// have single fields changed; then whyNot() must give either no reason or the expected one. The
// dates a ticket covers are checked from two sides, as the list from drawDates() and day by day
// through covers(), which have to agree. Last, tickets go to their stored form and back, where a
// stored form that makes no ticket must be refused with its reason.
class TestTicket : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void coveredDates_data();
    void coveredDates();
    void coversOneDate_data();
    void coversOneDate();
    void rowsOfTheTips();
    void refused_data();
    void refused();
    void accepted_data();
    void accepted();
    void storedAndBack();
    void storedThatMakesNoTicket_data();
    void storedThatMakesNoTicket();
};

void TestTicket::coveredDates_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("weeks");
    QTest::addColumn<QDate>("ended");
    QTest::addColumn<QDate>("until"); // for an open ticket still running
    QTest::addColumn<QStringList>("dates");
    // A null date stands for "not given", both for the end and for the day asked for.
    const QDate none;
    QTest::newRow("Saturdays for three weeks") << "sat" << QDate(2026, 1, 3) << 3 << none << none
                                               << QStringList{"2026-01-03", "2026-01-10", "2026-01-17"};
    QTest::newRow("Wednesdays for two weeks")
        << "wed" << QDate(2026, 1, 7) << 2 << none << none << QStringList{"2026-01-07", "2026-01-14"};
    QTest::newRow("one week on one day")
        << "wed" << QDate(2026, 1, 7) << 1 << none << none << QStringList{"2026-01-07"};
    // A week is seven days from the first draw, not a calendar week: two weeks from Saturday 3
    // January run up to Wednesday 14 January and hold four draws.
    QTest::newRow("both days from a Saturday end on a Wednesday")
        << "both" << QDate(2026, 1, 3) << 2 << none << none
        << QStringList{"2026-01-03", "2026-01-07", "2026-01-10", "2026-01-14"};
    QTest::newRow("both days from a Wednesday end on a Saturday")
        << "both" << QDate(2026, 1, 7) << 2 << none << none
        << QStringList{"2026-01-07", "2026-01-10", "2026-01-14", "2026-01-17"};
    QTest::newRow("across the year's end")
        << "both" << QDate(2025, 12, 27) << 2 << none << none
        << QStringList{"2025-12-27", "2025-12-31", "2026-01-03", "2026-01-07"};
    // 2028 has a 29 February, so seven days after the 26th is 4 March.
    QTest::newRow("across a leap day")
        << "sat" << QDate(2028, 2, 26) << 2 << none << none << QStringList{"2028-02-26", "2028-03-04"};
    // Zero weeks means open. Such a ticket has no last draw of its own, so the day asked for
    // bounds the list, and a draw on that very day is included.
    QTest::newRow("open, up to a day asked for")
        << "sat" << QDate(2026, 1, 3) << 0 << none << QDate(2026, 1, 24)
        << QStringList{"2026-01-03", "2026-01-10", "2026-01-17", "2026-01-24"};
    // The earlier bound wins: the ticket ended on 10 January, although dates up to the end of
    // December are asked for. A draw on the day it ended still counts.
    QTest::newRow("open and ended on a draw day")
        << "both" << QDate(2026, 1, 3) << 0 << QDate(2026, 1, 10) << QDate(2026, 12, 31)
        << QStringList{"2026-01-03", "2026-01-07", "2026-01-10"};
    // 12 January 2026 is a Monday, so the last draw is the Wednesday before, 7 January. The end
    // bounds the list, so no day has to be asked for.
    QTest::newRow("open and ended between draws")
        << "wed" << QDate(2025, 12, 17) << 0 << QDate(2026, 1, 12) << none
        << QStringList{"2025-12-17", "2025-12-24", "2025-12-31", "2026-01-07"};
    // The third Saturday, 17 January, belongs to the ticket but lies after the day asked for.
    QTest::newRow("a day asked for before the last draw")
        << "sat" << QDate(2026, 1, 3) << 3 << none << QDate(2026, 1, 12)
        << QStringList{"2026-01-03", "2026-01-10"};
}

void TestTicket::coveredDates()
{
    QFETCH(QString, days);
    QFETCH(QDate, first);
    QFETCH(int, weeks);
    QFETCH(QDate, ended);
    QFETCH(QDate, until);
    QFETCH(QStringList, dates);
    Ticket t = goodTicket();
    t.days = daysOf(days);
    t.first = first;
    t.weeks = weeks;
    t.ended = ended;
    // Makes sure the row describes a valid ticket before its dates are compared.
    QCOMPARE(Tickets::whyNot(t), QString());
    QCOMPARE(texts(t.drawDates(until)), dates);
    // Every day from a week before the first to a week after the last, or to the day asked for: covered
    // exactly when listed.
    const QDate end = until.isValid() ? until : QDate::fromString(dates.last(), Qt::ISODate).addDays(7);
    // In the first row this walks from 27 December to 24 January. It must not pass the day asked
    // for: covers() knows nothing of that bound and would say yes to later draws that the list
    // leaves out.
    for (QDate d = first.addDays(-7); d <= end; d = d.addDays(1))
        QVERIFY2(t.covers(d) == dates.contains(d.toString(Qt::ISODate)), qPrintable(d.toString(Qt::ISODate)));
    // Called without a day, drawDates() gives the whole run, so two weeks on both days make 4
    // draws, and the row cut short on 12 January gives 3 here. An open ticket has no such number.
    if (weeks != 0)
        QCOMPARE(t.drawDates().size(), weeks * (days == QLatin1String("both") ? 2 : 1));
}

void TestTicket::coversOneDate_data()
{
    QTest::addColumn<int>("weeks");
    QTest::addColumn<QDate>("ended");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("covered");
    // Saturdays from 3 January 2026.
    QTest::newRow("the first draw") << 4 << QDate() << QDate(2026, 1, 3) << true;
    // A Saturday too, so only the start of the ticket rules it out.
    QTest::newRow("a week before the first") << 4 << QDate() << QDate(2025, 12, 27) << false;
    // Four weeks reach three weeks past the first draw: 3 January plus 21 days is the 24th.
    QTest::newRow("the last of four weeks") << 4 << QDate() << QDate(2026, 1, 24) << true;
    QTest::newRow("the week after the last") << 4 << QDate() << QDate(2026, 1, 31) << false;
    QTest::newRow("a Wednesday in its weeks") << 4 << QDate() << QDate(2026, 1, 7) << false;
    // 51 weeks, or 357 days, after 3 January is 26 December; the next Saturday already falls
    // outside.
    QTest::newRow("the last of fifty-two weeks") << 52 << QDate() << QDate(2026, 12, 26) << true;
    QTest::newRow("after fifty-two weeks") << 52 << QDate() << QDate(2027, 1, 2) << false;
    // 4 January 2031 is a Saturday, and nothing ends an open ticket by itself.
    QTest::newRow("open, years later") << 0 << QDate() << QDate(2031, 1, 4) << true;
    // The day of the end belongs to the ticket.
    QTest::newRow("ended, on its last day") << 0 << QDate(2026, 2, 7) << QDate(2026, 2, 7) << true;
    QTest::newRow("ended, the week after") << 0 << QDate(2026, 2, 7) << QDate(2026, 2, 14) << false;
    // A null date must give a plain no, since it has no weekday and no distance from the first
    // draw.
    QTest::newRow("no date") << 4 << QDate() << QDate() << false;
}

void TestTicket::coversOneDate()
{
    QFETCH(int, weeks);
    QFETCH(QDate, ended);
    QFETCH(QDate, date);
    QFETCH(bool, covered);
    // Keeps the Saturdays from 3 January, on which the dates in the table rely.
    Ticket t = goodTicket();
    t.weeks = weeks;
    t.ended = ended;
    QCOMPARE(t.covers(date), covered);
}

void TestTicket::rowsOfTheTips()
{
    Ticket t = goodTicket();
    t.tips = {firstNumbers(6), firstNumbers(10), firstNumbers(26)};
    // A tip counts once for each six that can be chosen from its numbers: 1 for six numbers, 210
    // for ten and 230230 for twenty-six, 230441 rows in all.
    QCOMPARE(t.rows(), qint64(1 + 210 + 230230));
}

void TestTicket::refused_data()
{
    QTest::addColumn<QString>("field");
    // A variant, because the field named in the first column decides whether the value is a count,
    // a bit pattern, a date or an amount.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no tip") << "tips" << QVariant(0) << "A ticket has 1 to 12 tips; this one has 0.";
    QTest::newRow("thirteen tips") << "tips" << QVariant(13) << "A ticket has 1 to 12 tips; this one has 13.";
    // The sizes change the second tip of the good ticket, and the message counts tips from 1,
    // hence "Tip 2".
    QTest::newRow("a tip of five")
        << "size" << QVariant(5)
        << "Tip 2 has 5 numbers; a ticket takes 6, or a system of 7 to 13, 22 or 26.";
    // 14 and 21 are the two edges of the gap between the systems of 7 to 13 and the one of 22; 27
    // is one past the largest.
    QTest::newRow("a system of fourteen") << "size" << QVariant(14) << "Tip 2 has 14 numbers;";
    QTest::newRow("a system of twenty-one") << "size" << QVariant(21) << "Tip 2 has 21 numbers;";
    QTest::newRow("a system of twenty-seven") << "size" << QVariant(27) << "Tip 2 has 27 numbers;";
    // Bit n of a set stands for number n, so the value 1 adds number 0. The tip then has eight
    // numbers, a size that is allowed, which leaves the range as the reason.
    QTest::newRow("number zero in a tip")
        << "bits" << QVariant(quint64(1)) << "Tip 2 holds a number outside 1 to 49.";
    QTest::newRow("number fifty in a tip") << "bits" << QVariant(quint64(1) << 50) << "outside 1 to 49";
    QTest::newRow("Superzahl ten") << "superzahl" << QVariant(10)
                                   << "The Superzahl is a digit from 0 to 9, not 10.";
    QTest::newRow("Superzahl below zero") << "superzahl" << QVariant(-1) << "not -1.";
    QTest::newRow("no first date") << "first" << QVariant(QDate()) << "The ticket has no first draw date.";
    QTest::newRow("first on a Monday")
        << "first" << QVariant(QDate(2026, 1, 5))
        << "The first draw date 2026-01-05 is a Monday, not a draw day of a ticket for Saturdays.";
    // A Wednesday is a draw day in itself, but not for this ticket, so the date is measured
    // against the ticket's own days.
    QTest::newRow("first on a Wednesday for Saturdays")
        << "first" << QVariant(QDate(2026, 1, 7)) << "is a Wednesday, not a draw day";
    QTest::newRow("fifty-three weeks")
        << "weeks" << QVariant(53) << "A ticket runs for 1 to 52 weeks, or is open (0); not 53.";
    QTest::newRow("weeks below zero") << "weeks" << QVariant(-1) << "not -1.";
    // The date would do as an end; it is the fixed run of four weeks that rules it out.
    QTest::newRow("a ticket of four weeks ended")
        << "ended" << QVariant(QDate(2026, 1, 10))
        << "Only an open ticket is ended; this one runs for 4 weeks.";
    // Uses its own field name, because the ticket must be made open first; otherwise the rule of
    // the row above would apply.
    QTest::newRow("ended before its first draw")
        << "openEnded" << QVariant(QDate(2026, 1, 2))
        << "The ticket cannot end on 2026-01-02, before its first draw on 2026-01-03.";
    QTest::newRow("a stake below zero")
        << "stake" << QVariant(qint64(-1)) << "The stake per row cannot be below 0.";
}

void TestTicket::refused()
{
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, reason);
    Ticket t = goodTicket();
    // Fills the list with copies of one tip, so that only their number can be at fault.
    if (field == QLatin1String("tips"))
        t.tips = QList<NumberSet>(value.toInt(), firstNumbers(6));
    else if (field == QLatin1String("size"))
        t.tips[1] = value.toInt() <= TipChecker::HighestNumber ? firstNumbers(value.toInt()) : 0;
    else if (field == QLatin1String("bits"))
        t.tips[1] |= value.toULongLong();
    else if (field == QLatin1String("superzahl"))
        t.superzahl = value.toInt();
    else if (field == QLatin1String("first"))
        t.first = value.toDate();
    else if (field == QLatin1String("weeks"))
        t.weeks = value.toInt();
    else if (field == QLatin1String("ended"))
        t.ended = value.toDate();
    else if (field == QLatin1String("openEnded")) {
        // Open first, so that the end date itself is judged.
        t.weeks = 0;
        t.ended = value.toDate();
    } else if (field == QLatin1String("stake"))
        t.stakeCents = value.toLongLong();
    const QString why = Tickets::whyNot(t);
    // The table may give just a part of the message, such as "not -1.", so finding it anywhere is
    // enough.
    QVERIFY2(why.startsWith(reason) || why.contains(reason), qPrintable(why));
}

// Keeps to the edges of what is allowed: 1 and 12 tips, systems of 7, 13, 22 and 26, and runs of 1
// and 52 weeks as well as an open one.
void TestTicket::accepted_data()
{
    QTest::addColumn<int>("tipCount");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<int>("weeks");
    QTest::newRow("one row of six") << 1 << 6 << "sat" << QDate(2026, 1, 3) << 1;
    QTest::newRow("twelve tips") << 12 << 6 << "wed" << QDate(2026, 1, 7) << 4;
    QTest::newRow("a system of seven") << 1 << 7 << "both" << QDate(2026, 1, 7) << 2;
    QTest::newRow("a system of thirteen") << 1 << 13 << "both" << QDate(2026, 1, 3) << 52;
    QTest::newRow("a system of twenty-two") << 2 << 22 << "sat" << QDate(2026, 1, 3) << 0;
    QTest::newRow("a system of twenty-six") << 1 << 26 << "wed" << QDate(2025, 12, 31) << 5;
}

void TestTicket::accepted()
{
    QFETCH(int, tipCount);
    QFETCH(int, size);
    QFETCH(QString, days);
    QFETCH(QDate, first);
    QFETCH(int, weeks);
    Ticket t = goodTicket();
    // The same tip may stand on a ticket more than once: the row of twelve tips repeats 1 to 6
    // twelve times.
    t.tips = QList<NumberSet>(tipCount, firstNumbers(size));
    t.days = daysOf(days);
    t.first = first;
    t.weeks = weeks;
    QCOMPARE(Tickets::whyNot(t), QString());
}

void TestTicket::storedAndBack()
{
    Ticket t = goodTicket();
    t.id = 7;
    // Only an open ticket may carry an end, so the weeks go to 0 before the end is set.
    t.weeks = 0;
    t.ended = QDate(2026, 3, 14);
    t.days = Ticket::Days::Both;
    const StoredTicket s = Tickets::stored(t);
    // Tips are stored as text, with their numbers separated by single spaces.
    QCOMPARE(s.tips, (QStringList{"3 7 19 22 31 40", "1 2 3 4 5 6 7"}));
    QCOMPARE(s.days, QStringLiteral("both"));
    QCOMPARE(s.id, qint64(7));
    QString why;
    const std::optional<Ticket> back = Tickets::fromStored(s, &why);
    // Compared before the result is tested, so that a failure prints the reason and not just that
    // there is no ticket.
    QCOMPARE(why, QString());
    QVERIFY(back);
    QCOMPARE(*back, t);
}

void TestTicket::storedThatMakesNoTicket_data()
{
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("reason");
    QTest::newRow("days unknown") << "mon"
                                  << "1 2 3 4 5 6"
                                  << "Ticket 3 as stored makes no ticket: \"mon\" are no draw days.";
    // Too short to be read as a tip at all, so the message speaks of 6 to 26 numbers and not of
    // the sizes a ticket takes.
    QTest::newRow("a tip of three")
        << "sat"
        << "1 2 3"
        << "Ticket 3 as stored makes no ticket: A tip has 6 to 26 different numbers";
    QTest::newRow("a tip with a letter") << "sat"
                                         << "1 2 3 4 5 x"
                                         << "\"x\" is not a number.";
    // Fifteen numbers can be read as a tip, but a ticket does not take that size, so this row gets
    // past the reading and is stopped by the ticket's own rules.
    QTest::newRow("a system of fifteen") << "sat"
                                         << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"
                                         << "Tip 1 has 15 numbers";
}

void TestTicket::storedThatMakesNoTicket()
{
    QFETCH(QString, days);
    QFETCH(QString, tip);
    QFETCH(QString, reason);
    // Starts from a stored form that is good, so the days or the tip from the table are what gets
    // it refused. The id 3 is the number the messages name.
    StoredTicket s = Tickets::stored(goodTicket());
    s.id = 3;
    s.days = days;
    s.tips = {tip};
    QString why;
    QVERIFY(!Tickets::fromStored(s, &why));
    QVERIFY2(why.contains(reason), qPrintable(why));
}

// Nothing here needs a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestTicket)
#include "tst_Ticket.moc"
