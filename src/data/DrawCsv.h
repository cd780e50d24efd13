// SPDX-License-Identifier: MIT
// Draws read from and written to CSV files, with or without the quotes of the classes.
#pragma once

#include "data/Draw.h"
#include "data/DrawImport.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <utility>

class QIODevice;

// Draws as CSV: a date, the six numbers, the Superzahl and, under a header that names classes ("I",
// "Kl. II", "Klasse 3") in any order, their quotes. Fields are separated by ";", "," or a tab and may be
// quoted; dates are dd.MM.yyyy, d.M.yyyy, yyyy-MM-dd or the locale's short date, after a weekday (in its own
// field or the date's) or not. The lines before the first draw are headers; every later line that is not
// empty is a draw or a bad line. The text is UTF-8, UTF-16 after its byte order mark, or Windows-1252.
class DrawCsv
{
public:
    using Progress = DrawProgress;

    explicit DrawCsv(QLocale locale = QLocale::c());

    std::optional<QDate> parseDate(const QString& text) const;
    // The locale's short date with a four-digit year.
    static QString shortDateFormat(const QLocale& locale);
    // Reads the device's lines against the stored draws (a preview: an import measures the file's draws
    // again inside its own transaction, DrawStore::importDraws); nullopt with *error set when cancelled,
    // when a read fails, or when the bytes hold no draws (no text, or no line with a date).
    std::optional<DrawImport> read(QIODevice& device, const QList<Draw>& stored, QString* error,
                                   const Progress& progress = {}) const;
    // Opens a regular file and reads it; nullopt with *error set when it cannot be read or was cancelled.
    std::optional<DrawImport> readFile(const QString& path, const QList<Draw>& stored, QString* error,
                                       const Progress& progress = {}) const;

    // Hands each draw of the file's lines to sink as it is read (with its line number; later lines of a
    // date too), and each bad line to *bad: nothing else of the file is kept. False with *error set when
    // the file cannot be read, holds no draws or the reading was cancelled, or when sink returns false
    // (then *error is what sinkError says).
    using Sink = std::function<bool(int line, const Draw& draw)>;
    bool scanFile(const QString& path, const Sink& sink, QList<DrawCsvNote>* bad, QString* error,
                  const std::function<QString()>& sinkError = {}, const Progress& progress = {}) const;
    // The same from a device, named in the messages as name; a read that fails is a failure with the
    // device's reason, never the end of the file.
    bool scan(QIODevice& device, const QString& name, const Sink& sink, QList<DrawCsvNote>* bad,
              QString* error, const std::function<QString()>& sinkError = {},
              const Progress& progress = {}) const;

    // The file's text: a header, then one line per draw as "dd.MM.yyyy;n1;...;n6;sz;I;...;IX", CR LF.
    static QByteArray content(const QList<Draw>& draws);
    // Saves through a temporary file that replaces the target only when complete. Hands write to source, which passes it the draws one at a time (write returns false once the file
    // cannot be written) and returns false when it could not read them all: then the target is left as
    // it was and *error is empty. A file that cannot be written sets *error.
    using Source = std::function<bool(const std::function<bool(const Draw&)>& write)>;
    // A file written into privateFolder (the data folder) is the user's alone.
    static bool writeFile(const QString& path, const Source& source, QString* error,
                          const QString& privateFolder = {});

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
    // A line's column of each class (-1 where the header names it nowhere), and the columns the header
    // names like quotes that belong to no class, with what is wrong with their names.
    struct QuoteColumns
    {
        std::array<qsizetype, Draw::Classes> of;
        QList<std::pair<qsizetype, QString>> unclassed;
    };
    std::optional<Draw> parseLine(const QStringList& fields, const DateSpot& spot, const QuoteColumns& quotes,
                                  QString* why) const;

    QLocale m_locale;
    QStringList m_localeFormats;
    QStringList m_weekdays; // folded, without dots
};
