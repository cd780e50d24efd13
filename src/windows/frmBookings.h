// SPDX-License-Identifier: MIT
#pragma once

#include "windows/WindowHost.h"

#include <QDialog>

class BookingStore;
class QTableWidget;

// The list of bookings into the Bankroll, the latest first; one can be taken back.
class frmBookings : public QDialog
{
    Q_OBJECT

public:
    frmBookings(WindowEnv env, BookingStore& store, QWidget* parent = nullptr);

    void cmdTakeBack_Click();

Q_SIGNALS:
    // A Take Back was asked for: BankrollTotals may have changed.
    void takenBack();

private:
    void fill();
    void enableTakeBack();

    WindowEnv m_env;
    BookingStore& m_store;
    QTableWidget* m_grdBookings = nullptr;
    QList<qint64> m_ids;
};
