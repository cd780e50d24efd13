// SPDX-License-Identifier: MIT
// The import's steps in order: read, measure, ask, store, report.
#include "play/DrawImportSession.h"

#include "context/AppContext.h"
#include "context/ListedLines.h"
#include "data/Conversions.h"
#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "play/DateForm.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace {
// "line 3: why" for every note; in English as the log keeps them when there are many, else as the
// player reads them.
QStringList listed(const QList<DrawCsvNote>& notes, const char* kind, bool english)
{
    // Kept as the untranslated source, so that said can give the English line or the translated
    // one from the same text.
    const char* const Line = QT_TRANSLATE_NOOP("DrawImportSession", "line %1: %2%3");
    const auto said = [english](const char* text) {
        return english ? QString::fromLatin1(text) : QCoreApplication::translate("DrawImportSession", text);
    };
    QStringList out;
    for (const DrawCsvNote& note : notes)
        out << said(Line).arg(note.line).arg(kind ? said(kind) : QString(), note.reason);
    return out;
}

QString cancelledText()
{
    return QCoreApplication::translate("DrawImportSession", "The import was cancelled; nothing is stored.");
}

QString nothingImportedText()
{
    return QCoreApplication::translate("DrawImportSession", "Nothing is imported.");
}

// Reading is the first half of the bar, storing the second.
DrawProgress stage(DrawImportView& view, int offset)
{
    // The view is held by reference and must outlive the store call that reports through it.
    return [&view, offset](qint64 done, qint64 total) {
        // With offset 500, 30 of 120 done gives 500 + 125 = 625. A total of 0 counts as the whole
        // half, which also avoids dividing by it.
        view.setProgress(offset + int(total > 0 ? 500 * done / total : 500));
        return view.going();
    };
}
} // namespace

DrawImportSession::DrawImportSession(DrawStore& store, QLocale locale)
    : m_store(store), m_locale(std::move(locale))
{}

DrawImportSession::~DrawImportSession()
{
    // Runs however the import ended, cancelled and refused ones too. The store is held by
    // reference, so it must outlive the session.
    m_store.dropStaged();
}

QString DrawImportSession::counted(qsizetype n, const QString& one, const QString& many)
{
    // Only exactly 1 takes the singular; 0 reads "0 conflicts".
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

QString DrawImportSession::readingLabel(const QString& path)
{
    return QCoreApplication::translate("DrawImportSession", "Reading %1 ...").arg(QFileInfo(path).fileName());
}

bool DrawImportSession::read(const QString& path, const DrawProgress& progress, bool measure)
{
    // Cleared first, so that a second read does not show the reason the first one failed.
    m_error.clear();
    // m_words is handed over here, so forms of one's own must be set before reading. On failure
    // m_file is left empty, and file() may be used only after read gave true.
    m_file = m_store.stageFile(DrawCsv(m_locale), path, &m_error, progress, measure, m_words);
    return m_file.has_value();
}

DrawImportResult DrawImportSession::store(const DrawProgress& progress)
{
    // Works on what the last read staged in the store, not on m_file, so a read must have
    // succeeded before.
    return m_store.importStaged(progress);
}

DrawImportSession::Outcome DrawImportSession::run(AppContext& context, const QString& path,
                                                  DrawImportView& view)
{
    const QString name = QFileInfo(path).fileName();
    // The window words its question in the player's forms: dates as every date it shows, amounts in the
    // locale's; the command line keeps its own.
    const AppState& state = context.state;
    // Set before read, which passes them on to the store. Both functions hold a reference to the
    // context's state, so the context must live as long as they are used.
    m_words = {.date = [&state](QDate d) { return DateForm::text(d, state); },
               .amount = [&state](qint64 cents) { return Conversions::FormatCents(cents, state.locale); }};
    // The file is measured against what is stored now, for the question; it is measured again when stored.
    if (!read(path, stage(view, 0))) {
        // Asked before the close: closing the dialog counts as its Cancel.
        const bool cancelled = !view.going();
        view.closeProgress();
        if (cancelled)
            return {cancelledText(), false};
        view.tell(QCoreApplication::translate("DrawImportSession", "The draws cannot be imported.\r\n\r\n") +
                  m_error);
        // The box has already told the reason, so the status stays empty.
        return {};
    }
    // Refers into m_file, so it holds only until the next read.
    const DrawImport& import = *m_file;
    // Serves the question and the final report alike. The first three counts are passed in, since
    // storing measures them anew; the bad lines come from the reading both times. It reads, for
    // example, "12 new or completed, 3 unchanged, 1 conflict, 2 bad lines".
    const auto summaryOf = [&](int imported, int unchanged, qsizetype conflicts) {
        return QCoreApplication::translate("DrawImportSession", "%1 new or completed, %2 unchanged, %3, %4")
            .arg(imported)
            .arg(unchanged)
            .arg(counted(conflicts, QCoreApplication::translate("DrawImportSession", "conflict"),
                         QCoreApplication::translate("DrawImportSession", "conflicts")),
                 counted(import.bad.size(), QCoreApplication::translate("DrawImportSession", "bad line"),
                         QCoreApplication::translate("DrawImportSession", "bad lines")));
    };
    const QString summary = summaryOf(import.imported(), import.unchanged, import.conflicts.size());
    // A file without bad lines and conflicts is stored without a question, even when all its draws
    // are unchanged.
    if (!import.bad.isEmpty() || !import.conflicts.isEmpty()) {
        view.hideProgress();
        // Asked before a box is opened, so that none comes up while the program is being ended.
        if (view.ending())
            return {cancelledText(), false};
        const char* const Conflict = QT_TRANSLATE_NOOP("DrawImportSession", "conflict: ");
        const QStringList notes =
            listed(import.bad, nullptr, false) + listed(import.conflicts, Conflict, false);
        const QStringList logged =
            listed(import.bad, nullptr, true) + listed(import.conflicts, Conflict, true);
        const QString text =
            name + QStringLiteral(": ") + summary +
            (import.conflicts.isEmpty()
                 ? QStringLiteral(".\r\n\r\n")
                 : QCoreApplication::translate(
                       "DrawImportSession",
                       ".\r\nWhere a date is stored with other numbers, the stored draw is "
                       "kept.\r\n\r\n")) +
            ListedLines::capped(context, QStringLiteral("frmDraws.Import ") + name, notes, logged)
                .join(QStringLiteral("\r\n"));
        // With no good line there is nothing to say Yes to, so the same text is only told and
        // storing is skipped.
        if (import.imported() == 0) {
            view.tell(text + QCoreApplication::translate("DrawImportSession",
                                                         "\r\n\r\nThere is nothing to import."));
            return {nothingImportedText(), false};
        }
        // The number asked about is the one measured while reading; the report at the end gives
        // what was really stored.
        const bool yes = view.ask(
            text +
            QCoreApplication::translate("DrawImportSession", "\r\n\r\nImport the %1?")
                .arg(counted(import.imported(), QCoreApplication::translate("DrawImportSession", "good line"),
                             QCoreApplication::translate("DrawImportSession", "good lines"))));
        // Ended while asked: the box's loop was ended, whatever it gave back.
        if (view.ending())
            return {cancelledText(), false};
        if (!yes)
            return {nothingImportedText(), false};
        // Needed only on this path, where the bar was hidden for the box; a file that raised no
        // question never hid it.
        view.showProgress();
    }
    view.setLabel(
        QCoreApplication::translate("DrawImportSession", "Storing %1 ...")
            .arg(counted(import.imported(), QCoreApplication::translate("DrawImportSession", "draw"),
                         QCoreApplication::translate("DrawImportSession", "draws"))));
    // Starts at 500, where the reading half ended, and runs to 1000.
    const DrawImportResult result = store(stage(view, 500));
    // Closed before the outcome is looked at, so no return leaves the bar open and the failure box
    // does not share the screen with it.
    view.closeProgress();
    if (result.outcome == DrawImportResult::Outcome::Cancelled)
        return {cancelledText(), false};
    if (result.outcome == DrawImportResult::Outcome::Failed) {
        view.tell(QCoreApplication::translate("DrawImportSession",
                                              "The draws cannot be stored; nothing is imported.\r\n\r\n") +
                  ListedLines::capped(context, QStringLiteral("frmDraws.Import"), m_store.lastError()));
        return {nothingImportedText(), false};
    }
    return {QCoreApplication::translate("DrawImportSession", "Imported: ") +
                summaryOf(result.imported(), result.unchanged, result.conflicts.size()) + QStringLiteral("."),
            true};
}
