// SPDX-License-Identifier: MIT
#include "app/DrawsCommand.h"

#include "data/DrawCsv.h"
#include "data/DrawStore.h"

#include <QTextStream>

#include <algorithm>
#include <cstring>

namespace {
const QString ImportOption = QStringLiteral("--import-draws");
const QString ExportOption = QStringLiteral("--export-draws");

bool opened(DrawStore& store, QTextStream& err)
{
    if (store.open())
        return true;
    err << "tippora: " << store.lastError() << '\n';
    return false;
}
} // namespace

namespace DrawsCommand {

int importDraws(const QString& file, const QString& dataFolder, QTextStream& out, QTextStream& err)
{
    DrawStore store(dataFolder);
    if (!opened(store, err))
        return Failed;
    QString error;
    const std::optional<DrawImport> import = DrawCsv(QLocale::system()).readFile(file, store.draws(), &error);
    if (!import) {
        err << "tippora: " << error << '\n';
        return Failed;
    }
    if (DrawCsv::store(store, *import) != DrawCsv::Outcome::Stored) {
        err << "tippora: the draws cannot be stored; nothing is imported: " << store.lastError() << '\n';
        return Failed;
    }
    // Bad lines and conflicts in the file's order.
    QList<std::pair<int, QString>> notes;
    for (const DrawCsvNote& n : import->bad)
        notes.append({n.line, n.reason});
    for (const DrawCsvNote& n : import->conflicts)
        notes.append({n.line, QStringLiteral("conflict: ") + n.reason});
    std::stable_sort(notes.begin(), notes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [line, text] : notes)
        err << "line " << line << ": " << text << '\n';
    out << "imported " << import->imported() << ", unchanged " << import->unchanged << ", conflicts "
        << import->conflicts.size() << ", bad " << import->bad.size() << '\n';
    return notes.isEmpty() ? Clean : LinesLeftOut;
}

int exportDraws(const QString& file, const QString& dataFolder, QTextStream& err)
{
    DrawStore store(dataFolder);
    if (!opened(store, err))
        return Failed;
    QString error;
    if (!DrawCsv::writeFile(file, store.draws(), &error)) {
        err << "tippora: " << error << '\n';
        return Failed;
    }
    return Clean;
}

std::optional<int> run(const QStringList& arguments, const QString& dataFolder, QTextStream& out,
                       QTextStream& err)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const bool isImport = a == ImportOption || a.startsWith(ImportOption + QLatin1Char('='));
        const bool isExport = a == ExportOption || a.startsWith(ExportOption + QLatin1Char('='));
        if (!isImport && !isExport)
            continue;
        QString file;
        if (const qsizetype eq = a.indexOf(QLatin1Char('=')); eq >= 0)
            file = a.mid(eq + 1);
        else if (i + 1 < arguments.size())
            file = arguments[i + 1];
        if (file.isEmpty()) {
            err << "tippora: " << a << " needs a file name\n";
            return Failed;
        }
        const int code =
            isImport ? importDraws(file, dataFolder, out, err) : exportDraws(file, dataFolder, err);
        out.flush();
        err.flush();
        return code;
    }
    return std::nullopt;
}

bool wanted(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"--import-draws", "--export-draws"}) {
            const std::size_t n = std::strlen(option);
            if (std::strncmp(argv[i], option, n) == 0 && (argv[i][n] == '\0' || argv[i][n] == '='))
                return true;
        }
    }
    return false;
}

} // namespace DrawsCommand
