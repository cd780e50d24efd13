// SPDX-License-Identifier: MIT
#include "play/DrawImportSession.h"

#include "context/AppContext.h"
#include "context/ListedLines.h"
#include "data/Conversions.h"
#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "play/DateForm.h"

#include <QFileInfo>
#include <QStringList>

namespace {
// "line 3: why" for every note.
QStringList listed(const QList<DrawCsvNote>& notes, const QString& kind)
{
    QStringList out;
    for (const DrawCsvNote& note : notes)
        out << QStringLiteral("line %1: %2%3").arg(note.line).arg(kind, note.reason);
    return out;
}

const QString Cancelled = QStringLiteral("The import was cancelled; nothing is stored.");
const QString NothingImported = QStringLiteral("Nothing is imported.");

// Reading is the first half of the bar, storing the second.
DrawProgress stage(DrawImportView& view, int offset)
{
    return [&view, offset](qint64 done, qint64 total) {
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
    m_store.dropStaged();
}

QString DrawImportSession::counted(qsizetype n, const QString& one, const QString& many)
{
    return QString::number(n) + QLatin1Char(' ') + (n == 1 ? one : many);
}

QString DrawImportSession::readingLabel(const QString& path)
{
    return QStringLiteral("Reading %1 ...").arg(QFileInfo(path).fileName());
}

bool DrawImportSession::read(const QString& path, const DrawProgress& progress, bool measure)
{
    m_error.clear();
    m_file = m_store.stageFile(DrawCsv(m_locale), path, &m_error, progress, measure, m_words);
    return m_file.has_value();
}

DrawImportResult DrawImportSession::store(const DrawProgress& progress)
{
    return m_store.importStaged(progress);
}

DrawImportSession::Outcome DrawImportSession::run(AppContext& context, const QString& path,
                                                  DrawImportView& view)
{
    const QString name = QFileInfo(path).fileName();
    // The window words its question in the player's forms: dates as every date it shows, amounts in the
    // locale's; the command line keeps its own.
    const AppState& state = context.state;
    m_words = {.date = [&state](QDate d) { return DateForm::text(d, state); },
               .amount = [&state](qint64 cents) { return Conversions::FormatCents(cents, state.locale); }};
    // The file is measured against what is stored now, for the question; it is measured again when stored.
    if (!read(path, stage(view, 0))) {
        // Asked before the close: closing the dialog counts as its Cancel.
        const bool cancelled = !view.going();
        view.closeProgress();
        if (cancelled)
            return {Cancelled, false};
        view.tell(QStringLiteral("The draws cannot be imported.\r\n\r\n") + m_error);
        return {};
    }
    const DrawImport& import = *m_file;
    const auto summaryOf = [&](int imported, int unchanged, qsizetype conflicts) {
        return QStringLiteral("%1 new or completed, %2 unchanged, %3, %4")
            .arg(imported)
            .arg(unchanged)
            .arg(counted(conflicts, QStringLiteral("conflict"), QStringLiteral("conflicts")),
                 counted(import.bad.size(), QStringLiteral("bad line"), QStringLiteral("bad lines")));
    };
    const QString summary = summaryOf(import.imported(), import.unchanged, import.conflicts.size());
    if (!import.bad.isEmpty() || !import.conflicts.isEmpty()) {
        view.hideProgress();
        if (view.ending())
            return {Cancelled, false};
        const QStringList notes =
            listed(import.bad, QString()) + listed(import.conflicts, QStringLiteral("conflict: "));
        const QString text =
            name + QStringLiteral(": ") + summary +
            (import.conflicts.isEmpty()
                 ? QStringLiteral(".\r\n\r\n")
                 : QStringLiteral(".\r\nWhere a date is stored with other numbers, the stored draw is "
                                  "kept.\r\n\r\n")) +
            ListedLines::capped(context, QStringLiteral("frmDraws.Import ") + name, notes)
                .join(QStringLiteral("\r\n"));
        if (import.imported() == 0) {
            view.tell(text + QStringLiteral("\r\n\r\nThere is nothing to import."));
            return {NothingImported, false};
        }
        const bool yes = view.ask(text + QStringLiteral("\r\n\r\nImport the %1?")
                                             .arg(counted(import.imported(), QStringLiteral("good line"),
                                                          QStringLiteral("good lines"))));
        // Ended while asked: the box's loop was ended, whatever it gave back.
        if (view.ending())
            return {Cancelled, false};
        if (!yes)
            return {NothingImported, false};
        view.showProgress();
    }
    view.setLabel(QStringLiteral("Storing %1 ...")
                      .arg(counted(import.imported(), QStringLiteral("draw"), QStringLiteral("draws"))));
    const DrawImportResult result = store(stage(view, 500));
    view.closeProgress();
    if (result.outcome == DrawImportResult::Outcome::Cancelled)
        return {Cancelled, false};
    if (result.outcome == DrawImportResult::Outcome::Failed) {
        view.tell(QStringLiteral("The draws cannot be stored; nothing is imported.\r\n\r\n") +
                  ListedLines::capped(context, QStringLiteral("frmDraws.Import"), m_store.lastError()));
        return {NothingImported, false};
    }
    return {QStringLiteral("Imported: ") +
                summaryOf(result.imported(), result.unchanged, result.conflicts.size()) + QStringLiteral("."),
            true};
}
