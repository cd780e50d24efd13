// SPDX-License-Identifier: MIT
// Names a save's temporary files and finds those an interrupted save left behind.
#include "data/SaveLeftovers.h"

#include "platform/core/FileSystem.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace {
// Shared by temporaryName and isTemporaryOf, so both agree on the form; after a change here,
// leftovers with the former length are no longer recognised.
constexpr qsizetype RandomLetters = 6;
const QString TemporarySuffix = QStringLiteral(".tmp");
} // namespace

// Keeps only a reference to files, which must outlive this object.
SaveLeftovers::SaveLeftovers(QString folder, QString fileName, FileSystem& files)
    : m_folder(std::move(folder)), m_fileName(std::move(fileName)), m_files(files)
{}

// The names start with a dot, so the listing needs QDir::Hidden to see them; subfolders are not
// entered.
void SaveLeftovers::remove() const
{
    // Matched by hand: a name filter or pattern would load and compile a regular expression engine at start.
    QDirIterator entries(m_folder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        if (isTemporaryOf(entries.fileName(), m_fileName))
            m_files.remove(QFile::encodeName(entries.filePath()));
    }
}

QString SaveLeftovers::temporaryName(const QString& target)
{
    // 26 + 26 + 10 = 62 characters: bounded(62) yields 0 to 61 and so never picks the closing
    // null.
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo info(target);
    // For "/data/Tippora.db" this gives "/data/.Tippora.db.", then six random characters and
    // ".tmp".
    QString name = info.path() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
    for (int i = 0; i < RandomLetters; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(62)]);
    return name + TemporarySuffix;
}

bool SaveLeftovers::isTemporaryOf(const QString& name, const QString& fileName)
{
    const QString prefix = QLatin1Char('.') + fileName + QLatin1Char('.');
    // The exact length, 12 + 6 + 4 = 22 for "Tippora.db", keeps prefix and suffix from overlapping
    // and the six characters read below within the name.
    if (name.size() != prefix.size() + RandomLetters + TemporarySuffix.size() || !name.startsWith(prefix) ||
        !name.endsWith(TemporarySuffix))
        return false;
    const auto letters = name.cbegin() + prefix.size();
    // isLetterOrNumber also accepts letters beyond ASCII, which temporaryName never produces,
    // hence the bound of 128.
    return std::all_of(letters, letters + RandomLetters,
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}
