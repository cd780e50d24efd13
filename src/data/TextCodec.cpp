// SPDX-License-Identifier: MIT
#include "data/TextCodec.h"

#include <QStringDecoder>

#include <unicode/ucnv.h>

#include <memory>

namespace TextCodec {

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;

    // Opened once: a converter costs more to open than to use.
    static const std::unique_ptr<UConverter, void (*)(UConverter*)> shared = [] {
        UErrorCode opened = U_ZERO_ERROR;
        UConverter* c = ucnv_open("windows-1252", &opened);
        return std::unique_ptr<UConverter, void (*)(UConverter*)>(U_FAILURE(opened) ? nullptr : c,
                                                                  ucnv_close);
    }();
    UConverter* converter = shared.get();
    if (!converter)
        return QString::fromLatin1(bytes);
    UErrorCode status = U_ZERO_ERROR;
    ucnv_reset(converter);
    text.resize(bytes.size() * 2 + 1);
    const int32_t length =
        ucnv_toUChars(converter, reinterpret_cast<UChar*>(text.data()), static_cast<int32_t>(text.size()),
                      bytes.constData(), static_cast<int32_t>(bytes.size()), &status);
    if (U_FAILURE(status))
        return QString::fromLatin1(bytes);
    text.resize(length);
    return text;
}

} // namespace TextCodec
