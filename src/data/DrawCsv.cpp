// SPDX-License-Identifier: MIT
#include "data/DrawCsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {
const int QuoteColumn = 1 + Draw::Numbers + 1; // after the date, the numbers and the Superzahl

QChar separatorOf(const QString& line)
{
    if (line.contains(QLatin1Char('\t')))
        return QLatin1Char('\t');
    if (line.contains(QLatin1Char(';')))
        return QLatin1Char(';');
    return QLatin1Char(',');
}

QStringList fieldsOf(const QString& line)
{
    QStringList fields = line.split(separatorOf(line));
    for (QString& f : fields) {
        f = f.trimmed();
        if (f.size() >= 2 && f.startsWith(QLatin1Char('"')) && f.endsWith(QLatin1Char('"')))
            f = f.mid(1, f.size() - 2).trimmed();
    }
    return fields;
}

bool allEmpty(const QStringList& fields)
{
    return std::all_of(fields.cbegin(), fields.cend(), [](const QString& f) { return f.isEmpty(); });
}

// A header that names the classes after the Superzahl column says the file carries quotes.
bool namesClasses(const QStringList& fields)
{
    if (fields.size() < QuoteColumn + Draw::Classes)
        return false;
    for (int c = 0; c < Draw::Classes; ++c) {
        if (fields[QuoteColumn + c].compare(DrawRules::className(c), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// "1234.5", "1.234,50", "1,234.50", "12,5 €"; the last point or comma is the decimal mark.
std::optional<double> amountOf(QString text)
{
    text.remove(QStringLiteral("EUR"), Qt::CaseInsensitive);
    text.remove(QChar(0x20AC));
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0xA0));
    const qsizetype mark = std::max(text.lastIndexOf(QLatin1Char('.')), text.lastIndexOf(QLatin1Char(',')));
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (i == mark)
            plain += QLatin1Char('.');
        else if (ch != QLatin1Char('.') && ch != QLatin1Char(','))
            plain += ch;
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return std::round(value * 100) / 100;
}

// Splits on LF, CR LF and lone CR, reading at most MaxLineBytes of any one line.
class LineReader
{
public:
    explicit LineReader(QIODevice& device) : m_device(device) {}

    // False at the end; *overlong is set for a line cut at the limit (the rest of it is passed over).
    bool next(QByteArray* line, bool* overlong)
    {
        *overlong = false;
        line->clear();
        while (true) {
            if (m_pos >= m_pending.size()) {
                m_pending = m_device.read(64 * 1024);
                m_pos = 0;
                if (m_pending.isEmpty())
                    return !line->isEmpty() || *overlong;
            }
            if (m_skipLf) {
                m_skipLf = false;
                if (m_pending[m_pos] == '\n')
                    ++m_pos;
                continue;
            }
            qsizetype end = m_pos;
            while (end < m_pending.size() && m_pending[end] != '\n' && m_pending[end] != '\r')
                ++end;
            const qsizetype room = DrawCsv::MaxLineBytes - line->size();
            if (end - m_pos > room)
                *overlong = true;
            line->append(m_pending.constData() + m_pos, std::min(end - m_pos, room));
            if (end < m_pending.size()) {
                m_skipLf = m_pending[end] == '\r';
                m_pos = end + 1;
                return true;
            }
            m_pos = end;
        }
    }

private:
    QIODevice& m_device;
    QByteArray m_pending;
    qsizetype m_pos = 0;
    bool m_skipLf = false;
};
} // namespace

DrawCsv::DrawCsv(QLocale locale) : m_locale(std::move(locale))
{
    // The locale's short date with a four-digit year, and as the locale writes it where that has two.
    m_localeFormats << shortDateFormat(m_locale);
    const QString format = m_locale.dateFormat(QLocale::ShortFormat);
    if (format != m_localeFormats.front())
        m_localeFormats << format;
}

QString DrawCsv::shortDateFormat(const QLocale& locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

std::optional<QDate> DrawCsv::parseDate(const QString& text) const
{
    static const QString fixed[] = {QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy"),
                                    QStringLiteral("yyyy-MM-dd")};
    for (const QString& format : fixed) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return date;
    }
    for (const QString& format : m_localeFormats) {
        QDate date = m_locale.toDate(text, format);
        if (!date.isValid())
            continue;
        // A two-digit year means this century or the last one; the lottery began in 1955.
        if (!format.contains(QLatin1String("yyyy")) && date.year() < 1955)
            date = date.addYears(100);
        return date;
    }
    return std::nullopt;
}

std::optional<QDate> DrawCsv::dateField(const QString& text) const
{
    if (std::optional<QDate> date = parseDate(text))
        return date;
    // "Sa 04.01.2025", "Mi., 08.01.2025": a weekday before the date.
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    if (blank > 0 && text[0].isLetter())
        return parseDate(text.mid(blank + 1));
    return std::nullopt;
}

std::optional<Draw> DrawCsv::parseLine(const QStringList& fields, bool withQuotes, QString* why) const
{
    Draw d;
    const std::optional<QDate> date = dateField(fields[0]);
    if (!date) {
        *why = QStringLiteral("\"%1\" is not a date").arg(fields[0]);
        return std::nullopt;
    }
    d.date = *date;
    for (int i = 0; i < Draw::Numbers; ++i) {
        if (fields.size() <= 1 + i || fields[1 + i].isEmpty()) {
            *why = QStringLiteral("fewer than six numbers");
            return std::nullopt;
        }
        bool ok = false;
        d.numbers[i] = fields[1 + i].toInt(&ok);
        if (!ok) {
            *why = QStringLiteral("\"%1\" is not a number").arg(fields[1 + i]);
            return std::nullopt;
        }
    }
    const int szColumn = 1 + Draw::Numbers;
    if (fields.size() <= szColumn || fields[szColumn].isEmpty()) {
        *why = QStringLiteral("the Superzahl is missing");
        return std::nullopt;
    }
    bool ok = false;
    d.superzahl = fields[szColumn].toInt(&ok);
    if (!ok) {
        *why = QStringLiteral("the Superzahl \"%1\" is not a number").arg(fields[szColumn]);
        return std::nullopt;
    }
    if (withQuotes) {
        for (int c = 0; c < Draw::Classes && QuoteColumn + c < fields.size(); ++c) {
            const QString& text = fields[QuoteColumn + c];
            if (text.isEmpty())
                continue;
            d.quotes[c] = amountOf(text);
            if (!d.quotes[c]) {
                *why = QStringLiteral("the quote of class %1 \"%2\" is not an amount")
                           .arg(DrawRules::className(c), text);
                return std::nullopt;
            }
        }
    }
    *why = DrawRules::fault(d);
    if (!why->isEmpty())
        return std::nullopt;
    DrawRules::sortNumbers(d);
    return d;
}

std::optional<DrawImport> DrawCsv::read(QIODevice& device, const QList<Draw>& stored,
                                        const Progress& progress) const
{
    // The line of the first draw of each date in the file.
    QHash<QDate, qsizetype> seen;

    DrawImport out;
    LineReader reader(device);
    QByteArray raw;
    bool overlong = false;
    bool withQuotes = false;
    int lineNumber = 0;
    const qint64 total = device.size();
    while (reader.next(&raw, &overlong)) {
        ++lineNumber;
        if (progress && lineNumber % 256 == 0 && !progress(device.pos(), total))
            return std::nullopt;
        if (overlong) {
            out.bad.append(
                {lineNumber, QStringLiteral("the line is longer than %1 bytes").arg(MaxLineBytes)});
            continue;
        }
        if (lineNumber == 1 && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
        const QStringList fields = fieldsOf(QString::fromUtf8(raw));
        if (allEmpty(fields))
            continue;
        if (fields[0].isEmpty() || (!fields[0][0].isDigit() && !dateField(fields[0]))) {
            withQuotes = namesClasses(fields);
            continue;
        }
        QString why;
        const std::optional<Draw> parsed = parseLine(fields, withQuotes, &why);
        if (!parsed) {
            out.bad.append({lineNumber, why});
            continue;
        }
        const Draw& d = *parsed;
        if (const auto earlier = seen.constFind(d.date); earlier != seen.cend()) {
            const DrawLine& first = out.lines[*earlier];
            if (first.draw.numbers != d.numbers || first.draw.superzahl != d.superzahl ||
                !DrawMerging::withQuotesOf(first.draw, d, &why) ||
                !DrawMerging::withQuotesOf(d, first.draw, &why)) {
                out.fileConflicts.append(
                    {lineNumber, QStringLiteral("%1 differs from line %2 (%3); line %2 is taken")
                                     .arg(d.date.toString(Qt::ISODate))
                                     .arg(first.line)
                                     .arg(DrawMerging::numbersText(first.draw))});
            } else {
                ++out.repeated;
            }
            continue;
        }
        seen.insert(d.date, out.lines.size());
        out.lines.append({lineNumber, d});
    }
    QHash<QDate, const Draw*> known;
    known.reserve(stored.size());
    for (const Draw& d : stored)
        known.insert(d.date, &d);
    out.unchanged = out.repeated;
    out.conflicts = out.fileConflicts;
    for (const DrawLine& line : out.lines) {
        const Draw* kept = known.value(line.draw.date);
        out.add(line, DrawMerging::merge(kept ? std::optional<Draw>(*kept) : std::nullopt, line));
    }
    std::stable_sort(out.conflicts.begin(), out.conflicts.end(),
                     [](const DrawCsvNote& a, const DrawCsvNote& b) { return a.line < b.line; });
    if (progress && !progress(total, total))
        return std::nullopt;
    return out;
}

std::optional<DrawImport> DrawCsv::readFile(const QString& path, const QList<Draw>& stored, QString* error,
                                            const Progress& progress) const
{
    const QFileInfo info(path);
    const QString where = QDir::toNativeSeparators(path);
    if (!info.exists()) {
        *error = QStringLiteral("%1 does not exist.").arg(where);
        return std::nullopt;
    }
    if (!info.isFile()) {
        *error = QStringLiteral("%1 is not a regular file.").arg(where);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1 cannot be read: %2").arg(where, file.errorString());
        return std::nullopt;
    }
    std::optional<DrawImport> out = read(file, stored, progress);
    if (!out)
        *error = QStringLiteral("The import was cancelled.");
    else if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("%1 cannot be read: %2").arg(where, file.errorString());
        return std::nullopt;
    }
    return out;
}

namespace {
QByteArray header()
{
    QByteArray out = "Date;N1;N2;N3;N4;N5;N6;Superzahl";
    for (int c = 0; c < Draw::Classes; ++c)
        out += ';' + DrawRules::className(c).toLatin1();
    out += "\r\n";
    return out;
}

char* writeNumber(char* at, qint64 value)
{
    if (value < 0) {
        *at++ = '-';
        value = -value;
    }
    char digits[20];
    int n = 0;
    do {
        digits[n++] = char('0' + value % 10);
        value /= 10;
    } while (value > 0);
    while (n > 0)
        *at++ = digits[--n];
    return at;
}

void appendLine(QByteArray& out, const Draw& d)
{
    // Built in place: a line per draw, a million lines for a long history.
    char line[256];
    char* at = line;
    if (DrawDates::writeDotted(d.date, at))
        at += 10;
    else
        out += d.date.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    for (const int n : d.numbers) {
        *at++ = ';';
        at = writeNumber(at, n);
    }
    *at++ = ';';
    at = writeNumber(at, d.superzahl);
    out.append(line, at - line);
    for (const std::optional<double>& quote : d.quotes) {
        out += ';';
        if (!quote)
            continue;
        // A quote of whole cents is written from them; any other as the formatter rounds it.
        const double cents = *quote * 100.0;
        if (cents >= 0 && cents < 1e15 && std::abs(cents - std::round(cents)) < 1e-6) {
            const qint64 whole = std::llround(cents);
            char text[24];
            char* end = writeNumber(text, whole / 100);
            *end++ = '.';
            *end++ = char('0' + whole % 100 / 10);
            *end++ = char('0' + whole % 10);
            out.append(text, end - text);
        } else {
            out += QByteArray::number(*quote, 'f', 2);
        }
    }
    out += "\r\n";
}
} // namespace

QByteArray DrawCsv::content(const QList<Draw>& draws)
{
    QByteArray out = header();
    for (const Draw& d : draws)
        appendLine(out, d);
    return out;
}

bool DrawCsv::writeFile(const QString& path, const QList<Draw>& draws, QString* error)
{
    return writeFile(
        path,
        [&](const std::function<bool(const Draw&)>& write) {
            for (const Draw& d : draws)
                if (!write(d))
                    return true;
            return true;
        },
        error);
}

bool DrawCsv::writeFile(const QString& path, const Source& source, QString* error)
{
    QSaveFile file(path);
    const QString where = QDir::toNativeSeparators(path);
    const auto failed = [&] {
        *error = QStringLiteral("%1 cannot be written: %2").arg(where, file.errorString());
        file.cancelWriting();
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("%1 cannot be written: %2").arg(where, file.errorString());
        return false;
    }
    // Written in blocks as the draws come, so a history of any length needs no more than one block.
    constexpr qsizetype BlockBytes = 256 * 1024;
    QByteArray block = header();
    block.reserve(BlockBytes + 1024);
    bool written = true;
    const auto flushed = [&] {
        written = file.write(block) == block.size();
        block.clear();
        return written;
    };
    const bool read = source([&](const Draw& d) {
        appendLine(block, d);
        return block.size() < BlockBytes || flushed();
    });
    if (!written || !flushed() || !file.flush())
        return failed();
    if (!read) {
        // The old file stays as it was; the caller says why the draws could not be read.
        error->clear();
        file.cancelWriting();
        return false;
    }
    if (!file.commit())
        return failed();
    return true;
}
