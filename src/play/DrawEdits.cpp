// SPDX-License-Identifier: MIT
// Checks and stores one edited draw, saying why one is refused.
#include "play/DrawEdits.h"

#include "data/DrawStore.h"
#include "play/DateForm.h"
#include <QCoreApplication>

namespace {
// Turns an insert, update or delete on the store into a sentence for the player. Each of the three
// functions makes one store call and hands its result, the date and its own set of sentences to
// outcome, which picks one. The reason for a refusal is read back from the store, so no other
// store call may come between the operation and outcome.
struct Words
{
    QString done;   // %1: the date
    QString taken;  // %1: the date
    QString cannot; // followed by the store's reason
};

DrawEdits::Done outcome(const DrawStore& store, bool ok, QDate date, const AppState& state,
                        const Words& words)
{
    if (ok)
        return {true, words.done.arg(DateForm::text(date, state))};
    // A taken date has a sentence of its own; other faults get the store's own error text after
    // the general one.
    if (store.lastFault() == StoreFault::DateTaken)
        return {false, words.taken.arg(DateForm::text(date, state))};
    return {false, words.cannot + store.lastError()};
}
} // namespace

namespace DrawEdits {

Done add(DrawStore& store, const Draw& draw, const AppState& state)
{
    return outcome(store, store.insert(draw), draw.date, state,
                   {QCoreApplication::translate("DrawEdits", "The draw of %1 is stored."),
                    QCoreApplication::translate(
                        "DrawEdits", "A draw of %1 is already stored. Choose it in the list to change it."),
                    QCoreApplication::translate("DrawEdits", "The draw cannot be stored: ")});
}

Done change(DrawStore& store, QDate original, const Draw& draw, const AppState& state)
{
    // Both sentences name the date the draw is to have, not original: a draw moved from 3 May to 4
    // May is reported as the draw of 4 May.
    return outcome(store, store.update(original, draw), draw.date, state,
                   {QCoreApplication::translate("DrawEdits", "The draw of %1 is changed."),
                    QCoreApplication::translate("DrawEdits", "A draw of %1 is already stored."),
                    QCoreApplication::translate("DrawEdits", "The draw cannot be changed: ")});
}

Done remove(DrawStore& store, QDate date, const AppState& state)
{
    return outcome(store, store.remove(date), date, state,
                   {QCoreApplication::translate("DrawEdits", "The draw of %1 is deleted."), QString(),
                    QCoreApplication::translate("DrawEdits", "The draw cannot be deleted: ")});
}

} // namespace DrawEdits
