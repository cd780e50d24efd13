// SPDX-License-Identifier: MIT
#include "platform/core/LineReader.h"

#include <QIODevice>

#include <algorithm>

namespace {
// Reads a device in chunks of at most 64 KiB and cuts the bytes into lines. next() refills
// m_pending through readChunk() once m_pos reaches its end, and m_line gathers a line that spans
// chunks. followByteOrderMark() may set m_utf16, after which readChunk() turns each chunk into
// UTF-8 before it is split.
constexpr qint64 ChunkBytes = 64 * 1024;
} // namespace

void LineReader::followByteOrderMark()
{
    const QByteArray start = m_device.peek(3);
    if (start.startsWith("\xEF\xBB\xBF")) {
        m_device.skip(3);
    } else if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
        m_utf16.emplace(start.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        m_device.skip(2);
    }
}

// Into m_pending; what read() returns.
qint64 LineReader::readChunk()
{
    while (true) {
        m_pending.resize(ChunkBytes);
        const qint64 got = m_device.read(m_pending.data(), ChunkBytes);
        m_pending.resize(std::max<qint64>(got, 0));
        if (got <= 0 || !m_utf16)
            return got;
        // Half a character at the end of a read waits in the decoder for the next one.
        m_pending = QString(m_utf16->decode(m_pending)).toUtf8();
        // An empty result is not returned, since next() takes 0 for the end of the device.
        if (!m_pending.isEmpty())
            return m_pending.size();
    }
}

bool LineReader::next(QByteArray* line, bool* overlong)
{
    const auto hand = [&] {
        line->swap(m_line);
        m_line.clear();
        *overlong = m_overlong;
        m_overlong = false;
        return true;
    };
    m_failed = false;
    while (true) {
        if (m_pos >= m_pending.size()) {
            const qint64 got = readChunk();
            m_pos = 0;
            if (got < 0) {
                m_failed = true;
                return false;
            }
            if (got == 0) {
                // Text without a final line end is still a line, but "a\n" gives just one.
                if (m_line.isEmpty() && !m_overlong)
                    return false;
                return hand();
            }
        }
        // The LF of a CR LF may arrive in the next chunk, so it is passed over here, on the
        // following turn.
        if (m_skipLf) {
            m_skipLf = false;
            if (m_pending[m_pos] == '\n')
                ++m_pos;
            continue;
        }
        qsizetype end = m_pos;
        while (end < m_pending.size() && m_pending[end] != '\n' && m_pending[end] != '\r')
            ++end;
        const qsizetype room = m_limit - m_line.size();
        // With a limit of 5, "abcdefgh" keeps "abcde" and is marked; exactly 5 bytes are not.
        if (end - m_pos > room)
            m_overlong = true;
        m_line.append(m_pending.constData() + m_pos, std::min(end - m_pos, room));
        if (end < m_pending.size()) {
            m_skipLf = m_pending[end] == '\r';
            m_pos = end + 1;
            return hand();
        }
        m_pos = end;
    }
}
