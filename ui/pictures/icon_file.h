#pragma once

#include <QByteArrayView>
#include <QImage>
#include <optional>

namespace lumenquote {

// Decodes the first image of an icon file (ICONDIR, ICONDIRENTRY, then a
// BITMAPINFOHEADER whose height counts the colour rows and the AND mask).
// Only what the program's own icon uses is read: an uncompressed 32-bit
// bitmap with blue, green, red and alpha, rows bottom-up. Anything else, or
// a file that ends early, gives no image.
std::optional<QImage> DecodeIconFile(QByteArrayView bytes);

}  // namespace lumenquote
