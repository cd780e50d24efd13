// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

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

private:
    QIODevice& m_device;
    const qsizetype m_limit;
    QByteArray m_pending;
    qsizetype m_pos = 0;
    QByteArray m_line;
    bool m_overlong = false;
    bool m_skipLf = false;
    bool m_failed = false;
};
