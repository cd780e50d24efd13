// SPDX-License-Identifier: MIT
#include "data/BankrollBooking.h"

#include "data/Conversions.h"

double BankrollBooking::rounded(double amount)
{
    const QLocale c = QLocale::c();
    return Conversions::TextToDouble(Conversions::FormatAmount(amount, c), c);
}

BookedAmounts BankrollBooking::book(BankrollRecord& totals, qint64 costCents, qint64 winCents)
{
    BookedAmounts booked;
    booked.cost = static_cast<double>(costCents) / 100.0;
    booked.win = static_cast<double>(winCents) / 100.0;
    booked.largeBefore = totals.Large;
    totals.Loss = rounded(totals.Loss + booked.cost);
    totals.Win = rounded(totals.Win + booked.win);
    if (booked.win > totals.Large) {
        totals.Large = booked.win;
        booked.raisedLarge = true;
    }
    totals.Bal = totals.Win - totals.Loss;
    return booked;
}

void BankrollBooking::takeBack(BankrollRecord& totals, const BookedAmounts& booked, double largeAfter)
{
    totals.Loss = rounded(totals.Loss - booked.cost);
    totals.Win = rounded(totals.Win - booked.win);
    totals.Large = largeAfter;
    totals.Bal = totals.Win - totals.Loss;
}
