// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <memory>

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
    // The new file of a save, given its temporary name; the writer opens it on the descriptor it created.
    using SaveFileFactory = std::function<std::unique_ptr<QFile>(const QString& temporaryPath)>;

    cTipporaLite(AppData& data, const AppState& state, const Clock& clock, ErrorReporter& reporter);

    void ReadLottoFile();
    // The reading itself, from any device (the fuzzer feeds it bytes).
    void readFrom(QIODevice& device);
    // True when the file on disk now holds the tables; on every failure the old file stays as it was.
    bool WriteLottoFile();

    QString path() const;
    // The 33 lines as WriteLottoFile writes them (Date must already be set).
    QByteArray fileContent() const;

    // Replaces the file the writer saves through (for fault injection in tests).
    void setSaveFileFactory(SaveFileFactory factory) { m_saveFileFactory = std::move(factory); }

    // The system calls of a save after the bytes are handed over; a test makes one of them fail.
    enum class SaveStep { Flush, SyncFile, Commit, SyncFolder };
    // The next `times` saves fail at the step with the system's error `error` (ENOSPC, EIO ...).
    void failAt(SaveStep step, int error, int times = 1)
    {
        m_failStep = step;
        m_failError = error;
        m_failTimes = times;
    }

    // A line's length in characters is a 16-bit count: a longer line inside a section is reported
    // as an overflow.
    static constexpr qsizetype MaxLineChars = 32767;
    // No line of more bytes than this decodes to MaxLineChars characters or fewer (UTF-8 takes at
    // most three bytes for each UTF-16 unit); only this much of a line is held in memory.
    static constexpr qsizetype MaxLineBytes = 3 * MaxLineChars;

private:
    void removeStaleTemporaries() const;
    void readFrom(QIODevice& device, Procedure& p);
    void readLine(const QByteArray& raw, int& section);
    bool openRegular(QFile& file) const;
    QString saveTarget() const;
    void commit(const QByteArray& content);
    int injected(SaveStep step);

    AppData& m_data;
    const AppState& m_state;
    const Clock& m_clock;
    ErrorReporter& m_reporter;
    SaveFileFactory m_saveFileFactory;
    SaveStep m_failStep = SaveStep::Flush;
    int m_failError = 0;
    int m_failTimes = 0;
};
