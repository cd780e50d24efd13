// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>
#include <memory>

struct AppState;
class Clock;
class ErrorReporter;
class Procedure;
class QIODevice;
class QSaveFile;
struct AppData;

// Reads and writes "Tippora.txt" in the data folder. Holds nothing of its own.
class cTipporaLite
{
public:
    using SaveFileFactory = std::function<std::unique_ptr<QSaveFile>(const QString& path)>;

    cTipporaLite(AppData& data, const AppState& state, const Clock& clock, ErrorReporter& reporter);

    void ReadLottoFile();
    // The reading itself, from any device (the fuzzer feeds it bytes).
    void readFrom(QIODevice& device);
    void WriteLottoFile();

    QString path() const;
    // The 33 lines as WriteLottoFile writes them (Date must already be set).
    QByteArray fileContent() const;

    // Replaces the file the writer saves through (for fault injection in tests).
    void setSaveFileFactory(SaveFileFactory factory) { m_saveFileFactory = std::move(factory); }

    // Lines longer than this cannot be anything the program wrote; they are passed over.
    static constexpr qsizetype MaxLineBytes = 64 * 1024;

private:
    void removeStaleTemporaries() const;
    void readFrom(QIODevice& device, Procedure& p);
    void readLine(const QByteArray& raw, int& section);
    void commit(const QByteArray& content);

    AppData& m_data;
    const AppState& m_state;
    const Clock& m_clock;
    ErrorReporter& m_reporter;
    SaveFileFactory m_saveFileFactory;
};
