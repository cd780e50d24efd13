// SPDX-License-Identifier: MIT
// Scans a CSV file of draws line by line; each line taken or refused with why.
#include "data/DrawCsv.h"

#include "data/TextCodec.h"
#include "platform/core/LineReader.h"
#include "platform/core/Money.h"
#include "platform/core/RegularFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

namespace {
// Turns lines of delimited text into draws and writes draws back in one fixed layout. scanAs
// drives the reading: it splits each line, finds the date, learns the quote columns from the
// headers, and passes what parseLine accepts to a sink. A refused line becomes a note with its
// line number and the reading goes on, while a cancel, a NUL byte or a sink answering false ends
// it. readAs is such a sink: it folds lines of one date together, then merges them with the stored
// draws. Writing builds each line in appendLine, for a byte array or a file.
const int QuoteColumn = Draw::Numbers + 2; // after the date, the numbers and the Superzahl

// The separator outside quoted text: a tab, else ";", else ",".
QChar separatorOf(const QString& line)
{
    if (!line.contains(QLatin1Char('"'))) {
        if (line.contains(QLatin1Char('\t')))
            return QLatin1Char('\t');
        return line.contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    }
    // A tab outside quotes settles the matter at once, while a semicolon is only remembered
    // because a tab may still follow. In "a;b",5 the semicolon is quoted, so the comma separates.
    bool quoted = false;
    bool semicolon = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && c == QLatin1Char('\t'))
            return c;
        else if (!quoted && c == QLatin1Char(';'))
            semicolon = true;
    }
    return semicolon ? QLatin1Char(';') : QLatin1Char(',');
}

// Fields as spreadsheets write them: a quoted field may hold the separator and "" for a quote.
QStringList fieldsOf(const QString& line)
{
    const QChar separator = separatorOf(line);
    if (!line.contains(QLatin1Char('"'))) {
        QStringList fields = line.split(separator);
        for (QString& f : fields)
            f = f.trimmed();
        return fields;
    }
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('"')) {
            // Inside quotes a doubled quote stands for one and both are consumed, so "a""b" yields
            // a"b; a single one opens or closes the quoted stretch.
            if (quoted && i + 1 < line.size() && line[i + 1] == QLatin1Char('"'))
                field += line[++i];
            else
                quoted = !quoted;
        } else if (c == separator && !quoted) {
            fields << field.trimmed();
            field.clear();
        } else {
            field += c;
        }
    }
    // The last field has no separator behind it. Even an empty line thus yields one field, and
    // dateSpot and headerDateColumn rely on that when they read fields[0].
    fields << field.trimmed();
    return fields;
}

// True for a spreadsheet's blank row such as ";;;", which scanAs passes over without a note.
bool allEmpty(const QStringList& fields)
{
    return std::all_of(fields.cbegin(), fields.cend(), [](const QString& f) { return f.isEmpty(); });
}

// Declared ahead because classNamed needs it before its definition below.
bool asciiDigits(const QString& text);
// Kept apart from -1: a column of this kind can make parseLine refuse a line, whereas a -1 column
// is ignored.
const int Unclassed = -2;

// The class a header's field names: 0 for "I", "Kl. I", "Klasse 1", "Class 1"; Unclassed for a quote's
// name without a class I to IX ("Klasse 10", "Quote X", "Quoten"); -1 for any other column.
int classNamed(const QString& field)
{
    static const QStringList classWords = {QStringLiteral("klasse"),      QStringLiteral("kl"),
                                           QStringLiteral("gkl"),         QStringLiteral("class"),
                                           QStringLiteral("rang"),        QStringLiteral("quote"),
                                           QStringLiteral("quoten"),      QStringLiteral("gewinnklasse"),
                                           QStringLiteral("gewinnquote"), QStringLiteral("gewinnrang")};
    // Only the last word counts, with its dots removed: "Quote Kl." is judged by "kl".
    const auto isClassWord = [](QString word) {
        while (word.endsWith(QLatin1Char('.')))
            word.chop(1);
        return classWords.contains(word.section(QLatin1Char(' '), -1, -1, QString::SectionSkipEmpty)
                                       .remove(QLatin1Char('.'))
                                       .toCaseFolded());
    };
    // The numeral after a blank or a dot, so "Z1" or "SZ" is none.
    static const QRegularExpression shape(QStringLiteral("^(.*?)[\\s.]*\\b([ivx]+|\\d+)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    // For "Kl. IV" the lazy first group stops at "Kl", the dot and blank are skipped, and the
    // numeral is "IV".
    const QString text = field.simplified();
    const QRegularExpressionMatch m = shape.match(text);
    if (!m.hasMatch())
        return isClassWord(text) ? Unclassed : -1;
    const QString prefix = m.captured(1).trimmed();
    const QString token = m.captured(2);
    const bool classWord = !prefix.isEmpty() && isClassWord(prefix);
    if (token.front().isDigit()) {
        // Digits count only behind a class word, so "Spiel 77" and a bare "1" are other columns.
        if (!classWord)
            return -1;
        // The length test comes before the conversion; a longer number becomes 0 and falls out of
        // the range like "Klasse 10". "Klasse 3" gives index 2.
        const int n = asciiDigits(token) && token.size() <= 2 ? token.toInt() : 0;
        return n >= 1 && n <= Draw::Classes ? n - 1 : Unclassed;
    }
    for (int c = 0; c < Draw::Classes; ++c) {
        if (token.compare(DrawRules::className(c), Qt::CaseInsensitive) == 0)
            return c;
    }
    // What remains are numerals that are no class, such as "X". Alone or behind a class word they
    // look like a quote's column; behind another word they are left alone.
    return prefix.isEmpty() || classWord ? Unclassed : -1;
}

// The header's class columns at and after first (the date, the numbers and the Superzahl stand before
// it); nullopt where the header names no class and nothing like a quote.
struct HeaderClasses
{
    // The field index of each class, or -1 where the header has no column for it.
    std::array<qsizetype, Draw::Classes> column;
    // The field index, and the wording parseLine puts after "stands under" when it refuses a line
    // for a value there.
    QList<std::pair<qsizetype, QString>> unclassed;
};
std::optional<HeaderClasses> classColumns(const QStringList& fields, qsizetype first)
{
    HeaderClasses out;
    out.column.fill(-1);
    bool named = false;
    for (qsizetype at = first; at < fields.size(); ++at) {
        const int c = classNamed(fields[at]);
        if (c == -1)
            continue;
        // Set by unclassed columns as well, so a header that only has "Quoten" still counts as one
        // that names quotes.
        named = true;
        if (c == Unclassed)
            out.unclassed.append(
                {at, QStringLiteral("\"%1\", which names no class I to IX").arg(fields[at])});
        else if (out.column[c] >= 0)
            out.unclassed.append({at, QStringLiteral("\"%1\", a second column of class %2")
                                          .arg(fields[at], DrawRules::className(c))});
        else
            out.column[c] = at;
    }
    // With nullopt scanAs goes on to look for the classes in the next header line.
    if (!named)
        return std::nullopt;
    return out;
}

// How far a line's quote columns stand from where the header names them. The header's first quote
// column moves with the line's date column: a line with a weekday field the header lacks has every
// column one further right, a header with a weekday column over lines without one every column one
// further left (a header that does not say where its date stands moves nothing). Wherever that puts
// them, the quotes never start before the column after the line's Superzahl.
qsizetype quoteShift(const HeaderClasses& classes, std::optional<qsizetype> headerDate, qsizetype lineDate)
{
    qsizetype first = std::numeric_limits<qsizetype>::max();
    for (const qsizetype at : classes.column) {
        if (at >= 0)
            first = std::min(first, at);
    }
    for (const auto& unclassed : classes.unclassed)
        first = std::min(first, unclassed.first);
    const qsizetype moved = first + lineDate - headerDate.value_or(lineDate);
    return std::max(moved, lineDate + QuoteColumn) - first;
}

// The header's quote columns moved by shift.
HeaderClasses shifted(HeaderClasses classes, qsizetype shift)
{
    for (qsizetype& at : classes.column) {
        if (at >= 0)
            at += shift;
    }
    for (auto& unclassed : classes.unclassed)
        unclassed.first += shift;
    return classes;
}

// The header's date column: 1 under a weekday column, 0 under a date first, nullopt where the header
// does not say (its lines are then taken to have its columns).
std::optional<qsizetype> headerDateColumn(const QStringList& fields)
{
    static const QStringList weekdayColumn = {QStringLiteral("tag"), QStringLiteral("wochentag"),
                                              QStringLiteral("wt"), QStringLiteral("day"),
                                              QStringLiteral("weekday")};
    const auto isDate = [](const QString& f) {
        return f.contains(QLatin1String("dat"), Qt::CaseInsensitive);
    };
    // The second field is tested before the first: a date there puts the date in column 1 even if
    // the first column's title is unknown.
    if (weekdayColumn.contains(fields[0].toCaseFolded()) || (fields.size() > 1 && isDate(fields[1])))
        return 1;
    if (isDate(fields[0]))
        return 0;
    return std::nullopt;
}

// Digits with a date's separators: a date that may be wrong, as against a header's words.
bool looksLikeDate(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^\\d{1,4}[./-]\\d{1,2}[./-]\\d{1,4}\\.?$"));
    return shape.match(text).hasMatch();
}

// None means no quote to store and is no error. The last three refuse the line, each with its own
// reason in parseLine.
enum class QuoteKind { Amount, None, NotAmount, TooManyDecimals, TooHigh };
// The cents mean something only with Amount; for the other kinds they stay 0.
struct Quote
{
    QuoteKind kind;
    qint64 cents = 0;
};

bool asciiDigits(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// "1.234.567" or "1,234": groups of three after the first.
bool grouped(const QString& text, QChar mark)
{
    // A text without the mark is a single group, so "123" passes and "1234" does not. Callers
    // therefore try asciiDigits for plain digits as well.
    const QStringList groups = text.split(mark);
    for (qsizetype i = 0; i < groups.size(); ++i) {
        if (!asciiDigits(groups[i]) || groups[i].size() > 3 || (i > 0 && groups[i].size() != 3))
            return false;
    }
    return true;
}

// An amount as operators print it: "1234.5", "1.234,50", "1,234.50", "1000,00 €", "EUR 12"; a word
// for a class nobody won ("unbesetzt", "Jackpot", "-") is no quote.
// The export's own form, digits with a dot and one or two decimals, without the general parse.
std::optional<Quote> plainQuote(const QString& field)
{
    const qsizetype dot = field.indexOf(QLatin1Char('.'));
    const qsizetype decimals = dot < 0 ? 0 : field.size() - dot - 1;
    const qsizetype whole = dot < 0 ? field.size() : dot;
    if (whole < 1 || whole > 12 || (dot >= 0 && (decimals < 1 || decimals > 2)))
        return std::nullopt;
    const QStringView text(field);
    const std::optional<qint64> read = Money::centsOf(text.first(whole), dot < 0 ? QStringView() : text.sliced(dot + 1));
    if (!read)
        return std::nullopt;
    const qint64 cents = *read;
    if (cents > DrawRules::MaxQuoteCents)
        return Quote{QuoteKind::TooHigh};
    return Quote{QuoteKind::Amount, cents};
}

Quote quoteOf(const QString& field)
{
    if (field.isEmpty())
        return {QuoteKind::None};
    if (const std::optional<Quote> plain = plainQuote(field))
        return *plain;
    static const QStringList nobodyWon = {QStringLiteral("-"),
                                          QStringLiteral("--"),
                                          QStringLiteral("\u2013"),
                                          QStringLiteral("\u2014"),
                                          QStringLiteral("unbesetzt"),
                                          QStringLiteral("nicht besetzt"),
                                          QStringLiteral("unbes."),
                                          QStringLiteral("jackpot"),
                                          QStringLiteral("kein gewinner"),
                                          QStringLiteral("keine gewinner"),
                                          QStringLiteral("not won"),
                                          QStringLiteral("no winner"),
                                          QStringLiteral("no winners"),
                                          QStringLiteral("none"),
                                          QStringLiteral("n/a"),
                                          QStringLiteral("k.a."),
                                          QStringLiteral("k. a.")};
    QString text = field;
    text.replace(QChar(0xA0), QLatin1Char(' ')).replace(QChar(0x202F), QLatin1Char(' '));
    text = text.simplified();
    if (text.isEmpty() || (!text.front().isDigit() && nobodyWon.contains(text.toCaseFolded())))
        return {QuoteKind::None};
    static const QString currencies[] = {QStringLiteral("\u20AC"), QStringLiteral("Euro"),
                                         QStringLiteral("EUR"), QStringLiteral("$"), QStringLiteral("USD")};
    for (const QString& sign : currencies) {
        if (text.startsWith(sign, Qt::CaseInsensitive)) {
            text.remove(0, sign.size());
            break;
        }
        if (text.endsWith(sign, Qt::CaseInsensitive)) {
            text.chop(sign.size());
            break;
        }
    }
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('\''));
    // The last mark is the decimal when both kinds are there or when it is the only one. Three digits
    // after a lone mark could be decimals or a thousands group: refused rather than guessed.
    const qsizetype dots = text.count(QLatin1Char('.'));
    const qsizetype commas = text.count(QLatin1Char(','));
    const qsizetype mark = std::max(text.lastIndexOf(QLatin1Char('.')), text.lastIndexOf(QLatin1Char(',')));
    QString whole = text;
    QString fraction;
    if ((dots > 0 && commas > 0) || dots + commas == 1) {
        const QChar decimal = text[mark];
        if (text.count(decimal) > 1)
            return {QuoteKind::NotAmount};
        whole = text.left(mark);
        fraction = text.mid(mark + 1);
        if (!asciiDigits(fraction))
            return {QuoteKind::NotAmount};
        if (fraction.size() > 2)
            return {asciiDigits(whole) ||
                            grouped(whole, decimal == QLatin1Char('.') ? QLatin1Char(',') : QLatin1Char('.'))
                        ? QuoteKind::TooManyDecimals
                        : QuoteKind::NotAmount};
    }
    if (dots + commas > 0 && !asciiDigits(whole)) {
        const QChar group = whole.contains(QLatin1Char('.')) ? QLatin1Char('.') : QLatin1Char(',');
        if (!grouped(whole, group))
            return {QuoteKind::NotAmount};
        whole.remove(group);
    }
    if (!asciiDigits(whole))
        return {QuoteKind::NotAmount};
    while (whole.size() > 1 && whole.front() == QLatin1Char('0'))
        whole.remove(0, 1);
    if (whole.size() > 12)
        return {QuoteKind::TooHigh};
    const std::optional<qint64> cents = Money::centsOf(whole, fraction);
    if (!cents || *cents > DrawRules::MaxQuoteCents)
        return {QuoteKind::TooHigh};
    return {QuoteKind::Amount, *cents};
}

} // namespace

// Prepares the two lists the reading methods look up: the date formats in the order parseDate
// tries them, and the weekday names case-folded and without dots, the form isWeekday compares
// with.
DrawCsv::DrawCsv(QLocale locale) : m_locale(std::move(locale))
{
    // The locale's short date with a four-digit year, and as the locale writes it where that has two.
    m_localeFormats << shortDateFormat(m_locale);
    const QString format = m_locale.dateFormat(QLocale::ShortFormat);
    if (format != m_localeFormats.front())
        m_localeFormats << format;
    // Draw files come from German and English sites whatever the player's locale.
    for (const QLocale& l : {m_locale, QLocale(QLocale::German), QLocale(QLocale::English)}) {
        for (int d = 1; d <= 7; ++d) {
            for (const auto form : {QLocale::LongFormat, QLocale::ShortFormat}) {
                for (QString name : {l.dayName(d, form), l.standaloneDayName(d, form)})
                    m_weekdays << name.remove(QLatin1Char('.')).toCaseFolded();
            }
        }
    }
    // "Mo", "Tu", "We": two letters of the English names.
    for (int d = 1; d <= 7; ++d)
        m_weekdays << QLocale(QLocale::English).dayName(d).left(2).toCaseFolded();
    // A locale may lack a form of a name, and the player's locale may itself be German or English,
    // so blanks and repeats are dropped.
    m_weekdays.removeAll(QString());
    m_weekdays.removeDuplicates();
}

QString DrawCsv::shortDateFormat(const QLocale& locale)
{
    // "dd.MM.yy" becomes "dd.MM.yyyy". A pattern that has four already must be left alone, as each
    // "yy" in it would be doubled again.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

namespace {
// "dd.MM.yyyy" and "yyyy-MM-dd" as the export writes them, without the date parser; nullopt for
// anything else (the parser then decides).
std::optional<QDate> fixedDate(const QString& text)
{
    if (text.size() != 10)
        return std::nullopt;
    // Hyphens at positions 4 and 7 mark the ISO form; other ten-character texts are tried as
    // dotted.
    const QDate date = text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-') ? DrawDates::fromIso(text)
                                                                                : DrawDates::fromDotted(text);
    // A year 0 or an ISO text the fixed form did not take: the parser's answer.
    if (!date.isValid() || date.year() < 1)
        return std::nullopt;
    return date;
}
} // namespace

// Tries the quick fixed forms, then the same forms through Qt's parser, then the locale's. The
// fixed ones come first, so "04.01.2025" is 4 January under every locale.
std::optional<QDate> DrawCsv::parseDate(const QString& text) const
{
    if (const std::optional<QDate> quick = fixedDate(text))
        return quick;
    static const QString fixed[] = {QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy"),
                                    QStringLiteral("yyyy-MM-dd")};
    for (const QString& format : fixed) {
        const QDate date = QDate::fromString(text, format);
        if (date.isValid())
            return date;
    }
    for (const QString& format : m_localeFormats) {
        // Qt reads a two-digit year as 19xx: "25" gives 1925, which lies before 1955 and moves to
        // 2025, while "56" stays 1956.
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

// Tells the first draw from the headers. Once scanAs has met a draw it no longer asks, and later
// lines go straight to parseLine. The spot must come from dateSpot on the same fields, so that its
// column lies inside them.
bool DrawCsv::couldBeDraw(const QStringList& fields, const DateSpot& spot) const
{
    // A date alone is the export's date above the header, not a draw.
    const bool more = std::any_of(fields.cbegin() + spot.column + 1, fields.cend(),
                                  [](const QString& f) { return !f.isEmpty(); });
    // A mistyped date such as "32.01.2025" counts through its shape alone. The line is then
    // refused with a reason instead of vanishing as a header.
    return more && (looksLikeDate(spot.text) || parseDate(spot.text));
}

// Takes the word by value because it is cut down: "Mi.," loses its comma and dot and is looked up
// as "mi".
bool DrawCsv::isWeekday(QString word) const
{
    if (word.isEmpty() || !word.front().isLetter())
        return false;
    while (word.endsWith(QLatin1Char('.')) || word.endsWith(QLatin1Char(',')))
        word.chop(1);
    return !word.isEmpty() && m_weekdays.contains(word.remove(QLatin1Char('.')).toCaseFolded());
}

DrawCsv::DateSpot DrawCsv::dateSpot(const QStringList& fields) const
{
    // "Sa;04.01.2025": the weekday in a field of its own.
    if (fields.size() > 1 && isWeekday(fields[0]))
        return {1, fields[1]};
    // "Sa 04.01.2025", "Mi., 08.01.2025", "Samstag,04.01.2025".
    static const QRegularExpression weekday(QStringLiteral("^(\\p{L}+\\.?,?)\\s*(\\d.*)$"));
    // Lines that begin with a digit skip the pattern. A leading word that is no weekday leaves the
    // field whole.
    if (!fields[0].isEmpty() && fields[0].front().isLetter()) {
        const QRegularExpressionMatch m = weekday.match(fields[0]);
        if (m.hasMatch() && isWeekday(m.captured(1)))
            return {0, m.captured(2)};
    }
    // No weekday was found, so the first field is offered as the date and parseDate has to judge
    // it.
    return {0, fields[0]};
}

// Returns the draw with its numbers sorted, or nullopt with the reason in *why. The positions of
// the numbers and of the Superzahl are counted from the date's column; those of the quotes come
// ready-made from scanAs.
std::optional<Draw> DrawCsv::parseLine(const QStringList& fields, const DateSpot& spot,
                                       const QuoteColumns& quotes, QString* why) const
{
    Draw d;
    const std::optional<QDate> date = parseDate(spot.text);
    if (!date) {
        *why = QStringLiteral("\"%1\" is not a date").arg(spot.text);
        return std::nullopt;
    }
    d.date = *date;
    const qsizetype first = spot.column + 1;
    for (int i = 0; i < Draw::Numbers; ++i) {
        if (fields.size() <= first + i || fields[first + i].isEmpty()) {
            *why = QStringLiteral("fewer than six numbers");
            return std::nullopt;
        }
        bool ok = false;
        // Only the form is tested here; a number like 50 is caught by DrawRules::fault further
        // down.
        d.numbers[i] = fields[first + i].toInt(&ok);
        if (!ok) {
            *why = QStringLiteral("\"%1\" is not a number").arg(fields[first + i]);
            return std::nullopt;
        }
    }
    // An empty Superzahl field is a draw without one; a line may end before it only where there was
    // no Superzahl yet.
    const qsizetype szColumn = first + Draw::Numbers;
    if (fields.size() <= szColumn && d.date >= DrawRules::FirstSuperzahl) {
        *why = QStringLiteral("the Superzahl is missing");
        return std::nullopt;
    }
    if (fields.size() <= szColumn || fields[szColumn].isEmpty()) {
        // Must be set explicitly, since a new Draw starts with a Superzahl of 0, which is a valid
        // one.
        d.superzahl = std::nullopt;
    } else {
        bool ok = false;
        d.superzahl = fields[szColumn].toInt(&ok);
        if (!ok) {
            *why = QStringLiteral("the Superzahl \"%1\" is not a number").arg(fields[szColumn]);
            return std::nullopt;
        }
    }
    // A quote under a column that names no class would be lost: the line is refused instead.
    for (const auto& [column, name] : quotes.unclassed) {
        // An empty field or a word for no winner loses nothing and may stand there; anything else
        // refuses the line, even if it is no readable amount.
        if (column < fields.size() && quoteOf(fields[column]).kind != QuoteKind::None) {
            *why = QStringLiteral("\"%1\" stands under %2").arg(fields[column], name);
            return std::nullopt;
        }
    }
    for (int c = 0; c < Draw::Classes; ++c) {
        // A class without a column, or a line that ends before it, leaves the quote unknown.
        if (quotes.of[c] < 0 || quotes.of[c] >= fields.size())
            continue;
        const QString& text = fields[quotes.of[c]];
        const Quote quote = quoteOf(text);
        if (quote.kind == QuoteKind::None)
            continue;
        if (quote.kind == QuoteKind::Amount) {
            d.quotes[c] = quote.cents;
            continue;
        }
        const QString which =
            QStringLiteral("the quote of class %1 \"%2\"").arg(DrawRules::className(c), text);
        switch (quote.kind) {
        case QuoteKind::None:
        case QuoteKind::Amount:
            continue;
        case QuoteKind::NotAmount:
            *why = which + QStringLiteral(" is not an amount");
            break;
        case QuoteKind::TooManyDecimals:
            *why = which + QStringLiteral(" has more than two decimals");
            break;
        case QuoteKind::TooHigh:
            *why = which + QStringLiteral(" is more than 1,000,000,000.00");
            break;
        }
        return std::nullopt;
    }
    *why = DrawRules::fault(d);
    // Ranges and repeated numbers are judged by the same rules as any stored draw; an empty text
    // means there is no fault.
    if (!why->isEmpty())
        return std::nullopt;
    // Draw's equality compares the numbers by position, so two lines listing the same six in
    // another order become equal only once sorted.
    DrawRules::sortNumbers(d);
    return d;
}

std::optional<DrawImport> DrawCsv::read(QIODevice& device, const QList<Draw>& stored, QString* error,
                                        const Progress& progress) const
{
    return readAs(device, stored, QStringLiteral("The file"), error, progress);
}

std::optional<DrawImport> DrawCsv::readAs(QIODevice& device, const QList<Draw>& stored, const QString& name,
                                          QString* error, const Progress& progress) const
{
    // The index in out.lines of each date's draw.
    QHash<QDate, qsizetype> seen;
    DrawImport out;
    const auto take = [&](int lineNumber, const Draw& d) {
        const auto earlier = seen.constFind(d.date);
        if (earlier == seen.cend()) {
            seen.insert(d.date, out.lines.size());
            DrawLine first{lineNumber, d, {}};
            first.quoteLine.fill(lineNumber);
            out.lines.append(first);
        } else {
            DrawMerging::fold(out.lines[*earlier], d, lineNumber, out);
        }
        return true;
    };
    if (!scan(device, name, take, &out.bad, error, {}, progress))
        return std::nullopt;
    QHash<QDate, const Draw*> known;
    known.reserve(stored.size());
    for (const Draw& d : stored)
        known.insert(d.date, &d);
    out.unchanged = out.repeated;
    out.conflicts = out.fileConflicts;
    for (const DrawLine& line : out.lines) {
        const Draw* kept = known.value(line.draw.date);
        out.add(DrawMerging::merge(kept ? std::optional<Draw>(*kept) : std::nullopt, line));
    }
    std::stable_sort(out.conflicts.begin(), out.conflicts.end(),
                     [](const DrawCsvNote& a, const DrawCsvNote& b) { return a.line < b.line; });
    const qint64 total = device.size();
    if (progress && !progress(total, total)) {
        *error = QStringLiteral("The import was cancelled.");
        return std::nullopt;
    }
    return out;
}

bool DrawCsv::scan(QIODevice& device, const QString& name, const Sink& sink, QList<DrawCsvNote>* bad,
                   QString* error, const std::function<QString()>& sinkError, const Progress& progress) const
{
    LineReader reader(device, MaxLineBytes);
    reader.followByteOrderMark();
    QByteArray raw;
    bool overlong = false;
    // The header's columns of the classes and of the date.
    std::optional<HeaderClasses> classes;
    std::optional<qsizetype> headerDate;
    bool inDraws = false;
    int lineNumber = 0;
    const qint64 total = device.size();
    // The classes where the header puts them, moved with the line's date column (quoteShift). Columns
    // that name no class ("Spiel 77", "Super 6") are passed over. Worked out again only when the date
    // column moves.
    QuoteColumns quotes;
    quotes.of.fill(-1);
    qsizetype quotesFor = -1;
    while (reader.next(&raw, &overlong)) {
        ++lineNumber;
        if (progress && lineNumber % 256 == 0 && !progress(device.pos(), total)) {
            *error = QStringLiteral("The import was cancelled.");
            return false;
        }
        if (raw.contains('\0')) {
            *error = QStringLiteral("%1 holds no draws: it is no text file (line %2 holds NUL bytes).")
                         .arg(name)
                         .arg(lineNumber);
            return false;
        }
        if (overlong) {
            bad->append({lineNumber, QStringLiteral("the line is longer than %1 bytes").arg(MaxLineBytes)});
            continue;
        }
        const QStringList fields = fieldsOf(TextCodec::decode(raw));
        if (allEmpty(fields))
            continue;
        const DateSpot spot = dateSpot(fields);
        // Before the first line with a date and more, headers; one may name the quote columns.
        if (!inDraws && !couldBeDraw(fields, spot)) {
            if (!classes) {
                headerDate = headerDateColumn(fields);
                classes = classColumns(fields, headerDate.value_or(0) + QuoteColumn);
            }
            continue;
        }
        inDraws = true;
        QString why;
        if (classes && quotesFor != spot.column) {
            quotesFor = spot.column;
            const HeaderClasses moved = shifted(*classes, quoteShift(*classes, headerDate, spot.column));
            quotes = {moved.column, moved.unclassed};
        }
        const std::optional<Draw> parsed = parseLine(fields, spot, quotes, &why);
        if (!parsed) {
            bad->append({lineNumber, why});
            continue;
        }
        if (!sink(lineNumber, *parsed)) {
            *error = sinkError ? sinkError() : QString();
            return false;
        }
    }
    // A failed read is no end of the file: what came before it is not all there is.
    if (reader.failed()) {
        *error = QStringLiteral("%1 cannot be read: %2").arg(name, device.errorString());
        return false;
    }
    if (!inDraws) {
        *error = QStringLiteral("%1 holds no draws: no line starts with a date followed by six numbers and "
                                "the Superzahl.")
                     .arg(name);
        return false;
    }
    return true;
}

namespace {
// Opens a regular file for reading; false with *error set when it cannot be.
bool openToRead(QFile& file, const QString& path, QString* error)
{
    const QString where = QDir::toNativeSeparators(path);
    switch (RegularFile::openForReading(file, path)) {
    case RegularFile::Status::Opened:
        return true;
    case RegularFile::Status::Missing:
        *error = QCoreApplication::translate("DrawCsv", "%1 does not exist.").arg(where);
        return false;
    case RegularFile::Status::NotRegular:
        *error = RegularFile::notRegular(path) + QLatin1Char('.');
        return false;
    case RegularFile::Status::Failed:
        *error = QCoreApplication::translate("DrawCsv", "%1 cannot be read: %2")
                     .arg(where, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    return false;
}

} // namespace

std::optional<DrawImport> DrawCsv::readFile(const QString& path, const QList<Draw>& stored, QString* error,
                                            const Progress& progress) const
{
    QFile file;
    if (!openToRead(file, path, error))
        return std::nullopt;
    return readAs(file, stored, QDir::toNativeSeparators(path), error, progress);
}

bool DrawCsv::scanFile(const QString& path, const Sink& sink, QList<DrawCsvNote>* bad, QString* error,
                       const std::function<QString()>& sinkError, const Progress& progress) const
{
    QFile file;
    if (!openToRead(file, path, error))
        return false;
    return scan(file, QDir::toNativeSeparators(path), sink, bad, error, sinkError, progress);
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

// Writes without a terminating null and returns the position behind the last character, from which
// the caller goes on.
char* writeNumber(char* at, qint64 value)
{
    if (value < 0) {
        *at++ = '-';
        value = -value;
    }
    char digits[20];
    int n = 0;
    // Runs at least once, so that 0 is written as a digit. The digits come out last first and are
    // turned round below.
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
    // Ten characters for the years 0 to 9999; other dates go through Qt's conversion, whose length
    // may differ.
    if (DrawDates::writeDotted(d.date, at)) {
        at += 10;
    } else {
        const QByteArray date = d.date.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
        at = std::copy(date.begin(), date.end(), at);
    }
    for (const int n : d.numbers) {
        *at++ = ';';
        at = writeNumber(at, n);
    }
    *at++ = ';';
    // Empty for a draw from before there was a Superzahl.
    if (d.superzahl)
        at = writeNumber(at, *d.superzahl);
    out.append(line, at - line);
    for (const std::optional<qint64>& quote : d.quotes) {
        // The separator comes before the test for a quote, so a missing one leaves an empty field
        // and the later classes keep their columns. Each line thus has seventeen fields.
        out += ';';
        if (!quote)
            continue;
        char text[24];
        char* end = text;
        if (*quote < 0)
            *end++ = '-';
        // The sign is taken off in unsigned arithmetic, where even the smallest 64-bit value has a
        // magnitude. 123405 cents then give 1234, a dot, 0 and 5: "1234.05", a form plainQuote
        // reads back.
        const quint64 whole = *quote < 0 ? 0 - quint64(*quote) : quint64(*quote);
        end = writeNumber(end, qint64(whole / 100));
        *end++ = '.';
        *end++ = char('0' + whole % 100 / 10);
        *end++ = char('0' + whole % 10);
        out.append(text, end - text);
    }
    out += "\r\n";
}
} // namespace

// Holds the whole text in memory at once, unlike writeFile, which produces the same header and
// lines in blocks.
QByteArray DrawCsv::content(const QList<Draw>& draws)
{
    QByteArray out = header();
    for (const Draw& d : draws)
        appendLine(out, d);
    return out;
}

bool DrawCsv::writeFile(const QString& path, const Source& source, QString* error,
                        const QString& privateFolder)
{
    return RegularFile::replace(
        path,
        [&](const RegularFile::Append& append) {
            // Written in blocks as the draws come, so a history of any length needs no more than one block.
            constexpr qsizetype BlockBytes = 256 * 1024;
            QByteArray block = header();
            block.reserve(BlockBytes + 1024);
            const auto flushed = [&] {
                const bool written = append(block);
                block.clear();
                return written;
            };
            const bool read = source([&](const Draw& d) {
                appendLine(block, d);
                return block.size() < BlockBytes || flushed();
            });
            flushed();
            return read;
        },
        error, privateFolder);
}
