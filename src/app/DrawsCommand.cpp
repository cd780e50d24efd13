// SPDX-License-Identifier: MIT
#include "app/DrawsCommand.h"

#include "app/CommandArguments.h"
#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "platform/core/RegularFile.h"
#include "play/DrawImportSession.h"

#include <QTextStream>

#include <QCoreApplication>
#include <algorithm>

namespace {
using CommandArguments::openStore;

// An empty name ("") names no file: a usage error, nothing done.
int namelessFile(QTextStream& err, const QString& option)
{
    err << "tippora: "
        << QCoreApplication::translate("DrawsCommand", "%1 needs the name of a file.").arg(option) << '\n';
    return 2;
}
} // namespace

namespace DrawsCommand {

int importDraws(const QString& file, const QString& dataFolder, QTextStream& out, QTextStream& err,
                int busyTimeoutMs)
{
    DrawStore store(dataFolder, busyTimeoutMs);
    if (!openStore(store, err))
        return Failed;
    // The file is read into the store's connection first, as it goes; what it brings is measured against
    // the store under the write lock.
    DrawImportSession session(store, QLocale::system());
    if (!session.read(file, {}, false)) {
        err << "tippora: " << session.error() << '\n';
        return Failed;
    }
    const DrawImport& import = session.file();
    const DrawImportResult stored = session.store();
    if (stored.outcome != DrawImportResult::Outcome::Stored) {
        if (store.lastFault() == StoreFault::Busy)
            err << "tippora: " << store.lastError()
                << QCoreApplication::translate("DrawsCommand", "; nothing is imported") << '\n';
        else
            err << "tippora: "
                << QCoreApplication::translate("DrawsCommand",
                                               "the draws cannot be stored; nothing is imported: ")
                << store.lastError() << '\n';
        return Failed;
    }
    // Bad lines and conflicts in the file's order.
    QList<std::pair<int, QString>> notes;
    for (const DrawCsvNote& n : import.bad)
        notes.append({n.line, n.reason});
    for (const DrawCsvNote& n : stored.conflicts)
        notes.append({n.line, QCoreApplication::translate("DrawsCommand", "conflict: ") + n.reason});
    std::stable_sort(notes.begin(), notes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [line, text] : notes)
        err << QCoreApplication::translate("DrawsCommand", "line %1: %2").arg(QString::number(line), text)
            << '\n';
    out << "imported " << stored.imported() << ", unchanged " << stored.unchanged << ", conflicts "
        << stored.conflicts.size() << ", bad " << import.bad.size() << '\n';
    // Every line that looks like a draw is bad: the file holds no draw, as one without such lines.
    if (stored.imported() == 0 && stored.unchanged == 0 && stored.conflicts.isEmpty()) {
        err << "tippora: "
            << QCoreApplication::translate("DrawsCommand",
                                           "%1 holds no draws: every line that looks like one is bad.")
                   .arg(file)
            << '\n';
        return Failed;
    }
    return notes.isEmpty() ? Clean : LinesLeftOut;
}

int exportDraws(const QString& file, const QString& dataFolder, QTextStream& err, int busyTimeoutMs)
{
    // Said before the store is opened: a FIFO or a device named by mistake is the player's to mend.
    if (!RegularFile::replaceable(file)) {
        err << "tippora: " << RegularFile::unusable(file)
            << QCoreApplication::translate("DrawsCommand", "; nothing is written.") << '\n';
        return ExportRefused;
    }
    DrawStore store(dataFolder, busyTimeoutMs);
    if (!openStore(store, err))
        return ExportFailed;
    // The draws go to the file as they are read; a failed read leaves the file as it was.
    QString error;
    const bool written = DrawCsv::writeFile(
        file,
        [&](const std::function<bool(const Draw&)>& write) {
            return store.forEach(QDate(), QDate(), write, DrawStore::Order::NewestFirst);
        },
        &error, dataFolder);
    if (!written) {
        if (error.isEmpty())
            err << "tippora: "
                << QCoreApplication::translate("DrawsCommand", "the draws cannot be exported: ")
                << store.lastError() << '\n';
        else
            err << "tippora: " << error << '\n';
        return ExportFailed;
    }
    return Clean;
}

std::vector<CommandLine::Command> commands()
{
    // The installed layout's data folder is made on first use.
    return {{QCommandLineOption(QStringLiteral("import-draws"),
                                QCoreApplication::translate(
                                    "DrawsCommand",
                                    "Imports the draws of a CSV file into the draw history and prints "
                                    "what it took."),
                                QStringLiteral("FILE")),
             [](const CommandContext& c) {
                 c.layout.createDataFolder();
                 if (c.value.isEmpty())
                     return namelessFile(c.err, QStringLiteral("--import-draws"));
                 return importDraws(c.value, c.layout.dataFolder, c.out, c.err);
             }},
            {QCommandLineOption(
                 QStringLiteral("export-draws"),
                 QCoreApplication::translate("DrawsCommand", "Writes every stored draw to a CSV file."),
                 QStringLiteral("FILE")),
             [](const CommandContext& c) {
                 c.layout.createDataFolder();
                 if (c.value.isEmpty())
                     return namelessFile(c.err, QStringLiteral("--export-draws"));
                 return exportDraws(c.value, c.layout.dataFolder, c.err);
             }}};
}

} // namespace DrawsCommand
