#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace lumenquote::generator {

// One application segment written after the JFIF header: its marker code
// (0xE1 for APP1 ...) and its payload, without the marker and length bytes.
struct MarkerSegment {
  int marker;
  QByteArray payload;
};

// Encodes `image` as a baseline JPEG with 8-bit samples and three YCbCr
// components, every component sampled 1x1 (no chroma subsampling), with a
// JFIF header followed by `segments` in their order.
QByteArray EncodeJpeg(const QImage& image, const std::vector<MarkerSegment>& segments);

}  // namespace lumenquote::generator
