// SPDX-License-Identifier: MIT
// The data file "Tippora.txt": read at start, written at the end and by each booking.
#pragma once

#include "platform/core/FileSystem.h"

#include <QString>

struct AppState;
class Clock;
class ErrorReporter;
class Procedure;
class QFile;
class QIODevice;
struct AppData;

// Reads and writes "Tippora.txt" in the data folder. Holds nothing of its own.
class cTipporaLite
{
public:
    // files: the system calls the reading's clean-up and the save make.
    cTipporaLite(AppData& data, const AppState& state, const Clock& clock, ErrorReporter& reporter,
                 FileSystem& files = FileSystem::real());

    void ReadLottoFile();
    // The reading itself, from any device (the fuzzer feeds it bytes). False when the device failed or
    // the reading was left before the end: the tables then hold only what came before.
    bool readFrom(QIODevice& device);
    // True when the file on disk now holds the tables; on every failure the old file stays as it was.
    bool WriteLottoFile();

    QString path() const;
    // The 33 lines as WriteLottoFile writes them (Date must already be set).
    QByteArray fileContent() const;

    // A line's length in characters is a 16-bit count: a longer line inside a section is reported
    // as an overflow.
    static constexpr qsizetype MaxLineChars = 32767;
    // No line of more bytes than this decodes to MaxLineChars characters or fewer (UTF-8 takes at
    // most three bytes for each UTF-16 unit); only this much of a line is held in memory.
    static constexpr qsizetype MaxLineBytes = 3 * MaxLineChars;

private:
    bool readFrom(QIODevice& device, Procedure& p);
    // True where the line held an amount beyond what cents hold: kept as it stands, and to be said.
    bool readLine(const QByteArray& raw, int& section);
    bool openRegular(QFile& file) const;

    AppData& m_data;
    const AppState& m_state;
    const Clock& m_clock;
    ErrorReporter& m_reporter;
    FileSystem& m_files;
};
