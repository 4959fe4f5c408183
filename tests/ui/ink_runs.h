#pragma once

// How wide the strokes of a drawn text are: its rows of text pixels cut into
// horizontal runs.

#include <QColor>
#include <QImage>
#include <QRect>

namespace lumenquote {

struct InkRuns {
  int total = 0;     // every run
  int onePixel = 0;  // runs one pixel wide, not counting those cut by the edge
};

// The runs of pixels of exactly the colour `ink` in the rows of `area` (text is
// drawn without antialiasing, so a text pixel is exactly its colour). A run
// that reaches the left or right edge of `area` may be a stroke cut there by
// the control's edge, so its width says nothing of the stroke.
inline InkRuns CountInkRuns(const QImage& image, const QRect& area, const QColor& ink) {
  InkRuns runs;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    int start = area.left();
    for (int x = area.left(); x <= area.right() + 1; ++x) {
      const bool isInk = x <= area.right() && QColor(image.pixel(x, y)) == ink;
      if (isInk) continue;
      const int length = x - start;
      if (length > 0) {
        ++runs.total;
        const bool cut = start == area.left() || x == area.right() + 1;
        if (length == 1 && !cut) ++runs.onePixel;
      }
      start = x + 1;
    }
  }
  return runs;
}

}  // namespace lumenquote
