#pragma once

#include <QColor>

#include "ui/layout/window_layout.h"

namespace lumenquote {

// A record colour (0xRRGGBB) as a QColor; an empty colour gives `fallback`
// (an invalid QColor unless given, meaning "none").
inline QColor ToColour(const Rgb& rgb, const QColor& fallback = QColor()) {
  return rgb ? QColor::fromRgb(static_cast<QRgb>(*rgb | 0xFF000000u)) : fallback;
}

}  // namespace lumenquote
