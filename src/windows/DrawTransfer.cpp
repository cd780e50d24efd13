// SPDX-License-Identifier: MIT
#include "windows/DrawTransfer.h"

#include "context/AppContext.h"
#include "context/ListedLines.h"
#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/FileDialogs.h"
#include "windows/LastFolder.h"
#include "windows/WindowHost.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>
#include <QScopeGuard>

namespace {
// "line 3: why" for every note.
QStringList listed(const QList<DrawCsvNote>& notes, const QString& kind)
{
    QStringList out;
    for (const DrawCsvNote& note : notes)
        out << QStringLiteral("line %1: %2%3").arg(note.line).arg(kind, note.reason);
    return out;
}

// "1 bad line", "2 bad lines".
QString counted(qsizetype n, const QString& one, const QString& many)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

int tell(AppContext& context, const QString& text, int style)
{
    return context.svc.box.show(text, style, context.state.AppTitle);
}

const QString CsvFilter = QStringLiteral("CSV files (*.csv);;All files (*)");

const QString Cancelled = QStringLiteral("The import was cancelled; nothing is stored.");
} // namespace

namespace DrawTransfer {

Imported importFile(QWidget* owner, AppContext& context, WindowHost& host, DrawStore& store,
                    int progressDelayMs)
{
    // Made first, so that it ends after the progress dialog, a child of the window, has gone.
    const LongWork work(host);
    const QString path = host.fileDialogs().openFile(owner, QStringLiteral("Import Draws"),
                                                     LastFolder::start(context), CsvFilter);
    if (path.isEmpty() || work.ending())
        return {};
    LastFolder::remember(context, path);
    const QString name = QFileInfo(path).fileName();
    QProgressDialog progress(QStringLiteral("Reading %1 ...").arg(name), QStringLiteral("Cancel"), 0, 1000,
                             owner);
    progress.setObjectName(QStringLiteral("dlgImportProgress"));
    progress.setWindowTitle(context.state.AppTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelayMs);
    progress.setAutoReset(false);
    progress.setValue(0);
    // Cancel, or the program being ended while the bar's events are processed, abandons the import.
    const auto goOn = [&progress, &work] { return !progress.wasCanceled() && !work.ending(); };
    // Reading is the first half of the bar, storing the second.
    const auto stage = [&progress, &goOn](int offset) {
        return [&progress, &goOn, offset](qint64 done, qint64 total) {
            progress.setValue(offset + int(total > 0 ? 500 * done / total : 500));
            return goOn();
        };
    };
    const auto cannotImport = [&](const QString& why) {
        progress.close();
        tell(context, QStringLiteral("The draws cannot be imported.\r\n\r\n") + why,
             MsgBox::OKOnly | MsgBox::Exclamation);
    };
    // The file goes into the store's connection as it is read and is measured against what is stored now,
    // for the question; the store measures it again when it stores. A file not stored goes again at
    // once: a long one's table is not kept until the window closes.
    const auto dropUnstored = qScopeGuard([&store] { store.dropStaged(); });
    QString error;
    const std::optional<DrawImport> import =
        store.stageFile(DrawCsv(context.state.locale), path, &error, stage(0));
    if (!import) {
        // Asked before the close: closing the dialog counts as its Cancel.
        const bool cancelled = !goOn();
        progress.close();
        if (cancelled)
            return {Cancelled, false};
        cannotImport(error);
        return {};
    }
    const auto summaryOf = [&](int imported, int unchanged, qsizetype conflicts) {
        return QStringLiteral("%1 new or completed, %2 unchanged, %3, %4")
            .arg(imported)
            .arg(unchanged)
            .arg(counted(conflicts, QStringLiteral("conflict"), QStringLiteral("conflicts")),
                 counted(import->bad.size(), QStringLiteral("bad line"), QStringLiteral("bad lines")));
    };
    const QString summary = summaryOf(import->imported(), import->unchanged, import->conflicts.size());
    if (!import->bad.isEmpty() || !import->conflicts.isEmpty()) {
        // A reset stops the bar's own timer, which would show it again over the question when the
        // reading was quicker than the delay; the hide is handed to the window system before the box.
        progress.reset();
        progress.hide();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (work.ending())
            return {Cancelled, false};
        const QStringList notes =
            listed(import->bad, QString()) + listed(import->conflicts, QStringLiteral("conflict: "));
        const QString text =
            name + QStringLiteral(": ") + summary +
            (import->conflicts.isEmpty()
                 ? QStringLiteral(".\r\n\r\n")
                 : QStringLiteral(".\r\nWhere a date is stored with other numbers, the stored draw is "
                                  "kept.\r\n\r\n")) +
            ListedLines::capped(context, QStringLiteral("frmDraws.Import ") + name, notes)
                .join(QStringLiteral("\r\n"));
        if (import->imported() == 0) {
            tell(context, text + QStringLiteral("\r\n\r\nThere is nothing to import."),
                 MsgBox::OKOnly | MsgBox::Exclamation);
            return {QStringLiteral("Nothing is imported."), false};
        }
        const int answer =
            tell(context, text + QStringLiteral("\r\n\r\nImport the %1?")
                                      .arg(counted(import->imported(), QStringLiteral("good line"),
                                                   QStringLiteral("good lines"))),
                 MsgBox::YesNo | MsgBox::Question);
        // Ended while asked: the box's loop was ended, whatever it gave back.
        if (work.ending())
            return {Cancelled, false};
        if (answer != MsgBox::Yes)
            return {QStringLiteral("Nothing is imported."), false};
        progress.show();
    }
    progress.setLabelText(QStringLiteral("Storing %1 ...")
                                .arg(counted(import->imported(), QStringLiteral("draw"), QStringLiteral("draws"))));
    const DrawImportResult result = store.importStaged(stage(500));
    progress.close();
    if (result.outcome == DrawImportResult::Outcome::Cancelled)
        return {Cancelled, false};
    if (result.outcome == DrawImportResult::Outcome::Failed) {
        tell(context,
             QStringLiteral("The draws cannot be stored; nothing is imported.\r\n\r\n") +
                 ListedLines::capped(context, QStringLiteral("frmDraws.Import"), store.lastError()),
             MsgBox::OKOnly | MsgBox::Exclamation);
        return {QStringLiteral("Nothing is imported."), false};
    }
    return {QStringLiteral("Imported: ") +
                summaryOf(result.imported(), result.unchanged, result.conflicts.size()) + QStringLiteral("."),
            true};
}

QString exportFile(QWidget* owner, AppContext& context, WindowHost& host, DrawStore& store)
{
    const LongWork work(host);
    const QString path =
        host.fileDialogs().saveFile(owner, QStringLiteral("Export Draws"),
                                    LastFolder::start(context) + QStringLiteral("/draws.csv"), CsvFilter);
    if (path.isEmpty() || work.ending())
        return {};
    LastFolder::remember(context, path);
    const auto cannotExport = [&](const QString& why) {
        tell(context, QStringLiteral("The draws cannot be exported.\r\n\r\n") + why,
             MsgBox::OKOnly | MsgBox::Exclamation);
        return QString();
    };
    // The draws go to the file as they are read, so a long history is never held whole; a failed read
    // never replaces the file.
    qint64 written = 0;
    QString error;
    const bool complete = DrawCsv::writeFile(
        path,
        [&](const std::function<bool(const Draw&)>& write) {
            const auto counting = [&](const Draw& draw) {
                ++written;
                return write(draw);
            };
            return store.forEach(QDate(), QDate(), counting, DrawStore::Order::NewestFirst);
        },
        &error, context.state.dataFolder);
    if (!complete)
        return cannotExport(error.isEmpty() ? store.lastError() : error);
    return QStringLiteral("%1 exported to %2.")
        .arg(counted(written, QStringLiteral("draw"), QStringLiteral("draws")), QFileInfo(path).fileName());
}

} // namespace DrawTransfer
