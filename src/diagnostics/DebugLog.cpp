// SPDX-License-Identifier: MIT
#include "diagnostics/DebugLog.h"

#include "Version.h"

#include <QFile>

#include <utility>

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
    if (!m_firstRecordWritten)
        QFile::remove(path());
    QFile file(path());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    // One write, so each record is either whole in the file or missing.
    file.write(records);
    file.close();
    m_firstRecordWritten = true;
}
