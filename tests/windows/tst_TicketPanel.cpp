// SPDX-License-Identifier: MIT
#include "data/DrawStore.h"
#include "data/TicketStore.h"
#include "play/TicketBooking.h"
#include "support/DrawMaker.h"
#include "support/FrameRig.h"
#include "support/TestHome.h"
#include "windows/TicketForm.h"
#include "windows/TicketListModel.h"
#include "windows/TicketPanel.h"
#include "windows/TicketResultModel.h"
#include "windows/CheckPanel.h"
#include "windows/frmBookings.h"
#include "windows/frmDraws.h"
#include "windows/frmMain.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <QSqlDriver>

#include <cstring>
#include <dlfcn.h>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {
// Counts the draws read on the store's connection, at SQLite's own boundary: each row that a statement
// reading whole draws hands out. SQLite is the copy Qt SQL's driver loaded.
class DrawReads
{
public:
    // The store must be open before this runs: the connection is looked up by name with false, so
    // it is not opened here. If a function or the handle is not found, no trace is set and
    // tracing() says so.
    explicit DrawReads(const DrawStore& store)
    {
        // RTLD_NOLOAD hands back a library that is already in the process and loads nothing, so
        // the functions belong to the same SQLite copy as the connection's handle. Calls from a
        // second copy on this handle would not be valid.
        void* library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
        m_trace = reinterpret_cast<decltype(&::sqlite3_trace_v2)>(dlsym(library, "sqlite3_trace_v2"));
        m_sql = reinterpret_cast<decltype(&::sqlite3_sql)>(dlsym(library, "sqlite3_sql"));
        const QVariant handle = QSqlDatabase::database(store.connectionName(), false).driver()->handle();
        // The driver's QVariant holds a sqlite3*, and constData() points at that pointer. That is
        // why the cast is to a pointer to a pointer, which is then dereferenced once.
        m_db = *static_cast<sqlite3* const*>(handle.constData());
        // SQLite calls row() for every result row and passes this back as its context, so the
        // object has to stay at its address while the trace is set.
        if (m_trace && m_sql && m_db)
            m_trace(m_db, SQLITE_TRACE_ROW, &DrawReads::row, this);
    }
    // A mask of 0 with no callback ends the trace. The connection has to be still open here: the
    // tests declare the counter after the rig, so it is destroyed first.
    ~DrawReads()
    {
        if (m_trace && m_db)
            m_trace(m_db, 0, nullptr, nullptr);
    }
    // SQLite keeps the address of this one object. A copy would count nothing, and its destructor
    // would end the trace of the first.
    DrawReads(const DrawReads&) = delete;
    DrawReads& operator=(const DrawReads&) = delete;
    // Ask this before trusting a count: without a trace the rows stay 0, which looks the same as
    // no draw read.
    bool tracing() const { return m_trace && m_sql && m_db; }
    // Runs on from the constructor; a test that measures a second step sets it back to 0 itself.
    qint64 rows = 0;

private:
    // A static function, as SQLite wants a plain function pointer. For a row event the third
    // argument is the running statement, and the second is the counter given when the trace was
    // set.
    static int row(unsigned, void* self, void* statement, void*)
    {
        auto* reads = static_cast<DrawReads*>(self);
        const char* sql = reads->m_sql(static_cast<sqlite3_stmt*>(statement));
        // The first 16 characters tell a read of whole draws from a count or a list of dates. They
        // have to match the store's statement to the letter. If that is reworded the count stays
        // 0, which openingChecksNoTicket notices where it wants more than 211 rows.
        if (sql && std::strncmp(sql, "SELECT date, n1,", 16) == 0)
            ++reads->rows;
        return 0;
    }
    // The types are taken from SQLite's own declarations, so the looked-up pointers have the right
    // signature although the functions are called through dlsym.
    decltype(&::sqlite3_trace_v2) m_trace = nullptr;
    decltype(&::sqlite3_sql) m_sql = nullptr;
    sqlite3* m_db = nullptr;
};

// The frame with three January draws stored (the clock says 14 March 2026, a Saturday) and three
// Favorites rows, one of them too short for a tip.
struct TicketRig : FrameRig
{
    // Favorites and draws are in place before a window opens, so the page finds them at its first
    // read. The draws are a Saturday, a Wednesday and a Saturday: the 3rd, 7th and 10th of
    // January.
    TicketRig()
    {
        data.FavoriteRows[1] = QStringLiteral("3;7;19;22;31;1;");
        data.FavoriteRows[2] = QStringLiteral("1;2;3;;;;");
        data.FavoriteRows[3] = QStringLiteral("10;20;30;2;4;6;");
        DrawStore& store = frame->drawStore();
        [[maybe_unused]] const bool opened = store.open();
        Draw first = makeDraw(QDate(2026, 1, 3), {3, 7, 19, 22, 31, 40}, 4);
        first.quotes = {std::nullopt, std::nullopt, 1000000, 400000, 19050, 4530, 2190, 1100, 500};
        Draw third = makeDraw(QDate(2026, 1, 10), {10, 20, 30, 40, 45, 49}, 9);
        // Class VIII has no quote on the 10th. A tip with three hits and the wrong Superzahl
        // therefore wins without an amount, which the tests for unpriced wins and late quotes
        // build on.
        third.quotes = {800000000, 50000000, 1000000, 400000, 19050, 4530, 2190, std::nullopt, 500};
        for (const Draw& d : {first, makeDraw(QDate(2026, 1, 7), {1, 2, 3, 4, 5, 6}, 0), third})
            [[maybe_unused]] const bool stored = store.insert(d);
    }
    // Call this before the helpers that look into the page: it sets draws and panel, which are
    // null until then. The tab is switched as well, because mouse clicks and focus need the page
    // to be the visible one.
    TicketPanel* open()
    {
        frame->openWindow(WindowKind::Draws);
        draws = child<frmDraws>(WindowKind::Draws);
        panel = draws->ticketPanel();
        draws->findChild<QTabWidget*>(QStringLiteral("tabDraws"))->setCurrentWidget(panel);
        return panel;
    }
    // Searches below the panel, so controls of the other pages and of the window itself are not
    // found. Those are looked up through draws.
    template <class T> T* find(const char* name) const
    {
        return panel->findChild<T*>(QString::fromLatin1(name));
    }
    // A real mouse click, so a button that is off ignores it. Tests use that to show that nothing
    // happens, and call the panel's method directly when they want its refusal.
    void click(const char* name) const { QTest::mouseClick(find<QPushButton>(name), Qt::LeftButton); }
    void key(int number) const
    {
        QTest::mouseClick(panel->findChild<QPushButton*>(QStringLiteral("cmdTicketKey_%1").arg(number)),
                          Qt::LeftButton);
    }
    // The form's fields other than the tips.
    void fill(int superzahl, Ticket::Days days, QDate first, int weeks) const
    {
        // The value -1 stands for a Superzahl not entered yet, which refusals() uses. The stake is
        // not set here: a test that needs one other than the form's 1.20 types it itself.
        find<QSpinBox>("spnTicketSuperzahl")->setValue(superzahl);
        auto* cbo = find<QComboBox>("cboTicketDays");
        // The entry is found by the enum value stored with it, so the order and the wording of the
        // list may change without touching the tests.
        cbo->setCurrentIndex(cbo->findData(static_cast<int>(days)));
        find<QDateEdit>("dtpTicketFirst")->setDate(first);
        find<QSpinBox>("spnTicketWeeks")->setValue(weeks);
    }
    // The texts of the list as shown, which are the sorted numbers with blanks between them,
    // whatever order they were typed in.
    QStringList tips() const
    {
        QStringList out;
        auto* list = find<QListWidget>("lstTicketTips");
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
    // Read from the model and not from the grid, so a cell need not be scrolled into view. A cell
    // without a value gives an empty string, as the counts not made yet do in
    // openingChecksNoTicket.
    QString ticketCell(int row, int column) const
    {
        return panel->tickets().data(panel->tickets().index(row, column), Qt::DisplayRole).toString();
    }
    QString resultCell(int row, int column) const
    {
        return panel->results().data(panel->results().index(row, column), Qt::DisplayRole).toString();
    }
    // In the order of the columns: draw date, ticket, tip, hits, Superzahl, classes, won. A draw
    // without stored numbers leaves the tip and the last three empty and says why under hits.
    QStringList resultRow(int row) const
    {
        QStringList cells;
        for (int c = 0; c < TicketResultModel::Columns; ++c)
            cells << resultCell(row, c);
        return cells;
    }
    // A statement on the database from another connection, as another tool would run it: its first
    // value, 0 without one, -2 on an error.
    qint64 direct(const QString& sql) const
    {
        qint64 value = -1;
        {
            // A connection of its own, so the change comes from outside the store's connection,
            // and the page learns of it when it reads again.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("direct"));
            db.setDatabaseName(path(QStringLiteral("Tippora.db")));
            QSqlQuery q(db.open() ? db : QSqlDatabase());
            if (q.exec(sql) && q.next())
                value = q.value(0).toLongLong();
            else if (q.lastError().isValid())
                value = q.lastError().type() == QSqlError::NoError ? 0 : -2;
        }
        // The inner block has ended by now, and with it the database object and the query. Qt
        // wants both gone before a connection is removed, or it warns that it is still in use; the
        // name is also free again for the next call.
        QSqlDatabase::removeDatabase(QStringLiteral("direct"));
        return value;
    }
    // The Bankroll's staked, won, balance and largest win.
    QStringList bankroll() const
    {
        // Taken from the totals in memory and written without thousands separators, so 10,000.00
        // on the page is 10000.00 here. An amount that has no cents counts as 0.
        QStringList out;
        const BankrollRecord& b = data.BankrollTotals;
        for (const Money::Amount& amount : {b.Loss, b.Win, b.Bal, b.Large})
            out << Money::plain(amount.cents().value_or(0));
        return out;
    }
    // Reads the database anew, so it shows what was written and not what the page holds. The
    // result is dereferenced at once: call it while the tickets can be read. The order is by
    // ticket number, the opposite of the page's list.
    QList<StoredTicket> stored() const { return *TicketStore(frame->drawStore()).tickets(); }
    // The row counts from the top of the list, where the newest ticket stands, so with two tickets
    // row 1 is ticket 1.
    void selectTicket(int row) const { find<QTableView>("grdTickets")->selectRow(row); }
    // Saturdays from 3 January on the Favorites rows for the given weeks.
    void addFavoritesTicket(int weeks) const
    {
        // Rows 1 and 3 of the Favorites give two tips, so a ticket costs 2.40 for a stored draw at
        // the form's 1.20. With 0 weeks the ticket is open.
        click("cmdFavoriteTips");
        fill(4, Ticket::Days::Saturday, QDate(2026, 1, 3), weeks);
        click("cmdAddTicket");
    }
    // The stored ticket of Saturdays from 3 January for two weeks, booked: 4.80 staked, 10,000.00 won.
    void addBookedTicket() const
    {
        addFavoritesTicket(2);
        // New Ticket drops the choice made by adding. Without a chosen ticket Book covers all of
        // them; with one it covers that one alone.
        click("cmdNewTicket");
        click("cmdBookTickets");
    }
    QString status() const { return find<QLabel>("lblTicketStatus")->text(); }
    // The Bookings list of the Check page, open.
    frmBookings* bookingsList() const
    {
        // The list is opened through the Check page although My Tickets is the visible tab, so a
        // test can watch both at once. The pointer is null when no list came up.
        draws->checkPanel()->showBookings();
        return draws->checkPanel()->findChild<frmBookings*>();
    }
    // What --book would do now: the stored tickets, read anew, booked.
    TicketBookingResult bookAsTheCommandLine()
    {
        // The 0 stands for all tickets; a ticket's number would limit the run to it. It goes past
        // the page, so a result of 0 changed shows that the page has left nothing to book.
        return TicketBooking::bookTickets(frame->drawStore(), 0, QDateTime::currentDateTimeUtc(), data.BankrollTotals);
    }
    // Both are set by open() and belong to the frame's window, so they are never deleted here.
    frmDraws* draws = nullptr;
    TicketPanel* panel = nullptr;
};
} // namespace

// Every test builds its own TicketRig, with its own database, so ticket numbers start at 1 and no
// test depends on what another stored. Button names, captions and message texts are checked to the
// letter: a change of wording in the page has to be made here too.
class TestTicketPanel : public QObject
{
    Q_OBJECT

    TestHome m_home; // where the summary's chooser starts

private Q_SLOTS:
    void ticketFromFavorites();
    void ticketFromTheKeypadIsOpen();
    void ticketFromATypedTip();
    void ticketFromSixFromFortyNine();
    // Qt Test pairs the slots by name: the one ending in _data fills the table, and the one
    // without it runs once for each row. Renaming one of a pair needs the other renamed too.
    void refusals_data();
    void refusals();
    void importedDrawsAreChecked();
    void changeTicket();
    void endTicket();
    void deleteAsks();
    void deleteKeyIsThePagesOwn();
    void storeThatFails();
    void tabOrder();
    void tabLeavesTablesAndDates();
    void accessKeysOfTheTicketsPage();
    void accessKeyReachesItsControl_data();
    void accessKeyReachesItsControl();
    void bookAndRebookALateQuote();
    void bookOnlyTheSelectedTicket();
    void bookingThatCannotBeStored();
    void unreadableTicketStopsTheBooking();
    void takeBackInTheBookingsListShowsInMyTickets();
    void summaryOfTheYear();
    void deleteABookedTicket_data();
    void deleteABookedTicket();
    void changeABookedTicket_data();
    void changeABookedTicket();
    void takeBackInTheBookingsListShowsHere();
    void openingChecksNoTicket();
    void unbookedIsWhatABookingFinds_data();
    void unbookedIsWhatABookingFinds();
};

// Follows one ticket the whole way, from the Favorites through the form and the database to both
// tables. The other tests rely on the sums found here.
void TestTicketPanel::ticketFromFavorites()
{
    TicketRig rig;
    rig.open();
    rig.click("cmdFavoriteTips");
    // The second Favorites row has three numbers and is passed over, so the third becomes tip 2.
    // Each tip is sorted: 3 7 19 22 31 1 turns into 1 3 7 19 22 31.
    QCOMPARE(rig.tips(), QStringList({"1 3 7 19 22 31", "2 4 6 10 20 30"}));
    rig.fill(4, Ticket::Days::Saturday, QDate(2026, 1, 3), 2);
    rig.click("cmdAddTicket");
    QVERIFY2(rig.box.shown.isEmpty(), qPrintable(rig.box.texts().join(QLatin1Char('\n'))));
    QCOMPARE(rig.find<QLabel>("lblTicketStatus")->text(), QStringLiteral("Ticket 1 is stored."));

    const QList<StoredTicket> stored = rig.stored();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored[0].tips, QStringList({"1 3 7 19 22 31", "2 4 6 10 20 30"}));
    QCOMPARE(stored[0].superzahl, 4);
    QCOMPARE(stored[0].days, QStringLiteral("sat"));
    QCOMPARE(stored[0].first, QDate(2026, 1, 3));
    QCOMPARE(stored[0].weeks, 2);
    // Nobody typed a stake, so this is the form's own 1.20, for one row and one draw.
    QCOMPARE(stored[0].stakeCents, 120);

    // Two Saturdays, two rows each; favorite 1 won class III on the 3rd, favorite 3 class VIII on the
    // 10th, which has no quote for it.
    QCOMPARE(rig.panel->tickets().rowCount(), 1);
    QCOMPARE(rig.ticketCell(0, TicketListModel::First), QStringLiteral("1/3/2026"));
    QCOMPARE(rig.ticketCell(0, TicketListModel::Last), QStringLiteral("1/10/2026"));
    QCOMPARE(rig.ticketCell(0, TicketListModel::Days), QStringLiteral("Sat"));
    QCOMPARE(rig.ticketCell(0, TicketListModel::Rows), QStringLiteral("2"));
    // Two stored draws times two rows times 1.20 makes 4.80. The win of class VIII is named beside
    // the amount and not counted as 0 in silence.
    QCOMPARE(rig.ticketCell(0, TicketListModel::Staked), QStringLiteral("4.80"));
    QCOMPARE(rig.ticketCell(0, TicketListModel::Won), QStringLiteral("10,000.00 + VIII unpriced"));
    // Two draws of two tips each, none booked yet.
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("4"));

    // Newest first; every covered draw is stored, so none is to come.
    QCOMPARE(rig.panel->results().rowCount(), 4);
    // Within one draw the tips keep their order on the ticket, so tip 1 of the 10th comes before
    // tip 2 of the 10th.
    QCOMPARE(rig.resultRow(0),
             QStringList({"1/10/2026", "1", "1: 1 3 7 19 22 31", "0", "no", "none", "0.00"}));
    // Tip 2 hits 10, 20 and 30, but the draw's Superzahl is 9 and the ticket's 4. Three hits
    // without it are class VIII.
    QCOMPARE(rig.resultRow(1), QStringList({"1/10/2026", "1", "2: 2 4 6 10 20 30", "3: 10 20 30", "no",
                                            "VIII 1", "0.00 + VIII unpriced"}));
    // Five hits, and the Superzahl 4 agrees: class III at 1000000 cents.
    QCOMPARE(rig.resultRow(2), QStringList({"1/3/2026", "1", "1: 1 3 7 19 22 31", "5: 3 7 19 22 31", "yes",
                                            "III 1", "10,000.00"}));
    QCOMPARE(rig.resultRow(3),
             QStringList({"1/3/2026", "1", "2: 2 4 6 10 20 30", "0", "yes", "none", "0.00"}));
    // A win shows in colour as well as in words.
    QCOMPARE(rig.panel->results()
                 .data(rig.panel->results().index(2, TicketResultModel::Classes), Qt::ForegroundRole)
                 .value<QBrush>()
                 .color(),
             QColor(255, 0, 0));
}

// The keys and the text field show one tip, so both are checked after every step: a key pressed
// again takes its number out, and adding the tip clears both.
void TestTicketPanel::ticketFromTheKeypadIsOpen()
{
    TicketRig rig;
    rig.open();
    auto* tip = rig.find<QLineEdit>("txtTicketTip");
    // Pressed out of order on purpose; the field has to sort them. Seven numbers go in so that one
    // can be taken back and six remain for a plain tip.
    for (int n : {41, 5, 12, 20, 29, 38, 7})
        rig.key(n);
    QCOMPARE(tip->text(), QStringLiteral("5 7 12 20 29 38 41"));
    QVERIFY(rig.panel->form().keypad().fontBold(7));
    rig.key(7); // taken back
    QCOMPARE(tip->text(), QStringLiteral("5 12 20 29 38 41"));
    QVERIFY(!rig.panel->form().keypad().fontBold(7));
    QVERIFY(rig.panel->form().keypad().fontBold(41));
    rig.click("cmdAddTicketTip");
    QCOMPARE(rig.tips(), QStringList{"5 12 20 29 38 41"});
    QCOMPARE(tip->text(), QString());
    QVERIFY(!rig.panel->form().keypad().fontBold(41));

    // 0 weeks means an open ticket, which has no last draw and is stored with weeks 0.
    rig.fill(3, Ticket::Days::Wednesday, QDate(2026, 1, 7), 0);
    rig.click("cmdAddTicket");
    QVERIFY2(rig.box.shown.isEmpty(), qPrintable(rig.box.texts().join(QLatin1Char('\n'))));
    QCOMPARE(rig.stored().size(), 1);
    QCOMPARE(rig.stored()[0].weeks, 0);
    QCOMPARE(rig.ticketCell(0, TicketListModel::Last), QStringLiteral("open"));
    // Just the stored draw of 7 January counts for the stake: one row at 1.20. Draws that are
    // missing or still to come cost nothing yet.
    QCOMPARE(rig.ticketCell(0, TicketListModel::Staked), QStringLiteral("1.20"));
    // From the stored draw of 7 January to the coming Wednesday: nine Wednesdays were drawn and are not
    // stored, one is still to come.
    QCOMPARE(rig.panel->results().rowCount(), 11);
    QCOMPARE(rig.resultRow(0), QStringList({"3/18/2026", "1", "", "still to come", "", "", ""}));
    QCOMPARE(rig.resultRow(1), QStringList({"3/11/2026", "1", "", "draw not stored", "", "", ""}));
    QCOMPARE(rig.resultRow(9), QStringList({"1/14/2026", "1", "", "draw not stored", "", "", ""}));
    QCOMPARE(rig.resultRow(10),
             QStringList({"1/7/2026", "1", "1: 5 12 20 29 38 41", "1: 5", "no", "none", "0.00"}));
}

void TestTicketPanel::ticketFromATypedTip()
{
    TicketRig rig;
    rig.open();
    // Typed and not added: Add Ticket takes it. Seven numbers are a system of seven rows.
    rig.find<QLineEdit>("txtTicketTip")->setText(QStringLiteral("40 31 22 19 7 3 1"));
    rig.fill(4, Ticket::Days::Saturday, QDate(2026, 1, 3), 1);
    // An amount with one decimal is read as 1.50, stored as 150 cents.
    rig.find<QLineEdit>("txtTicketStake")->setText(QStringLiteral("1.5"));
    rig.click("cmdAddTicket");
    QVERIFY2(rig.box.shown.isEmpty(), qPrintable(rig.box.texts().join(QLatin1Char('\n'))));
    QCOMPARE(rig.stored().size(), 1);
    QCOMPARE(rig.stored()[0].tips, QStringList{"1 3 7 19 22 31 40"});
    QCOMPARE(rig.stored()[0].stakeCents, 150);
    // Seven numbers hold seven different rows of six, one for each number left out, so the draw
    // costs 7 times 1.50, that is 10.50.
    QCOMPARE(rig.ticketCell(0, TicketListModel::Rows), QStringLiteral("7"));
    QCOMPARE(rig.ticketCell(0, TicketListModel::Staked), QStringLiteral("10.50"));
    // Six hits and the Superzahl: one row of class I, which has no quote, and six of class III.
    QCOMPARE(rig.resultRow(0), QStringList({"1/3/2026", "1", "1: 1 3 7 19 22 31 40", "6: 3 7 19 22 31 40",
                                            "yes", "I 1, III 6", "60,000.00 + I unpriced"}));
}

// The tip comes from another window, so the button is tried twice: first without that window,
// where it must refuse and add nothing, then with a tip drawn there.
void TestTicketPanel::ticketFromSixFromFortyNine()
{
    TicketRig rig;
    // "6 From 49" draws 1 to 6.
    rig.random.values.clear();
    // Each value lies in the middle of its number's 49th part of the range, 0.5/49 for 1 and
    // 5.5/49 for 6. On the edge between two parts, float rounding could give the neighbour.
    for (int n = 1; n <= 6; ++n)
        rig.random.values.push_back((static_cast<float>(n) - 0.5f) / 49.0f);
    rig.open();
    rig.click("cmdLottoTip");
    QCOMPARE(rig.box.texts(), QStringList{"The \"6 From 49\" window must be open with a tip drawn."});
    QVERIFY(rig.tips().isEmpty());
    rig.frame->openWindow(WindowKind::Main);
    auto* lotto = rig.child<frmMain>(WindowKind::Main);
    QTest::mouseClick(lotto->findChild<QPushButton*>(QStringLiteral("cmdJackpot")), Qt::LeftButton);
    rig.frame->openWindow(WindowKind::Draws);
    rig.click("cmdLottoTip");
    QCOMPARE(rig.tips(), QStringList{"1 2 3 4 5 6"});
    rig.fill(0, Ticket::Days::Wednesday, QDate(2026, 1, 7), 1);
    rig.click("cmdAddTicket");
    // The one box is still that of the first try; storing the ticket brought up no other.
    QCOMPARE(rig.box.shown.size(), 1);
    // Superzahl 0 is a real value and agrees with the draw's 0, so six hits are class I. The draw
    // of the 7th has no quotes, and the win stays unpriced.
    QCOMPARE(rig.resultRow(0), QStringList({"1/7/2026", "1", "1: 1 2 3 4 5 6", "6: 1 2 3 4 5 6", "yes", "I 1",
                                            "0.00 + I unpriced"}));
}

// Each row spoils one entry and leaves the others good, so the message can come from that entry
// alone.
void TestTicketPanel::refusals_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("superzahl");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QString>("stake");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("style");
    // A refused tip, Superzahl or date shows an exclamation mark. The stake that is no number has
    // the information sign instead, so the style is a column of its own.
    const int exclamation = MsgBox::OKOnly | MsgBox::Exclamation;
    const QDate saturday(2026, 1, 3);
    QTest::newRow("a tip of five") << "1 2 3 4 5" << 4 << saturday << "1.20"
                                   << "A tip has 6 to 26 different numbers; this one has 5." << exclamation;
    QTest::newRow("a tip with a letter") << "1 2 3 x 5 6" << 4 << saturday << "1.20"
                                         << "\"x\" is not a number." << exclamation;
    // Fourteen numbers are within the 6 to 26 that a tip may have, so they pass the first check
    // and are refused by the second one, for the systems a ticket takes.
    QTest::newRow("a system of fourteen")
        << "1 2 3 4 5 6 7 8 9 10 11 12 13 14" << 4 << saturday << "1.20"
        << "Tip 1 has 14 numbers; a ticket takes 6, or a system of 7 to 13, 22 or 26." << exclamation;
    QTest::newRow("no tip") << "" << 4 << saturday << "1.20"
                            << "A ticket has 1 to 12 tips; this one has 0." << exclamation;
    // The tip is good and the Superzahl was left at -1, its value for not entered. 0 would be a
    // valid Superzahl.
    QTest::newRow("no Superzahl") << "1 2 3 4 5 6" << -1 << saturday << "1.20"
                                  << "Please enter the Superzahl of your ticket (0 to 9)." << exclamation;
    // 5 January 2026 is a Monday. The first date must be a draw day of the chosen days, or the
    // ticket would start on a draw it does not play.
    QTest::newRow("a Monday for Saturdays")
        << "1 2 3 4 5 6" << 4 << QDate(2026, 1, 5) << "1.20"
        << "The first draw date 2026-01-05 is a Monday, not a draw day of a ticket for Saturdays."
        << exclamation;
    QTest::newRow("a stake that is no amount")
        << "1 2 3 4 5 6" << 4 << saturday << "abc"
        << "Please enter only a Numeric value" << int(MsgBox::OKOnly | MsgBox::Information);
}

void TestTicketPanel::refusals()
{
    QFETCH(QString, tip);
    QFETCH(int, superzahl);
    QFETCH(QDate, first);
    QFETCH(QString, stake);
    QFETCH(QString, message);
    QFETCH(int, style);
    TicketRig rig;
    rig.open();
    // The tip is typed and not added, so Add Ticket has to check it as well. For the row without a
    // tip the field stays empty.
    rig.find<QLineEdit>("txtTicketTip")->setText(tip);
    rig.fill(superzahl, Ticket::Days::Saturday, first, 4);
    rig.find<QLineEdit>("txtTicketStake")->setText(stake);
    rig.click("cmdAddTicket");
    // Exactly one message: the check stops at the first thing wrong and does not go on to store.
    // Nothing may be left in the database or in the list.
    QCOMPARE(rig.box.texts(), QStringList{message});
    QCOMPARE(rig.box.shown[0].style, style);
    QVERIFY(rig.stored().isEmpty());
    QCOMPARE(rig.panel->tickets().rowCount(), 0);
}

// New draws reach the page in two ways, by import and by a change on the List page. In both cases
// the results must follow at once without a refresh from the test, and the form must keep what is
// typed.
void TestTicketPanel::importedDrawsAreChecked()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(4);
    // Four Saturdays: the 17th and 24th are not stored yet.
    QCOMPARE(rig.panel->results().rowCount(), 6);
    QCOMPARE(rig.resultRow(0), QStringList({"1/24/2026", "1", "", "draw not stored", "", "", ""}));
    QCOMPARE(rig.resultRow(1), QStringList({"1/17/2026", "1", "", "draw not stored", "", "", ""}));

    // Half typed in the form while the draws arrive: it stays as typed.
    rig.find<QLineEdit>("txtTicketTip")->setText(QStringLiteral("8 9"));
    rig.find<QSpinBox>("spnTicketWeeks")->setValue(5);
    // The file chooser is scripted: the next one to open answers with this path, so it must be set
    // before the click on Import.
    rig.files.answers = {rig.path(QStringLiteral("import.csv"))};
    rig.write(QStringLiteral("import.csv"), "Datum;1;2;3;4;5;6;Superzahl;I;II;III;IV;V;VI;VII;VIII;IX\r\n"
                                            "17.01.2026;1;3;7;19;44;45;2;;;;;;;;12,50;\r\n"
                                            "24.01.2026;2;4;6;10;20;30;4;;;;;;;;;\r\n");
    QTest::mouseClick(rig.draws->findChild<QPushButton*>(QStringLiteral("cmdImport")), Qt::LeftButton);
    QVERIFY2(rig.box.shown.isEmpty(), qPrintable(rig.box.texts().join(QLatin1Char('\n'))));
    // All four draws are stored now, with two tips each: 8 lines.
    QCOMPARE(rig.panel->results().rowCount(), 8);
    QCOMPARE(rig.resultRow(0),
             QStringList({"1/24/2026", "1", "1: 1 3 7 19 22 31", "0", "yes", "none", "0.00"}));
    QCOMPARE(rig.resultRow(1), QStringList({"1/24/2026", "1", "2: 2 4 6 10 20 30", "6: 2 4 6 10 20 30", "yes",
                                            "I 1", "0.00 + I unpriced"}));
    QCOMPARE(rig.resultRow(2), QStringList({"1/17/2026", "1", "1: 1 3 7 19 22 31", "4: 1 3 7 19", "no",
                                            "VI 1", "0.00 + VI unpriced"}));
    // Four draws times two rows times 1.20.
    QCOMPARE(rig.ticketCell(0, TicketListModel::Staked), QStringLiteral("9.60"));
    QCOMPARE(rig.find<QLineEdit>("txtTicketTip")->text(), QStringLiteral("8 9"));
    QCOMPARE(rig.find<QSpinBox>("spnTicketWeeks")->value(), 5);
    // The 5 in the form is not saved by the refresh: the stored ticket still runs for 4 weeks.
    QCOMPARE(rig.stored()[0].weeks, 4);

    // A draw entered on the list page is checked as well: the quote of class VIII for the 10th.
    rig.draws->findChild<QTableView*>(QStringLiteral("grdDraws"))->selectRow(2); // newest first
    QCOMPARE(rig.draws->selectedDate(), std::optional<QDate>(QDate(2026, 1, 10)));
    // The quote is put into the form of the chosen draw, and Change stores it. The 10th was chosen
    // by row 2, after the 24th and the 17th.
    rig.draws->findChild<QLineEdit*>(QStringLiteral("txtQuote_8"))->setText(QStringLiteral("11.00"));
    rig.draws->cmdChange_Click();
    QVERIFY2(rig.box.shown.isEmpty(), qPrintable(rig.box.texts().join(QLatin1Char('\n'))));
    QCOMPARE(rig.resultRow(5),
             QStringList({"1/10/2026", "1", "2: 2 4 6 10 20 30", "3: 10 20 30", "no", "VIII 1", "11.00"}));
}

// Change, End and Delete need a chosen ticket. The test goes from an empty form to a chosen ticket
// and then checks that the change replaces the stored one and adds no second.
void TestTicketPanel::changeTicket()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(2);
    // A new ticket's form: nothing chosen to change.
    rig.click("cmdNewTicket");
    QVERIFY(rig.tips().isEmpty());
    // The date goes back to the rig's clock, not to that of the computer.
    QCOMPARE(rig.find<QDateEdit>("dtpTicketFirst")->date(), QDate(2026, 3, 14));
    // Change, End and Delete are off; reached without the button, a box says why.
    for (const char* name : {"cmdChangeTicket", "cmdEndTicket", "cmdDeleteTicket"})
        QVERIFY2(!rig.find<QPushButton>(name)->isEnabled(), name);
    rig.click("cmdChangeTicket");
    QVERIFY(rig.box.shown.isEmpty());
    // Called past the button, which is off. The method has its own check, because a caller other
    // than the button can reach it.
    rig.panel->changeTicket();
    QCOMPARE(rig.box.texts(), QStringList{"Choose the ticket to change in the list first."});
    rig.box.shown.clear();
    rig.selectTicket(0);
    for (const char* name : {"cmdChangeTicket", "cmdDeleteTicket"})
        QVERIFY2(rig.find<QPushButton>(name)->isEnabled(), name);
    // A ticket of two weeks ends by itself: End is not offered.
    QVERIFY(!rig.find<QPushButton>("cmdEndTicket")->isEnabled());
    QCOMPARE(rig.tips(), QStringList({"1 3 7 19 22 31", "2 4 6 10 20 30"}));
    QCOMPARE(rig.find<QSpinBox>("spnTicketWeeks")->value(), 2);
    rig.find<QListWidget>("lstTicketTips")->setCurrentRow(0);
    // Removes the tip marked in the list, so the row must be set first. What is left, 2 4 6 10 20
    // 30, becomes tip 1 of the changed ticket.
    rig.click("cmdRemoveTicketTip");
    rig.find<QSpinBox>("spnTicketWeeks")->setValue(1);
    rig.click("cmdChangeTicket");
    // The ticket has no bookings, so there is nothing to ask about. changeABookedTicket covers the
    // case with a question.
    QVERIFY2(rig.box.shown.isEmpty(), qPrintable(rig.box.texts().join(QLatin1Char('\n'))));
    QCOMPARE(rig.stored().size(), 1);
    QCOMPARE(rig.stored()[0].tips, QStringList{"2 4 6 10 20 30"});
    QCOMPARE(rig.stored()[0].weeks, 1);
    QCOMPARE(rig.ticketCell(0, TicketListModel::Last), QStringLiteral("1/3/2026"));
    // One week and one tip leave a single line, the one for the 3rd.
    QCOMPARE(rig.panel->results().rowCount(), 1);
    QCOMPARE(rig.find<QLabel>("lblTicketStatus")->text(), QStringLiteral("Ticket 1 is changed."));
}

// Ending is for open tickets that have not ended. The two refusals, for a ticket with a fixed run
// and for one ended already, are checked as well, and neither may change the store.
void TestTicketPanel::endTicket()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(2);
    rig.addFavoritesTicket(0);
    QCOMPARE(rig.ticketCell(0, TicketListModel::Number), QStringLiteral("2")); // the newest first
    QCOMPARE(rig.ticketCell(0, TicketListModel::Last), QStringLiteral("open"));
    // End is offered for the open ticket only; reached without the button, a box says why.
    auto* end = rig.find<QPushButton>("cmdEndTicket");
    rig.selectTicket(1);
    QVERIFY(!end->isEnabled());
    rig.panel->endTicket();
    QCOMPARE(rig.box.texts(),
             QStringList{"Ticket 1 runs for 2 weeks and ends by itself; only an open ticket is ended."});
    rig.box.shown.clear();
    rig.selectTicket(0);
    QVERIFY(end->isEnabled());
    rig.click("cmdEndTicket");
    QVERIFY2(rig.box.shown.isEmpty(), qPrintable(rig.box.texts().join(QLatin1Char('\n'))));
    QCOMPARE(rig.find<QLabel>("lblTicketStatus")->text(),
             QStringLiteral("Ticket 2 is ended: it plays no draw after 3/14/2026."));
    // Index 1 is ticket 2, as the store's list goes by number. The end is the clock's date.
    QCOMPARE(rig.stored()[1].ended, QDate(2026, 3, 14));
    // Ended today, a Saturday: its last draw, and no draw of it is to come.
    QCOMPARE(rig.ticketCell(0, TicketListModel::Last), QStringLiteral("3/14/2026"));
    // The day of the end still belongs to the ticket, so the draw of the 14th is its last and
    // stands on top.
    QCOMPARE(rig.resultCell(0, TicketResultModel::Date), QStringLiteral("3/14/2026"));
    for (int row = 0; row < rig.panel->results().rowCount(); ++row)
        QVERIFY(rig.resultCell(row, TicketResultModel::Hits) != QLatin1String("still to come"));
    // Ended, it is offered no more.
    rig.selectTicket(0);
    QVERIFY(!end->isEnabled());
    rig.panel->endTicket();
    QCOMPARE(rig.box.texts(), QStringList{"Ticket 2 is ended already."});
    // The second call was refused and left the date of the first.
    QCOMPARE(rig.stored()[1].ended, QDate(2026, 3, 14));
}

void TestTicketPanel::deleteAsks()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(2);
    rig.selectTicket(0);
    rig.box.answers = {MsgBox::No};
    rig.click("cmdDeleteTicket");
    QCOMPARE(rig.box.texts(), QStringList{"Delete ticket 1, first draw 1/3/2026?"});
    // For a ticket without bookings the second button, No, is the default, so a stray Enter
    // deletes nothing. With bookings the question is another one, see deleteABookedTicket.
    QCOMPARE(rig.box.shown[0].style, MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2);
    QCOMPARE(rig.stored().size(), 1);
    QCOMPARE(rig.panel->results().rowCount(), 4);
    rig.box.answers = {MsgBox::Yes};
    rig.click("cmdDeleteTicket");
    QCOMPARE(rig.box.shown.size(), 2);
    QVERIFY(rig.stored().isEmpty());
    QCOMPARE(rig.panel->tickets().rowCount(), 0);
    QCOMPARE(rig.panel->results().rowCount(), 0);
    // The deleted ticket also leaves the form, so Change cannot be aimed at a number that is gone.
    QVERIFY(rig.tips().isEmpty());
    QCOMPARE(rig.find<QLabel>("lblTicketStatus")->text(), QStringLiteral("Ticket 1 is deleted."));
}

// The Delete key in the list asks to delete the chosen ticket; the draw chosen on the List page out
// of sight is never what it deletes.
void TestTicketPanel::deleteKeyIsThePagesOwn()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(2);
    auto* tabs = rig.draws->findChild<QTabWidget*>(QStringLiteral("tabDraws"));
    // A draw is chosen on the first page before the switch, so a Delete key handled by the wrong
    // page would have something to delete. The count of 3 draws at the end shows that it did not.
    tabs->setCurrentIndex(0);
    rig.draws->findChild<QTableView*>(QStringLiteral("grdDraws"))->selectRow(0);
    tabs->setCurrentWidget(rig.panel);
    rig.selectTicket(0);
    auto* list = rig.find<QTableView>("grdTickets");
    list->setFocus(Qt::TabFocusReason);
    // Focus may come with a later event, so the check runs the event loop until it is there; a key
    // sent before would test nothing.
    QTRY_VERIFY(list->hasFocus());
    rig.box.answers = {MsgBox::No};
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(rig.box.texts(), QStringList{"Delete ticket 1, first draw 1/3/2026?"});
    QCOMPARE(rig.stored().size(), 1);
    QCOMPARE(*rig.frame->drawStore().count(), 3);
}

// Two failures: a ticket that cannot be written and a list that cannot be read. In both the page
// keeps the last tickets it read and tells the reason.
void TestTicketPanel::storeThatFails()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(2);
    // Another tool drops the tickets' tips behind the window's back.
    const auto direct = [&](const QString& sql) { return rig.direct(sql); };
    // Without this table a ticket's own row can be written but its tips cannot, which makes the
    // store fail halfway through.
    direct(QStringLiteral("DROP TABLE ticket_tips"));
    rig.click("cmdNewTicket");
    rig.find<QLineEdit>("txtTicketTip")->setText(QStringLiteral("1 2 3 4 5 6"));
    rig.fill(4, Ticket::Days::Saturday, QDate(2026, 1, 3), 1);
    rig.click("cmdAddTicket");
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY2(rig.box.shown[0].text.startsWith(QLatin1String("The ticket cannot be stored: ")) &&
                 rig.box.shown[0].text.contains(QLatin1String("ticket_tips")),
             qPrintable(rig.box.shown[0].text));
    // Nothing of the refused ticket is stored, and the list keeps what it showed.
    QCOMPARE(direct(QStringLiteral("SELECT COUNT(*) FROM tickets")), 1);
    QCOMPARE(rig.panel->tickets().rowCount(), 1);
    // The results are the chosen ticket's.
    rig.selectTicket(0);
    QCOMPARE(rig.panel->results().rowCount(), 4);
    // A failed read is told in the status line and not in a box, and the rows shown stay rather
    // than being emptied.
    rig.panel->refresh();
    QVERIFY2(
        rig.find<QLabel>("lblTicketStatus")->text().startsWith(QLatin1String("The tickets cannot be read: ")),
        qPrintable(rig.find<QLabel>("lblTicketStatus")->text()));
    QCOMPARE(rig.panel->tickets().rowCount(), 1);
    QCOMPARE(rig.panel->results().rowCount(), 4);
}

void TestTicketPanel::tabOrder()
{
    TicketRig rig;
    rig.open();
    // Follows the tab chain from the named control to the next stop and gives its name, so a wrong
    // order shows in the failure by name.
    const auto next = [&](const char* name) {
        return FrameRig::nextTabStop(rig.find<QWidget>(name))->objectName();
    };
    QCOMPARE(next("grdTickets"), QStringLiteral("grdTicketResults"));
    QCOMPARE(next("grdTicketResults"), QStringLiteral("txtTicketTip"));
    QCOMPARE(next("txtTicketTip"), QStringLiteral("cmdTicketKey_1"));
    // The keypad is one stop, its keys reached by the arrows.
    QCOMPARE(next("cmdTicketKey_1"), QStringLiteral("lstTicketTips"));
    QCOMPARE(next("lstTicketTips"), QStringLiteral("cmdAddTicketTip"));
    QCOMPARE(next("cmdLottoTip"), QStringLiteral("spnTicketSuperzahl"));
    QCOMPARE(next("txtTicketStake"), QStringLiteral("cmdNewTicket"));
    QCOMPARE(next("cmdEndTicket"), QStringLiteral("cmdDeleteTicket"));
}

// By real keys: Tab leaves a table with a current cell (its cells are walked by the arrows), and a
// date box is one stop, as every field.
void TestTicketPanel::tabLeavesTablesAndDates()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(2);
    QVERIFY(rig.panel->tickets().rowCount() > 0);
    QVERIFY(rig.panel->results().rowCount() > 0);
    const auto focused = [] { return QApplication::focusWidget()->objectName(); };
    // Sends the key to whatever has the focus, as a keyboard does. Going back needs Shift as well,
    // since that is how the key arrives from a real keyboard.
    const auto press = [](int key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    };
    auto* tickets = rig.find<QTableView>("grdTickets");
    tickets->setFocus(Qt::TabFocusReason);
    // With a current cell a table would by default move to its next cell on Tab, so this is the
    // case in which the focus could be caught.
    tickets->setCurrentIndex(tickets->model()->index(0, 0));
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("grdTicketResults"));
    press(Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("txtTicketTip"));
    // Two steps back from the tip field, over the results to the list, show that the way out works
    // in both directions.
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    QCOMPARE(focused(), QStringLiteral("grdTickets"));
    rig.find<QWidget>("spnTicketSuperzahl")->setFocus(Qt::TabFocusReason);
    QStringList walk;
    for (int i = 0; i < 3; ++i) {
        press(Qt::Key_Tab);
        walk << focused();
    }
    // The date box has several sections, and Tab must not stop at each: one press leads from it to
    // the weeks.
    QCOMPARE(walk, (QStringList{"cboTicketDays", "dtpTicketFirst", "spnTicketWeeks"}));
    press(Qt::Key_Backtab);
    press(Qt::Key_Backtab);
    QCOMPARE(focused(), QStringLiteral("cboTicketDays"));
    // Reached by Tab, the date typed in its form is the date taken.
    press(Qt::Key_Tab);
    auto* first = rig.find<QDateEdit>("dtpTicketFirst");
    // Typed in the box's own display format, so the test does not depend on the order of day and
    // month. The Tab after it leaves the box and settles the date.
    QTest::keyClicks(first, QDate(2026, 1, 3).toString(first->displayFormat()));
    press(Qt::Key_Tab);
    QCOMPARE(first->date(), QDate(2026, 1, 3));
}

void TestTicketPanel::accessKeysOfTheTicketsPage()
{
    TicketRig rig;
    rig.open();
    QStringList captions;
    // Buttons of the page and those directly in the window are taken; buttons on the other pages
    // are left out, as they are not on show together with these and may use the same keys.
    for (QAbstractButton* button : rig.draws->findChildren<QAbstractButton*>())
        if (rig.panel->isAncestorOf(button) || button->parentWidget() == rig.draws)
            captions << button->text();
    for (QLabel* label : rig.panel->findChildren<QLabel*>())
        captions << label->text();
    auto* tabs = rig.draws->findChild<QTabWidget*>(QStringLiteral("tabDraws"));
    for (int i = 0; i < tabs->count(); ++i)
        captions << tabs->tabText(i);
    captions << rig.menuCaptions();
    const QStringList keys = FrameRig::accessKeys(captions);
    // Seventeen on the page, three buttons under it, four tabs, four menus.
    QCOMPARE(keys.size(), 17 + 3 + 4 + 4);
    // A set drops doubles, so equal sizes mean that no key is given twice among the page, the
    // window's buttons, the tabs and the menus.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    // Nothing to book without a ticket; the summary is always there.
    QVERIFY(!rig.find<QPushButton>("cmdBookTickets")->isEnabled());
    QVERIFY(rig.find<QPushButton>("cmdTicketSummary")->isEnabled());
}

void TestTicketPanel::accessKeyReachesItsControl_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");
    // A label's key moves the focus to its control; a button's key presses it. Change, End and Delete
    // are off until a ticket is chosen, and their keys do nothing then.
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<bool>("reaches");
    // The same three keys come twice, without and with a chosen ticket. The first rows show that a
    // key does not get past a button that is off.
    QTest::newRow("Alt+G change, none chosen")
        << int(Qt::Key_G) << QStringLiteral("cmdChangeTicket") << false << false;
    QTest::newRow("Alt+E end, none chosen")
        << int(Qt::Key_E) << QStringLiteral("cmdEndTicket") << false << false;
    QTest::newRow("Alt+D delete, none chosen")
        << int(Qt::Key_D) << QStringLiteral("cmdDeleteTicket") << false << false;
    QTest::newRow("Alt+G change") << int(Qt::Key_G) << QStringLiteral("cmdChangeTicket") << true << true;
    QTest::newRow("Alt+E end") << int(Qt::Key_E) << QStringLiteral("cmdEndTicket") << true << true;
    QTest::newRow("Alt+D delete") << int(Qt::Key_D) << QStringLiteral("cmdDeleteTicket") << true << true;
    QTest::newRow("Alt+1 tip") << int(Qt::Key_1) << QStringLiteral("txtTicketTip") << false << true;
    QTest::newRow("Alt+Z Superzahl") << int(Qt::Key_Z) << QStringLiteral("spnTicketSuperzahl") << false
                                     << true;
    QTest::newRow("Alt+W draw days") << int(Qt::Key_W) << QStringLiteral("cboTicketDays") << false << true;
    QTest::newRow("Alt+S first draw") << int(Qt::Key_S) << QStringLiteral("dtpTicketFirst") << false << true;
    QTest::newRow("Alt+0 weeks") << int(Qt::Key_0) << QStringLiteral("spnTicketWeeks") << false << true;
    QTest::newRow("Alt+P stake per row")
        << int(Qt::Key_P) << QStringLiteral("txtTicketStake") << false << true;
    QTest::newRow("Alt+A add tip") << int(Qt::Key_A) << QStringLiteral("cmdAddTicketTip") << false << true;
    QTest::newRow("Alt+M remove tip")
        << int(Qt::Key_M) << QStringLiteral("cmdRemoveTicketTip") << false << true;
    QTest::newRow("Alt+V Favorites") << int(Qt::Key_V) << QStringLiteral("cmdFavoriteTips") << false << true;
    QTest::newRow("Alt+6 the tip in 6 From 49")
        << int(Qt::Key_6) << QStringLiteral("cmdLottoTip") << false << true;
    QTest::newRow("Alt+N new") << int(Qt::Key_N) << QStringLiteral("cmdNewTicket") << false << true;
    QTest::newRow("Alt+C add ticket") << int(Qt::Key_C) << QStringLiteral("cmdAddTicket") << false << true;
}

void TestTicketPanel::accessKeyReachesItsControl()
{
    QFETCH(int, key);
    QFETCH(QString, control);
    QFETCH(bool, chosen);
    QFETCH(bool, reaches);
    TicketRig rig;
    rig.open();
    if (chosen) {
        // An open ticket, so that End is offered too.
        rig.addFavoritesTicket(0);
        rig.selectTicket(0);
    }
    // Access keys go to the active window, so the test waits until the frame is that before it
    // sends one.
    QVERIFY(QTest::qWaitForWindowActive(rig.frame.get()));
    auto* target = rig.panel->findChild<QWidget*>(control);
    QVERIFY(target);
    auto* button = qobject_cast<QAbstractButton*>(target);
    // A spy needs some signal to watch. For a control that is no button, destroyed() fills that
    // place, and the focus is checked instead.
    QSignalSpy pressed(button ? button : static_cast<QObject*>(target),
                       button ? SIGNAL(clicked(bool)) : SIGNAL(destroyed()));
    // A focus inside the page, away from the target.
    rig.find<QListWidget>("lstTicketTips")->setFocus(Qt::TabFocusReason);
    QCOMPARE(target->isEnabled(), reaches);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
    if (!reaches) {
        // That nothing happens cannot be waited for as an event, so the loop runs for 50 ms to let
        // a wrong press arrive.
        QTest::qWait(50);
        QCOMPARE(pressed.count(), 0);
        // The focus has not moved from the list where it was put before the key.
        QCOMPARE(QApplication::focusWidget(), rig.find<QListWidget>("lstTicketTips"));
    } else if (button)
        QTRY_COMPARE(pressed.count(), 1);
    else
        QTRY_COMPARE(QApplication::focusWidget(), target);
}

// A booking is compared with what the draw gives now. When a quote comes later the difference
// alone is booked, so the Bankroll never counts a stake twice.
void TestTicketPanel::bookAndRebookALateQuote()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(2);
    rig.click("cmdNewTicket");
    auto* book = rig.find<QPushButton>("cmdBookTickets");
    QVERIFY(book->isEnabled());
    rig.click("cmdBookTickets");
    QVERIFY2(rig.box.shown.isEmpty(), qPrintable(rig.box.texts().join(QLatin1Char('\n'))));
    // Four rows at 1.20; class III at 10,000.00, class VIII without a quote.
    QCOMPARE(rig.find<QLabel>("lblTicketStatus")->text(),
             QStringLiteral("Booked 4: staked 4.80, won 10,000.00."));
    // The balance is won less staked, 10000.00 - 4.80 = 9995.20, and the largest single win is the
    // class III one.
    QCOMPARE(rig.bankroll(), QStringList({"4.80", "10000.00", "9995.20", "10000.00"}));
    QVERIFY(rig.read(QStringLiteral("Tippora.txt")).contains("9995.2"));
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("no"));
    QVERIFY(!book->isEnabled());

    // The quote of class VIII arrives late: the booking of that draw is out of date.
    DrawStore& store = rig.frame->drawStore();
    Draw late = makeDraw(QDate(2026, 1, 10), {10, 20, 30, 40, 45, 49}, 9);
    // The eighth value is new, 1260 cents for class VIII; the other quotes are as before, so one
    // booking of the four changes its win.
    late.quotes = {800000000, 50000000, 1000000, 400000, 19050, 4530, 2190, 1260, 500};
    QVERIFY(store.update(late.date, late));
    // The draw was changed in the store and not through the window, so the page has to be told to
    // read again.
    rig.panel->refresh();
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("1"));
    QVERIFY(book->isEnabled());
    rig.click("cmdBookTickets");
    QCOMPARE(rig.find<QLabel>("lblTicketStatus")->text(),
             QStringLiteral("Booked 1: staked 0.00, won 12.60."));
    // Staked stays at 4.80. Won grows by 12.60 to 10012.60, the balance to 10007.80, and the
    // largest win is still 10000.00.
    QCOMPARE(rig.bankroll(), QStringList({"4.80", "10012.60", "10007.80", "10000.00"}));
    QVERIFY(!book->isEnabled());
}

void TestTicketPanel::bookOnlyTheSelectedTicket()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(1);
    rig.click("cmdNewTicket");
    rig.addFavoritesTicket(2);
    // The newest first: ticket 2 on top.
    rig.selectTicket(1);
    QCOMPARE(rig.ticketCell(1, TicketListModel::Number), QStringLiteral("1"));
    rig.click("cmdBookTickets");
    // Ticket 1 runs for one week: two rows on the 3rd at 1.20 and the class III win. The four
    // bookings of ticket 2 stay open.
    QCOMPARE(rig.find<QLabel>("lblTicketStatus")->text(),
             QStringLiteral("Booked 2: staked 2.40, won 10,000.00."));
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("4"));
    QCOMPARE(rig.ticketCell(1, TicketListModel::Unbooked), QStringLiteral("no"));
    // Ticket 1 has nothing left to book; ticket 2 has.
    QVERIFY(!rig.find<QPushButton>("cmdBookTickets")->isEnabled());
    rig.selectTicket(0);
    QVERIFY(rig.find<QPushButton>("cmdBookTickets")->isEnabled());
}

// Bookings and Bankroll must move together: if the database refuses the bookings, the totals stay
// at 0 and the draws remain unbooked, so the same click can be tried again.
void TestTicketPanel::bookingThatCannotBeStored()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(2);
    rig.click("cmdNewTicket");
    // The database refuses every new booking, as a full disk would.
    rig.direct(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON bookings BEGIN "
                              "SELECT RAISE(ABORT, 'database or disk is full'); END"));
    rig.click("cmdBookTickets");
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY2(rig.box.shown[0].text.startsWith(QLatin1String("The bookings could not be stored.\r\n")) &&
                 rig.box.shown[0].text.contains(QLatin1String("disk is full")),
             qPrintable(rig.box.shown[0].text));
    QCOMPARE(rig.bankroll(), QStringList({"0.00", "0.00", "0.00", "0.00"}));
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("4"));
    QVERIFY(rig.find<QPushButton>("cmdBookTickets")->isEnabled());
}

void TestTicketPanel::unreadableTicketStopsTheBooking()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(2);
    rig.click("cmdNewTicket");
    rig.addFavoritesTicket(2);
    rig.click("cmdNewTicket");
    rig.click("cmdBookTickets");
    // Two equal tickets with four bookings each, 8 times 1.20 staked and twice 10,000.00 won.
    QCOMPARE(rig.find<QLabel>("lblTicketStatus")->text(),
             QStringLiteral("Booked 8: staked 9.60, won 20,000.00."));
    const QStringList booked = rig.bankroll();
    // Ticket 2 is changed by another program so that it makes no ticket; a quote of ticket 1's draw
    // arrives late.
    rig.direct(QStringLiteral("UPDATE ticket_tips SET numbers = '1 2 3 4 5 x' WHERE ticket_id = 2"));
    // Makes sure the change took hold: both tips of ticket 2 carry the letter.
    QCOMPARE(rig.direct(QStringLiteral("SELECT count(*) FROM ticket_tips WHERE numbers = '1 2 3 4 5 x'")), 2);
    Draw late = makeDraw(QDate(2026, 1, 10), {10, 20, 30, 40, 45, 49}, 9);
    late.quotes = {800000000, 50000000, 1000000, 400000, 19050, 4530, 2190, 1260, 500};
    QVERIFY(rig.frame->drawStore().update(late.date, late));
    rig.panel->refresh();
    // A ticket that cannot be read is left out of the list, so the one row is ticket 1, with its
    // late quote to book.
    QCOMPARE(rig.panel->tickets().rowCount(), 1);
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("1"));
    QVERIFY(rig.find<QPushButton>("cmdBookTickets")->isEnabled());

    // Every ticket's run covers ticket 2: nothing is booked, nothing of ticket 2 taken back.
    rig.click("cmdBookTickets");
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(
        rig.box.shown[0].text,
        QStringLiteral("The bookings could not be stored.\r\nTicket 2 as stored makes no ticket: \"x\" is "
                       "not a number.\r\nNothing was booked."));
    QCOMPARE(rig.find<QLabel>("lblTicketStatus")->text(), QStringLiteral("Nothing was booked."));
    QCOMPARE(rig.bankroll(), booked);
    // Its four bookings would look like bookings without a ticket if the run just skipped it. They
    // must stay.
    QCOMPARE(rig.direct(QStringLiteral("SELECT count(*) FROM bookings WHERE ticket_id = 2")), 4);
    // Ticket 1 alone is booked as --book books it.
    rig.selectTicket(0);
    rig.click("cmdBookTickets");
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.find<QLabel>("lblTicketStatus")->text(),
             QStringLiteral("Booked 1: staked 0.00, won 12.60."));
    QCOMPARE(rig.direct(QStringLiteral("SELECT count(*) FROM bookings WHERE ticket_id = 2")), 4);
}

// The same taking back as takeBackInTheBookingsListShowsHere, but by way of the tabs and the
// button as the player goes, with My Tickets out of sight meanwhile.
void TestTicketPanel::takeBackInTheBookingsListShowsInMyTickets()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(2);
    rig.click("cmdNewTicket");
    rig.click("cmdBookTickets");
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("no"));
    QVERIFY(!rig.find<QPushButton>("cmdBookTickets")->isEnabled());
    // The Bookings list of the Check page holds the ticket's bookings; the latest is taken back there.
    auto* check = rig.draws->findChild<QWidget*>(QStringLiteral("fraCheck"));
    QVERIFY(check);
    rig.draws->findChild<QTabWidget*>(QStringLiteral("tabDraws"))->setCurrentWidget(check);
    auto* list = check->findChild<QPushButton*>(QStringLiteral("cmdBookings"));
    QVERIFY(list && list->isEnabled());
    QTest::mouseClick(list, Qt::LeftButton);
    auto* bookings = check->findChild<QDialog*>(QStringLiteral("frmBookings"));
    QVERIFY(bookings);
    // Row 0 is the latest booking. Taking back asks first, so the Yes must be ready before the
    // click.
    bookings->findChild<QTableView*>(QStringLiteral("grdBookings"))->selectRow(0);
    rig.box.answers = {MsgBox::Yes};
    QTest::mouseClick(bookings->findChild<QPushButton*>(QStringLiteral("cmdTakeBack")), Qt::LeftButton);
    QCOMPARE(rig.direct(QStringLiteral("SELECT count(*) FROM bookings")), 3);
    // My Tickets says so at once, and Book is on again.
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("1"));
    QVERIFY(rig.find<QPushButton>("cmdBookTickets")->isEnabled());
}

void TestTicketPanel::summaryOfTheYear()
{
    TicketRig rig;
    rig.open();
    rig.addFavoritesTicket(2);
    rig.click("cmdNewTicket");
    rig.click("cmdBookTickets");
    rig.click("cmdTicketSummary");
    auto* dialog = rig.panel->findChild<QDialog*>(QStringLiteral("frmSummary"));
    QVERIFY(dialog);
    auto* grid = dialog->findChild<QTableWidget*>(QStringLiteral("grdSummary"));
    QVERIFY(grid);
    // The cells of one line as text, so that a whole line is compared at once.
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->item(r, c)->text();
        return cells;
    };
    QCOMPARE(grid->rowCount(), 2);
    // Two draws, not four: draws are counted once, however many tips play in them. VIII=1 is
    // counted although it has no amount. The line for all tickets comes before that of the single
    // ticket.
    QCOMPARE(row(0),
             QStringList({"2026", "all", "2", "4.80", "10,000.00", "9,995.20", "10,000.00", "III=1 VIII=1"}));
    QCOMPARE(row(1),
             QStringList({"2026", "1", "2", "4.80", "10,000.00", "9,995.20", "10,000.00", "III=1 VIII=1"}));

    const QString file = rig.path(QStringLiteral("summary.csv"));
    rig.files.answers << file;
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdExportSummary")), Qt::LeftButton);
    QVERIFY2(rig.box.shown.isEmpty(), qPrintable(rig.box.texts().join(QLatin1Char('\n'))));
    // The file leaves out the line for all tickets, so a sum over it is right, and its amounts
    // have no thousands separators.
    QCOMPARE(rig.read(QStringLiteral("summary.csv")),
             QByteArray("year,ticket,draws,staked,won,net,largest,classes\r\n"
                        "2026,1,2,4.80,10000.00,9995.20,10000.00,III=1 VIII=1\r\n"));
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("lblSummaryStatus"))->text(),
             QStringLiteral("The summary is exported to summary.csv."));
    // Like every file chooser: first in the documents, then where the last file went.
    QCOMPARE(rig.files.asked.back(),
             QStringLiteral("Export Summary as ") +
                 QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                 QStringLiteral("/summary.csv"));

    // A FIFO in the chosen place is left alone and said so.
    const QString fifo = rig.path(QStringLiteral("fifo.csv"));
    // Opening a FIFO for writing waits for a reader, and there is none here. An export that did
    // not look first would hang.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    rig.files.answers << fifo;
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdExportSummary")), Qt::LeftButton);
    // The proposal is now the file exported before, in the folder it went to.
    QCOMPARE(rig.files.asked.back(),
             QStringLiteral("Export Summary as ") + rig.path(QStringLiteral("summary.csv")));
    QCOMPARE(rig.box.shown.size(), 1);
    QVERIFY2(rig.box.texts().front().contains(QStringLiteral("is not a regular file")),
             qPrintable(rig.box.texts().front()));
    QVERIFY(QFileInfo(fifo).isFile() == false);

    // On one page: with no printer it goes to Summary.pdf in the data folder and the player is told.
    rig.box.shown.clear();
    // Set after the dialog is open: the printing is asked for a printer when the button is
    // pressed.
    rig.printing.noPrinter = true;
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPrintSummary")), Qt::LeftButton);
    QVERIFY2(rig.printing.transcript.contains(
                 QStringLiteral("line 4 |2026  all  draws 2  staked 4.80  won 10,000.00  net 9,995.20  largest "
                                "10,000.00  III=1 VIII=1|")),
             qPrintable(rig.printing.transcript.join(QLatin1Char('\n'))));
    QCOMPARE(rig.printing.transcript.last(), QStringLiteral("end"));
    QCOMPARE(rig.printing.fallback, rig.path(QStringLiteral("Summary.pdf")));
    QCOMPARE(rig.box.shown.size(), 1);
    QCOMPARE(rig.box.shown[0].text, QStringLiteral("No printer is set up. The page was saved as ") +
                                        QDir::toNativeSeparators(rig.path(QStringLiteral("Summary.pdf"))));
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdClose")), Qt::LeftButton);
}

void TestTicketPanel::deleteABookedTicket_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("bankroll"); // staked, won, balance, largest
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("listed"); // the Ticket column of the Bookings list, all rows alike
    // Tippora.txt writes the balance without closing zeros, 9995.2 for 9995.20, so it is compared
    // in that form.
    QTest::addColumn<QByteArray>("file"); // the balance as Tippora.txt holds it
    const QStringList booked{"4.80", "10000.00", "9995.20", "10000.00"};
    QTest::newRow("Yes keeps the bookings")
        << int(MsgBox::Yes) << booked << true << "Ticket 1 is deleted. Its 4 bookings stay in the Bankroll."
        << "1 (deleted)" << QByteArray("Bal:9995.2\r\n");
    // No still deletes the ticket; it answers what becomes of its bookings. Cancel is the one
    // answer that keeps the ticket.
    QTest::newRow("No takes them back")
        << int(MsgBox::No) << QStringList{"0.00", "0.00", "0.00", "0.00"} << true
        << "Ticket 1 is deleted. Taken back 4: staked 4.80, won 10,000.00." << QString()
        << QByteArray("Bal:0\r\n");
    // The status line is not touched by Cancel and still shows the booking made before.
    QTest::newRow("Cancel keeps the ticket") << int(MsgBox::Cancel) << booked << false
                                             << "Booked 4: staked 4.80, won 10,000.00." << "1"
                                             << QByteArray("Bal:9995.2\r\n");
}

void TestTicketPanel::deleteABookedTicket()
{
    QFETCH(int, answer);
    QFETCH(QStringList, bankroll);
    QFETCH(bool, deleted);
    QFETCH(QString, status);
    QFETCH(QString, listed);
    QFETCH(QByteArray, file);
    TicketRig rig;
    rig.open();
    rig.addBookedTicket();
    QCOMPARE(rig.bankroll(), QStringList({"4.80", "10000.00", "9995.20", "10000.00"}));
    rig.selectTicket(0);
    rig.box.answers = {answer};
    rig.click("cmdDeleteTicket");
    QCOMPARE(rig.box.texts(),
             QStringList{"Delete ticket 1, first draw 1/3/2026?\r\n\r\n"
                         "It has 4 bookings in the Bankroll: staked 4.80, won 10,000.00.\r\n"
                         "Yes: delete it and keep them. The Bankroll stays as it is; the Bookings list shows "
                         "them as of a deleted ticket.\r\n"
                         "No: delete it and take them back. Their stake and win leave the Bankroll.\r\n"
                         "Cancel: keep the ticket."});
    // Keeping is the default: played money is history.
    QCOMPARE(rig.box.shown[0].style, MsgBox::YesNoCancel | MsgBox::Question | MsgBox::DefaultButton1);
    QCOMPARE(rig.bankroll(), bankroll);
    QVERIFY2(rig.read(QStringLiteral("Tippora.txt")).contains(file), rig.read(QStringLiteral("Tippora.txt")));
    QCOMPARE(rig.stored().size(), deleted ? 0 : 1);
    QCOMPARE(rig.panel->tickets().rowCount(), deleted ? 0 : 1);
    QCOMPARE(rig.status(), status);

    frmBookings* list = rig.bookingsList();
    QVERIFY(list);
    auto* grid = list->findChild<QTableView*>(QStringLiteral("grdBookings"));
    // An empty text in the table stands for no bookings left, and then neither the list nor the
    // summary has a row.
    QCOMPARE(grid->model()->rowCount(), listed.isEmpty() ? 0 : 4);
    for (int r = 0; r < grid->model()->rowCount(); ++r)
        QCOMPARE(grid->model()->index(r, 6).data().toString(), listed);
    list->close();
    // The summary names the ticket the same way, under the year's row.
    rig.click("cmdTicketSummary");
    auto* summary = rig.panel->findChild<QDialog*>(QStringLiteral("frmSummary"));
    QVERIFY(summary);
    auto* years = summary->findChild<QTableWidget*>(QStringLiteral("grdSummary"));
    QCOMPARE(years->rowCount(), listed.isEmpty() ? 0 : 2);
    if (!listed.isEmpty())
        QCOMPARE(years->item(1, 1)->text(), listed);
    summary->close();

    // Nothing is out of date: neither Book nor --book moves the Bankroll.
    QVERIFY(!rig.find<QPushButton>("cmdBookTickets")->isEnabled());
    // Bookings of a deleted ticket have no ticket to be checked against. A booking run must not
    // take them for out of date and take them back.
    const TicketBookingResult again = rig.bookAsTheCommandLine();
    QVERIFY2(again.ok, qPrintable(again.error));
    QCOMPARE(again.changed, 0);
    QCOMPARE(rig.bankroll(), bankroll);
}

void TestTicketPanel::changeABookedTicket_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("bankroll"); // staked, won, balance, largest
    QTest::addColumn<qint64>("stake");         // as stored after
    QTest::addColumn<QString>("status");
    // Four rows go from 1.20 to 1.50 each, so the stake grows by 1.20 to 6.00 and the balance
    // falls to 9994.00. The wins do not depend on the stake here.
    QTest::newRow("Yes books the difference")
        << int(MsgBox::Yes) << QStringList{"6.00", "10000.00", "9994.00", "10000.00"} << qint64(150)
        << "Ticket 1 is changed. Booked 4: staked 1.20, won 0.00.";
    QTest::newRow("No changes nothing")
        << int(MsgBox::No) << QStringList{"4.80", "10000.00", "9995.20", "10000.00"} << qint64(120)
        << "Booked 4: staked 4.80, won 10,000.00.";
}

void TestTicketPanel::changeABookedTicket()
{
    QFETCH(int, answer);
    QFETCH(QStringList, bankroll);
    QFETCH(qint64, stake);
    QFETCH(QString, status);
    TicketRig rig;
    rig.open();
    rig.addBookedTicket();
    rig.selectTicket(0);
    rig.find<QLineEdit>("txtTicketStake")->setText(QStringLiteral("1.50"));
    rig.box.answers = {answer};
    rig.click("cmdChangeTicket");
    // The sums in the question are worked out before anything is stored, so No can leave the
    // ticket and the Bankroll as they are.
    QCOMPARE(rig.box.texts(), QStringList{"Change ticket 1? Its bookings follow the change:\r\n"
                                          "4 bookings of draws it still covers booked anew: the Bankroll "
                                          "moves by staked 1.20, won 0.00."});
    QCOMPARE(rig.box.shown[0].style, MsgBox::YesNo | MsgBox::Question | MsgBox::DefaultButton2);
    QCOMPARE(rig.bankroll(), bankroll);
    QCOMPARE(rig.stored()[0].stakeCents, stake);
    QCOMPARE(rig.status(), status);
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("no"));
    // The change and its bookings were made together, or neither was: in both cases a later run
    // finds nothing to do.
    QCOMPARE(rig.bookAsTheCommandLine().changed, 0);

    // A change that moves no booking is stored without a question.
    rig.box.shown.clear();
    // New and the choice after it load the form from the store again. After No the field would
    // otherwise still hold the refused 1.50 and bring up the question again.
    rig.click("cmdNewTicket");
    rig.selectTicket(0);
    // The third week adds 17 January, a draw that is not stored, so no booking is new or changed.
    rig.fill(4, Ticket::Days::Saturday, QDate(2026, 1, 3), 3);
    rig.click("cmdChangeTicket");
    QVERIFY2(rig.box.shown.isEmpty(), qPrintable(rig.box.texts().join(QLatin1Char('\n'))));
    QCOMPARE(rig.stored()[0].weeks, 3);
    QCOMPARE(rig.bankroll(), bankroll);
    QCOMPARE(rig.status(), QStringLiteral("Ticket 1 is changed."));
}

void TestTicketPanel::takeBackInTheBookingsListShowsHere()
{
    TicketRig rig;
    rig.open();
    rig.addBookedTicket();
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("no"));
    QVERIFY(!rig.find<QPushButton>("cmdBookTickets")->isEnabled());
    frmBookings* list = rig.bookingsList();
    QVERIFY(list);
    auto* grid = list->findChild<QTableView*>(QStringLiteral("grdBookings"));
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(grid->model()->index(0, 6).data().toString(), QStringLiteral("1"));
    // The latest booking is of the 10th: one row, 1.20 and nothing won.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    rig.box.answers = {MsgBox::Yes};
    QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("cmdTakeBack")), Qt::LeftButton);
    // One stake of 1.20 leaves: 3.60 staked and a balance of 9996.40. Nothing was won with that
    // row, so the win and the largest win stay.
    QCOMPARE(rig.bankroll(), QStringList({"3.60", "10000.00", "9996.40", "10000.00"}));
    // The list stays open; My Tickets shows the draw unbooked at once.
    QVERIFY(list->isVisible());
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("1"));
    QVERIFY(rig.find<QPushButton>("cmdBookTickets")->isEnabled());
    list->close();
    rig.click("cmdBookTickets");
    // Booking the missing row again brings back the very totals from before it was taken back.
    QCOMPARE(rig.bankroll(), QStringList({"4.80", "10000.00", "9995.20", "10000.00"}));
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("no"));
}

// Measures draw reads instead of time, so the result does not depend on the speed of the computer.
// The window is opened once without tickets for comparison and once with 150.
void TestTicketPanel::openingChecksNoTicket()
{
    // Four years of Saturdays before the January draws, and as many booked tickets as a keen player
    // keeps, each open since the first of them: checking them all would read every draw again and
    // again.
    const auto history = [](TicketRig& rig) {
        DrawStore& store = rig.frame->drawStore();
        // One transaction for all the draws, as a commit for each would make the test slow.
        // Returning false gives it up at the first draw that cannot be stored.
        QVERIFY(store.transaction([&] {
            int i = 0;
            // 209 Saturdays, from 1 January 2022 to 27 December 2025. With the 3rd and the 10th of
            // January 2026 that makes the 211 draws used below. The numbers rise within each draw
            // for every i, as the six parts cannot overlap.
            for (QDate d(2022, 1, 1); d < QDate(2026, 1, 1); d = d.addDays(7), ++i)
                if (!store.insert(makeDraw(d, {1 + i % 9, 11, 19 + i % 4, 24, 31, 40 + i % 7}, i % 10)))
                    return false;
            return true;
        }));
    };
    qint64 withoutTickets = 0;
    {
        TicketRig rig;
        history(rig);
        // Set up after the history is stored, so that what is counted belongs to the opening of
        // the window.
        DrawReads reads(rig.frame->drawStore());
        QVERIFY(reads.tracing());
        rig.open();
        withoutTickets = reads.rows;
    }
    TicketRig rig;
    history(rig);
    TicketStore tickets(rig.frame->drawStore());
    for (int t = 0; t < 150; ++t) {
        StoredTicket s{.id = 0, .tips = {QStringLiteral("3 7 19 22 31 40"), QStringLiteral("2 4 6 10 20 30")},
                       .superzahl = t % 10, .days = QStringLiteral("sat"), .first = QDate(2022, 1, 1), .weeks = 0,
                       .ended = {}, .stakeCents = 120};
        QVERIFY(tickets.add(s) != 0);
    }
    const TicketBookingResult booked = TicketBooking::bookTickets(
        rig.frame->drawStore(), 0, QDateTime::currentDateTimeUtc(), rig.data.BankrollTotals);
    QVERIFY2(booked.ok, qPrintable(booked.error));
    // 150 tickets with two tips over 211 Saturdays, 63300 bookings. The stored Wednesday is not
    // played by them.
    QCOMPARE(booked.changed, 150 * 2 * 211);

    // The booking run above reads draws of its own, so the counter starts after it.
    DrawReads reads(rig.frame->drawStore());
    rig.open();
    // The tickets add no draw read to the window's own; the first ones are counted before the list
    // shows, the others once the window is there.
    QCOMPARE(reads.rows, withoutTickets);
    QCOMPARE(rig.panel->tickets().rowCount(), 150);
    QCOMPARE(rig.ticketCell(0, TicketListModel::Unbooked), QStringLiteral("no"));
    // 211 draws times two rows times 1.20.
    QCOMPARE(rig.ticketCell(0, TicketListModel::Staked), QStringLiteral("506.40"));
    // Still empty and not "no": the last row has not been counted yet, and the page does not claim
    // that it is booked.
    QCOMPARE(rig.ticketCell(149, TicketListModel::Unbooked), QString());
    QCOMPARE(rig.ticketCell(149, TicketListModel::Staked), QString());
    // While some tickets are uncounted there may be something to book, so the button stays on
    // until all are known.
    QVERIFY(rig.find<QPushButton>("cmdBookTickets")->isEnabled());
    // The counting goes on in the event loop, which this check keeps running.
    QTRY_COMPARE(rig.ticketCell(149, TicketListModel::Unbooked), QStringLiteral("no"));
    for (int row = 0; row < 150; ++row)
        QCOMPARE(rig.ticketCell(row, TicketListModel::Staked), QStringLiteral("506.40"));
    // All booked: Book has nothing to do.
    QVERIFY(!rig.find<QPushButton>("cmdBookTickets")->isEnabled());
    QCOMPARE(rig.panel->results().rowCount(), 0);

    // Choosing one checks it: its 211 draws, and a page of its rows again; the nine Saturdays since
    // the 10th of January are not stored.
    reads.rows = 0;
    rig.selectTicket(149);
    // Two lines for each stored draw and one for each missing one, the last of them being the
    // clock's own 14 March: 431.
    QCOMPARE(rig.panel->results().rowCount(), 2 * 211 + 9);
    // More than 211 shows that the counter still recognises the store's statement; the upper bound
    // allows each draw to be read once, plus one page.
    QVERIFY2(reads.rows > 211 && reads.rows <= 211 + TicketResults::PageRows,
             qPrintable(QString::number(reads.rows)));
    QCOMPARE(rig.ticketCell(149, TicketListModel::Number), QStringLiteral("1"));
}

// Each row changes one thing that a booking depends on, past the program and after everything is
// booked. A shortcut for finding unbooked draws has to notice every one of them.
void TestTicketPanel::unbookedIsWhatABookingFinds_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("moves");
    QTest::newRow("nothing") << QString() << false;
    // The first ticket has 40 in a tip with all six numbers of the 3rd. With 41 drawn instead it
    // has five.
    QTest::newRow("a draw's numbers") << "UPDATE draws SET n6 = 41 WHERE date = '2026-01-03'" << true;
    QTest::newRow("a draw's Superzahl") << "UPDATE draws SET superzahl = 3 WHERE date = '2026-01-03'" << true;
    // A single cent more for class IV. The third ticket hits 10 20 30 40 45 without the Superzahl
    // on the 10th, so its win moves.
    QTest::newRow("a quote corrected") << "UPDATE draws SET q4 = 400001 WHERE date = '2026-01-10'" << true;
    QTest::newRow("a draw removed") << "DELETE FROM draws WHERE date = '2026-01-07'" << true;
    QTest::newRow("a ticket's stake") << "UPDATE tickets SET stake_cents = 150 WHERE id = 2" << true;
    QTest::newRow("a ticket's tip") << "UPDATE ticket_tips SET numbers = '1 2 3 4 5 7' WHERE ticket_id = 1 "
                                       "AND position = 1"
                                    << true;
    // The second ticket was booked for Wednesdays as well; with Saturdays alone its booking for
    // the 7th has no draw left to stand for.
    QTest::newRow("a ticket's days") << "UPDATE tickets SET days = 'sat' WHERE id = 2" << true;
    // In these last rows draws and tickets are untouched and the stored booking itself is wrong,
    // which shows just when it is compared with a new check.
    QTest::newRow("a booking's win") << "UPDATE bookings SET win_cents = win_cents + 1 WHERE id = 2" << true;
    QTest::newRow("a booking's cost") << "UPDATE bookings SET cost_cents = 1 WHERE id = 5" << true;
    // The counts of the classes are compared too, although this change moves no money.
    QTest::newRow("a booking's classes") << "UPDATE bookings SET class9 = class9 + 1 WHERE ticket_id = 3" << true;
}

void TestTicketPanel::unbookedIsWhatABookingFinds()
{
    QFETCH(QString, change);
    QFETCH(bool, moves);
    TicketRig rig;
    // Tickets go in through the store and are booked before the window exists, so the page has
    // nothing remembered and must find the difference at its first look.
    TicketStore tickets(rig.frame->drawStore());
    for (const StoredTicket& t :
         {StoredTicket{.id = 0, .tips = {"3 7 19 22 31 40", "1 2 3 4 5 6"}, .superzahl = 4, .days = "both",
                       .first = QDate(2026, 1, 3), .weeks = 2, .ended = {}, .stakeCents = 120},
          StoredTicket{.id = 0, .tips = {"1 2 3 7 19 20 30 40"}, .superzahl = 9, .days = "both",
                       .first = QDate(2026, 1, 3), .weeks = 0, .ended = {}, .stakeCents = 100},
          StoredTicket{.id = 0, .tips = {"10 20 30 40 45 48"}, .superzahl = 0, .days = "both",
                       .first = QDate(2026, 1, 7), .weeks = 0, .ended = {}, .stakeCents = 120}})
        QVERIFY(tickets.add(t) != 0);
    const TicketBookingResult booked = rig.bookAsTheCommandLine();
    QVERIFY2(booked.ok, qPrintable(booked.error));
    if (!change.isEmpty())
        QVERIFY(rig.direct(change) != -2);
    rig.open();
    QCOMPARE(rig.panel->tickets().rowCount(), 3);
    // Against a plain check of every ticket, as Book makes its plan.
    const Fetched<BookingPlan> plan = TicketBooking::plan(rig.frame->drawStore());
    QVERIFY(plan.ok());
    // Counts per ticket what a run would do: rows not booked yet and bookings out of date. Tickets
    // without either have no entry.
    QHash<qint64, int> counts;
    for (const BookingRequest& r : plan->unbooked)
        ++counts[r.ticketId];
    for (const StaleBooking& b : plan->stale)
        ++counts[b.booked.ticketId];
    // Ties the plan to the table as well. Without this, a plan and a page that both missed the
    // change would agree.
    QCOMPARE(!counts.isEmpty(), moves);
    for (int row = 0; row < 3; ++row) {
        // An id that is not in the hash gives 0, which the page shows as "no".
        const int count = counts.value(rig.ticketCell(row, TicketListModel::Number).toLongLong());
        QCOMPARE(rig.ticketCell(row, TicketListModel::Unbooked),
                 count > 0 ? QString::number(count) : QStringLiteral("no"));
    }
}

// Makes the QApplication that widgets need and runs the slots. The moc file is included after it
// because the class with Q_OBJECT is declared in this source and not in a header.
QTEST_MAIN(TestTicketPanel)
#include "tst_TicketPanel.moc"
