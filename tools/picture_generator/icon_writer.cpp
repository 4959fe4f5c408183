/*
 * Builds an icon file in memory, front to back: directory, one entry, bitmap header, colour rows,
 * mask rows. The sizes are computed before anything is written, because the entry and the header
 * state them ahead of the data. They must match what the two loops append.
 */
#include "icon_writer.h"

namespace lumenquote::generator {

namespace {

// Lowest byte first: 40 in 4 bytes becomes 28 00 00 00 in hex.
void AppendLittleEndian(QByteArray& out, quint32 value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

constexpr int kIconDirSize = 6;
constexpr int kIconDirEntrySize = 16;
constexpr int kBitmapInfoHeaderSize = 40;

}  // namespace

QByteArray EncodeIcon(const QImage& image) {
  // The loops below read each pixel as a QRgb with plain, not premultiplied, alpha, which this
  // format guarantees.
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  const int width = argb.width();
  const int height = argb.height();
  // Mask rows are padded to whole 32-bit words: width 32 takes 4 bytes, width 33 takes 8.
  const int maskStride = ((width + 31) / 32) * 4;
  const quint32 pixelBytes = static_cast<quint32>(width * height * 4);
  const quint32 maskBytes = static_cast<quint32>(maskStride * height);
  const quint32 imageBytes = kBitmapInfoHeaderSize + pixelBytes + maskBytes;

  QByteArray out;
  // ICONDIR: reserved, type 1 (icon), one image.
  AppendLittleEndian(out, 0, 2);
  AppendLittleEndian(out, 1, 2);
  AppendLittleEndian(out, 1, 2);
  // ICONDIRENTRY.
  AppendLittleEndian(out, static_cast<quint32>(width % 256), 1);
  // A size of 256 wraps to 0, which the icon format reads as 256.
  AppendLittleEndian(out, static_cast<quint32>(height % 256), 1);
  AppendLittleEndian(out, 0, 1);   // no palette
  AppendLittleEndian(out, 0, 1);   // reserved
  AppendLittleEndian(out, 1, 2);   // planes
  AppendLittleEndian(out, 32, 2);  // bits per pixel
  AppendLittleEndian(out, imageBytes, 4);
  // The bitmap starts right after the directory and its single entry, at byte 22.
  AppendLittleEndian(out, kIconDirSize + kIconDirEntrySize, 4);
  // BITMAPINFOHEADER; the height counts the colour bitmap and the mask.
  AppendLittleEndian(out, kBitmapInfoHeaderSize, 4);
  AppendLittleEndian(out, static_cast<quint32>(width), 4);
  AppendLittleEndian(out, static_cast<quint32>(height * 2), 4);
  AppendLittleEndian(out, 1, 2);
  AppendLittleEndian(out, 32, 2);
  AppendLittleEndian(out, 0, 4);  // BI_RGB
  AppendLittleEndian(out, pixelBytes + maskBytes, 4);
  AppendLittleEndian(out, 0, 4);
  AppendLittleEndian(out, 0, 4);
  AppendLittleEndian(out, 0, 4);
  AppendLittleEndian(out, 0, 4);

  // Colour rows need no padding, as each pixel is already 4 bytes.
  for (int y = height - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < width; ++x) AppendLittleEndian(out, row[x], 4);  // B, G, R, A
  }
  for (int y = height - 1; y >= 0; --y) {
    const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    QByteArray maskRow(maskStride, '\0');
    for (int x = 0; x < width; ++x) {
      // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Alpha 127 sets the bit,
      // 128 does not.
      if (qAlpha(row[x]) < 128)
        maskRow[x / 8] = static_cast<char>(maskRow[x / 8] | (0x80 >> (x % 8)));
    }
    out.append(maskRow);
  }
  return out;
}

}  // namespace lumenquote::generator
