// SPDX-License-Identifier: MIT
#pragma once

#include <QIODevice>

#include <algorithm>
#include <cstring>

// Bytes that read like a file until `failAfter` of them are handed out; every read after that fails, as
// a disk that gives up in the middle of a file does. Opened unbuffered, so each read reaches readData.
class FailDevice : public QIODevice
{
public:
    static constexpr const char* Reason = "Input/output error";

    FailDevice(QByteArray bytes, qint64 failAfter) : m_bytes(std::move(bytes)), m_failAfter(failAfter)
    {
        open(ReadOnly | Unbuffered);
    }
    qint64 size() const override { return m_bytes.size(); }

protected:
    qint64 readData(char* data, qint64 max) override
    {
        const qint64 start = pos();
        if (start >= m_failAfter) {
            setErrorString(QString::fromLatin1(Reason));
            return -1;
        }
        const qint64 n = std::min({max, m_failAfter - start, qint64(m_bytes.size()) - start});
        if (n <= 0)
            return 0;
        std::memcpy(data, m_bytes.constData() + start, static_cast<std::size_t>(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_failAfter;
};
