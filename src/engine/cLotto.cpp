// SPDX-License-Identifier: MIT
#include "engine/cLotto.h"

#include "diagnostics/Procedure.h"
#include "platform/core/Keypad.h"
#include "platform/core/NumberGrid.h"
#include "platform/core/RandomSource.h"

#include <QCoreApplication>

#include <array>
#include <cstdint>
#include <utility>

namespace {
// Draws random numbers and sets the colour, bold and enabled state of a keypad's keys. Writing a
// code through setPrpActionToDo runs its routine at once, so the keypad, range, row and grid it
// uses must be set before. The routines do their keypad work in steps of a Procedure, and the
// loops ask aborted() before going on. Both draws take candidates from nextRandomNumber and
// remember the drawn ones as bits; code 7 also accepts enabled keys only.
constexpr int MaxNumbers = 49;

// Called inside the steps and failureOf, so a keypad that was never set surfaces there as a
// RuntimeError and not as a null dereference.
Keypad& keypadOf(Keypad* keypad)
{
    if (!keypad)
        throw RuntimeError(Err::ObjectNotSet);
    return *keypad;
}
} // namespace

cLotto::cLotto(RandomSource& random, ErrorReporter& reporter, std::function<void()> yield)
    : m_random(random), m_reporter(reporter), m_yield(std::move(yield))
{}

// Without a callback and without an application object this does nothing, so a draw can also run
// outside an event loop.
void cLotto::yield()
{
    if (m_yield)
        m_yield();
    else if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void cLotto::setPrpActionToDo(qint16 code)
{
    // Stored before the dispatch, so prpActionToDo() gives the last code written, even one that
    // runs nothing.
    m_actionToDo = code;
    switch (code) {
    case Lotto49:
        runLotto49();
        break;
    case ToggleBold:
    case NoOp:
        runSetCmdButtons(code);
        break;
    case SetAllButtons:
        runSetAll(true);
        break;
    case SetAllButtonsNoBold:
        runSetAll(false);
        break;
    case SetCustomNumbers:
        runSetCustomNumbers();
        break;
    case PlayCustomNumbers:
        runPlayCustomNumbers();
        break;
    default:
        break;
    }
}

void cLotto::runLotto49()
{
    Procedure p(QStringLiteral("cLotto.Lotto49"), m_reporter);
    // The list has room for 49; asking for more is a subscript error, not an endless search.
    int count = m_drawNumber;
    p.step([&] {
        if (m_drawNumber > MaxNumbers) {
            // Cut before the throw, so a run that goes on after the error draws 49 and stays
            // inside the list.
            count = MaxNumbers;
            throw RuntimeError(Err::SubscriptOutOfRange);
        }
    });
    if (p.aborted())
        return;
    std::array<qint16, MaxNumbers> drawn;
    std::uint64_t taken = 0; // bit n: n is drawn already
    for (int i = 0; i < count; ++i) {
        qint16 n = nextRandomNumber();
        // Draws again until the number is new. count is at most 49, so at least one number is
        // still free at every turn.
        while (taken & (std::uint64_t{1} << n))
            n = nextRandomNumber();
        taken |= std::uint64_t{1} << n;
        drawn[static_cast<std::size_t>(i)] = n;
    }
    // The keys in one go; from a key that fails on, one step per key, so Ignore goes on with the next.
    int i = 0;
    // i is declared outside the lambda and so stays at the key that failed; the loop below starts
    // with that key, and the ones already red are not repeated.
    const auto oneGo = failureOf([&] {
        Keypad& keys = keypadOf(m_control);
        for (; i < count; ++i)
            keys.setForeColor(drawn[static_cast<std::size_t>(i)], Colour::Red);
    });
    if (!oneGo)
        return;
    for (; i < count && !p.aborted(); ++i)
        p.step([&] { keypadOf(m_control).setForeColor(drawn[static_cast<std::size_t>(i)], Colour::Red); });
}

void cLotto::runSetCmdButtons(qint16 code)
{
    Procedure p(QStringLiteral("cLotto.SetCmdButtons"), m_reporter);
    // NoOp also comes through here and leaves the keypad as it is.
    if (code != ToggleBold)
        return;
    p.step([&] {
        Keypad& keys = keypadOf(m_control);
        keys.setFontBold(prpKeyIndex, !keys.fontBold(prpKeyIndex));
    });
}

void cLotto::runSetAll(bool bold)
{
    Procedure p(bold ? QStringLiteral("cLotto.SetAllButtons") : QStringLiteral("cLotto.SetAllButtonsNoBold"),
                m_reporter);
    // The counter is an int, so even a high number of 32767 cannot wrap it. An empty range,
    // minimum above high, does nothing.
    for (int i = m_minNumber; i <= m_highNumber && !p.aborted(); ++i)
        p.step([&] { keypadOf(m_control).setFontBold(static_cast<qint16>(i), bold); });
}

void cLotto::runSetCustomNumbers()
{
    Procedure p(QStringLiteral("cLotto.SetCustomNumbers"), m_reporter);
    // First the whole range is made black and disabled, so no key of an earlier row stays enabled;
    // the loops below enable the wanted ones.
    for (int i = m_minNumber; i <= m_highNumber && !p.aborted(); ++i) {
        p.step([&] {
            Keypad& keys = keypadOf(m_control);
            const auto key = static_cast<qint16>(i);
            keys.setEnabled(key, true);
            keys.setForeColor(key, Colour::Black);
            keys.setEnabled(key, false);
        });
    }
    if (p.aborted())
        return;
    // Row 0 means no restriction: the whole range is enabled again and the grid is not read, so it
    // may be null.
    if (m_rowNumber == 0) {
        for (int i = m_minNumber; i <= m_highNumber && !p.aborted(); ++i)
            p.step([&] { keypadOf(m_control).setEnabled(static_cast<qint16>(i), true); });
        return;
    }
    bool stop = false;
    // The key range doubles as the column range here: c is a column, and the text in its cell
    // names the key. With a range from 1, cells 3, 17 and a blank enable keys 3 and 17 and end the
    // loop.
    for (int c = m_minNumber; c <= m_highNumber && !stop && !p.aborted(); ++c) {
        p.step([&] {
            if (!m_grid)
                throw RuntimeError(Err::ObjectNotSet);
            const QString text = m_grid->TextMatrix(m_rowNumber, c);
            if (text.trimmed().isEmpty()) {
                // The return leaves only the lambda, so the flag is what ends the loop.
                stop = true;
                return;
            }
            keypadOf(m_control).setEnabled(IntegerFromText(text), true);
        });
    }
}

void cLotto::runPlayCustomNumbers()
{
    Procedure p(QStringLiteral("cLotto.PlayCustomNumbers"), m_reporter);
    // Cleared first, so a refusal from an earlier run does not linger.
    m_drawRefused = false;
    // Fewer than six enabled keys can never give six distinct numbers: refuse instead of searching forever.
    int enabledKeys = 0;
    p.step([&] {
        Keypad& keys = keypadOf(m_control);
        for (qint16 k = 1; k <= Keypad::Keys; ++k)
            enabledKeys += keys.enabled(k) ? 1 : 0;
    });
    if (p.aborted())
        return;
    // This also catches a count that failed and was ignored: with no keypad enabledKeys is still
    // 0.
    if (enabledKeys < 6) {
        m_drawRefused = true;
        return;
    }
    // Slot 0 is unused, so i runs from 1 to 6; a slot left at 0 means nothing was drawn for it.
    std::array<qint16, 7> drawn{};
    std::uint64_t taken = 0;
    for (int i = 1; i <= 6 && !p.aborted(); ++i) {
        p.step([&] {
            Keypad& keys = keypadOf(m_control);
            for (;;) {
                const qint16 n = nextRandomNumber();
                // Events run between the pick and the test, so enabled(n) is read as they left it.
                yield();
                if (!(taken & (std::uint64_t{1} << n)) && keys.enabled(n)) {
                    taken |= std::uint64_t{1} << n;
                    drawn[static_cast<std::size_t>(i)] = n;
                    return;
                }
            }
        });
    }
    for (int i = 1; i <= 6 && !p.aborted(); ++i) {
        // Skips a slot whose step ended without a number, since 0 is no drawn key.
        if (drawn[static_cast<std::size_t>(i)] != 0)
            p.step(
                [&] { keypadOf(m_control).setForeColor(drawn[static_cast<std::size_t>(i)], Colour::Red); });
    }
}
