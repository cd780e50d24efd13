// SPDX-License-Identifier: MIT
#include "diagnostics/DebugLog.h"

#include "Version.h"
#include "platform/core/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <utility>

#include <cstdio>

namespace {
void quotedLine(QString& out, const QString& text)
{
    out += QLatin1Char('"') + text + QLatin1String("\"\r\n");
}
} // namespace

DebugLog::DebugLog(QString dataFolder) : m_folder(std::move(dataFolder)) {}

DebugLog::~DebugLog()
{
    flush();
}

DebugLog::Batch::Batch(DebugLog& log) : m_log(log)
{
    ++m_log.m_batches;
}

DebugLog::Batch::~Batch()
{
    if (--m_log.m_batches == 0)
        m_log.flush();
}

QString DebugLog::path() const
{
    return m_folder + QStringLiteral("/DebugLog.TXT");
}

QByteArray DebugLog::formatRecord(qint32 number, const QString& heading, const QString& description,
                                  const QDateTime& timeStamp, bool withVersion)
{
    QString out;
    quotedLine(out, heading);
    if (withVersion) {
        quotedLine(out, QStringLiteral("Version %1.%2.%3")
                            .arg(Version::Major)
                            .arg(Version::Minor)
                            .arg(Version::Revision));
    }
    if (number > 0)
        quotedLine(out, QStringLiteral("Number: ") + QString::number(number));
    if (!description.isEmpty())
        quotedLine(out, QStringLiteral("Description: ") + description);
    if (timeStamp.isValid()) {
        const bool midnight = timeStamp.time() == QTime(0, 0);
        const QString stamp = midnight ? timeStamp.toString(QStringLiteral("yyyy-MM-dd"))
                                       : timeStamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        out += QLatin1Char('#') + stamp + QLatin1String("#\r\n");
    }
    out += QLatin1String("\r\n");
    return out.toUtf8();
}

void DebugLog::WriteDebugLog(qint32 number, const QString& heading, const QString& description,
                             const QDateTime& timeStamp)
{
    const bool first = !m_firstRecordWritten && m_held.isEmpty();
    m_held += formatRecord(number, heading, description, timeStamp, first);
    if (m_batches == 0)
        flush();
}

void DebugLog::flush()
{
    if (m_held.isEmpty())
        return;
    const QByteArray records = std::exchange(m_held, QByteArray());
    if (m_firstRecordWritten ? append(records) : replace(records))
        m_firstRecordWritten = true;
}

bool DebugLog::replace(const QByteArray& record) const
{
    // The run's first record takes the earlier run's place in one rename, or not at all. Only a plain
    // earlier log is replaced so; anything else under its name (a link, a FIFO) goes first, so the
    // record never ends up wherever that points.
    const QFileInfo earlier(path());
    if (earlier.isSymLink() || (earlier.exists() && !earlier.isFile()))
        QFile::remove(path());
    // A new file renamed over the old one, without a flush to the disk: the log is worth no disk
    // flush at every start, and a rename never leaves half a log behind.
    QTemporaryFile file(path() + QLatin1String(".XXXXXX"));
    if (!file.open())
        return append(record); // a folder that takes no new file: the record goes behind the old ones
    if (file.write(record) != record.size() || !file.flush())
        return false;
    PrivateFiles::restrict(file.handle());
    const QByteArray from = QFile::encodeName(file.fileName());
    if (std::rename(from.constData(), QFile::encodeName(path()).constData()) != 0)
        return false;
    file.setAutoRemove(false);
    return true;
}

bool DebugLog::append(const QByteArray& record) const
{
    QFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return false;
    PrivateFiles::restrict(file.handle());
    const qint64 before = file.size();
    // One write per record; a record cut short by a full disk is taken off again, so every record in
    // the log is whole.
    if (file.write(record) == record.size())
        return true;
    file.resize(before);
    return false;
}
