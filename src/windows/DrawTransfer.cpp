// SPDX-License-Identifier: MIT
#include "windows/DrawTransfer.h"

#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/FileDialogs.h"
#include "run/AppContext.h"
#include "windows/WindowHost.h"

#include <QFileInfo>
#include <QProgressDialog>

namespace {
constexpr int ListedNotes = 15;

// "line 3: why" for the first few notes, and how many more there are.
QStringList listed(const QList<DrawCsvNote>& notes, const QString& kind)
{
    QStringList out;
    for (qsizetype i = 0; i < notes.size() && i < ListedNotes; ++i)
        out << QStringLiteral("line %1: %2%3").arg(notes[i].line).arg(kind, notes[i].reason);
    if (notes.size() > ListedNotes)
        out << QStringLiteral("... and %1 more").arg(notes.size() - ListedNotes);
    return out;
}

int tell(AppContext& context, const QString& text, int style)
{
    return context.svc.box.show(text, style, context.state.AppTitle);
}

const QString Cancelled = QStringLiteral("The import was cancelled; nothing is stored.");
} // namespace

namespace DrawTransfer {

QString importFile(QWidget* owner, AppContext& context, WindowHost& host, DrawStore& store,
                   int progressDelayMs)
{
    // Made first, so that it ends after the progress dialog, a child of the window, has gone.
    const LongWork work(host);
    const QString path =
        host.fileDialogs().openFile(owner, QStringLiteral("Import Draws"), context.state.dataFolder,
                                    QStringLiteral("CSV files (*.csv *.txt);;All files (*)"));
    if (path.isEmpty() || work.ending())
        return {};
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
    QString error;
    const std::optional<DrawImport> import =
        DrawCsv(context.state.locale).readFile(path, store.draws(), &error, stage(0));
    if (!import) {
        // Asked before the close: closing the dialog counts as its Cancel.
        const bool cancelled = !goOn();
        progress.close();
        if (cancelled)
            return Cancelled;
        tell(context, QStringLiteral("The draws cannot be imported.\r\n\r\n") + error,
             MsgBox::OKOnly | MsgBox::Exclamation);
        return {};
    }
    const QString summary = QStringLiteral("%1 new or completed, %2 unchanged, %3 conflicts, %4 bad lines")
                                .arg(import->imported())
                                .arg(import->unchanged)
                                .arg(import->conflicts.size())
                                .arg(import->bad.size());
    if (!import->bad.isEmpty() || !import->conflicts.isEmpty()) {
        progress.hide();
        const QStringList notes =
            listed(import->bad, QString()) + listed(import->conflicts, QStringLiteral("conflict: "));
        const QString text =
            name + QStringLiteral(": ") + summary +
            QStringLiteral(".\r\nWhere a date is stored with other numbers, the stored draw is "
                           "kept.\r\n\r\n") +
            notes.join(QStringLiteral("\r\n"));
        if (import->imported() == 0) {
            tell(context, text + QStringLiteral("\r\n\r\nThere is nothing to import."),
                 MsgBox::OKOnly | MsgBox::Exclamation);
            return QStringLiteral("Nothing is imported.");
        }
        const int answer =
            tell(context, text + QStringLiteral("\r\n\r\nImport the %1 good lines?").arg(import->imported()),
                 MsgBox::YesNo | MsgBox::Question);
        // Ended while asked: the box's loop was ended, whatever it gave back.
        if (work.ending())
            return Cancelled;
        if (answer != MsgBox::Yes)
            return QStringLiteral("Nothing is imported.");
        progress.show();
    }
    progress.setLabelText(QStringLiteral("Storing %1 draws ...").arg(import->imported()));
    const DrawCsv::Outcome outcome = DrawCsv::store(store, *import, stage(500));
    progress.close();
    if (outcome == DrawCsv::Outcome::Cancelled)
        return Cancelled;
    if (outcome == DrawCsv::Outcome::Failed) {
        tell(context,
             QStringLiteral("The draws cannot be stored; nothing is imported.\r\n\r\n") + store.lastError(),
             MsgBox::OKOnly | MsgBox::Exclamation);
        return QStringLiteral("Nothing is imported.");
    }
    return QStringLiteral("Imported: ") + summary + QStringLiteral(".");
}

QString exportFile(QWidget* owner, AppContext& context, WindowHost& host, DrawStore& store)
{
    const LongWork work(host);
    const QString path = host.fileDialogs().saveFile(owner, QStringLiteral("Export Draws"),
                                                     context.state.dataFolder + QStringLiteral("/draws.csv"),
                                                     QStringLiteral("CSV files (*.csv);;All files (*)"));
    if (path.isEmpty() || work.ending())
        return {};
    QString error;
    const QList<Draw> draws = store.draws();
    if (!DrawCsv::writeFile(path, draws, &error)) {
        tell(context, QStringLiteral("The draws cannot be exported.\r\n\r\n") + error,
             MsgBox::OKOnly | MsgBox::Exclamation);
        return {};
    }
    return QStringLiteral("%1 draws exported to %2.").arg(draws.size()).arg(QFileInfo(path).fileName());
}

} // namespace DrawTransfer
