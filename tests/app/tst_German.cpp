// SPDX-License-Identifier: MIT
#include "context/modKestrowMsg.h"
#include "data/DrawStore.h"
#include "platform/core/RuntimeError.h"
#include "play/DrawImportSession.h"
#include "support/Clipped.h"
#include "support/DrawMaker.h"
#include "support/FrameRig.h"
#include "support/Program.h"
#include "support/RealLocale.h"
#include "windows/frmAbout.h"
#include "windows/frmDraws.h"
#include "windows/frmURL.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTranslator>
#include <QtTest>

#include <optional>

namespace {
// Words that are the same in both languages: names, and the lottery's own German word.
const QStringList SameInBoth = {"Tippora", "Kestrow", "Lite",    "Superzahl", "SZ",
                                "OK",      "Version", "Website", "CSV"};

// A text that may read the same in German: no word left once names, numbers and marks are taken out.
bool mayStay(QString text)
{
    // Access key marks go first, so that a caption such as Web&site still matches its word in the
    // list.
    text.remove(QLatin1Char('&'));
    // Words are cut out wherever they occur, with case respected; Tippora Lite leaves just a
    // blank.
    for (const QString& word : SameInBoth)
        text.remove(word);
    // The prize classes' numerals stay too.
    static const QRegularExpression Numeral(QStringLiteral("\\b[IVX]+\\b"));
    // Taken as whole words: VIII goes, which would otherwise count as a word of four letters.
    text.remove(Numeral);
    // Two letters in a row make a word. Version 2 has become a blank and 2 by now and may stay,
    // while Draw 3 still holds Draw and may not.
    static const QRegularExpression Word(QStringLiteral("[A-Za-z]{2,}"));
    return !Word.match(text).hasMatch();
}

// Every text a player sees or hears in a window, by the control's place among the window's controls.
QMap<QString, QString> textsOf(const QWidget* window)
{
    // Empty texts are left out, so a text set in one language alone shows up later as a key
    // missing from the other map.
    QMap<QString, QString> out;
    const auto put = [&](const QString& key, const QString& text) {
        if (!text.isEmpty())
            out.insert(key, text);
    };
    put(QStringLiteral("title"), window->windowTitle());
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QWidget* w = all[i];
        // The key starts with the control's index, so two maps can be compared when both windows
        // create the same controls in the same order. The blank at the end counts too:
        // stillEnglish looks for lblUser between two blanks.
        const QString key = QStringLiteral("%1 %2 %3 ")
                                .arg(i)
                                .arg(QLatin1String(w->metaObject()->className()), w->objectName());
        if (const auto* label = qobject_cast<const QLabel*>(w))
            put(key + QStringLiteral("text"), label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            put(key + QStringLiteral("text"), button->text());
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            put(key + QStringLiteral("title"), box->title());
        if (const auto* tabs = qobject_cast<const QTabWidget*>(w))
            for (int t = 0; t < tabs->count(); ++t)
                put(key + QStringLiteral("tab %1").arg(t), tabs->tabText(t));
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            put(key + QStringLiteral("placeholder"), edit->placeholderText());
        // All entries are taken and not just the current one, since the player sees them on
        // opening the list.
        if (const auto* combo = qobject_cast<const QComboBox*>(w))
            for (int c = 0; c < combo->count(); ++c)
                put(key + QStringLiteral("item %1").arg(c), combo->itemText(c));
        // A view may have no model yet, hence the second condition.
        if (const auto* view = qobject_cast<const QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            for (int c = 0; c < model->columnCount(); ++c) {
                put(key + QStringLiteral("column %1").arg(c), model->headerData(c, Qt::Horizontal).toString());
                // The first rows' cells: what a check or a list says in words.
                for (int r = 0; r < std::min(model->rowCount(), 3); ++r)
                    put(key + QStringLiteral("cell %1 %2").arg(r).arg(c), model->index(r, c).data().toString());
            }
        }
        if (const auto* menu = qobject_cast<const QMenu*>(w))
            put(key + QStringLiteral("menu"), menu->title());
        put(key + QStringLiteral("tip"), w->toolTip());
        // A name that only trims the caption's blanks is the caption itself, set where the caption has them.
        QString caption;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            caption = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            caption = button->text();
        else if (const auto* box = qobject_cast<const QGroupBox*>(w))
            caption = box->title();
        // A box is read by the label that names it.
        for (const QLabel* label : window->findChildren<QLabel*>())
            if (label->buddy() == w)
                caption = label->text();
        // Drops the mark of an access key and keeps one & of a doubled pair: &Save && go becomes
        // Save & go, as the first & of the pair is followed by another and the second is not.
        caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        // A name equal to the trimmed caption would report the same text twice, so it is left out.
        // Where there is no caption, the name is the control's own text and is kept.
        if (caption.isEmpty() || w->accessibleName() != caption.simplified())
            put(key + QStringLiteral("name"), w->accessibleName());
        put(key + QStringLiteral("description"), w->accessibleDescription());
    }
    // Actions are not widgets, so the search above does not find them. Their keys begin with the
    // word action and cannot collide with those that begin with a number.
    const QList<QAction*> actions = window->findChildren<QAction*>();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        const QString key = QStringLiteral("action %1 %2 ").arg(i).arg(actions[i]->objectName());
        put(key + QStringLiteral("text"), actions[i]->text());
        put(key + QStringLiteral("tip"), actions[i]->toolTip());
    }
    return out;
}

// The texts that read the same under German as under English, and are words.
QStringList stillEnglish(const QMap<QString, QString>& english, const QMap<QString, QString>& german)
{
    // A key missing from the German map yields an empty string, which equals no stored text, so it
    // is not reported here. The caller has to compare the two sets of keys first.
    QStringList out;
    for (auto it = english.begin(); it != english.end(); ++it)
        if (german.value(it.key()) == it.value() && !mayStay(it.value()) &&
            !it.key().contains(QLatin1String(" lblUser "))) // the player's own name
            out << it.key() + QStringLiteral(": ") + it.value();
    return out;
}

// The access keys of captions that two of them share.
QStringList sharedKeys(const QStringList& captions)
{
    // Returns nothing, or a single line naming the shared keys and all the captions they came
    // from. If accessKeys gives F, F and H, the first F counts two and is noted, the second is
    // there already, and H counts one.
    const QStringList keys = FrameRig::accessKeys(captions);
    QStringList shared;
    for (const QString& key : keys)
        if (keys.count(key) > 1 && !shared.contains(key))
            shared << key;
    return shared.isEmpty() ? QStringList()
                            : QStringList{shared.join(QLatin1Char(' ')) + QStringLiteral(" in ") +
                                          captions.join(QStringLiteral(", "))};
}

// Separators are skipped, as they offer nothing to press.
QStringList menuCaptions(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* action : actions)
        if (!action->isSeparator())
            out << action->text();
    return out;
}

// The order matters to withWindow: Main to Bankroll serve as indexes into its table of window
// kinds, and values from Draws on open the Draws window, apart from About and URL, which are
// handled earlier. A new value has to fit both rules.
enum class Shown { Frame, Main, Customize6, Favorites, Bankroll, Draws, About, URL, Summary, Bookings, Checked };

// The window, opened in a frame of its own with something in it to show, handed to look.
void withWindow(Shown shown, const std::function<void(QWidget*, FrameRig&)>& look)
{
    // The rig and its windows end with this function. What look needs afterwards it has to copy
    // out, as the callers do with maps, lists and sizes.
    FrameRig rig;
    // Ten filled fields and 39 empty ones make 49, one for each number of 6 from 49.
    rig.data.CustomizeRows[10] = QStringLiteral("1;2;3;4;5;6;7;8;9;10;") + QString(39, QLatin1Char(';'));
    // Shares 3, 7, 19, 22 and 31 with the draw stored below, so a check of this row has hits to
    // put in words. The row added for Checked shares none.
    rig.data.FavoriteRows[1] = QStringLiteral("3;7;19;22;31;1;");
    rig.data.BankrollTotals.Win = Money::Amount(-12345678950);
    rig.shell.programsOnPath = {QStringLiteral("/usr/bin/gnome-calculator")};
    // A row that wins nothing: the check says so in words.
    if (shown == Shown::Checked)
        rig.data.FavoriteRows[2] = QStringLiteral("1;2;4;5;6;8;");
    // The frame and the two dialogs built here return from their cases; the rest are windows the
    // frame opens itself.
    switch (shown) {
    case Shown::Frame:
        return look(rig.frame.get(), rig);
    case Shown::About: {
        frmAbout about(rig.context, rig.frame.get());
        about.show();
        // A failed QVERIFY returns from this helper alone. The failure is recorded, but look is
        // not called and the test function carries on with what it had.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        return look(&about, rig);
    }
    case Shown::URL: {
        frmURL url(rig.context, rig.frame.get());
        url.show();
        QVERIFY(QTest::qWaitForWindowExposed(&url));
        return look(&url, rig);
    }
    default:
        break;
    }
    // Summary, Bookings and Checked are reached from the Draws window, so they need the stored
    // draw as well. It goes in before the window opens.
    if (shown >= Shown::Draws) {
        DrawStore& store = rig.frame->drawStore();
        QVERIFY(store.open());
        QVERIFY(store.insert(makeDraw(QDate(2026, 1, 3), {3, 7, 19, 22, 31, 40}, 4)));
    }
    const WindowKind kinds[] = {WindowKind::Main,      WindowKind::Main,     WindowKind::Customize6,
                                WindowKind::Favorites, WindowKind::Bankroll, WindowKind::Draws};
    // The first entry of the table just fills the place of Frame, which has returned by now. Main
    // is 1, Customize6 is 2, Favorites is 3 and Bankroll is 4.
    const WindowKind kind = shown >= Shown::Draws ? WindowKind::Draws : kinds[int(shown)];
    rig.frame->openWindow(kind);
    // Lets pending layout and paint events run, so that look meets a finished window.
    QApplication::processEvents();
    QWidget* window = rig.frame->window(kind);
    if (shown == Shown::Checked) {
        // The Favorites row and the month checked: the table says hits and classes in words.
        window->findChild<QSpinBox*>(QStringLiteral("spnSuperzahl"))->setValue(4);
        // January 2026 contains the stored draw of the 3rd, and the Superzahl set above is the 4
        // that draw was made with.
        window->findChild<QDateEdit*>(QStringLiteral("dtpFrom"))->setDate(QDate(2026, 1, 1));
        window->findChild<QDateEdit*>(QStringLiteral("dtpTo"))->setDate(QDate(2026, 1, 31));
        window->findChild<QPushButton*>(QStringLiteral("cmdCheckPeriod"))->click();
        QApplication::processEvents();
        // An empty table would leave its cells out of both languages, and the comparison would
        // pass without having seen them.
        QVERIFY(window->findChild<QAbstractItemView*>(QStringLiteral("grdCheck"))->model()->rowCount() > 0);
    }
    if (shown == Shown::Summary || shown == Shown::Bookings) {
        QPushButton* button = window->findChild<QPushButton*>(
            shown == Shown::Summary ? QStringLiteral("cmdTicketSummary") : QStringLiteral("cmdBookings"));
        QVERIFY(button);
        // Bookings is there before anything is booked, as its list then shows none.
        button->setEnabled(true);
        // click() does nothing on a disabled button, which is why it was enabled first. The
        // handler has to return with its dialog open; one that blocked would hold up the test
        // here.
        button->click();
        QApplication::processEvents();
        const QList<QDialog*> dialogs = window->findChildren<QDialog*>();
        QVERIFY(!dialogs.isEmpty());
        // The last dialog in the list is taken as the one the click has opened.
        return look(dialogs.constLast(), rig);
    }
    look(window, rig);
}
} // namespace

// Lets QtTest keep a Shown in a data column and QFETCH read it back. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Shown)

class TestGerman : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyTextIsGerman_data();
    void everyTextIsGerman();
    void germanFitsTheDesignedWindows_data();
    void germanFitsTheDesignedWindows();
    void germanFitsTheDrawsPages_data();
    void germanFitsTheDrawsPages();
    void accessKeysStayUnique();
    void messagesAreGerman();
    void errorBoxIsGermanAndItsLogRecordIsNot();
    void longImportListIsLoggedInEnglish();
    void commandLineOutputIsTheSame();

private:
    // Switches the whole application, so a test has to call speak(false) before its first check
    // that may return early.
    void speak(bool german);

    // Installing a translator hands Qt a pointer, so both have to live as long as the tests that
    // switch them on.
    QTranslator m_own;
    QTranslator m_qt;
    // Filled in initTestCase, where a locale the machine lacks can be reported as a failure with
    // its reason.
    std::optional<RealLocale> m_locale;
};

// QtTest runs this first and skips the other tests if it fails. The translations are loaded here
// but not installed, so the texts stay English until speak(true).
void TestGerman::initTestCase()
{
    m_locale.emplace(QStringLiteral("de_DE"));
    QVERIFY2(m_locale->live(), m_locale->missing());
    // Set for both languages alike: dates and numbers are formatted the same way, and a difference
    // between two windows comes from the translation.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(m_own.load(QStringLiteral("tippora_de"), QStringLiteral(TIPPORA_QM_FOLDER)));
    QVERIFY(m_qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
}

void TestGerman::speak(bool german)
{
    if (german) {
        // Qt asks the translator installed last first, so the program's own texts win where both
        // files know a phrase.
        QCoreApplication::installTranslator(&m_qt);
        QCoreApplication::installTranslator(&m_own);
    } else {
        // Removing a translator that is not installed does no harm, so speak(false) may also come
        // first in a test.
        QCoreApplication::removeTranslator(&m_own);
        QCoreApplication::removeTranslator(&m_qt);
    }
}

void TestGerman::everyTextIsGerman_data()
{
    QTest::addColumn<Shown>("shown");
    QTest::newRow("frame") << Shown::Frame;
    QTest::newRow("6 From 49") << Shown::Main;
    QTest::newRow("Customize 6") << Shown::Customize6;
    QTest::newRow("Favorites") << Shown::Favorites;
    QTest::newRow("Bankroll") << Shown::Bankroll;
    // One row is enough for all pages, as textsOf collects hidden controls too and needs no page
    // to be turned to.
    QTest::newRow("Draws, every page") << Shown::Draws;
    QTest::newRow("About") << Shown::About;
    QTest::newRow("Website") << Shown::URL;
    QTest::newRow("Summary") << Shown::Summary;
    QTest::newRow("Bookings") << Shown::Bookings;
    QTest::newRow("Check, a period checked") << Shown::Checked;
}

// Builds the window once per language from the same data and compares the texts by key. Each
// window is made after the switch, so its texts are looked up in the language set at that time.
void TestGerman::everyTextIsGerman()
{
    QFETCH(Shown, shown);
    QMap<QString, QString> english;
    QMap<QString, QString> german;
    speak(false);
    withWindow(shown, [&](QWidget* window, FrameRig&) { english = textsOf(window); });
    speak(true);
    withWindow(shown, [&](QWidget* window, FrameRig&) { german = textsOf(window); });
    // Back to English before the checks: a failing one returns at once and would leave German on
    // for the next test.
    speak(false);
    // Guards against a window that was not reached, whose two empty maps would agree.
    QVERIFY(english.size() > 2);
    // A key found in one map alone means that the windows differ in their controls, or that a text
    // is empty in one language. Comparing texts by key would then miss it.
    QStringList unmatched;
    for (const QString& key : english.keys())
        if (!german.contains(key))
            unmatched << QStringLiteral("only in English: ") + key + QStringLiteral(": ") + english.value(key);
    for (const QString& key : german.keys())
        if (!english.contains(key))
            unmatched << QStringLiteral("only in German: ") + key + QStringLiteral(": ") + german.value(key);
    QVERIFY2(unmatched.isEmpty(), qPrintable(unmatched.join(QLatin1Char('\n'))));
    const QStringList left = stillEnglish(english, german);
    // All leftovers are joined into one message, so a single run lists each text still to be
    // translated.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

void TestGerman::germanFitsTheDesignedWindows_data()
{
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<int>("points"); // 0: the default font
    // Six windows in two fonts make twelve rows. The size goes into the row's name, as two rows
    // for one window would otherwise be called the same.
    for (const int points : {0, 15}) {
        const QString font = points ? QStringLiteral(", 15 pt") : QString();
        QTest::newRow(qPrintable("6 From 49" + font)) << Shown::Main << points;
        QTest::newRow(qPrintable("Customize 6" + font)) << Shown::Customize6 << points;
        QTest::newRow(qPrintable("Favorites" + font)) << Shown::Favorites << points;
        QTest::newRow(qPrintable("Bankroll" + font)) << Shown::Bankroll << points;
        QTest::newRow(qPrintable("About" + font)) << Shown::About << points;
        QTest::newRow(qPrintable("Website" + font)) << Shown::URL << points;
    }
}

// Lays the window out in both languages with the same font and compares the controls' rectangles.
// Texts cut off are collected for German alone.
void TestGerman::germanFitsTheDesignedWindows()
{
    QFETCH(Shown, shown);
    QFETCH(int, points);
    // The font belongs to the whole application, so it is kept here and put back before the first
    // check can return.
    const QFont desktop = QApplication::font();
    // Has to be set before either window is made, so that both take their sizes from it.
    if (points)
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    QMap<QString, QRect> english;
    QMap<QString, QRect> german;
    QStringList cut;
    speak(false);
    withWindow(shown, [&](QWidget* window, FrameRig&) { english = Clipped::layout(window); });
    speak(true);
    withWindow(shown, [&](QWidget* window, FrameRig&) {
        german = Clipped::layout(window);
        cut = Clipped::clipped(window);
    });
    speak(false);
    QApplication::setFont(desktop);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    // The German texts take no control from where the design puts it.
    QCOMPARE(german, english);
}

void TestGerman::germanFitsTheDrawsPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("points");
    // Four pages in two fonts make eight rows. A page added to the tabs needs the limit raised, or
    // it goes untested.
    for (const int points : {0, 15})
        for (int page = 0; page < 4; ++page)
            QTest::newRow(qPrintable(QStringLiteral("page %1%2").arg(page).arg(points ? ", 15 pt" : "")))
                << page << points;
}

// Looks at one page at a time, because a control on a hidden page has not been laid out as the
// player will see it.
void TestGerman::germanFitsTheDrawsPages()
{
    QFETCH(int, page);
    QFETCH(int, points);
    const QFont desktop = QApplication::font();
    if (points)
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), points));
    speak(true);
    QStringList cut;
    QSize needed;
    withWindow(Shown::Draws, [&](QWidget* window, FrameRig&) {
        window->findChild<QTabWidget*>(QStringLiteral("tabDraws"))->setCurrentIndex(page);
        // The new page is laid out when its events run; measuring before that would use old sizes.
        QApplication::processEvents();
        cut = Clipped::clipped(window);
        needed = window->minimumSizeHint();
    });
    speak(false);
    QApplication::setFont(desktop);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    // It still fits a screen 1024 wide and 768 high beside and below the frame's bars.
    QVERIFY2(needed.width() <= 1024 - 40, qPrintable(QStringLiteral("needs %1 px").arg(needed.width())));
    // Of the 768 pixels, 168 are left for the bars above and below; the width check leaves 40 of
    // 1024.
    QVERIFY2(needed.height() <= 600, qPrintable(QStringLiteral("needs %1 px high").arg(needed.height())));
}

// Checks the German captions and gathers the clashes of all windows before it fails, so one run
// shows them together.
void TestGerman::accessKeysStayUnique()
{
    speak(true);
    QStringList shared;
    {
        // Lives in a block of its own, so the frame and its windows are gone before the language
        // is switched back and do not see the change.
        FrameRig rig;
        // Keys have to differ within the bar and within each menu, but two menus may use the same
        // one, as one menu is open at a time. Menus inside a menu are not entered.
        const auto barAndMenus = [&](const QString& what) {
            const QList<QAction*> bar = rig.frame->menuBar()->actions();
            for (const QString& s : sharedKeys(menuCaptions(bar)))
                shared << what + QStringLiteral(" bar: ") + s;
            // A bar entry may be a plain action with no menu behind it.
            for (const QAction* entry : bar)
                if (entry->menu())
                    for (const QString& s : sharedKeys(menuCaptions(entry->menu()->actions())))
                        shared << what + QStringLiteral(": ") + s;
        };
        barAndMenus(QStringLiteral("frame"));
        // The windows open one after another in the same frame, and the bar is read again after
        // each.
        for (const WindowKind kind : {WindowKind::Main, WindowKind::Customize6, WindowKind::Favorites,
                                      WindowKind::Bankroll, WindowKind::Draws}) {
            rig.frame->openWindow(kind);
            QApplication::processEvents();
            ChildWindow* window = rig.frame->window(kind);
            barAndMenus(window->objectName());
            // The window's own controls share no key with each other or with the menu bar.
            const QList<QTabWidget*> tabs = window->findChildren<QTabWidget*>();
            // A window without tabs gets a single pass as page 0.
            for (int page = 0; page < (tabs.isEmpty() ? 1 : tabs.first()->count()); ++page) {
                if (!tabs.isEmpty())
                    tabs.first()->setCurrentIndex(page);
                QApplication::processEvents();
                // Starts afresh for each page with the bar's captions, so a button that takes a
                // menu's key is found as well.
                QStringList captions = menuCaptions(rig.frame->menuBar()->actions());
                // Buttons on hidden pages are left out, since their keys cannot be pressed; two
                // pages may therefore share a key.
                for (const QAbstractButton* b : window->findChildren<QAbstractButton*>())
                    if (b->isVisible())
                        captions << b->text();
                // A label's access key works through its buddy, so one without a buddy takes no
                // key.
                for (const QLabel* l : window->findChildren<QLabel*>())
                    if (l->isVisible() && l->buddy())
                        captions << l->text();
                // The tabs themselves can be reached from whichever page is open, so all their
                // captions count each time.
                for (const QTabWidget* t : tabs)
                    for (int i = 0; i < t->count(); ++i)
                        captions << t->tabText(i);
                for (const QString& s : sharedKeys(captions))
                    shared << window->objectName() + QStringLiteral(" page %1: ").arg(page) + s;
            }
        }
    }
    speak(false);
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QLatin1Char('\n'))));
}

// Shows each message in English and then in German to the same recording box, and lists those
// whose text did not change.
void TestGerman::messagesAreGerman()
{
    // The lambdas supply the extra text some messages take. A message is checked once it stands in
    // this list, so a new one has to be added by hand.
    const std::function<void(AppContext&)> messages[] = {
        [](AppContext& c) { modKestrowMsg::msgDeleteGridRow(c); },
        modKestrowMsg::msgNoEmptyRow,
        modKestrowMsg::msgNoDeleteRow,
        modKestrowMsg::msgMaxStammNumbers,
        modKestrowMsg::msgNotEnoughStammNumbers,
        modKestrowMsg::msgOnlySixNumbers,
        modKestrowMsg::msgMaxFavoriteNumbers,
        modKestrowMsg::msgMoreNumbersRequired,
        modKestrowMsg::msgEnterNumeric,
        modKestrowMsg::msgEnterDate,
        modKestrowMsg::msgRowTooShort,
        [](AppContext& c) { modKestrowMsg::msgNoPrinter(c, QStringLiteral("/tmp/x.pdf")); },
        [](AppContext& c) { modKestrowMsg::msgNoDrawStore(c, QStringLiteral("-")); },
        [](AppContext& c) { modKestrowMsg::msgBookingFailed(c, QStringLiteral("-")); },
        [](AppContext& c) { modKestrowMsg::msgBookingsUnread(c, QStringLiteral("-")); },
    };
    QStringList left;
    for (const auto& message : messages) {
        // A fresh rig for each message starts with an empty record, so entry 0 is the English text
        // and entry 1 the German.
        TestRig rig;
        speak(false);
        message(rig.context);
        speak(true);
        message(rig.context);
        speak(false);
        // Has to hold before the two entries are read: a message that showed no box would leave
        // the index out of range.
        QCOMPARE(rig.box.shown.size(), 2);
        if (rig.box.shown[1].text == rig.box.shown[0].text)
            left << rig.box.shown[0].text;
        // Titled with the program's name in both.
        QCOMPARE(rig.box.shown[1].title, rig.box.shown[0].title);
    }
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
}

// Reports the same error in both languages. The box has to follow the language, while the log
// stays the same byte for byte, so that it can be read and searched whatever the player's
// language.
void TestGerman::errorBoxIsGermanAndItsLogRecordIsNot()
{
    QByteArray logs[2];
    QString boxes[2];
    // Serves as the index into the arrays and, as 0 or 1, as the language for speak.
    for (const int german : {0, 1}) {
        TestRig rig;
        speak(german);
        // The description is asked for and reported while the language is on, so a translation
        // slipping into the log would show.
        rig.context.reporter.ReportError(61, RuntimeError::standardDescription(61),
                                         QStringLiteral("Sub Main"));
        speak(false);
        QCOMPARE(rig.box.shown.size(), 1);
        // Box and log are copied out before the rig goes at the end of the round.
        boxes[german] = rig.box.shown[0].text;
        logs[german] = bytesOf(rig.path(QStringLiteral("DebugLog.TXT")));
    }
    QCOMPARE(boxes[0], QStringLiteral("An error has occured: 61\r\nDisk full\r\nSub Main"));
    QCOMPARE(boxes[1], QStringLiteral("Ein Fehler ist aufgetreten: 61\r\nDatenträger voll\r\nSub Main"));
    // Makes sure that there is a record at all, since two empty logs would be equal too.
    QVERIFY(logs[0].contains("Disk full"));
    QCOMPARE(logs[1], logs[0]);
}

namespace {
// Says yes to the import's question and keeps it.
struct AskedView : DrawImportView
{
    void setLabel(const QString&) override {}
    void setProgress(int) override {}
    // These two answers do not change, so the view gives the import no sign to stop halfway.
    bool going() const override { return true; }
    bool ending() const override { return false; }
    void hideProgress() override {}
    void showProgress() override {}
    void closeProgress() override {}
    // tell and ask write to the same field, so said holds the text that came last.
    void tell(const QString& text) override { said = text; }
    bool ask(const QString& text) override
    {
        said = text;
        return true;
    }
    QString said;
};
} // namespace

void TestGerman::longImportListIsLoggedInEnglish()
{
    // More bad lines than a box lists: all of them go to the log, which stays English.
    QString csv = QStringLiteral("Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n"
                                 "04.01.2025;3;11;17;28;40;49;5\r\n");
    for (int i = 0; i < 15; ++i)
        csv += QStringLiteral("%1.02.2025;3;11;17;28;40;50;5\r\n").arg(i + 1, 2, 10, QLatin1Char('0'));
    QByteArray logs[2];
    QString asked[2];
    for (const int german : {0, 1}) {
        // Each language imports into a store and folder of its own; draws or log lines from the
        // first round would change the second.
        TestRig rig;
        DrawStore store(rig.folder.path());
        QVERIFY(store.open());
        rig.write(QStringLiteral("import.csv"), csv.toUtf8());
        AskedView view;
        speak(german);
        {
            // The session ends with this block, before the language is switched back, so its whole
            // run is in one language.
            DrawImportSession session(store, rig.context.state.locale);
            session.run(rig.context, rig.path(QStringLiteral("import.csv")), view);
        }
        speak(false);
        asked[german] = view.said;
        logs[german] = bytesOf(rig.path(QStringLiteral("DebugLog.TXT")));
    }
    QVERIFY2(asked[0].contains(QLatin1String("\r\nline 3: ")), qPrintable(asked[0]));
    QVERIFY2(asked[1].contains(QLatin1String("\r\nZeile 3: ")), qPrintable(asked[1]));
    // Says in German that more lines follow, which shows that the box did not list all fifteen.
    QVERIFY(asked[1].contains(QLatin1String("weitere Zeilen")));
    QVERIFY(logs[0].contains("line 17: "));
    QCOMPARE(logs[1], logs[0]);
}

void TestGerman::commandLineOutputIsTheSame()
{
    // The same runs in two folders, one in German: what scripts read and every file written are the
    // same; --help speaks the language.
    const QString csv = QStringLiteral("Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n"
                                       "04.01.2025;3;11;17;28;40;49;5\r\n08.01.2025;44;9;22;31;36;7;0\r\n");
    // The order matters, as each run is a process of its own and passes its results on through the
    // folder: draws and a ticket have to be there before they are checked, booked, summed up and
    // exported. The two draws, 4 and 8 January 2025, both fall in the single week the ticket
    // starts on the 4th.
    const QList<QStringList> runs = {
        {QStringLiteral("--import-draws"), QStringLiteral("draws.csv")},
        {QStringLiteral("--add-ticket"), QStringLiteral("--tip"), QStringLiteral("1 2 3 4 5 6"),
         QStringLiteral("--superzahl"), QStringLiteral("5"), QStringLiteral("--first"),
         QStringLiteral("2025-01-04"), QStringLiteral("--days"), QStringLiteral("both"),
         QStringLiteral("--weeks"), QStringLiteral("1"), QStringLiteral("--stake"), QStringLiteral("1.20")},
        {QStringLiteral("--tickets")},
        {QStringLiteral("--check-tickets")},
        {QStringLiteral("--check"), QStringLiteral("2025-01-01..2025-01-31"), QStringLiteral("--tip"),
         QStringLiteral("3 11 17 1 2 4"), QStringLiteral("--superzahl"), QStringLiteral("5")},
        {QStringLiteral("--book")},
        {QStringLiteral("--summary")},
        {QStringLiteral("--export-draws"), QStringLiteral("out.csv")},
    };
    QStringList outputs[2];
    QByteArray dataFiles[2];
    QByteArray exports[2];
    QString help[2];
    QString refusal[2];
    QString missing[2];
    QString badLines[2];
    for (const int german : {0, 1}) {
        // A new program folder for each language, so the second round does not find the first
        // one's draws and tickets.
        Program program;
        // The program runs as a process of its own, which the translators installed by speak do
        // not reach. It needs the translation file in its folder.
        QVERIFY(QFile::copy(QStringLiteral(TIPPORA_QM_FOLDER "/tippora_de.qm"),
                            program.folder.filePath(QStringLiteral("tippora_de.qm"))));
        QFile draws(program.folder.filePath(QStringLiteral("draws.csv")));
        QVERIFY(draws.open(QIODevice::WriteOnly));
        draws.write(csv.toUtf8());
        // Closed before the program starts, so that the whole text is on disk when it reads the
        // file.
        draws.close();
        QProcessEnvironment env = program.environment();
        // One locale for both, so that only the language differs: a German desktop, and the same desktop
        // whose player chose English.
        env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
        // LANGUAGE ranks above LC_ALL and LANG for the choice of texts and leaves the formats of
        // dates and numbers alone.
        env.insert(QStringLiteral("LANGUAGE"), german ? QStringLiteral("de") : QStringLiteral("en"));
        // Taken by copy, because the file names in it are changed below and the list serves both
        // languages.
        for (QStringList arguments : runs) {
            for (QString& a : arguments)
                if (a.endsWith(QLatin1String(".csv")))
                    a = program.folder.filePath(a);
            // A new process for each run. The exit code is recorded beside the output, so a run
            // that fails in one language alone is noticed.
            QProcess process;
            process.setProcessEnvironment(env);
            process.start(program.path(), arguments);
            const ProgramResult result = Program::finished(process);
            // The two temporary folders have different names, so the path is replaced by DIR
            // before comparing. The output is filled in last, so a percent sign in it is not taken
            // for a placeholder.
            outputs[german]
                << QStringLiteral("%1 %2: %3")
                       .arg(arguments.first())
                       .arg(result.code)
                       .arg(QString(result.out).replace(program.folder.path(), QStringLiteral("DIR")));
        }
        // Past its first line, the time it was written.
        const QByteArray data = bytesOf(program.folder.filePath(QStringLiteral("Tippora.txt")));
        dataFiles[german] = data.mid(data.indexOf('\n'));
        exports[german] = bytesOf(program.folder.filePath(QStringLiteral("out.csv")));
        // Used for the four runs that follow. A process may be started again once the previous run
        // has ended, which Program::finished waits for, and it keeps its environment.
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program.path(), {QStringLiteral("--help")});
        help[german] = Program::finished(process).out;
        // 20x5 is no year, so this run has to be refused. The message is read from the error
        // output, apart from what scripts read.
        process.start(program.path(), {QStringLiteral("--summary"), QStringLiteral("20x5")});
        refusal[german] = Program::finished(process).err;
        process.start(program.path(), {QStringLiteral("--import-draws"),
                                       program.folder.filePath(QStringLiteral("none.csv"))});
        missing[german] =
            Program::finished(process).err.replace(program.folder.path(), QStringLiteral("DIR"));
        QFile bad(program.folder.filePath(QStringLiteral("bad.csv")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(
            "Datum;Zahl 1;Zahl 2;Zahl 3;Zahl 4;Zahl 5;Zahl 6;Superzahl\r\n04.01.2025;3;11;17;28;40;50;5\r\n");
        bad.close();
        process.start(program.path(), {QStringLiteral("--import-draws"), bad.fileName()});
        badLines[german] = Program::finished(process).err;
    }
    QCOMPARE(outputs[1], outputs[0]);
    // Two files that are missing or nearly empty would be equal as well, so the size is checked
    // first. The export is checked likewise below.
    QVERIFY(dataFiles[0].size() > 100);
    QCOMPARE(dataFiles[1], dataFiles[0]);
    QVERIFY(!exports[0].isEmpty());
    QCOMPARE(exports[1], exports[0]);
    QVERIFY2(help[1].startsWith(QLatin1String("Aufruf: tippora [Optionen]")), qPrintable(help[1]));
    // The English counterpart is checked too: if the language setting had no effect, one of the
    // two would fail.
    QVERIFY(help[0].startsWith(QLatin1String("Usage: tippora [options]")));
    // Its error messages too.
    QVERIFY2(refusal[1].startsWith(QStringLiteral("tippora: --summary: „20x5“ ist kein Jahr yyyy.")),
             qPrintable(refusal[1]));
    // The quotation marks change with the language. The German ones lie outside Latin-1, which is
    // why that text above is a QStringLiteral.
    QVERIFY(refusal[0].startsWith(QLatin1String("tippora: --summary: \"20x5\" is no year yyyy.")));
    // And what a file says of itself.
    QVERIFY2(missing[1].startsWith(QLatin1String("tippora: DIR/none.csv gibt es nicht.")),
             qPrintable(missing[1]));
    QVERIFY2(missing[0].startsWith(QLatin1String("tippora: DIR/none.csv does not exist.")),
             qPrintable(missing[0]));
    QVERIFY2(badLines[1].startsWith(QLatin1String("Zeile 2: ")), qPrintable(badLines[1]));
    // Just the beginning is compared, as the rest of the line goes on to say what is wrong with
    // the row.
    QVERIFY2(badLines[0].startsWith(QLatin1String("line 2: ")), qPrintable(badLines[0]));
}

// Creates the QApplication that the windows, fonts and translators above need before it runs the
// tests.
QTEST_MAIN(TestGerman)
#include "tst_German.moc"
