// SPDX-License-Identifier: MIT
// Reads and writes the data file's lines, keeping what it cannot parse as it was.
#include "data/cTipporaLite.h"

#include "context/AppState.h"
#include "data/AppData.h"
#include "data/CheckedSave.h"
#include "data/Conversions.h"
#include "data/SaveLeftovers.h"
#include "data/TextCodec.h"
#include "diagnostics/Procedure.h"
#include "diagnostics/cLocalSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/LineReader.h"
#include "platform/core/RegularFile.h"

#include <QFile>

#include <string_view>

namespace {
// Loads a sectioned text file into the tables of AppData and writes them back as a whole. Reading
// clears leftovers of an interrupted save, opens the file and passes it line by line to readLine,
// which files each line under the section last entered. Writing builds the full text from the
// tables before the old file is replaced. Errors are thrown inside Procedure steps, and aborted()
// decides whether reading goes on after one.
const QString FileName = QStringLiteral("Tippora.txt");

// Unscoped, so its values convert to the plain int that readFrom holds and readLine changes.
enum Section { None, Stamm, Favorites, WinLoss };

// The lines that bear on the balance; a failed Large or Date line does not call for recalculating
// it.
bool isBalanceInput(const QByteArray& line)
{
    return line.startsWith("Win:") || line.startsWith("Loss:") || line.startsWith("Bal:");
}

// Gives the row from 1 to 10 that a line is for, or 0 for none. "1.7" gives 1, "10.7" gives 10 and
// "12" gives 0.
int rowOf(const QString& line, bool anyFirstDigit)
{
    if (line.startsWith(QLatin1String("1.")))
        return 1;
    if (line.isEmpty())
        return 0;
    const QChar first = line[0];
    if (first >= QLatin1Char('2') && first <= QLatin1Char('9')) {
        // With anyFirstDigit "3 7" is row 3; without it the dot is required, as in "3.7".
        if (anyFirstDigit || (line.size() > 1 && line[1] == QLatin1Char('.')))
            return first.digitValue();
    }
    if (line.startsWith(QLatin1String("10")))
        return 10;
    return 0;
}
} // namespace

// References to all five are kept, so they must outlive this object.
cTipporaLite::cTipporaLite(AppData& data, const AppState& state, const Clock& clock, ErrorReporter& reporter,
                           FileSystem& files)
    : m_data(data), m_state(state), m_clock(clock), m_reporter(reporter), m_files(files)
{}

QString cTipporaLite::path() const
{
    return m_state.dataFolder + QLatin1Char('/') + FileName;
}

bool cTipporaLite::openRegular(QFile& file) const
{
    switch (RegularFile::openForReading(file, path())) {
    case RegularFile::Status::Opened:
        return true;
    case RegularFile::Status::Missing:
        // A missing file is no error: the tables keep what they hold. Other failures throw, so
        // call this inside a step.
        return false;
    default:
        throw RuntimeError(Err::PathFileAccess);
    }
}

void cTipporaLite::ReadLottoFile()
{
    Procedure p(QStringLiteral("ReadLottoFile"), m_reporter);
    // What a save cut short left is removed before the file is read; the player's own copies stay.
    SaveLeftovers(m_state.dataFolder, FileName, m_files).remove();
    QFile file;
    bool present = false;
    p.step([&] { present = openRegular(file); });
    // present stays false when openRegular throws, so a failed open that the player chose to
    // ignore ends here too.
    if (!present || p.aborted())
        return;
    readFrom(file, p);
}

bool cTipporaLite::readFrom(QIODevice& device)
{
    Procedure p(QStringLiteral("ReadLottoFile"), m_reporter);
    return readFrom(device, p);
}

bool cTipporaLite::readFrom(QIODevice& device, Procedure& p)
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
        bool beyondCents = false;
        p.step([&] {
            failed = true;
            // Before the first header no line is looked at, so none is counted either.
            const bool overflow =
                section != None &&
                (tooLong || (line.size() > MaxLineChars && TextCodec::decode(line).size() > MaxLineChars));
            if (overflow)
                throw RuntimeError(Err::Overflow);
            if (!tooLong)
                beyondCents = readLine(line, section);
            failed = false;
        });
        // An amount beyond what cents hold is kept as it stands and said (error 6), whatever the
        // answer: Abort ends only the telling, never the reading, so the rest of the file is not lost.
        if (beyondCents) {
            balanceInputFailed = true;
            Procedure said(QStringLiteral("ReadLottoFile"), m_reporter);
            said.step([] { throw RuntimeError(Err::Overflow); });
        }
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
    // A read that failed, even one passed over, leaves the rest of the file unread.
    return !p.aborted() && !reader.failed();
}

bool cTipporaLite::readLine(const QByteArray& raw, int& section)
{
    // Every header and key begins with an ASCII character of its own; other lines are passed over undecoded.
    static constexpr std::string_view Starts = "[123456789WLBD";
    if (raw.isEmpty() || Starts.find(raw[0]) == std::string_view::npos)
        return false;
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
            return false;
        RowTable& table = section == Stamm ? m_data.CustomizeRows : m_data.FavoriteRows;
        table[row] = line.mid(row == 10 ? 3 : 2);
        return false;
    }
    case WinLoss: {
        BankrollRecord& totals = m_data.BankrollTotals;
        const QLocale& locale = m_state.locale;
        bool beyond = false;
        const auto amount = [&](Money::Amount& field, qsizetype keyLength) {
            field = Conversions::StoredTextToAmount(line.mid(keyLength), locale);
            beyond = Conversions::BeyondCents(field);
        };
        if (line.startsWith(QLatin1String("Win:")))
            amount(totals.Win, 4);
        else if (line.startsWith(QLatin1String("Loss:")))
            amount(totals.Loss, 5);
        else if (line.startsWith(QLatin1String("Bal:")))
            amount(totals.Bal, 4);
        else if (line.startsWith(QLatin1String("Large:")))
            amount(totals.Large, 6);
        else if (line.startsWith(QLatin1String("Date:")))
            totals.Date = line.mid(5);
        return beyond;
    }
    default:
        return false;
    }
}

QByteArray cTipporaLite::fileContent() const
{
    const QLocale& locale = m_state.locale;
    const QString timeFormat = cLocalSettings(locale).prpTimeFormat();
    // Read once, so the date and time in the first line belong to the same moment.
    const QDateTime now = m_clock.now();
    QStringList lines;
    // This line and the warning stand before the first header, so reading ignores them even when
    // the date begins with a digit.
    lines << Conversions::FormatPattern(now, m_state.ShortDateFormat, locale) + QLatin1Char(' ') +
                 Conversions::FormatPattern(now, timeFormat, locale)
          << QStringLiteral("Tampering with this file will cause the program not to run correctly!")
          << QString() << QStringLiteral("[StammNumbers]");
    for (int r = 1; r <= RowTable::Rows; ++r)
        lines << QString::number(r) + QLatin1Char('.') + m_data.CustomizeRows[r];
    lines << QString() << QStringLiteral("[Favorites]");
    // The dot matters here: readLine does not recognise favorites 2 to 9 without it.
    for (int r = 1; r <= RowTable::Rows; ++r)
        lines << QString::number(r) + QLatin1Char('.') + m_data.FavoriteRows[r];
    const BankrollRecord& totals = m_data.BankrollTotals;
    lines << QString() << QStringLiteral("[Win/Loss]")
          << QStringLiteral("Win:") + Conversions::AmountToText(totals.Win, locale)
          << QStringLiteral("Loss:") + Conversions::AmountToText(totals.Loss, locale)
          << QStringLiteral("Bal:") + Conversions::AmountToText(totals.Bal, locale)
          << QStringLiteral("Large:") + Conversions::AmountToText(totals.Large, locale)
          << QStringLiteral("Date:") + totals.Date;
    return (lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8();
}

bool cTipporaLite::WriteLottoFile()
{
    Procedure p(QStringLiteral("WriteLottoFile"), m_reporter);
    p.step([&] {
        // Filled in before fileContent runs, which writes Date as it stands. A date already set is
        // kept.
        if (m_data.BankrollTotals.Date.isEmpty())
            m_data.BankrollTotals.Date =
                Conversions::FormatPattern(m_clock.now(), m_state.ShortDateFormat, m_state.locale);
    });
    bool written = false;
    p.step([&] {
        // The content is complete before replace is called, so an error while formatting leaves
        // the file untouched.
        CheckedSave(m_files).replace(path(), fileContent());
        // Reached only when replace did not throw.
        written = true;
    });
    return written;
}
