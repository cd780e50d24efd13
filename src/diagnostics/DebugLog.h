// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>

// "DebugLog.TXT" in the data folder: replaced by the run's first record, opened and closed per record.
// While a Batch lives, records are gathered and written together, in one open, append and close, when
// the last batch ends or at flush(): the start-up dump's 38 records cost one cycle instead of 38.
class DebugLog
{
public:
    explicit DebugLog(QString dataFolder);
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    class Batch
    {
    public:
        explicit Batch(DebugLog& log);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        DebugLog& m_log;
    };

    // An invalid time stamp stands for the zero date-time value and writes no time stamp line.
    // Never fails: a record that cannot be written whole is lost silently and the log stays as it was.
    void WriteDebugLog(qint32 number, const QString& heading, const QString& description,
                       const QDateTime& timeStamp);
    // Writes the records a batch holds now, so they are on disk even if the program stops next.
    void flush();

    QString path() const;
    static QByteArray formatRecord(qint32 number, const QString& heading, const QString& description,
                                   const QDateTime& timeStamp, bool withVersion);

private:
    bool replace(const QByteArray& record) const;
    bool append(const QByteArray& record) const;

    QString m_folder;
    bool m_firstRecordWritten = false;
    int m_batches = 0;
    QByteArray m_held; // whole records, in the order written
};
