// SPDX-License-Identifier: MIT
// Feeds the draw import arbitrary bytes against two stored draws; whatever it takes must be a draw the
// store accepts, and its export must read back as the same draws.
#include "data/DrawCsv.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {
Draw stored(QDate date, std::array<int, 6> numbers, int superzahl)
{
    Draw d;
    d.date = date;
    d.numbers = numbers;
    d.superzahl = superzahl;
    return d;
}

std::optional<DrawImport> readBytes(const QByteArray& bytes, const QList<Draw>& known)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QString error;
    return DrawCsv(QLocale(QLocale::German, QLocale::Germany)).read(buffer, known, &error);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QList<Draw> known = {stored(QDate(2025, 1, 4), {3, 11, 17, 28, 40, 49}, 5),
                                      stored(QDate(2025, 1, 8), {7, 9, 22, 31, 36, 44}, 0)};
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<DrawImport> import = readBytes(bytes, known);
    if (!import)
        return 0; // no text, or no line with a date: refused as a whole
    for (const QList<Draw>* list : {&import->inserts, &import->updates}) {
        for (const Draw& d : *list) {
            if (!DrawRules::fault(d).isEmpty() || !std::is_sorted(d.numbers.begin(), d.numbers.end()))
                std::abort();
        }
    }
    // The new draws, written and read again, are taken whole and unchanged.
    if (import->inserts.isEmpty())
        return 0;
    const std::optional<DrawImport> again = readBytes(DrawCsv::content(import->inserts), {});
    if (!again || again->inserts != import->inserts || !again->bad.isEmpty() || !again->conflicts.isEmpty())
        std::abort();
    return 0;
}
