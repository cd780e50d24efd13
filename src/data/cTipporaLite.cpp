// SPDX-License-Identifier: MIT
#include "data/cTipporaLite.h"

#include "data/AppData.h"
#include "data/Conversions.h"
#include "data/TextCodec.h"
#include "diagnostics/AppState.h"
#include "diagnostics/Procedure.h"
#include "diagnostics/cLocalSettings.h"
#include "platform/Clock.h"

#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {
const QString FileName = QStringLiteral("Tippora.txt");

enum Section { None, Stamm, Favorites, WinLoss };

void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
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

void cTipporaLite::ReadLottoFile()
{
    Procedure p(QStringLiteral("ReadLottoFile"), m_reporter);
    removeStaleTemporaries();
    QFile file(path());
    if (!file.exists())
        return;
    p.step([&] {
        if (!file.open(QIODevice::ReadOnly))
            throw RuntimeError(Err::PathFileAccess);
    });
    if (p.aborted() || !file.isOpen())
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
    std::vector<char> chunk(64 * 1024);
    const auto finishLine = [&] {
        if (!tooLong)
            p.step([&] { readLine(line, section); });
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
                    line.clear();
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
          << QStringLiteral("Win:") + Conversions::DoubleToText(totals.Win, locale)
          << QStringLiteral("Loss:") + Conversions::DoubleToText(totals.Loss, locale)
          << QStringLiteral("Bal:") + Conversions::DoubleToText(totals.Bal, locale)
          << QStringLiteral("Large:") + Conversions::DoubleToText(totals.Large, locale)
          << QStringLiteral("Date:") + totals.Date;
    return (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
}

void cTipporaLite::commit(const QByteArray& content)
{
    // Written beside the old file and renamed over it, so a failure at any point leaves the old one whole.
    std::unique_ptr<QSaveFile> file = m_saveFileFactory(path());
    if (!file->open(QIODevice::WriteOnly))
        throw RuntimeError(file->error() == QFileDevice::PermissionsError ? Err::PermissionDenied
                                                                          : Err::PathFileAccess);
    if (file->write(content) != content.size()) {
        file->cancelWriting();
        file->commit();
        throw RuntimeError(Err::DiskFull);
    }
    if (!file->commit())
        throw RuntimeError(Err::PathFileAccess);
    syncFolder(m_state.dataFolder);
}

void cTipporaLite::WriteLottoFile()
{
    Procedure p(QStringLiteral("WriteLottoFile"), m_reporter);
    p.step([&] {
        if (m_data.BankrollTotals.Date.isEmpty())
            m_data.BankrollTotals.Date =
                Conversions::FormatPattern(m_clock.now(), m_state.ShortDateFormat, m_state.locale);
    });
    p.step([&] { commit(fileContent()); });
}
