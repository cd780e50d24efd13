// SPDX-License-Identifier: MIT
// The draw history measured in-process: importing 10,000 draws from CSV into a new database, and
// opening the Draws window on them. "draws --make-db FOLDER" leaves such a database in FOLDER;
// "draws --window FOLDER" opens the window once on the Tippora.db in FOLDER and prints the time and the
// memory it added.
#include "MadeUp.h"
#include "app/MDIForm1.h"
#include "app/SystemServices.h"
#include "data/AppData.h"
#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "windows/ChildWindow.h"

#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
constexpr int Draws = 10000;
constexpr int Rounds = 7;
using MadeUp::median;
using MadeUp::msSince;
using MadeUp::Steady;

// Two draws a week going back from 2025, every other one with a quote of class IX.
QList<Draw> madeUpDraws()
{
    return MadeUp::draws(Draws, QDate(2025, 12, 31), 4, [](Draw& d, int i) {
        if (i % 2 == 0)
            d.quotes[8] = 600;
    });
}

// The resident set now, in kB.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return 0;
}

bool importInto(const QString& folder, const QString& csv)
{
    DrawStore store(folder);
    QString error;
    if (!store.open())
        return false;
    const std::optional<DrawImport> import = DrawCsv().readFile(csv, {}, &error);
    return import && store.importDraws(*import).outcome == DrawImportResult::Outcome::Stored;
}
} // namespace

int openOnce(int argc, char** argv)
{
    QApplication app(argc, argv);
    SystemServices system;
    AppContext context(system.services(), QString::fromLocal8Bit(argv[2]));
    AppData data;
    MDIForm1 frame(context, data, [] {});
    frame.show();
    QApplication::processEvents();
    const long before = residentKb();
    const auto start = Steady::now();
    frame.openWindow(WindowKind::Draws);
    QApplication::processEvents();
    ChildWindow* window = frame.window(WindowKind::Draws);
    if (!window)
        return 1;
    window->repaint();
    const double ms = msSince(start);
    std::printf("draws-window-ms %.1f\ndraws-window-added-kb %ld\n", ms, residentKb() - before);
    return 0;
}

int main(int argc, char** argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--window") == 0)
        return openOnce(argc, argv);
    QTemporaryDir work;
    const QString csv = work.filePath(QStringLiteral("draws.csv"));
    {
        QFile file(csv);
        if (!file.open(QIODevice::WriteOnly) || file.write(DrawCsv::content(madeUpDraws())) < 0)
            return 1;
    }
    if (argc > 2 && std::strcmp(argv[1], "--make-db") == 0) {
        QCoreApplication core(argc, argv);
        return importInto(QString::fromLocal8Bit(argv[2]), csv) ? 0 : 1;
    }

    QApplication app(argc, argv);
    std::vector<double> imports;
    for (int r = 0; r < Rounds; ++r) {
        QTemporaryDir folder;
        const auto start = Steady::now();
        if (!importInto(folder.path(), csv))
            return 1;
        imports.push_back(msSince(start));
    }
    std::printf("draws-import-%d-ms %.1f\n", Draws, median(imports));

    SystemServices system;
    QTemporaryDir folder;
    if (!importInto(folder.path(), csv))
        return 1;
    std::vector<double> opens;
    for (int r = 0; r < Rounds; ++r) {
        AppContext context(system.services(), folder.path());
        AppData data;
        MDIForm1 frame(context, data, [] {});
        frame.show();
        QApplication::processEvents();
        // From the request until the window has been laid out and painted, the database opened and read.
        const auto start = Steady::now();
        frame.openWindow(WindowKind::Draws);
        QApplication::processEvents();
        ChildWindow* window = frame.window(WindowKind::Draws);
        if (!window)
            return 1;
        window->repaint();
        opens.push_back(msSince(start));
        frame.mdiArea()->closeAllSubWindows();
        QApplication::processEvents();
    }
    std::printf("draws-window-open-%d-ms %.1f\n", Draws, median(opens));
    return 0;
}
