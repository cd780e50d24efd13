// SPDX-License-Identifier: MIT
#include "data/AppData.h"
#include "data/BookingStore.h"
#include "data/DrawStore.h"
#include "play/BookingReport.h"
#include "play/CheckSession.h"
#include "support/DrawMaker.h"
#include "support/TestFolder.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {
// Two January draws stored, one Favorites row that makes a tip.
struct SessionRig : TestRig
{
    // The one favorite holds the six numbers of the 3 January draw, so the tests have a tip that
    // wins in one draw and shares only the 3 with the other.
    SessionRig()
    {
        // The index shows in the label: tipsInTheirOrder() expects this row as "favorite 2".
        data.FavoriteRows[2] = QStringLiteral("3;7;19;22;31;40;");
        [[maybe_unused]] const bool opened = store.open();
        Draw won = makeDraw(QDate(2026, 1, 3), {3, 7, 19, 22, 31, 40}, 4);
        // Amounts are in cents: the first, 800000000, is what the booking test later reads as
        // 8,000,000.00.
        won.quotes = {800000000, 50000000, 1000000, 400000, 19050, 4530, 2190, 1100, 500};
        // The results are not looked at here; periodRefused() counts two draws in January, which
        // holds only when both were stored.
        for (const Draw& d : {won, makeDraw(QDate(2026, 1, 7), {1, 2, 3, 4, 5, 6}, 0)})
            [[maybe_unused]] const bool stored = store.insert(d);
    }
    // The order of these members matters: the session is built from the data and the store, so
    // both come before it, and the folder and context come from the base, which is built first.
    AppData data;
    DrawStore store{folder.path()};
    CheckSession session{context, data, store};
};
} // namespace

// Drives a CheckSession against a real store in a test folder, with a box that only records what
// it is shown. Tests take the path of a user: choose a period, gather tips, check them against the
// draws, then book rows. The list of recorded boxes shows whether a step spoke up or stayed
// silent. The last test needs no store; it compares the sentences BookingReport makes for bookings
// and for taking one back.
class TestCheckSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tipsInTheirOrder();
    void periodRefused();
    void bookingTellsTheWindowBeforeItsBox();
    void whetherAnyBookingIsStored();
    void bookingsSaidAlike_data();
    void bookingsSaidAlike();
};

void TestCheckSession::tipsInTheirOrder()
{
    SessionRig rig;
    // Three sources are joined in a fixed order: favorites, the single set, then the typed texts.
    // "1 2 3 4 5 x" is no tip, so the text after it is still "tip 2", not "tip 1".
    const QList<CheckTip> tips =
        rig.session.tips(true, TipChecker::setOf({1, 2, 3, 4, 5, 6}),
                         {QStringLiteral("1 2 3 4 5 x"), QStringLiteral("8 9 10 11 12 13")}, true);
    QStringList labels;
    for (const CheckTip& t : tips)
        labels << t.label;
    // A typed tip that is none is left out, and the next keeps its place in the list.
    QCOMPARE(labels, QStringList({"favorite 2", "6 From 49", "tip 2"}));
    QVERIFY(rig.box.shown.isEmpty());
    // Nothing to check both times; the last argument alone decides whether that is said in a box.
    QVERIFY(rig.session.tips(false, std::nullopt, {}, false).isEmpty());
    QVERIFY(rig.box.shown.isEmpty());
    QVERIFY(rig.session.tips(false, std::nullopt, {}, true).isEmpty());
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY(rig.box.shown[0].text.startsWith(QLatin1String("There is no tip to check.")));
}

void TestCheckSession::periodRefused()
{
    SessionRig rig;
    // A reversed period gives an empty optional and a box, unlike a good period, which gives a
    // list.
    QVERIFY(!rig.session.period(QDate(2026, 1, 31), QDate(2026, 1, 1)));
    QCOMPARE(rig.box.texts(), QStringList{"The period ends before it begins."});
    const std::optional<QList<Draw>> january = rig.session.period(QDate(2026, 1, 1), QDate(2026, 1, 31));
    QVERIFY(january);
    QCOMPARE(january->size(), 2);
    // Names the period asked for, not the dates of the draws found, which are 3 and 7 January.
    QCOMPARE(rig.session.covered(), QStringLiteral("Draws from 1/1/2026 to 1/31/2026"));
}

void TestCheckSession::bookingTellsTheWindowBeforeItsBox()
{
    SessionRig rig;
    const std::optional<QList<Draw>> january = rig.session.period(QDate(2026, 1, 1), QDate(2026, 1, 31));
    QVERIFY(january);
    // One tip against two draws makes two rows. The 4 matches the Superzahl of the 3 January draw,
    // and 120 is the stake in cents.
    const DrawCheck check =
        rig.session.check(*january, rig.session.tips(true, std::nullopt, {}, false), 4, 120);
    QStringList told;
    // The hooks write down the number of boxes shown so far, which proves the order: an entry with
    // 0 ran before any box opened.
    const CheckSession::BookingHooks hooks{
        .save =
            [&] {
                told << "save";
                return true;
            },
        .ending = [] { return false; },
        .bankrollChanged = [&] { told << "bankroll " + QString::number(rig.box.shown.size()); },
        .bookedChanged = [&] { told << "booked"; },
        .said = [&](const QString& text) { told << QString::number(rig.box.shown.size()) + " " + text; }};
    rig.session.book(&check, {}, hooks);
    QCOMPARE(rig.box.texts(),
             QStringList{"Please check the draws first and select in the table the draws and tips to book."});
    // With no row selected, booking stops at the box: nothing is saved and the window is told
    // nothing.
    QVERIFY(told.isEmpty());
    rig.box.shown.clear();
    // Newest first: the draw of 3 January is the second row, six hits and the Superzahl.
    const BankrollRecord before = rig.data.BankrollTotals;
    rig.session.book(&check, {1}, hooks);
    QVERIFY(rig.box.shown.isEmpty());
    // Saving comes first, then the totals, the booked marks and the sentence. One row at 120 cents
    // is 1.20 staked.
    QCOMPARE(told, QStringList({"save", "bankroll 0", "booked",
                                "0 Booked 1 (the draw of 1/3/2026): staked 1.20, won 8,000,000.00."}));
    // Shows that the first booking moved the totals; otherwise finding them unchanged after the
    // second would prove nothing.
    QVERIFY(!(rig.data.BankrollTotals == before));
    const BankrollRecord once = rig.data.BankrollTotals;
    QVERIFY(rig.session.isBooked(QDate(2026, 1, 3), check.tips()[0].numbers));
    // A booking belongs to a draw date and a tip together, so the same tip stays free for the
    // other draw.
    QVERIFY(!rig.session.isBooked(QDate(2026, 1, 7), check.tips()[0].numbers));
    // Again: refused in a box, once the window was told.
    told.clear();
    rig.session.book(&check, {1}, hooks);
    // No "save" this time, as nothing new was booked, but the window is still told, and before the
    // box opens.
    QCOMPARE(told,
             QStringList({"bankroll 0", "booked", "0 Booked 0: staked 0.00, won 0.00. 1 booked already."}));
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY2(rig.box.shown[0].text.contains(QLatin1String("is already booked")),
             qPrintable(rig.box.shown[0].text));
    QCOMPARE(rig.data.BankrollTotals, once);
}

// Goes through the three answers: false for a store without bookings, true after one, and an empty
// optional when the store cannot tell.
void TestCheckSession::whetherAnyBookingIsStored()
{
    SessionRig rig;
    QCOMPARE(rig.session.anyBookings(), std::optional<bool>(false));
    const std::optional<QList<Draw>> january = rig.session.period(QDate(2026, 1, 1), QDate(2026, 1, 31));
    QVERIFY(january);
    const DrawCheck check =
        rig.session.check(*january, rig.session.tips(true, std::nullopt, {}, false), 4, 120);
    // Row 0 is the newer draw, of 7 January. The hook `said` is left empty, so booking has to
    // manage without it.
    rig.session.book(&check, {0},
                     {.save = [] { return true; },
                      .ending = [] { return false; },
                      .bankrollChanged = [] {},
                      .bookedChanged = [] {},
                      .said = {}});
    QCOMPARE(rig.session.anyBookings(), std::optional<bool>(true));
    // Unknown is neither: the page keeps Bookings on, and the list says it cannot read them.
    {
        // Reaches the store's own connection by name and takes the table away, so the store stays
        // open while reading bookings fails. The block ends the query before the session reads
        // again.
        QSqlQuery q(QSqlDatabase::database(rig.store.connectionName()));
        QVERIFY(q.exec(QStringLiteral("ALTER TABLE bookings RENAME TO bookings_gone")));
    }
    QCOMPARE(rig.session.anyBookings(), std::nullopt);
    QVERIFY(rig.box.shown.isEmpty());
    // Never asked of a store that is not open: opening it is the page's to say.
    TestRig other;
    AppData data;
    DrawStore closed(other.folder.path());
    CheckSession session(other.context, data, closed);
    QCOMPARE(session.anyBookings(), std::nullopt);
    // Asking must not open the store as a side effect.
    QVERIFY(!closed.isOpen());
    QVERIFY(other.box.shown.isEmpty());
}

void TestCheckSession::bookingsSaidAlike_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    QTest::addColumn<QString>("booked");
    QTest::addColumn<QString>("takenBack");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // Shared by the US rows, since taking back names the booking's own draw and does not depend on
    // the first and last dates.
    const QString usTakenBack = QStringLiteral(
        "Taken back 1 (the draw of 1/3/2026, tip 1 3 7 19 22 31): staked 1.20, won 10,000.00.");
    // Two null dates leave the brackets out; two equal dates name one draw, and two different ones
    // a period.
    QTest::newRow("no draws named (the Tickets page)")
        << us << "M/d/yyyy" << QDate() << QDate() << "Booked 4: staked 4.80, won 10,000.00." << usTakenBack;
    QTest::newRow("one draw") << us << "M/d/yyyy" << QDate(2026, 1, 3) << QDate(2026, 1, 3)
                              << "Booked 4 (the draw of 1/3/2026): staked 4.80, won 10,000.00."
                              << usTakenBack;
    QTest::newRow("a period")
        << us << "M/d/yyyy" << QDate(2026, 1, 3) << QDate(2026, 1, 10)
        << "Booked 4 (the draws from 1/3/2026 to 1/10/2026): staked 4.80, won 10,000.00." << usTakenBack;
    // The pattern has a two-digit year, yet 2026 is expected in full; the separators in 4,80 and
    // 10.000,00 follow the locale.
    QTest::newRow("German dates and amounts, a two-digit year widened")
        << QLocale(QLocale::German, QLocale::Germany) << "dd.MM.yy" << QDate(2026, 1, 3) << QDate(2026, 1, 10)
        << "Booked 4 (the draws from 03.01.2026 to 10.01.2026): staked 4,80, won 10.000,00."
        << "Taken back 1 (the draw of 03.01.2026, tip 1 3 7 19 22 31): staked 1,20, won 10.000,00.";
}

void TestCheckSession::bookingsSaidAlike()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, pattern);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    QFETCH(QString, booked);
    QFETCH(QString, takenBack);
    AppState state;
    state.locale = locale;
    state.ShortDateFormat = pattern;
    // Amounts go in as cents: 480 becomes 4.80 and 1000000 becomes 10,000.00.
    QCOMPARE(BookingReport::booked(4, 480, 1000000, state, first, last), booked);
    // A Take Back in the same shape, with the tip.
    Booking b;
    b.drawDate = QDate(2026, 1, 3);
    b.tip = QStringLiteral("1 3 7 19 22 31");
    b.costCents = 120;
    b.winCents = 1000000;
    QCOMPARE(BookingReport::takenBack(b, state), takenBack);
}

QTEST_MAIN(TestCheckSession)
#include "tst_CheckSession.moc"
