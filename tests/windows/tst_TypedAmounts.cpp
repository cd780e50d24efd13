// SPDX-License-Identifier: MIT
#include "data/Conversions.h"
#include "data/DrawStore.h"
#include "support/DrawMaker.h"
#include "support/FrameRig.h"
#include "windows/CheckPanel.h"
#include "windows/frmBankroll.h"
#include "windows/frmDraws.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>


namespace {
// The box an amount is typed into. It passes through the data table as an int and is cast back in
// typedAmount.
enum class Box { Quote, Stake, Bankroll };

// Shares the qint64 result with real cents, so no row may expect a stored amount of minus one
// cent.
const qint64 Refused = -1;
const QDate DrawDate(2025, 1, 4);
const QString NotNumeric = QStringLiteral("Please enter only a Numeric value");

struct Rig : FrameRig
{
    // Both are set before enter opens a window, so the window and the texts enter compares it with
    // use the same locale.
    explicit Rig(const QLocale& locale)
    {
        context.state.locale = locale;
        context.state.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    }

    // What the box took, in cents, or Refused with the message the player saw.
    qint64 enter(Box kind, const QString& text, QString* message)
    {
        // Besides cents and Refused, enter returns -2 when the draw could not be set up and -3
        // when the box shows something other than what is kept. No row expects either, so both
        // fail the comparison in typedAmount.
        switch (kind) {
        case Box::Quote: {
            // The draw goes into the store before the window opens, so that selectRow(0) has a row
            // to pick.
            DrawStore store(folder.path());
            if (!store.open() || !store.insert(makeDraw(DrawDate, {3, 11, 17, 28, 40, 49}, 5)))
                return -2;
            frame->openWindow(WindowKind::Draws);
            auto* draws = child<frmDraws>(WindowKind::Draws);
            draws->findChild<QTableView*>(QStringLiteral("grdDraws"))->selectRow(0);
            typeInto(draws->findChild<QLineEdit*>(QStringLiteral("txtQuote_5")), text);
            QTest::mouseClick(draws->findChild<QPushButton*>(QStringLiteral("cmdChange")), Qt::LeftButton);
            const std::optional<Draw> stored = *store.draw(DrawDate);
            if (!box.shown.isEmpty())
                *message = box.shown.front().text;
            // Boxes count from 1 and quotes from 0: txtQuote_5 is quotes[4], class V. A refused
            // quote is one still without a value.
            return stored && stored->quotes[4] ? *stored->quotes[4] : Refused;
        }
        case Box::Stake: {
            frame->openWindow(WindowKind::Draws);
            auto* edit = child<frmDraws>(WindowKind::Draws)
                             ->checkPanel()
                             ->findChild<QLineEdit*>(QStringLiteral("txtStake"));
            typeInto(edit, text);
            QTest::keyClick(edit, Qt::Key_Return);
            if (!box.shown.isEmpty())
                *message = box.shown.front().text;
            // No saved text means the stake was refused, and the box must then show 120 cents. A
            // saved one is read with the C locale whatever the player's is: "12.50" gives 1250.
            const QString saved = settings.values.value(QStringLiteral("stake"));
            // Kept with a point: "12.50".
            const qint64 kept = saved.isEmpty() ? 120 : Conversions::TypedCents(saved, QLocale::c()).value_or(-3);
            // The box shows what is kept, in the locale's form.
            if (edit->text() != Conversions::FormatCents(kept, context.state.locale))
                return -3;
            return saved.isEmpty() ? Refused : kept;
        }
        case Box::Bankroll: {
            // A known amount that no row types, so a refusal can be told by these 7.00 still being
            // there.
            data.BankrollTotals.Win = Money::Amount(700);
            frame->openWindow(WindowKind::Bankroll);
            auto* edit =
                child<frmBankroll>(WindowKind::Bankroll)->findChild<QLineEdit*>(QStringLiteral("txtWin_1"));
            typeInto(edit, text);
            // Losing the focus has the amount checked and stored; pending events are then handled
            // before the results are read.
            edit->clearFocus();
            QApplication::processEvents();
            if (!box.shown.isEmpty())
                *message = box.shown.front().text;
            if (data.BankrollTotals.Win == Money::Amount(700) && edit->text().isEmpty())
                return Refused;
            if (edit->text() != Conversions::FormatAmount(data.BankrollTotals.Win, context.state.locale))
                return -3;
            return data.BankrollTotals.Win.cents().value_or(-3);
        }
        }
        return -2;
    }
};

struct Typed
{
    const char* name;
    QString text;
    // The cents taken under C, en_US, de_DE and fr_FR.
    std::array<qint64, 4> cents;
    // Four zeros mean that the Bankroll gives the same result as cents.
    std::array<qint64, 4> bankroll; // where the Bankroll rounds what a quote or stake refuses
};

// The index, 0 to 3, is also that of the cents and bankroll arrays, so all of them must keep one
// order.
QString localeName(int i)
{
    return QStringList{"C", "en_US", "de_DE", "fr_FR"}[i];
}

QLocale localeOf(int i)
{
    return i == 0 ? QLocale::c() : QLocale(localeName(i));
}
} // namespace

// Qt Test calls typedAmount_data first, then typedAmount once for each row: 18 texts, 4 locales
// and 3 boxes make 216.
class TestTypedAmounts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void typedAmount_data();
    void typedAmount();
};

void TestTypedAmounts::typedAmount_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("cents");

    const qint64 R = Refused;
    const std::array<qint64, 4> same = {0, 0, 0, 0};
    // What a lone separator means depends on the locale. "1,234" is 1234.00 under C and en_US,
    // where the comma groups; under de_DE and fr_FR it is a decimal comma with three digits, which
    // a quote or stake refuses and the Bankroll rounds to 1.23. "1.234" is grouped under de_DE
    // alone. The minus row differs too: the Bankroll takes negative amounts.
    const QList<Typed> table = {
        {"a decimal comma", "3000,00", {300000, 300000, 300000, 300000}, same},
        {"a decimal point", "3000.00", {300000, 300000, 300000, 300000}, same},
        {"grouped by points", "1.234,56", {123456, 123456, 123456, 123456}, same},
        {"grouped by commas", "1,234.56", {123456, 123456, 123456, 123456}, same},
        {"a million with a comma", "1000000,00", {100000000, 100000000, 100000000, 100000000}, same},
        {"one with a comma", "1,00", {100, 100, 100, 100}, same},
        {"one decimal", "12,5", {1250, 1250, 1250, 1250}, same},
        {"points and a comma", "1.234.567,89", {123456789, 123456789, 123456789, 123456789}, same},
        {"commas only group", "1,234,567", {123456700, 123456700, 123456700, 123456700}, same},
        {"grouped by a blank", "1 234,56", {123456, 123456, 123456, 123456}, same},
        {"grouped by a narrow no-break space",
         QStringLiteral("1\u202F234,56"),
         {123456, 123456, 123456, 123456},
         same},
        {"a comma and three digits", "1,234", {123400, 123400, R, R}, {123400, 123400, 123, 123}},
        {"a point and three digits", "1.234", {R, R, 123400, R}, {123, 123, 123400, R}},
        {"four decimals", "1.2345", {R, R, R, R}, {123, 123, R, R}},
        {"a comma twice as a decimal", "3,000,00", {R, R, R, R}, same},
        {"groups out of place", "12.34.567,89", {R, R, R, R}, same},
        {"letters", "ten", {R, R, R, R}, same},
        {"a minus", "-5,00", {R, R, R, R}, {-500, -500, -500, -500}},
    };
    for (const Typed& row : table) {
        for (int l = 0; l < 4; ++l) {
            for (const Box box : {Box::Quote, Box::Stake, Box::Bankroll}) {
                const char* boxName = box == Box::Quote ? "quote" : box == Box::Stake ? "stake" : "bankroll";
                qint64 expected = row.cents[l];
                if (box == Box::Bankroll && row.bankroll != same)
                    expected = row.bankroll[l];
                QTest::addRow("%s, %s, %s \"%s\"", boxName, qPrintable(localeName(l)), row.name,
                              qPrintable(row.text))
                    << int(box) << localeOf(l) << row.text << expected;
            }
        }
    }
}

void TestTypedAmounts::typedAmount()
{
    QFETCH(int, box);
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(qint64, cents);
    Rig rig(locale);
    QString message;
    const auto kind = static_cast<Box>(box);
    // QCOMPARE leaves the function on a mismatch, so the messages are judged only once the amount
    // is right.
    QCOMPARE(rig.enter(kind, typed, &message), cents);
    if (cents == Refused) {
        // The validation message, once; nothing stored.
        QCOMPARE(rig.box.shown.size(), 1);
        // Only the start of the quote's message is compared; the other two boxes must show exactly
        // NotNumeric.
        if (kind == Box::Quote)
            QVERIFY2(message.startsWith(QLatin1String("The quote of class V is not an amount.")),
                     qPrintable(message));
        else
            QCOMPARE(message, NotNumeric);
    } else {
        QVERIFY2(rig.box.shown.isEmpty(), qPrintable(message));
    }
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// below.
QTEST_MAIN(TestTypedAmounts)
#include "tst_TypedAmounts.moc"
