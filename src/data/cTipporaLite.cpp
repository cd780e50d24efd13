// SPDX-License-Identifier: MIT
#include "data/cTipporaLite.h"

#include "data/AppData.h"
#include "data/Conversions.h"
#include "data/TextCodec.h"
#include "diagnostics/Procedure.h"
#include "diagnostics/cLocalSettings.h"
#include "platform/core/Clock.h"
#include "run/AppState.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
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

// A second name for the file a save replaces, so that a save whose folder sync fails can put the old
// file back. Named like the save's own temporary file, so whatever a killed save leaves is cleared.
QString linkBackup(const QString& target)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 8; ++attempt) {
        QString name = target + QLatin1Char('.');
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(62)]);
        if (::link(encoded(target).constData(), encoded(name).constData()) == 0)
            return name;
        if (errno != EEXIST)
            return {}; // no old file, or a file system without links: nothing to put back
    }
    return {};
}

// What an over-long line keeps of its start: the longest key of the bankroll section, "Large:".
constexpr qsizetype KeyBytes = 6;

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
      m_saveFileFactory([](const QString& path) { return std::make_unique<QSaveFile>(path); })
{}

QString cTipporaLite::path() const
{
    return m_state.dataFolder + QLatin1Char('/') + FileName;
}

void cTipporaLite::removeStaleTemporaries() const
{
    // What a save killed between writing and renaming leaves: "Tippora.txt.XXXXXX". Matched by
    // hand: a name filter or pattern would load and compile a regular expression engine at start.
    const QString prefix = FileName + QLatin1Char('.');
    const auto isTemporary = [&](const QString& name) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            return false;
        return std::all_of(name.cbegin() + prefix.size(), name.cend(),
                           [](QChar c) { return c.unicode() < 128 && c.isLetterOrNumber(); });
    };
    QDirIterator entries(m_state.dataFolder, QDir::Files | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        entries.next();
        if (isTemporary(entries.fileName()))
            QFile::remove(entries.filePath());
    }
}

bool cTipporaLite::openRegular(QFile& file) const
{
    // Only a regular file is read: a FIFO would wait for a writer for ever and a device never ends.
    const QByteArray name = encoded(path());
    struct stat info = {};
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT)
            return false;
        throw RuntimeError(Err::PathFileAccess);
    }
    if (!S_ISREG(info.st_mode))
        throw RuntimeError(Err::PathFileAccess);
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw RuntimeError(Err::PathFileAccess);
    // Checked again on what was opened: the name may have been replaced in between.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw RuntimeError(Err::PathFileAccess);
    }
    return true;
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
    QByteArray line;
    bool tooLong = false;
    bool pendingCR = false;
    bool balanceInputFailed = false;
    std::vector<char> chunk(64 * 1024);
    const auto finishLine = [&] {
        bool failed = true;
        p.step([&] {
            failed = true;
            if (tooLong)
                throw RuntimeError(Err::Overflow);
            readLine(line, section);
            failed = false;
        });
        if (failed && section == WinLoss && isBalanceInput(line))
            balanceInputFailed = true;
        line.clear();
        tooLong = false;
    };
    for (;;) {
        qint64 got = 0;
        p.step([&] {
            got = device.read(chunk.data(), static_cast<qint64>(chunk.size()));
            if (got < 0)
                throw RuntimeError(Err::PathFileAccess);
        });
        if (p.aborted() || got <= 0)
            break;
        const char* data = chunk.data();
        const char* const end = data + got;
        while (data < end && !p.aborted()) {
            if (pendingCR) {
                pendingCR = false;
                if (*data == '\n') {
                    ++data; // the LF of a CR LF
                    continue;
                }
            }
            const char* stop = data;
            while (stop < end && *stop != '\r' && *stop != '\n')
                ++stop;
            if (!tooLong) {
                if (line.size() + (stop - data) > MaxLineBytes) {
                    tooLong = true;
                    // Only its start is kept, enough to tell which field the line was for.
                    line.append(data, std::min<qsizetype>(stop - data, KeyBytes));
                    line.truncate(KeyBytes);
                } else {
                    line.append(data, stop - data);
                }
            }
            if (stop == end)
                break;
            pendingCR = *stop == '\r';
            finishLine();
            data = stop + 1;
        }
        if (p.aborted())
            break;
    }
    if (!p.aborted() && (!line.isEmpty() || tooLong))
        finishLine();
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
    // Written beside the old file and renamed over it. Every step is checked, so a failure at any
    // point leaves the old file as it was and is reported.
    const QString target = saveTarget();
    struct stat info = {};
    if (::stat(encoded(target).constData(), &info) == 0 && !S_ISREG(info.st_mode))
        throw RuntimeError(Err::PathFileAccess); // a folder, FIFO or device is never replaced by a file
    std::unique_ptr<QSaveFile> file = m_saveFileFactory(path());
    if (!file->open(QIODevice::WriteOnly))
        throw RuntimeError(file->error() == QFileDevice::PermissionsError ? Err::PermissionDenied
                                                                          : Err::PathFileAccess);
    const auto fail = [&](int error) {
        file->cancelWriting();
        throw fileError(error);
    };
    errno = 0;
    if (file->write(content) != content.size())
        fail(errno);
    // The content sits in the write buffer: a full disk shows up at this flush or not at all.
    errno = 0;
    if (const int error = injected(SaveStep::Flush); error != 0 || !file->flush())
        fail(error != 0 ? error : errno);
    if (const int error = injected(SaveStep::SyncFile); error != 0 || ::fsync(file->handle()) != 0)
        fail(error != 0 ? error : errno);
    const QString backup = linkBackup(target);
    const auto dropBackup = qScopeGuard([&] {
        if (!backup.isEmpty())
            ::unlink(encoded(backup).constData());
    });
    if (const int error = injected(SaveStep::Commit); error != 0)
        fail(error);
    errno = 0;
    if (!file->commit())
        throw fileError(errno);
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
