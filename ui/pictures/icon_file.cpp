/*
 * Turns the first image of an icon file held in memory into an ARGB32 image. The directory entry
 * locates the bitmap, the bitmap's header gives its shape, and the sizes are compared with the
 * bytes present before pixels are read.
 */
#include "ui/pictures/icon_file.h"

#include <cstdint>

namespace lumenquote {

namespace {

constexpr qsizetype kIconDirSize = 6;
constexpr qsizetype kIconDirEntrySize = 16;
constexpr qsizetype kBitmapInfoHeaderSize = 40;
constexpr int kMaxSide = 256;

// Little-endian reads; the caller has checked the bounds.
quint32 Read16(QByteArrayView bytes, qsizetype at) {
  // Unsigned bytes matter: as a signed char, 0xFF would widen to -1 and spoil the bits above it.
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  return static_cast<quint32>(p[0] | (p[1] << 8));
}

quint32 Read32(QByteArrayView bytes, qsizetype at) {
  return Read16(bytes, at) | (Read16(bytes, at + 2) << 16);
}

}  // namespace

std::optional<QImage> DecodeIconFile(QByteArrayView bytes) {
  if (bytes.size() < kIconDirSize + kIconDirEntrySize) return std::nullopt;
  if (Read16(bytes, 0) != 0 || Read16(bytes, 2) != 1 || Read16(bytes, 4) == 0) return std::nullopt;

  const quint32 entrySize = Read32(bytes, kIconDirSize + 8);
  const quint32 entryOffset = Read32(bytes, kIconDirSize + 12);
  // The offset is tested first so that the subtraction cannot wrap. With 1000 bytes and offset 22,
  // at most 978 may follow.
  if (entryOffset > static_cast<quint64>(bytes.size()) ||
      entrySize > static_cast<quint64>(bytes.size()) - entryOffset) {
    return std::nullopt;
  }
  const QByteArrayView dib = bytes.sliced(entryOffset, entrySize);
  if (dib.size() < kBitmapInfoHeaderSize || Read32(dib, 0) < kBitmapInfoHeaderSize)
    return std::nullopt;

  const auto width = static_cast<int32_t>(Read32(dib, 4));
  const auto doubledHeight = static_cast<int32_t>(Read32(dib, 8));
  const quint32 bitCount = Read16(dib, 14);
  const quint32 compression = Read32(dib, 16);
  if (bitCount != 32 || compression != 0) return std::nullopt;
  if (width <= 0 || width > kMaxSide || doubledHeight <= 0 || doubledHeight % 2 != 0 ||
      doubledHeight / 2 > kMaxSide) {
    return std::nullopt;
  }
  // A 32 x 32 icon stores a height of 64.
  const int height = doubledHeight / 2;
  const qsizetype pixelsAt = Read32(dib, 0);
  const qsizetype stride = qsizetype{width} * 4;
  // Mask rows hold one bit per pixel, padded to 4 bytes: width 32 takes 4, width 33 takes 8. The
  // mask must be present but is not applied, since alpha comes from the pixels.
  const qsizetype maskStride = ((width + 31) / 32) * 4;
  if (dib.size() - pixelsAt < stride * height + maskStride * height) return std::nullopt;

  QImage image(width, height, QImage::Format_ARGB32);
  if (image.isNull()) return std::nullopt;
  for (int y = 0; y < height; ++y) {
    const qsizetype rowAt = pixelsAt + stride * (height - 1 - y);  // bottom-up
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Read as little-endian, B, G, R, A becomes 0xAARRGGBB, the layout of QRgb.
    for (int x = 0; x < width; ++x) row[x] = Read32(dib, rowAt + 4 * x);  // B, G, R, A
  }
  return image;
}

}  // namespace lumenquote
