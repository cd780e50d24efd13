// SPDX-License-Identifier: MIT
#pragma once

#include "data/BookingSummary.h"
#include "windows/WindowHost.h"

#include <QDialog>

class QLabel;
class QTableWidget;

// The bookings' totals per calendar year and, under each year, per ticket; exported as CSV.
class frmSummary : public QDialog
{
    Q_OBJECT

public:
    // years and tickets as Summary gives them: oldest year first, tickets by number.
    frmSummary(WindowEnv env, QList<BookingTotals> years, QList<BookingTotals> tickets,
               QWidget* parent = nullptr);

    void cmdExport_Click();
    void cmdPrint_Click();

private:
    void fill();

    WindowEnv m_env;
    QList<BookingTotals> m_years;
    QList<BookingTotals> m_tickets;
    QTableWidget* m_grdSummary = nullptr;
    QLabel* m_lblStatus = nullptr;
};
