// SPDX-License-Identifier: MIT
// Feeds the data file reader arbitrary bytes; every failure is answered Ignore, so it reads to the end.
#include "context/AppState.h"
#include "data/AppData.h"
#include "data/cTipporaLite.h"
#include "diagnostics/ErrorReporter.h"
#include "platform/core/Clock.h"

#include <QBuffer>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static AppState state = [] {
        AppState s;
        s.locale = QLocale(QLocale::German, QLocale::Germany);
        return s;
    }();
    static SystemClock clock;
    AppData tables;
    cTipporaLite file(tables, state, clock, SilentReporter::instance());
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    file.readFrom(buffer);
    // What was read must write back without a fault.
    (void)file.fileContent();
    return 0;
}
