// SPDX-License-Identifier: MIT
#include "windows/frmSummary.h"

#include "context/modKestrowMsg.h"
#include "platform/core/MessageBox.h"
#include "platform/core/RegularFile.h"
#include "platform/gui/Accessible.h"
#include "platform/gui/FileDialogs.h"
#include "play/CheckReport.h"
#include "play/Summary.h"
#include "play/SummaryPrintout.h"
#include "windows/LastFolder.h"
#include "windows/Look.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

// Shows booking totals in a table, each year followed by its tickets, and exports or prints them.
// The constructor takes over both lists and fill builds the table from them; export and print go
// back to the lists and not to the cells. The window deletes itself when closed, so it has to be
// created with new, and a pointer to it must not be used after that.
frmSummary::frmSummary(WindowEnv env, QList<BookingTotals> years, QList<BookingTotals> tickets,
                       QWidget* parent)
    : QDialog(parent), m_env(env), m_years(std::move(years)), m_tickets(std::move(tickets))
{
    setObjectName(QStringLiteral("frmSummary"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_env.ctx.state.AppTitle + tr(" - Summary"));
    Accessible::trimNames(this);
    auto* layout = new QVBoxLayout(this);
    m_grdSummary = Look::listTable(this, QStringLiteral("grdSummary"),
                                   {tr("Year"), tr("Ticket"), tr("Draws"), tr("Staked"), tr("Won"), tr("Net"),
                                    tr("Largest"), tr("Classes won")});
    m_grdSummary->setAccessibleName(tr("Summary"));
    layout->addWidget(m_grdSummary);
    auto* buttons = new QHBoxLayout;
    auto* cmdExport = new QPushButton(tr("&Export..."), this);
    cmdExport->setObjectName(QStringLiteral("cmdExportSummary"));
    connect(cmdExport, &QPushButton::clicked, this, &frmSummary::cmdExport_Click);
    auto* cmdPrint = new QPushButton(tr("&Print"), this);
    cmdPrint->setObjectName(QStringLiteral("cmdPrintSummary"));
    connect(cmdPrint, &QPushButton::clicked, this, &frmSummary::cmdPrint_Click);
    auto* cmdClose = new QPushButton(tr("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
    m_lblStatus = new QLabel(this);
    m_lblStatus->setObjectName(QStringLiteral("lblSummaryStatus"));
    m_lblStatus->setAccessibleName(tr("Status"));
    buttons->addWidget(cmdExport);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(m_lblStatus, 1);
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);
    resize(720, 360);
    fill();
}

// Meant to run once, from the constructor: it appends rows without clearing the table, so a second
// call would show everything twice.
void frmSummary::fill()
{
    const QLocale& locale = m_env.ctx.state.locale;
    const auto addRow = [&](const BookingTotals& t, const QString& ticket) {
        const int r = m_grdSummary->rowCount();
        m_grdSummary->insertRow(r);
        // The cells follow the order of the headings given to listTable; a column added or moved
        // there has to change here too, along with the range aligned below.
        const QStringList cells{QString::number(t.year),
                                ticket,
                                QString::number(t.draws),
                                CheckReport::amount(t.stakedCents, locale),
                                CheckReport::amount(t.wonCents, locale),
                                CheckReport::amount(t.netCents(), locale),
                                CheckReport::amount(t.largestCents, locale),
                                Summary::classes(t)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Columns 2 to 6, from the draws to the largest win, are figures and line up on the
            // right; year, ticket and classes stay on the left.
            if (c >= 2 && c <= 6)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_grdSummary->setItem(r, c, item);
        }
    };
    // The years set the order, and a ticket's row appears under the year it shares. Two years with
    // three tickets each give 2 + 6 = 8 rows; a ticket whose year is not in m_years gets no row.
    // Ticket 0 stands for bookings made as checks, without a ticket of their own.
    for (const BookingTotals& y : std::as_const(m_years)) {
        addRow(y, tr("all"));
        for (const BookingTotals& t : std::as_const(m_tickets))
            if (t.year == y.year)
                addRow(t, t.ticketId == 0 ? tr("checks") : Summary::ticket(t.ticketId, t.ofDeletedTicket));
    }
    m_grdSummary->resizeColumnsToContents();
}

void frmSummary::cmdExport_Click()
{
    const LongWork work(m_env.host);
    const QString path = m_env.host.fileDialogs().saveFile(
        this, tr("Export Summary"), LastFolder::start(m_env.ctx) + QStringLiteral("/summary.csv"),
        tr("CSV files (*.csv);;All files (*)"));
    // An empty path means the player cancelled. The program may also have begun to end while the
    // dialog was open, and then nothing is written.
    if (path.isEmpty() || work.ending())
        return;
    // Remembered before the file is written, so the next dialog starts in this folder even if the
    // export fails.
    LastFolder::remember(m_env.ctx, path);
    const auto cannotExport = [&](const QString& why) {
        modKestrowMsg::msgCheck(m_env.ctx, QStringLiteral("msgSummaryNotExported"),
                                tr("The summary cannot be exported.\r\n\r\n") + why,
                                MsgBox::OKOnly | MsgBox::Exclamation);
    };
    // The rows per ticket: a year's row would share ticket 0 with the check page's bookings.
    const QByteArray bytes = Summary::csv(m_tickets).toUtf8();
    // Filled by replace with the reason for a failure. The callback hands back the result of
    // append, so that a write that fails partway counts as a failed export.
    QString why;
    if (!RegularFile::replace(
            path, [&](const RegularFile::Append& append) { return append(bytes); }, &why,
            m_env.ctx.state.dataFolder))
        return cannotExport(why);
    // Reached after a successful write, and names the file without its folder to keep the line
    // short.
    m_lblStatus->setText(tr("The summary is exported to %1.").arg(QFileInfo(path).fileName()));
}

// Hands over the years as well as the tickets, unlike the export, which leaves the years out.
void frmSummary::cmdPrint_Click()
{
    const LongWork work(m_env.host);
    // The player is told where the page went: the printer, or the file when there is none.
    switch (SummaryPrintout::print(m_env.ctx, m_years, m_tickets)) {
    case SummaryPrintout::Outcome::Printed:
        m_lblStatus->setText(tr("The summary was sent to the default printer."));
        break;
    case SummaryPrintout::Outcome::SavedAsPdf:
        modKestrowMsg::msgNoPrinter(m_env.ctx, SummaryPrintout::pdfPath(m_env.ctx));
        break;
    // Nothing was printed or saved, so the status line keeps what it said before.
    case SummaryPrintout::Outcome::GivenUp:
        break;
    }
}
