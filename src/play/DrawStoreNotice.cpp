// SPDX-License-Identifier: MIT
// Words for the draw database's faults and its check.
#include "play/DrawStoreNotice.h"

#include "context/ListedLines.h"
#include "data/DrawStore.h"
#include "platform/core/MessageBox.h"
#include <QCoreApplication>

namespace DrawStoreNotice {

// Turns the store's last fault, or the result of its check, into a text and a box style; showing
// the box is left to the caller. unusable reads the fault an earlier store call left behind, so it
// has to come before another one, while checked runs the check itself and then reads the error.
std::optional<Notice> unusable(DrawStore& store, AppContext& context)
{
    const bool busy = store.lastFault() == StoreFault::Busy;
    if (busy)
        return Notice{store.lastError(), MsgBox::OKOnly | MsgBox::Exclamation};
    if (store.failureReported())
        return std::nullopt;
    // The mark is kept in the store, so it holds for all callers that share it. A busy store
    // returns before this point and leaves it unset, so a lasting failure that follows is still
    // told.
    store.setFailureReported();
    return Notice{
        QCoreApplication::translate("DrawStoreNotice",
                                    "The draw database cannot be used.\r\n\r\n%1\r\n\r\nThe "
                                    "file is kept as it is; the rest of the program works as "
                                    "before.")
            .arg(ListedLines::capped(context, QStringLiteral("frmDraws.loadDraws"), store.lastError())),
        MsgBox::OKOnly};
}

Notice checked(DrawStore& store, AppContext& context)
{
    if (store.quickCheck())
        return {QCoreApplication::translate("DrawStoreNotice", "Tippora.db was read through and is sound."),
                MsgBox::OKOnly | MsgBox::Information};
    return {QCoreApplication::translate("DrawStoreNotice", "The draw database is not sound.\r\n\r\n") +
                ListedLines::capped(context, QStringLiteral("frmDraws.checkDatabase"), store.lastError()),
            MsgBox::OKOnly | MsgBox::Exclamation};
}

} // namespace DrawStoreNotice
