// SPDX-License-Identifier: MIT
#include "data/AppData.h"
#include "data/DrawStore.h"
#include "play/CheckSession.h"
#include "support/DrawMaker.h"
#include "support/TestFolder.h"

#include <QtTest>

namespace {
// Two January draws stored, one Favorites row that makes a tip.
struct SessionRig : TestRig
{
    SessionRig()
    {
        data.FavoriteRows[2] = QStringLiteral("3;7;19;22;31;40;");
        [[maybe_unused]] const bool opened = store.open();
        Draw won = makeDraw(QDate(2026, 1, 3), {3, 7, 19, 22, 31, 40}, 4);
        won.quotes = {800000000, 50000000, 1000000, 400000, 19050, 4530, 2190, 1100, 500};
        for (const Draw& d : {won, makeDraw(QDate(2026, 1, 7), {1, 2, 3, 4, 5, 6}, 0)})
            [[maybe_unused]] const bool stored = store.insert(d);
    }
    AppData data;
    DrawStore store{folder.path()};
    CheckSession session{context, data, store};
};
} // namespace

class TestCheckSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tipsInTheirOrder();
    void periodRefused();
    void bookingTellsTheWindowBeforeItsBox();
};

void TestCheckSession::tipsInTheirOrder()
{
    SessionRig rig;
    const QList<CheckTip> tips =
        rig.session.tips(true, TipChecker::setOf({1, 2, 3, 4, 5, 6}),
                         {QStringLiteral("1 2 3 4 5 x"), QStringLiteral("8 9 10 11 12 13")}, true);
    QStringList labels;
    for (const CheckTip& t : tips)
        labels << t.label;
    // A typed tip that is none is left out, and the next keeps its place in the list.
    QCOMPARE(labels, QStringList({"favorite 2", "6 From 49", "tip 2"}));
    QVERIFY(rig.box.shown.isEmpty());
    QVERIFY(rig.session.tips(false, std::nullopt, {}, false).isEmpty());
    QVERIFY(rig.box.shown.isEmpty());
    QVERIFY(rig.session.tips(false, std::nullopt, {}, true).isEmpty());
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY(rig.box.shown[0].text.startsWith(QLatin1String("There is no tip to check.")));
}

void TestCheckSession::periodRefused()
{
    SessionRig rig;
    QVERIFY(!rig.session.period(QDate(2026, 1, 31), QDate(2026, 1, 1)));
    QCOMPARE(rig.box.texts(), QStringList{"The period ends before it begins."});
    const std::optional<QList<Draw>> january = rig.session.period(QDate(2026, 1, 1), QDate(2026, 1, 31));
    QVERIFY(january);
    QCOMPARE(january->size(), 2);
    QCOMPARE(rig.session.covered(), QStringLiteral("Draws from 1/1/2026 to 1/31/2026"));
}

void TestCheckSession::bookingTellsTheWindowBeforeItsBox()
{
    SessionRig rig;
    const std::optional<QList<Draw>> january = rig.session.period(QDate(2026, 1, 1), QDate(2026, 1, 31));
    QVERIFY(january);
    const DrawCheck check =
        rig.session.check(*january, rig.session.tips(true, std::nullopt, {}, false), 4, 120);
    QStringList told;
    const CheckSession::BookingHooks hooks{
        .save =
            [&] {
                told << "save";
                return true;
            },
        .ending = [] { return false; },
        .bankrollChanged = [&] { told << "bankroll " + QString::number(rig.box.shown.size()); },
        .bookedChanged = [&] { told << "booked"; }};
    rig.session.book(&check, {}, hooks);
    QCOMPARE(rig.box.texts(),
             QStringList{"Please check the draws first and select in the table the draws and tips to book."});
    QVERIFY(told.isEmpty());
    rig.box.shown.clear();
    // Newest first: the draw of 3 January is the second row, six hits and the Superzahl.
    const BankrollRecord before = rig.data.BankrollTotals;
    rig.session.book(&check, {1}, hooks);
    QVERIFY(rig.box.shown.isEmpty());
    QCOMPARE(told, QStringList({"save", "bankroll 0", "booked"}));
    QVERIFY(!(rig.data.BankrollTotals == before));
    const BankrollRecord once = rig.data.BankrollTotals;
    QVERIFY(rig.session.isBooked(QDate(2026, 1, 3), check.tips()[0].numbers));
    QVERIFY(!rig.session.isBooked(QDate(2026, 1, 7), check.tips()[0].numbers));
    // Again: refused in a box, once the window was told.
    told.clear();
    rig.session.book(&check, {1}, hooks);
    QCOMPARE(told, QStringList({"bankroll 0", "booked"}));
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY2(rig.box.shown[0].text.contains(QLatin1String("is already booked")),
             qPrintable(rig.box.shown[0].text));
    QCOMPARE(rig.data.BankrollTotals, once);
}

QTEST_MAIN(TestCheckSession)
#include "tst_CheckSession.moc"
