// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

struct AppContext;

// The program's messages: modal boxes titled with the application title.
namespace modKestrowMsg {
// Yes, No and Cancel with No the default; true only for Yes.
bool msgDeleteGridRow(AppContext& context);
void msgNoEmptyRow(AppContext& context);
void msgNoDeleteRow(AppContext& context);
void msgMaxStammNumbers(AppContext& context);
void msgNotEnoughStammNumbers(AppContext& context);
void msgOnlySixNumbers(AppContext& context);
void msgMaxFavoriteNumbers(AppContext& context);
void msgMoreNumbersRequired(AppContext& context);
void msgEnterNumeric(AppContext& context);
void msgEnterDate(AppContext& context);
// A row with fewer than six numbers can give no tip.
void msgRowTooShort(AppContext& context);
// With no printer set up the page went to a file; the player learns where.
void msgNoPrinter(AppContext& context, const QString& savedAs);
// The draw database cannot be opened or read; why is the store's own account.
void msgNoDrawStore(AppContext& context, const QString& why);
// Bookings or Take Backs that could not be stored, on every page that books.
void msgBookingFailed(AppContext& context, const QString& why);
// The bookings cannot be read: not "none booked".
void msgBookingsUnread(AppContext& context, const QString& why);
// A box whose text the caller makes (the check and its bookings); name goes into the error location.
int msgCheck(AppContext& context, const QString& name, const QString& text, int style);
} // namespace modKestrowMsg
