// SPDX-License-Identifier: MIT
#include "windows/DrawTransfer.h"

#include "context/AppContext.h"
#include "data/DrawCsv.h"
#include "data/DrawStore.h"
#include "platform/core/MessageBox.h"
#include "platform/gui/FileDialogs.h"
#include "play/DrawImportSession.h"
#include "windows/LastFolder.h"
#include "windows/WindowHost.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProgressDialog>

namespace {
int tell(AppContext& context, const QString& text, int style)
{
    return context.svc.box.show(text, style, context.state.AppTitle);
}

const QString CsvFilter = QStringLiteral("CSV files (*.csv);;All files (*)");

// The import's bar and boxes, which the session shows and asks through.
class ImportDialog : public DrawImportView
{
public:
    ImportDialog(QProgressDialog& progress, AppContext& context, const LongWork& work)
        : m_progress(progress), m_context(context), m_work(work)
    {
    }
    void setLabel(const QString& text) override { m_progress.setLabelText(text); }
    void setProgress(int permille) override { m_progress.setValue(permille); }
    // Cancel, or the program being ended while the bar's events are processed, abandons the import.
    bool going() const override { return !m_progress.wasCanceled() && !m_work.ending(); }
    bool ending() const override { return m_work.ending(); }
    void hideProgress() override
    {
        // A reset stops the bar's own timer, which would show it again over the question when the
        // reading was quicker than the delay; the hide is handed to the window system before the box.
        m_progress.reset();
        m_progress.hide();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    void showProgress() override { m_progress.show(); }
    void closeProgress() override { m_progress.close(); }
    void tell(const QString& text) override { ::tell(m_context, text, MsgBox::OKOnly | MsgBox::Exclamation); }
    bool ask(const QString& text) override
    {
        return ::tell(m_context, text, MsgBox::YesNo | MsgBox::Question) == MsgBox::Yes;
    }

private:
    QProgressDialog& m_progress;
    AppContext& m_context;
    const LongWork& m_work;
};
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
    QProgressDialog progress(DrawImportSession::readingLabel(path), QStringLiteral("Cancel"), 0, 1000, owner);
    progress.setObjectName(QStringLiteral("dlgImportProgress"));
    progress.setWindowTitle(context.state.AppTitle);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(progressDelayMs);
    progress.setAutoReset(false);
    progress.setValue(0);
    ImportDialog dialog(progress, context, work);
    // Made after the dialog: what it read and did not store goes before the dialog does.
    DrawImportSession session(store, context.state.locale);
    return session.run(context, path, dialog);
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
        .arg(DrawImportSession::counted(written, QStringLiteral("draw"), QStringLiteral("draws")),
             QFileInfo(path).fileName());
}

} // namespace DrawTransfer
