// SPDX-License-Identifier: MIT
// Reading data files that may be UTF-8 or Windows-1252, and writing them back as read.
#pragma once

#include <QByteArray>
#include <QString>

namespace TextCodec {
// UTF-8 where the bytes are valid UTF-8, otherwise Windows-1252, so data files saved in that
// code page still load.
QString decode(const QByteArray& bytes);
} // namespace TextCodec
