// SPDX-License-Identifier: MIT
// Runs a check and books it, asking and telling the player through hooks.
#include "play/CheckSession.h"

#include "context/AppContext.h"
#include "context/ListedLines.h"
#include "context/modKestrowMsg.h"
#include "data/AppData.h"
#include "data/BookingStore.h"
#include "data/DrawStore.h"
#include "platform/core/Clock.h"
#include "platform/core/MessageBox.h"
#include "platform/core/Money.h"
#include "play/BookingReport.h"
#include "play/CheckBooking.h"
#include "play/CheckPrintout.h"
#include "play/CheckReport.h"
#include "play/CheckSetup.h"

#include <QCoreApplication>
#include <algorithm>

// Keeps references only, so the context, the data and the draw store must outlive the session. The
// BookingStore is made when it is first asked for. A check is then made in steps: chooseDraw or
// period sets the words for what is covered, check reads the booked keys, and book and print work
// on its result.
CheckSession::CheckSession(AppContext& context, AppData& data, DrawStore& store)
    : m_context(context), m_data(data), m_store(store)
{}

// Defined here, where BookingStore is a complete type: the header only declares it, and the
// unique_ptr needs the whole type to delete it.
CheckSession::~CheckSession() = default;

int CheckSession::say(const QString& name, const QString& text, int style)
{
    return modKestrowMsg::msgCheck(m_context, name, text, style);
}

QString CheckSession::dateText(QDate date) const
{
    return CheckReport::date(date, m_context.state.ShortDateFormat, m_context.state.locale);
}

// Tips are gathered without removing duplicates, so a typed tip equal to a Favorites row is
// checked twice. The tip of "6 From 49" is taken as it is given; only the other two sources are
// tested here.
QList<CheckTip> CheckSession::tips(bool favorites, const std::optional<NumberSet>& lotto,
                                   const QStringList& typed, bool tell)
{
    QList<CheckTip> out;
    if (favorites)
        out << CheckSetup::favoriteTips(m_data.FavoriteRows,
                                        QCoreApplication::translate("CheckSession", "favorite %1"));
    if (lotto)
        out << CheckTip{.label = QCoreApplication::translate("CheckSession", "6 From 49"), .numbers = *lotto};
    for (qsizetype t = 0; t < typed.size(); ++t) {
        QList<int> numbers;
        QString why;
        // A text that makes no tip is passed over without a word, and why is dropped. The label
        // keeps the place in the list: if the second of three fails, the others are still "tip 1"
        // and "tip 3".
        if (TipChecker::parseTip(typed[t], numbers, why))
            out << CheckTip{.label = QCoreApplication::translate("CheckSession", "tip %1").arg(t + 1),
                            .numbers = TipChecker::setOf(numbers)};
    }
    if (out.isEmpty() && tell)
        say(QStringLiteral("msgNoTips"),
            QCoreApplication::translate(
                "CheckSession",
                "There is no tip to check.\r\nFavorites rows need six numbers; the \"6 From 49\" "
                "window must be open with a tip drawn; or add a tip of your own."),
            MsgBox::OKOnly | MsgBox::Information);
    return out;
}

// The pointer belongs to the session and must not be deleted or kept beyond it. The draw store is
// opened first on each call, so a later call can succeed after one that failed.
BookingStore* CheckSession::bookings()
{
    if (!m_store.open()) {
        modKestrowMsg::msgNoDrawStore(
            m_context, ListedLines::capped(m_context, QStringLiteral("CheckPanel.bookings"), m_store.lastError()));
        return nullptr;
    }
    if (!m_bookings)
        m_bookings = std::make_unique<BookingStore>(m_store);
    return m_bookings.get();
}

// Unlike bookings(), this neither opens the store nor shows a box. No value means unknown, which a
// caller must keep apart from false, meaning that there are no bookings.
std::optional<bool> CheckSession::anyBookings()
{
    if (!m_store.isOpen())
        return std::nullopt;
    if (!m_bookings)
        m_bookings = std::make_unique<BookingStore>(m_store);
    const Fetched<bool> any = m_bookings->anyBookings();
    if (!any.ok())
        return std::nullopt;
    return *any;
}

void CheckSession::chooseDraw(const Draw& draw)
{
    m_covered = QCoreApplication::translate("CheckSession", "Draw of ") + dateText(draw.date);
}

std::optional<QList<Draw>> CheckSession::period(QDate from, QDate to)
{
    // Equal dates pass: they are a period of one day.
    if (to < from) {
        say(QStringLiteral("msgBadPeriod"),
            QCoreApplication::translate("CheckSession", "The period ends before it begins."),
            MsgBox::OKOnly | MsgBox::Exclamation);
        return std::nullopt;
    }
    // Called for its effect: it opens the draw store that is read below and shows the box when
    // that fails.
    if (!bookings())
        return std::nullopt;
    m_covered =
        QCoreApplication::translate("CheckSession", "Draws from %1 to %2").arg(dateText(from), dateText(to));
    Fetched<QList<Draw>> draws = m_store.draws(from, to);
    if (!draws.ok()) {
        modKestrowMsg::msgNoDrawStore(m_context, draws.error().text);
        return std::nullopt;
    }
    return draws.take();
}

void CheckSession::loadBooked()
{
    // Cleared before the read, so that a failure leaves no marks from an earlier state; isBooked
    // then answers no for everything.
    m_booked.clear();
    BookingStore* store = bookings();
    if (!store)
        return;
    // Unread, the Booked column would say "no" of a booked draw and invite booking it again.
    if (std::optional<QSet<QString>> keys = CheckBooking::bookedKeys(*store))
        m_booked = std::move(*keys);
    else
        modKestrowMsg::msgBookingsUnread(m_context, store->lastError());
}

DrawCheck CheckSession::check(const QList<Draw>& draws, const QList<CheckTip>& tips, int superzahl,
                              qint64 stakeCents)
{
    // The check does not need the keys itself; they are read now so that isBooked is up to date
    // when its entries are shown.
    loadBooked();
    return CheckSetup::check(draws, tips, superzahl, stakeCents);
}

// Answers from the keys last read, without asking the store, so loadBooked must run after a change
// to the bookings.
bool CheckSession::isBooked(QDate drawDate, NumberSet tip) const
{
    return m_booked.contains(CheckBooking::key(drawDate, tip));
}

// Rows are taken by value because they are sorted here: the bookings then follow the order of the
// check's entries, whatever the order of selection.
void CheckSession::book(const DrawCheck* check, QList<int> rows, const BookingHooks& hooks)
{
    std::sort(rows.begin(), rows.end());
    if (!check || rows.isEmpty()) {
        say(QStringLiteral("msgNothingToBook"),
            QCoreApplication::translate(
                "CheckSession",
                "Please check the draws first and select in the table the draws and tips to book."),
            MsgBox::OKOnly | MsgBox::Information);
        return;
    }
    BookingStore* store = bookings();
    if (!store)
        return;
    // The store reports rows booked already as positions in this list, so it must stay as it is
    // until the messages below are built.
    const QList<BookingRequest> requests = CheckBooking::requests(*check, rows);
    // One change for all: a long period books in a moment, and a failure books nothing.
    const BookingStore::Applied applied =
        store->apply({.takeBacks = {}, .bookings = requests}, m_context.svc.clock.now(),
                     m_data.BankrollTotals, hooks.save);
    const bool made = applied.outcome == BookingStore::Outcome::Made;
    // -1 stands for a change that was not made, and keeps it apart from a made one that added 0
    // bookings.
    const int booked = made ? applied.booked : -1;
    const QList<int> already = made ? applied.alreadyBooked : QList<int>();
    // Said before any box about it, in the status line.
    const auto said = [&] {
        // Only this hook may be left empty. The others are called untested, and calling an empty
        // std::function throws.
        if (!hooks.said)
            return;
        // A change that is stored and completes at the next start needs its own sentence;
        // bookedText would say that the bookings could not be stored.
        hooks.said(applied.outcome == BookingStore::Outcome::CompletesAtNextStart
                       ? BookingReport::notMadeSentence(applied.outcome)
                       : bookedText(requests, booked, already));
    };
    if (booked < 0)
        said();
    // A program that is ending gets no box, only the status line. The question is asked just when
    // the booking was not made.
    if (booked < 0 && !hooks.ending())
        modKestrowMsg::msgBookingFailed(m_context, store->lastError() + QStringLiteral("\r\n") +
                                                       BookingReport::notMadeSentence(applied.outcome));
    QStringList refused;
    QStringList logged;
    for (int i : already) {
        // One literal serves both texts: translated for the box, and as it stands for the log. The
        // macro marks it for translation and leaves it unchanged.
        const char* const AlreadyBooked =
            QT_TRANSLATE_NOOP("CheckSession", "The draw of %1 with the tip %2 is already booked.");
        refused << QCoreApplication::translate("CheckSession", AlreadyBooked)
                       .arg(dateText(requests[i].drawDate), requests[i].tip);
        logged << QString::fromLatin1(AlreadyBooked).arg(dateText(requests[i].drawDate), requests[i].tip);
    }
    // This and the two steps after it run after a failure too. The keys are read before
    // bookedChanged, so that a window asking isBooked from that hook gets the new answers.
    hooks.bankrollChanged();
    loadBooked();
    hooks.bookedChanged();
    if (booked >= 0)
        said();
    // After a change that was not made the list is empty, so the failure box is not followed by
    // this one.
    if (!refused.isEmpty()) {
        say(QStringLiteral("msgAlreadyBooked"),
            QCoreApplication::translate("CheckSession", "%1 booked into the Bankroll.\r\n").arg(booked) +
                ListedLines::capped(m_context, QStringLiteral("msgAlreadyBooked"), refused, logged)
                    .join(QStringLiteral("\r\n")),
            MsgBox::OKOnly | MsgBox::Exclamation);
    }
}

// Takes -1 as "not made". Otherwise the money and the dates cover just the requests that were new:
// with three requests and already holding 1, requests 0 and 2 are added up.
QString CheckSession::bookedText(const QList<BookingRequest>& requests, int booked,
                                 const QList<int>& already) const
{
    if (booked < 0)
        return QCoreApplication::translate("CheckSession",
                                           "Nothing was booked: the bookings could not be stored.");
    qint64 staked = 0;
    qint64 won = 0;
    QDate first;
    QDate last;
    for (int i = 0; i < requests.size(); ++i) {
        if (already.contains(i))
            continue;
        const BookingRequest& r = requests[i];
        // Each amount has just gone into the Bankroll's checked totals; should their sum still not fit
        // (a Bankroll set far below zero by hand), the line says the largest amount, never a wrapped one.
        staked = Money::sum(staked, r.costCents).value_or(Money::MaxCents);
        won = Money::sum(won, r.winCents).value_or(Money::MaxCents);
        // The first counted draw sets both dates. The test is needed because an invalid QDate
        // sorts before every valid one, so std::min would never let go of it.
        first = first.isValid() ? std::min(first, r.drawDate) : r.drawDate;
        last = last.isValid() ? std::max(last, r.drawDate) : r.drawDate;
    }
    QString out = BookingReport::booked(booked, staked, won, m_context.state, first, last);
    if (!already.isEmpty())
        out += QCoreApplication::translate("CheckSession", " %1 booked already.").arg(already.size());
    return out;
}

// The period printed is m_covered, which the check does not carry itself. It must still describe
// this check, so print before chooseDraw or period is called for another one.
void CheckSession::print(const std::optional<DrawCheck>& check)
{
    if (!check) {
        say(QStringLiteral("msgNothingToPrint"),
            QCoreApplication::translate("CheckSession", "Please check the draws first."),
            MsgBox::OKOnly | MsgBox::Information);
        return;
    }
    // The player is told where the page went: the printer, or the file when there is none.
    switch (CheckPrintout::print(m_context, *check, m_covered)) {
    case CheckPrintout::Outcome::Printed:
        say(QStringLiteral("msgCheckPrinted"),
            QCoreApplication::translate("CheckSession", "The check was sent to the default printer."),
            MsgBox::OKOnly | MsgBox::Information);
        break;
    case CheckPrintout::Outcome::SavedAsPdf:
        // The path comes from the same function that print took it from, so the box names the file
        // that was written.
        modKestrowMsg::msgNoPrinter(m_context, CheckPrintout::pdfPath(m_context));
        break;
    case CheckPrintout::Outcome::GivenUp:
        break;
    }
}
