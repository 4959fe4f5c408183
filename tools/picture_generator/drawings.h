#pragma once

#include <QImage>

namespace lumenquote::generator {

// The program's pictures, drawn at their exact sizes.
QImage DrawMainBackground();  // 800 x 520
QImage DrawBanner();          // 440 x 72

enum class FaceState { Normal, Hover, Pressed };
QImage DrawMinimizeFace(FaceState state);  // 32 x 21
QImage DrawCloseFace(FaceState state);     // 43 x 21

QImage DrawNoticeBackground();  // 1024 x 640
QImage DrawIcon();              // 32 x 32, with soft alpha edges

}  // namespace lumenquote::generator
