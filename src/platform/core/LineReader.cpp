// SPDX-License-Identifier: MIT
#include "platform/core/LineReader.h"

#include <QIODevice>

#include <algorithm>

namespace {
constexpr qint64 ChunkBytes = 64 * 1024;
} // namespace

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
            m_pending.resize(ChunkBytes);
            const qint64 got = m_device.read(m_pending.data(), ChunkBytes);
            m_pending.resize(std::max<qint64>(got, 0));
            m_pos = 0;
            if (got < 0) {
                m_failed = true;
                return false;
            }
            if (got == 0) {
                if (m_line.isEmpty() && !m_overlong)
                    return false;
                return hand();
            }
        }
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
