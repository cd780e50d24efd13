// SPDX-License-Identifier: MIT
// An import from reading the file to the report, for the Draws window and the command line.
#pragma once

#include "data/DrawImport.h"

#include <QLocale>
#include <QString>

#include <optional>

class DrawStore;
struct AppContext;

// What an import shows and asks the player through: the Draws window over its progress dialog and its
// boxes.
class DrawImportView
{
public:
    virtual ~DrawImportView() = default;
    // The progress bar's label (it starts as DrawImportSession::readingLabel), and how far it is, out of
    // 1000.
    virtual void setLabel(const QString& text) = 0;
    virtual void setProgress(int permille) = 0;
    // False once the player cancelled or the program is being ended: the import gives up and keeps nothing.
    virtual bool going() const = 0;
    // The program is being ended; asked after a box, whatever it gave back.
    virtual bool ending() const = 0;
    // The bar makes way for a box and comes back after it; closed when the work is done.
    virtual void hideProgress() = 0;
    virtual void showProgress() = 0;
    virtual void closeProgress() = 0;
    // A box with OK that warns, and a question with Yes and No (true for Yes).
    virtual void tell(const QString& text) = 0;
    virtual bool ask(const QString& text) = 0;
};

// An import of a CSV file of draws: the file is read into the store's connection as it goes, measured
// against the stored draws, and stored in one transaction, measured again then. The Draws window runs it
// whole with the player (run); the command line takes its two steps (read, store). What is read and not
// stored is dropped when the session ends, so a long file's table is not kept.
class DrawImportSession
{
public:
    DrawImportSession(DrawStore& store, QLocale locale);
    ~DrawImportSession();
    DrawImportSession(const DrawImportSession&) = delete;
    DrawImportSession& operator=(const DrawImportSession&) = delete;

    // The line for the window's status, empty when nothing is to be said; stored when draws were written.
    struct Outcome
    {
        QString status;
        bool stored = false;
    };
    // Reads the file, lists its bad lines and conflicts and asks whether to import the good lines, then
    // stores them; every failure is told, and the bar's Cancel keeps nothing.
    Outcome run(AppContext& context, const QString& path, DrawImportView& view);

    // Reads the file; with measure, against the stored draws too. False with error() set when it cannot
    // be read or was cancelled.
    bool read(const QString& path, const DrawProgress& progress = {}, bool measure = true);
    // What read found: the bad lines and, measured, the counts and conflicts.
    const DrawImport& file() const { return *m_file; }
    // Stores what read found; what was stored, with the outcome.
    DrawImportResult store(const DrawProgress& progress = {});
    QString error() const { return m_error; }

    // "Reading draws.csv ...": the bar's label while the file is read.
    static QString readingLabel(const QString& path);
    // "1 bad line", "2 bad lines".
    static QString counted(qsizetype n, const QString& one, const QString& many);

private:
    DrawStore& m_store;
    QLocale m_locale;
    std::optional<DrawImport> m_file;
    QString m_error;
    DrawWords m_words; // the command line's own forms unless run gives the window's
};
