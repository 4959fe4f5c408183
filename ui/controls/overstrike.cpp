#include "ui/controls/overstrike.h"

#include <QPainter>

namespace lumenquote {

void DrawStruckText(QPainter& painter, const QRect& rect, int flags, const QString& text) {
  painter.drawText(rect, flags, text);
  if (IsOverstruck(painter.font())) {
    painter.drawText(rect.translated(kOverstrikeShift, 0), flags, text);
  }
}

}  // namespace lumenquote
