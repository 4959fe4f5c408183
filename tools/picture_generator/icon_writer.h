#pragma once

#include <QByteArray>
#include <QImage>

namespace lumenquote::generator {

// Writes `image` (32 x 32) as an icon file with a single directory entry: a
// 32-bit BGRA bitmap with its alpha channel, bottom-up, followed by the 1-bit
// AND mask (set where the pixel is mostly transparent).
QByteArray EncodeIcon(const QImage& image);

}  // namespace lumenquote::generator
