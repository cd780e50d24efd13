// SPDX-License-Identifier: MIT
#include "data/AppData.h"
#include "data/BookingStore.h"
#include "data/DrawStore.h"
#include "data/cTipporaLite.h"

#include "support/AmountText.h"
#include "support/RealLocale.h"
#include "support/TestFolder.h"

#include <QtTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// The data file and the bookings under the real C library data of each locale the players have, as
// the program runs on their desktops: amounts with cents survive every start, booking and Take Back.
namespace {
const QDateTime Now(QDate(2026, 3, 14), QTime(20, 15));
const QString Tip = QStringLiteral("3 7 19 22 31 40");

// The [Win/Loss] amounts of a file, each with its cents, a negative balance and thousands to group.
struct Amounts
{
    qint64 win, loss, large;
};
const Amounts Start{125050, 1234575, 9999};
const Amounts Trillions{1234567890123456, 1234575, 9999};
// A booking of 1.20 staked and 10,300.25 won.
constexpr qint64 Cost = 120;
constexpr qint64 Won = 1030025;

QString plain(qint64 cents, const QString& decimal)
{
    QString text = Money::plain(cents);
    while (text.endsWith(QLatin1Char('0')) && text.contains(QLatin1Char('.')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text.replace(QLatin1Char('.'), decimal);
}

// The lines as the program writes them under a locale with this decimal separator.
QByteArray lines(const Amounts& a, const QString& decimal)
{
    return QStringLiteral("Win:%1\r\nLoss:%2\r\nBal:%3\r\nLarge:%4\r\nDate:1/2/2025\r\n")
        .arg(plain(a.win, decimal), plain(a.loss, decimal), plain(a.win - a.loss, decimal), plain(a.large, decimal))
        .toUtf8();
}

Amounts booked(const Amounts& a)
{
    return {a.win + Won, a.loss + Cost, std::max(a.large, Won)};
}

struct Run
{
    explicit Run(TestRig& rig) : rig(rig), draws(rig.folder.path()), bookings(draws)
    {
        cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).ReadLottoFile();
        opened = draws.open();
    }
    bool save() { return cTipporaLite(data, rig.context.state, rig.clock, rig.context.reporter).WriteLottoFile(); }
    bool book()
    {
        return bookings.book(QDate(2026, 3, 14), Tip, 4, Cost, Won, Now, data.BankrollTotals, [this] { return save(); }) ==
               BookingStore::Result::Booked;
    }
    TestRig& rig;
    AppData data;
    DrawStore draws;
    BookingStore bookings;
    bool opened = false;
};

// What the data file holds in its [Win/Loss] section.
QByteArray bankroll(const TestRig& rig)
{
    const QByteArray file = rig.read(QStringLiteral("Tippora.txt"));
    return file.mid(file.indexOf("[Win/Loss]\r\n") + 12);
}
} // namespace

class TestRealLocales : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void amountsSurvive_data();
    void amountsSurvive();
    void writtenUnderAnother_data();
    void writtenUnderAnother();
};

enum class Act { StartAndEnd, Book, BookAndTakeBack, KilledAfterTheFileThenStarted };
Q_DECLARE_METATYPE(Act)

void TestRealLocales::amountsSurvive_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Act>("act");
    QTest::addColumn<qint64>("win"); // the starting Win; the rest as in Start
    const struct
    {
        const char* name;
        Act act;
    } acts[] = {{"start and end", Act::StartAndEnd},
                {"a booking", Act::Book},
                {"a booking taken back", Act::BookAndTakeBack},
                {"killed after the file was written, then started", Act::KilledAfterTheFileThenStarted}};
    for (const char* locale : {"de_DE", "de_CH", "fr_FR", "en_GB", "en_US"})
        for (const auto& act : acts)
            QTest::addRow("%s, %s", locale, act.name) << QString::fromLatin1(locale) << act.act << Start.win;
    // Amounts below a unit: a cent is a cent.
    for (const char* locale : {"de_DE", "en_US"})
        QTest::addRow("%s, a booking onto cents", locale) << QString::fromLatin1(locale) << Act::Book << qint64(1);
    // Sixteen digits, where fifteen were written before: every cent stays.
    for (const char* locale : {"de_DE", "en_US"})
        QTest::addRow("%s, a booking onto trillions", locale) << QString::fromLatin1(locale) << Act::Book << Trillions.win;
}

void TestRealLocales::amountsSurvive()
{
    QFETCH(QString, locale);
    QFETCH(Act, act);
    QFETCH(qint64, win);
    const RealLocale real(locale);
    QVERIFY2(real.live(), real.missing().constData());
    TestRig rig;
    rig.context.state.locale = QLocale(locale);
    const QString decimal = rig.context.state.locale.decimalPoint();
    const Amounts start{win, Start.loss, Start.large};
    rig.write(QStringLiteral("Tippora.txt"), "[Win/Loss]\r\n" + lines(start, decimal));
    Amounts after = start;
    switch (act) {
    case Act::StartAndEnd: {
        Run run(rig);
        QVERIFY(run.save());
        break;
    }
    case Act::Book: {
        Run run(rig);
        QVERIFY(run.opened);
        QVERIFY(run.book());
        after = booked(start);
        break;
    }
    case Act::BookAndTakeBack: {
        Run run(rig);
        QVERIFY(run.book());
        const qint64 id = run.bookings.bookings()->front().id;
        // Large too is as it was before the booking.
        QVERIFY(run.bookings.takeBack(id, run.data.BankrollTotals, [&run] { return run.save(); }));
        break;
    }
    case Act::KilledAfterTheFileThenStarted: {
        const pid_t child = ::fork();
        if (child == 0) {
            Run run(rig);
            run.bookings.setBetweenSteps([](BookingStore::Step step) {
                if (step == BookingStore::Step::FileWritten)
                    ::kill(::getpid(), SIGKILL);
            });
            run.book();
            ::_exit(0);
        }
        int status = 0;
        QVERIFY(::waitpid(child, &status, 0) == child && WIFSIGNALED(status));
        Run next(rig);
        QVERIFY(next.bookings.settle(next.data.BankrollTotals, [&next] { return next.save(); }));
        QVERIFY(next.save());
        after = booked(start);
        break;
    }
    }
    QVERIFY(rig.box.shown.isEmpty());
    QCOMPARE(bankroll(rig), lines(after, decimal));
    // And once more through a start and an end: byte for byte.
    {
        Run again(rig);
        QVERIFY(again.save());
    }
    QCOMPARE(bankroll(rig), lines(after, decimal));
}

void TestRealLocales::writtenUnderAnother_data()
{
    QTest::addColumn<QString>("written"); // the [Win/Loss] amounts as the file holds them
    QTest::addColumn<QString>("locale");  // read and written back under
    QTest::addColumn<QString>("back");
    QTest::newRow("en_US's point read under de_DE")
        << "Win:1250.5|Loss:12345.5|Bal:-11095|Large:99.99" << "de_DE" << "Win:1250,5|Loss:12345,5|Bal:-11095|Large:99,99";
    QTest::newRow("de_DE's comma read under en_US")
        << "Win:1250,5|Loss:12345,75|Bal:-11095,25|Large:99,99" << "en_US"
        << "Win:1250.5|Loss:12345.75|Bal:-11095.25|Large:99.99";
    QTest::newRow("fr_FR's comma read under de_CH")
        << "Win:1250,5|Loss:12345,75|Bal:-11095,25|Large:99,99" << "de_CH"
        << "Win:1250.5|Loss:12345.75|Bal:-11095.25|Large:99.99";
    QTest::newRow("en_GB's point read under fr_FR")
        << "Win:1250.5|Loss:12345.75|Bal:-11095.25|Large:99.99" << "fr_FR"
        << "Win:1250,5|Loss:12345,75|Bal:-11095,25|Large:99,99";
}

void TestRealLocales::writtenUnderAnother()
{
    QFETCH(QString, written);
    QFETCH(QString, locale);
    QFETCH(QString, back);
    const RealLocale real(locale);
    QVERIFY2(real.live(), real.missing().constData());
    TestRig rig;
    rig.context.state.locale = QLocale(locale);
    const auto file = [](const QString& amounts) {
        return QString(amounts).replace(QLatin1Char('|'), QStringLiteral("\r\n")).toUtf8() + "\r\nDate:1/2/2025\r\n";
    };
    rig.write(QStringLiteral("Tippora.txt"), "[Win/Loss]\r\n" + file(written));
    {
        Run run(rig);
        QVERIFY(run.save());
    }
    QVERIFY(rig.box.shown.isEmpty());
    QCOMPARE(bankroll(rig), file(back));
}

QTEST_GUILESS_MAIN(TestRealLocales)
#include "tst_RealLocales.moc"
