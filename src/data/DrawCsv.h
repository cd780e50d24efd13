// SPDX-License-Identifier: MIT
#pragma once

#include "data/Draw.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

class DrawStore;
class QIODevice;

// A line of an import file that was not taken, and why.
struct DrawCsvNote
{
    int line = 0;
    QString reason;
    bool operator==(const DrawCsvNote&) const = default;
};

// What an import file holds, measured against the stored draws.
struct DrawImport
{
    QList<Draw> inserts; // dates not stored yet
    QList<Draw> updates; // stored draws that gain quotes from the file
    int unchanged = 0;   // lines that add nothing to what is stored (or to an earlier line)
    QList<DrawCsvNote> bad;
    QList<DrawCsvNote> conflicts; // the stored draw (or the file's earlier line) is kept
    int imported() const { return int(inserts.size() + updates.size()); }
};

// Draws as CSV: a date, the six numbers, the Superzahl and, under a header that names the classes I
// to IX, their quotes. Fields are separated by ";", "," or a tab and may be quoted; dates are dd.MM.yyyy,
// d.M.yyyy, yyyy-MM-dd or the locale's short date, after a weekday (in its own field or the date's) or
// not. The lines before the first draw are headers; every later line that is not empty is a draw or a
// bad line. The text is UTF-8, UTF-16 after its byte order mark, or Windows-1252.
class DrawCsv
{
public:
    // Called now and then with the work done so far; false cancels.
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    enum class Outcome { Stored, Cancelled, Failed };

    explicit DrawCsv(QLocale locale = QLocale::c());

    std::optional<QDate> parseDate(const QString& text) const;
    // The locale's short date with a four-digit year.
    static QString shortDateFormat(const QLocale& locale);
    // Reads the device's lines against the stored draws; nullopt with *error set when cancelled or when
    // the bytes hold no draws (no text, or no line with a date).
    std::optional<DrawImport> read(QIODevice& device, const QList<Draw>& stored, QString* error,
                                   const Progress& progress = {}) const;
    // Opens a regular file and reads it; nullopt with *error set when it cannot be read or was cancelled.
    std::optional<DrawImport> readFile(const QString& path, const QList<Draw>& stored, QString* error,
                                       const Progress& progress = {}) const;

    // Stores the import's draws in one transaction; nothing is kept when it is cancelled or fails.
    static Outcome store(DrawStore& store, const DrawImport& import, const Progress& progress = {});

    // The file's text: a header, then one line per draw as "dd.MM.yyyy;n1;...;n6;sz;I;...;IX", CR LF.
    static QByteArray content(const QList<Draw>& draws);
    // Saves through a temporary file that replaces the target only when complete.
    static bool writeFile(const QString& path, const QList<Draw>& draws, QString* error);

    static constexpr qsizetype MaxLineBytes = 64 * 1024;

private:
    // Where a line's date stands: its field, and that field's text after a weekday.
    struct DateSpot
    {
        qsizetype column = 0;
        QString text;
    };
    DateSpot dateSpot(const QStringList& fields) const;
    bool couldBeDraw(const QStringList& fields, const DateSpot& spot) const;
    bool isWeekday(QString word) const;
    std::optional<DrawImport> readAs(QIODevice& device, const QList<Draw>& stored, const QString& name,
                                     QString* error, const Progress& progress) const;
    // quoteColumn: the line's column of class I, or -1 where no header names the classes.
    std::optional<Draw> parseLine(const QStringList& fields, const DateSpot& spot, qsizetype quoteColumn,
                                  QString* why) const;

    QLocale m_locale;
    QStringList m_localeFormats;
    QStringList m_weekdays; // folded, without dots
};
