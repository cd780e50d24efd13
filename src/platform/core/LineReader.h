// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QStringDecoder>

#include <optional>

class QIODevice;

// Splits what a device holds on LF, CR LF and lone CR, in bounded memory: a line keeps at most
// `limit` bytes and the rest of it is passed over.
class LineReader
{
public:
    LineReader(QIODevice& device, qsizetype limit) : m_device(device), m_limit(limit) {}

    // False at the end or when the device fails (failed() tells which); *overlong is set for a
    // line cut at the limit. A failed read may be tried again: the line read so far is kept.
    bool next(QByteArray* line, bool* overlong);
    bool failed() const { return m_failed; }
    // For text from elsewhere: passes over a UTF-8 byte order mark, and hands on UTF-16 after its byte
    // order mark as UTF-8. Called before the first line.
    void followByteOrderMark();

private:
    qint64 readChunk();

    QIODevice& m_device;
    const qsizetype m_limit;
    QByteArray m_pending;
    qsizetype m_pos = 0;
    QByteArray m_line;
    bool m_overlong = false;
    bool m_skipLf = false;
    bool m_failed = false;
    std::optional<QStringDecoder> m_utf16;
};
