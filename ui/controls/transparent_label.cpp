#include "ui/controls/transparent_label.h"

namespace lumenquote {

TransparentLabel::TransparentLabel(const QColor& textColour, QWidget* parent)
    : CaptionLabel(textColour, parent) {
  // Not opaque and no background of its own: Qt paints the parent behind it
  // on every update, which also wipes the previous caption.
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
  setAttribute(Qt::WA_NoSystemBackground, false);
}

}  // namespace lumenquote
