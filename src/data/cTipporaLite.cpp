// SPDX-License-Identifier: MIT
#include "data/cTipporaLite.h"

#include "data/AppData.h"
#include "data/Conversions.h"
#include "data/TextCodec.h"
#include "diagnostics/Procedure.h"
#include "diagnostics/cLocalSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/LineReader.h"
#include "platform/core/RegularFile.h"
#include "run/AppState.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString FileName = QStringLiteral("Tippora.txt");

enum Section { None, Stamm, Favorites, WinLoss };

// 61 "Disk full" where the system says so, 75 for every other failure of the file system.
RuntimeError fileError(int error)
{
    return RuntimeError(error == ENOSPC || error == EDQUOT ? Err::DiskFull : Err::PathFileAccess);
}

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// 0, or the system's error: the rename is on disk only once its folder is.
int syncFolder(const QString& folder)
{
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return 0; // a folder that cannot be opened for reading cannot be synced either
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // Some file systems do not sync folders at all; that is not a failed save.
    return error == EINVAL || error == ENOTSUP ? 0 : error;
}

// "." + name + "." + six letters or digits + ".tmp": the name of a save's temporary file and of the
// old file's second name during a save, beside the file saved. Hidden, and with a suffix nothing
// else gives a data file, so that what a killed save leaves is told from the player's own copies.
constexpr qsizetype RandomLetters = 6;
const QString TemporarySuffix = QStringLiteral(".tmp");

QString temporaryName(const QString& target)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const QFileInfo info(target);
    QString name = info.path() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
    for (int i = 0; i < RandomLetters; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(62)]);
    return name + TemporarySuffix;
}

bool isTemporaryOf(const QString& name, const QString& fileName)
{
    const QString prefix = QLatin1Char('.') + fileName + QLatin1Char('.');
    if (name.size() != prefix.size() + RandomLetters + TemporarySuffix.size() || !name.startsWith(prefix) ||
        !name.endsWith(TemporarySuffix))
        return false;
    const auto letters = name.cbegin() + prefix.size();
    return std::all_of(letters, letters + RandomLetters,
                       [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
}

// A second name for the file a save replaces, so that a save whose folder sync fails can put the old
// file back.
QString linkBackup(const QString& target)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = temporaryName(target);
        if (::link(encoded(target).constData(), encoded(name).constData()) == 0)
            return name;
        if (errno != EEXIST)
            return {}; // no old file, or a file system without links: nothing to put back
    }
    return {};
}

// The save's new file, created under a name of its own; empty with errno set when none can be made.
QString createTemporary(const QString& target, int* fd)
{
    for (int attempt = 0; attempt < 8; ++attempt) {
        const QString name = temporaryName(target);
        *fd = ::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (*fd >= 0)
            return name;
        if (errno != EEXIST)
            return {};
    }
    return {};
}

bool isBalanceInput(const QByteArray& line)
{
    return line.startsWith("Win:") || line.startsWith("Loss:") || line.startsWith("Bal:");
}

// An amount as the reader takes it back. Fifteen digits, except where they round beyond the largest
// double (the reader would refuse that as an overflow): then seventeen, which give the value exactly.
// What is not a number at all is never written as one.
QString amountText(double value, const QLocale& locale)
{
    if (std::isnan(value))
        return QStringLiteral("0");
    if (std::isinf(value))
        value = std::copysign(std::numeric_limits<double>::max(), value);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    if (std::isfinite(std::strtod(buffer, nullptr)))
        return Conversions::DoubleToText(value, locale);
    std::snprintf(buffer, sizeof buffer, "%.17G", value);
    return QString::fromLatin1(buffer).replace(QLatin1Char('.'), locale.decimalPoint());
}

int rowOf(const QString& line, bool anyFirstDigit)
{
    if (line.startsWith(QLatin1String("1.")))
        return 1;
    if (line.isEmpty())
        return 0;
    const QChar first = line[0];
    if (first >= QLatin1Char('2') && first <= QLatin1Char('9')) {
        if (anyFirstDigit || (line.size() > 1 && line[1] == QLatin1Char('.')))
            return first.digitValue();
    }
    if (line.startsWith(QLatin1String("10")))
        return 10;
    return 0;
}
} // namespace

cTipporaLite::cTipporaLite(AppData& data, const AppState& state, const Clock& clock, ErrorReporter& reporter)
    : m_data(data), m_state(state), m_clock(clock), m_reporter(reporter),
      m_saveFileFactory([](const QString& path) { return std::make_unique<QFile>(path); })
{}

QString cTipporaLite::path() const
{
    return m_state.dataFolder + QLatin1Char('/') + FileName;
}

void cTipporaLite::removeStaleTemporaries() const
{
    // Only names a save of this program makes are removed: every other "Tippora.txt.*" is the player's.
    // Matched by hand: a name filter or pattern would load and compile a regular expression engine at start.
    QDirIterator entries(m_state.dataFolder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        if (isTemporaryOf(entries.fileName(), FileName))
            QFile::remove(entries.filePath());
    }
}

bool cTipporaLite::openRegular(QFile& file) const
{
    switch (RegularFile::openForReading(file, path())) {
    case RegularFile::Status::Opened:
        return true;
    case RegularFile::Status::Missing:
        return false;
    default:
        throw RuntimeError(Err::PathFileAccess);
    }
}

void cTipporaLite::ReadLottoFile()
{
    Procedure p(QStringLiteral("ReadLottoFile"), m_reporter);
    removeStaleTemporaries();
    QFile file;
    bool present = false;
    p.step([&] { present = openRegular(file); });
    if (!present || p.aborted())
        return;
    readFrom(file, p);
}

void cTipporaLite::readFrom(QIODevice& device)
{
    Procedure p(QStringLiteral("ReadLottoFile"), m_reporter);
    readFrom(device, p);
}

void cTipporaLite::readFrom(QIODevice& device, Procedure& p)
{
    // Line by line in fixed-size chunks: time linear in the size, memory bounded whatever the file holds.
    int section = None;
    bool balanceInputFailed = false;
    LineReader reader(device, MaxLineBytes);
    QByteArray line;
    bool tooLong = false;
    for (;;) {
        bool more = false;
        p.step([&] {
            more = reader.next(&line, &tooLong);
            if (reader.failed())
                throw RuntimeError(Err::PathFileAccess);
        });
        if (p.aborted() || !more)
            break;
        bool failed = true;
        p.step([&] {
            failed = true;
            // Before the first header no line is looked at, so none is counted either.
            const bool overflow =
                section != None &&
                (tooLong || (line.size() > MaxLineChars && TextCodec::decode(line).size() > MaxLineChars));
            if (overflow)
                throw RuntimeError(Err::Overflow);
            if (!tooLong)
                readLine(line, section);
            failed = false;
        });
        // An over-long line still tells by its start which field it was for.
        if (failed && section == WinLoss && isBalanceInput(line))
            balanceInputFailed = true;
        if (p.aborted())
            break;
    }
    // A Win, Loss or Bal that could not be read keeps an old value: the balance then follows the two
    // amounts it is made of, so the file is not written back with one that disagrees with them.
    if (balanceInputFailed)
        p.step([&] { m_data.BankrollTotals.updateBalance(); });
}

void cTipporaLite::readLine(const QByteArray& raw, int& section)
{
    // Every header and key begins with an ASCII character of its own; other lines are passed over undecoded.
    static constexpr std::string_view Starts = "[123456789WLBD";
    if (raw.isEmpty() || Starts.find(raw[0]) == std::string_view::npos)
        return;
    const QString line = TextCodec::decode(raw);
    if (line == QLatin1String("[StammNumbers]"))
        section = Stamm;
    else if (line == QLatin1String("[Favorites]"))
        section = Favorites;
    else if (line == QLatin1String("[Win/Loss]"))
        section = WinLoss;

    switch (section) {
    case Stamm:
    case Favorites: {
        const int row = rowOf(line, section == Stamm);
        if (row == 0)
            return;
        RowTable& table = section == Stamm ? m_data.CustomizeRows : m_data.FavoriteRows;
        table[row] = line.mid(row == 10 ? 3 : 2);
        return;
    }
    case WinLoss: {
        BankrollRecord& totals = m_data.BankrollTotals;
        const QLocale& locale = m_state.locale;
        if (line.startsWith(QLatin1String("Win:")))
            totals.Win = Conversions::StoredTextToDouble(line.mid(4), locale);
        else if (line.startsWith(QLatin1String("Loss:")))
            totals.Loss = Conversions::StoredTextToDouble(line.mid(5), locale);
        else if (line.startsWith(QLatin1String("Bal:")))
            totals.Bal = Conversions::StoredTextToDouble(line.mid(4), locale);
        else if (line.startsWith(QLatin1String("Large:")))
            totals.Large = Conversions::StoredTextToDouble(line.mid(6), locale);
        else if (line.startsWith(QLatin1String("Date:")))
            totals.Date = line.mid(5);
        return;
    }
    default:
        return;
    }
}

QByteArray cTipporaLite::fileContent() const
{
    const QLocale& locale = m_state.locale;
    const QString timeFormat = cLocalSettings(locale).prpTimeFormat();
    const QDateTime now = m_clock.now();
    QStringList lines;
    lines << Conversions::FormatPattern(now, m_state.ShortDateFormat, locale) + QLatin1Char(' ') +
                 Conversions::FormatPattern(now, timeFormat, locale)
          << QStringLiteral("Tampering with this file will cause the program not to run correctly!")
          << QString() << QStringLiteral("[StammNumbers]");
    for (int r = 1; r <= RowTable::Rows; ++r)
        lines << QString::number(r) + QLatin1Char('.') + m_data.CustomizeRows[r];
    lines << QString() << QStringLiteral("[Favorites]");
    for (int r = 1; r <= RowTable::Rows; ++r)
        lines << QString::number(r) + QLatin1Char('.') + m_data.FavoriteRows[r];
    const BankrollRecord& totals = m_data.BankrollTotals;
    lines << QString() << QStringLiteral("[Win/Loss]")
          << QStringLiteral("Win:") + amountText(totals.Win, locale)
          << QStringLiteral("Loss:") + amountText(totals.Loss, locale)
          << QStringLiteral("Bal:") + amountText(totals.Bal, locale)
          << QStringLiteral("Large:") + amountText(totals.Large, locale)
          << QStringLiteral("Date:") + totals.Date;
    return (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
}

int cTipporaLite::injected(SaveStep step)
{
    if (m_failTimes <= 0 || step != m_failStep)
        return 0;
    --m_failTimes;
    return m_failError;
}

QString cTipporaLite::saveTarget() const
{
    // QSaveFile writes through a link to the file it points to; the checks look at that file too.
    const QFileInfo info(path());
    const QString target = info.isSymLink() ? info.canonicalFilePath() : QString();
    return target.isEmpty() ? path() : target;
}

void cTipporaLite::commit(const QByteArray& content)
{
    // Written beside the old file under a name of its own and renamed over it. Every step is checked,
    // so a failure at any point leaves the old file as it was and is reported.
    const QString target = saveTarget();
    if (!RegularFile::replaceable(target))
        throw RuntimeError(Err::PathFileAccess); // a folder, FIFO or device is never replaced by a file
    int fd = -1;
    const QString temporary = createTemporary(target, &fd);
    if (temporary.isEmpty())
        throw RuntimeError(errno == EACCES || errno == EPERM || errno == EROFS ? Err::PermissionDenied
                                                                               : Err::PathFileAccess);
    bool renamed = false;
    const auto dropTemporary = qScopeGuard([&] {
        if (!renamed)
            ::unlink(encoded(temporary).constData());
    });
    // The new file keeps the old one's permissions.
    struct stat info = {};
    if (::stat(encoded(target).constData(), &info) == 0)
        ::fchmod(fd, info.st_mode & 07777);
    std::unique_ptr<QFile> file = m_saveFileFactory(temporary);
    if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw RuntimeError(Err::PathFileAccess);
    }
    errno = 0;
    if (file->write(content) != content.size())
        throw fileError(errno);
    // The content sits in the write buffer: a full disk shows up at this flush or not at all.
    errno = 0;
    if (const int error = injected(SaveStep::Flush); error != 0 || !file->flush())
        throw fileError(error != 0 ? error : errno);
    if (const int error = injected(SaveStep::SyncFile); error != 0 || ::fsync(file->handle()) != 0)
        throw fileError(error != 0 ? error : errno);
    file->close();
    const QString backup = linkBackup(target);
    const auto dropBackup = qScopeGuard([&] {
        if (!backup.isEmpty())
            ::unlink(encoded(backup).constData());
    });
    if (const int error = injected(SaveStep::Commit); error != 0)
        throw fileError(error);
    if (::rename(encoded(temporary).constData(), encoded(target).constData()) != 0)
        throw fileError(errno);
    renamed = true;
    int error = injected(SaveStep::SyncFolder);
    if (error == 0)
        error = syncFolder(QFileInfo(target).path());
    if (error != 0) {
        // The rename may not last: the old file goes back under its name, and the player is told.
        if (!backup.isEmpty())
            ::rename(encoded(backup).constData(), encoded(target).constData());
        throw fileError(error);
    }
}

bool cTipporaLite::WriteLottoFile()
{
    Procedure p(QStringLiteral("WriteLottoFile"), m_reporter);
    p.step([&] {
        if (m_data.BankrollTotals.Date.isEmpty())
            m_data.BankrollTotals.Date =
                Conversions::FormatPattern(m_clock.now(), m_state.ShortDateFormat, m_state.locale);
    });
    bool written = false;
    p.step([&] {
        commit(fileContent());
        written = true;
    });
    return written;
}
