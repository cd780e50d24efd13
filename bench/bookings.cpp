// SPDX-License-Identifier: MIT
// What the Bookings list costs to open over a store of many bookings. "bench_bookings FOLDER all|paged"
// opens the Tippora.db in FOLDER and shows its bookings offscreen: "all" as the list once did, every
// booking read and made into table items, "paged" through the list's model. Prints the ms until shown and
// the peak RSS in kB; a run under /usr/bin/time -v says the same from outside.
#include "context/AppState.h"
#include "data/BookingStore.h"
#include "data/DrawStore.h"
#include "play/CheckReport.h"
#include "play/DateForm.h"
#include "play/Summary.h"
#include "windows/BookingListModel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>

#include <cstdio>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const bool all = qstrcmp(argv[2], "all") == 0;
    QElapsedTimer clock;
    clock.start();
    DrawStore store(QString::fromLocal8Bit(argv[1]));
    if (!store.open())
        return 1;
    BookingStore bookings(store);
    AppState state;
    state.ShortDateFormat = QStringLiteral("dd.MM.yyyy");
    const QStringList headers{"Draw", "Tip", "Superzahl", "Cost", "Win", "Booked", "Ticket"};
    QTableView* shown = nullptr;
    BookingListModel model(state, headers);
    if (all) {
        const Fetched<QList<Booking>> list = bookings.bookings();
        if (!list.ok())
            return 1;
        auto* table = new QTableWidget(int(list->size()), int(headers.size()));
        for (int r = 0; r < list->size(); ++r) {
            const Booking& b = (*list)[r];
            const QStringList cells{CheckReport::date(b.drawDate, state.ShortDateFormat, state.locale), b.tip,
                                    QString::number(b.superzahl), CheckReport::amount(b.costCents, state.locale),
                                    CheckReport::amount(b.winCents, state.locale),
                                    DateForm::text(b.bookedAt, state), Summary::ticket(b.ticketId, b.ofDeletedTicket)};
            for (int c = 0; c < cells.size(); ++c)
                table->setItem(r, c, new QTableWidgetItem(cells[c]));
        }
        table->resizeColumnsToContents();
        shown = table;
    } else {
        if (!model.load(bookings))
            return 1;
        shown = new QTableView;
        shown->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        shown->horizontalHeader()->setResizeContentsPrecision(BookingListModel::PageRows);
        shown->setModel(&model);
        shown->resizeColumnsToContents();
    }
    shown->resize(640, 360);
    shown->show();
    QCoreApplication::processEvents();
    const qint64 ms = clock.elapsed();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const QByteArray line = QByteArray::number(ms) + " ms, peak " + QByteArray::number(qint64(usage.ru_maxrss)) +
                            " kB, " + QByteArray::number(shown->model()->rowCount()) + " rows\n";
    std::fputs(line.constData(), stdout);
    delete shown;
    return 0;
}
