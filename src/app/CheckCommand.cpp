// SPDX-License-Identifier: MIT
#include "app/CheckCommand.h"

#include "app/CommandArguments.h"

#include "context/AppState.h"
#include "data/Draw.h"
#include "data/DrawStore.h"
#include "data/cTipporaLite.h"
#include "diagnostics/ErrorReporter.h"
#include "engine/CheckLine.h"
#include "engine/DrawCheck.h"
#include "engine/TipChecker.h"
#include "platform/core/Clock.h"
#include "platform/core/SettingsStore.h"
#include "play/CheckReport.h"
#include "play/CheckSetup.h"

#include <QCommandLineParser>
#include <QIODevice>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {
// Checks the Favorites rows and the typed tips against the stored draws and writes one line per
// draw and tip, then a total. command() hands the parsed command line to run(), which settles the
// period and the Superzahl before it reads the data file and opens the store. The draws then
// stream through DrawCheck into a LineWriter, which gathers lines in a block of its own, so it has
// to be flushed before anything else is written to the output. Results go to out and messages to
// err, and the return value tells bad arguments from failed reads.
const QString DateForm = QStringLiteral("yyyy-MM-dd");

// Empty when the data file is there but cannot be read: a check without the Favorites rows would
// look complete and be wrong.
std::optional<QList<CheckTip>> favoriteTips(const QString& dataFolder, ErrorReporter& reporter,
                                            QTextStream& err)
{
    AppData data;
    AppState state;
    state.dataFolder = dataFolder;
    const SystemClock clock;
    cTipporaLite file(data, state, clock, reporter);
    QString why;
    if (const auto read = CommandArguments::readDataFile(file, &why); read != CommandArguments::DataFile::Read) {
        err << "tippora: " << why
            << (read == CommandArguments::DataFile::NotRegular ? "; the Favorites rows cannot be read." : ".")
            << Qt::endl;
        // Not an empty list: run() stops with Failed on nullopt, but goes on with the typed tips
        // alone when there are no rows.
        return std::nullopt;
    }
    return CheckSetup::favoriteTips(data.FavoriteRows);
}

// The lines of a check as they are made, in the form of CheckLine::format: what is the same on every
// line of a tip is written once, and the lines go out in large blocks.
class LineWriter
{
public:
    // The tip number given to write() is an index into this list, so the list must be the one the
    // check itself runs over.
    LineWriter(QTextStream& out, const QList<CheckTip>& tips) : m_out(out), m_block(BlockBytes)
    {
        for (const CheckTip& tip : tips) {
            m_prefixes.push_back('\t' + tip.label.toUtf8() + '\t' + TipChecker::text(tip.numbers).toUtf8() + '\t');
            m_tails.emplace_back();
        }
    }

    // Called for every tip of every draw: nothing here detaches a Qt container or calls through one.
    void write(QDate date, int tip, const TipCheck& check)
    {
        // A draw's tips come one after another, so the date is turned into text once per draw and
        // reused for its other tips.
        if (date != m_date) {
            m_date = date;
            // The fallback text is padded or cut to exactly ten bytes, because the copy here and
            // the line length below both count on DateBytes.
            if (!DrawDates::writeIso(date, m_dateText)) {
                const QByteArray text = date.toString(DateForm).toUtf8().leftJustified(10, ' ', true);
                std::copy_n(text.constData(), 10, m_dateText);
            }
        }
        // What follows the numbers depends only on the tip, its hits and the Superzahl.
        QByteArray& tail = m_tails[std::size_t(tip)][std::size_t(check.hits)]
                                  [!check.superzahlDrawn ? 2 : check.superzahl ? 1 : 0];
        // Built on first use and kept. A finished tail ends in a newline, so an empty one can only
        // mean "not made yet". Three hits with the Superzahl hit, for example, live in
        // m_tails[tip][3][1]. The hits must not exceed TipChecker::MinNumbers, the last index of
        // the table.
        if (tail.isEmpty())
            tail = QStringLiteral("hits=%1 sz=%2\t%3\n")
                       .arg(check.hits)
                       .arg(CheckLine::superzahl(check), CheckLine::classes(check.classes))
                       .toUtf8();
        const QByteArray& prefix = m_prefixes[std::size_t(tip)];
        const std::size_t length = DateBytes + std::size_t(prefix.size()) + std::size_t(tail.size());
        // Lines are never split between blocks: with 65,500 of 65,536 bytes used, a line of 60
        // bytes sends the block out first and then starts at 0.
        if (m_used + length > m_block.size()) {
            flush();
            // A line longer than the whole block makes it grow. This has to come before the write
            // position is taken, as resizing may move the storage.
            if (length > m_block.size())
                m_block.resize(length);
        }
        // Copied into the block's room as it is: appending to a QByteArray costs more than the check.
        char* at = m_block.data() + m_used;
        std::memcpy(at, m_dateText, DateBytes);
        std::memcpy(at + DateBytes, prefix.constData(), std::size_t(prefix.size()));
        std::memcpy(at + DateBytes + prefix.size(), tail.constData(), std::size_t(tail.size()));
        m_used += length;
    }

    // There is no flush on destruction: without a call after the last write(), the lines still in
    // the block are lost.
    void flush()
    {
        if (m_used == 0)
            return;
        if (QIODevice* device = m_out.device()) {
            // The block bypasses the stream's own buffer, so text already waiting there has to
            // reach the device first to keep the order.
            m_out.flush();
            device->write(m_block.data(), qint64(m_used));
        } else {
            // A stream over a QString has no device. Decoding block by block cannot cut a
            // multi-byte character, since a block holds whole lines only.
            m_out << QString::fromUtf8(m_block.data(), qsizetype(m_used));
        }
        m_used = 0;
    }

private:
    static constexpr std::size_t BlockBytes = 64 * 1024;
    static constexpr std::size_t DateBytes = 10;
    // By hits, then the Superzahl: 0 not hit, 1 hit, 2 none drawn.
    using Tails = std::array<std::array<QByteArray, 3>, TipChecker::MinNumbers + 1>;

    QTextStream& m_out;
    std::vector<QByteArray> m_prefixes;
    std::vector<Tails> m_tails;
    std::vector<char> m_block;
    std::size_t m_used = 0; // of m_block
    QDate m_date;
    // Exactly ten characters without a terminating zero, so it may only be copied by length.
    char m_dateText[DateBytes] = {};
};
} // namespace

CommandLine::Command CheckCommand::command()
{
    return {.option = checkOption(),
            .run =
                [](const CommandContext& c) {
                    // Created when the command runs, not when it is described.
                    QtSettingsStore settings;
                    return run(c.parser, c.layout.dataFolder, settings, c.out, c.err);
                },
            .companions = {tipOption(), superzahlOption()},
            .repeatable = {tipOption().names().constLast()}};
}

QCommandLineOption CheckCommand::checkOption()
{
    return {
        QStringLiteral("check"),
        QStringLiteral("Checks the Favorites rows and the tips given against the stored draws of DATE, or "
                       "of FROM to TO (yyyy-MM-dd)."),
        QStringLiteral("DATE|FROM..TO")};
}

QCommandLineOption CheckCommand::tipOption()
{
    return {QStringLiteral("tip"),
            QStringLiteral(
                "With --check or --add-ticket: a tip of 6 to 26 different numbers from 1 to 49 (may be "
                "repeated; a ticket takes 6, or a system of 7 to 13, 22 or 26)."),
            QStringLiteral("\"N N N N N N ...\"")};
}

QCommandLineOption CheckCommand::superzahlOption()
{
    // The default named in the help text is not set on the option: run() looks it up in the
    // settings when the option is absent.
    return {
        QStringLiteral("superzahl"),
        QStringLiteral("With --check or --add-ticket: the ticket's Superzahl, 0 to 9 (--check: default the "
                       "one last entered)."),
        QStringLiteral("D")};
}

int CheckCommand::run(const QCommandLineParser& parser, const QString& dataFolder, SettingsStore& settings,
                      QTextStream& out, QTextStream& err, int busyTimeoutMs)
{
    // The parser finds options by name, so freshly made ones match those it was set up with.
    const QCommandLineOption checkOption = CheckCommand::checkOption();
    const QCommandLineOption tipOption = CheckCommand::tipOption();
    const QCommandLineOption superzahlOption = CheckCommand::superzahlOption();
    const auto bad = [&](const QString& reason) {
        err << "tippora: " << reason << Qt::endl;
        return BadArgument;
    };
    // Counted because value() would quietly take the last of several --check options.
    if (parser.values(checkOption).size() != 1)
        return bad(QStringLiteral("--check takes one date (yyyy-MM-dd) or one period FROM..TO."));
    const std::optional<CommandArguments::Period> period =
        CommandArguments::period(parser.value(checkOption));
    if (!period)
        return bad(QStringLiteral("--check: \"%1\" is no date yyyy-MM-dd and no period FROM..TO with FROM "
                                  "not after TO.")
                       .arg(parser.value(checkOption)));

    CommandArguments::ConsoleReporter reporter(err);
    std::optional<int> superzahl;
    if (parser.isSet(superzahlOption)) {
        superzahl = CommandArguments::superzahl(parser.value(superzahlOption));
        if (!superzahl)
            return bad(QStringLiteral("--superzahl: \"%1\" is no digit from 0 to 9.")
                           .arg(parser.value(superzahlOption)));
    } else {
        superzahl = CheckSetup::storedSuperzahl(settings, reporter);
        if (!superzahl)
            return bad(
                QStringLiteral("--superzahl: none given, and the ticket's Superzahl was never entered."));
    }

    // Read before the typed tips are parsed, so an unreadable data file gives Failed even if a tip
    // is wrong too.
    const std::optional<QList<CheckTip>> favorites = favoriteTips(dataFolder, reporter, err);
    if (!favorites)
        return Failed;
    QList<CheckTip> tips = *favorites;
    QList<NumberSet> typed;
    QString why;
    if (!CommandArguments::tips(parser.values(tipOption), typed, why))
        return bad(why);
    // Typed tips follow the Favorites rows and are labelled from 1: "tip 1", "tip 2".
    for (int t = 0; t < typed.size(); ++t)
        tips << CheckTip{.label = QStringLiteral("tip %1").arg(t + 1), .numbers = typed[t]};

    DrawStore store(dataFolder, busyTimeoutMs);
    DrawCheck run(tips, *superzahl, CheckSetup::stakeCents(settings, reporter));
    const CommandArguments::Existing opened = CommandArguments::openExisting(store, err);
    if (opened == CommandArguments::Existing::Failed)
        return Failed;
    // A missing store is no failure: the message goes to err, the total of an empty check is still
    // written and Done is returned.
    if (opened == CommandArguments::Existing::Missing) {
        err << "No draws are stored in " << store.path() << Qt::endl;
    } else {
        LineWriter lines(out, run.tips());
        // Counts lines, one per draw and tip, not draws.
        qint64 checked = 0;
        // A read that fails is said as such, never as "no draw".
        const bool read = CheckSetup::stream(store, period->from, period->to, run,
                                             [&](const CheckDraw& draw, int tip, const TipCheck& check) {
                                                 lines.write(draw.date, tip, check);
                                                 ++checked;
                                             });
        // Ahead of the error test, so lines made before a failed read still come out, and ahead of
        // the total, which goes straight to the stream.
        lines.flush();
        if (!read) {
            err << "tippora: " << store.lastError() << Qt::endl;
            return Failed;
        }
        if (checked == 0)
            err << "No draw is stored from " << period->from.toString(DateForm) << " to "
                << period->to.toString(DateForm) << Qt::endl;
    }
    const CheckTotals& totals = run.totals();
    if (totals.overflow()) {
        out << CheckLine::totalOverflow();
    } else {
        out << CheckLine::total(totals.costCents(), totals.winCents());
        // A class won where the draw has no quote: won, but not in the win.
        if (totals.anyUnpriced())
            out << " unpriced=" << CheckReport::unpriced(totals.unpriced(), QStringLiteral(","));
    }
    out << '\n';
    // Sent out before the overflow message, so the results precede it where both streams share a
    // terminal.
    out.flush();
    if (totals.overflow()) {
        err << "The totals do not fit in an amount: a quote is far too large" << Qt::endl;
        return Failed;
    }
    return Done;
}
