// SPDX-License-Identifier: MIT
#pragma once

#include "data/BookingStore.h"
#include "windows/WindowHost.h"

#include <QDialog>

class BookingListModel;
class QTableView;

// The list of bookings into the Bankroll, the latest first; one can be taken back.
class frmBookings : public QDialog
{
    Q_OBJECT

public:
    frmBookings(WindowEnv env, BookingStore& store, QWidget* parent = nullptr);

    void cmdTakeBack_Click();

Q_SIGNALS:
    // A Take Back was asked for: BankrollTotals may have changed; status says what was taken back.
    void takenBack(const QString& status);

private:
    void fill();
    void enableTakeBack();
    int chosenRow() const;

    WindowEnv m_env;
    BookingStore& m_store;
    QTableView* m_grdBookings = nullptr;
    BookingListModel* m_model = nullptr; // a page of the bookings at a time
};
