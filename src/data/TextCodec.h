// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

namespace TextCodec {
// UTF-8 where the bytes are valid UTF-8, otherwise Windows-1252, so files from the old platform still load.
QString decode(const QByteArray& bytes);
} // namespace TextCodec
