// SPDX-License-Identifier: MIT
// Decides between UTF-8 and Windows-1252 from the bytes themselves.
#include "data/TextCodec.h"

#include <QStringDecoder>

namespace TextCodec {

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;

    // Qt reaches this code page through ICU. Every byte maps (0x81, 0x8D, 0x8F, 0x90 and 0x9D to the C1
    // controls of the same value), so a single-byte decode carries no state from one line to the next.
    // Opened once: a converter costs more to open than to use.
    static QStringDecoder windows1252("windows-1252", QStringDecoder::Flag::Stateless);
    if (!windows1252.isValid())
        return QString::fromLatin1(bytes);
    windows1252.resetState();
    text = windows1252.decode(bytes);
    if (windows1252.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

} // namespace TextCodec
