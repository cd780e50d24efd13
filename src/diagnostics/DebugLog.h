// SPDX-License-Identifier: MIT
#pragma once

#include <QDateTime>
#include <QString>

// "DebugLog.TXT" in the data folder: replaced by the run's first record, opened and closed per record.
class DebugLog
{
public:
    explicit DebugLog(QString dataFolder);

    // An invalid time stamp stands for the zero date-time value and writes no time stamp line.
    // Never fails: a record that cannot be written whole is lost silently and the log stays as it was.
    void WriteDebugLog(qint32 number, const QString& heading, const QString& description,
                       const QDateTime& timeStamp);

    QString path() const;
    static QByteArray formatRecord(qint32 number, const QString& heading, const QString& description,
                                   const QDateTime& timeStamp, bool withVersion);

private:
    bool replace(const QByteArray& record) const;
    bool append(const QByteArray& record) const;

    QString m_folder;
    bool m_firstRecordWritten = false;
};
