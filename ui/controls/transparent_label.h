#pragma once

#include "ui/controls/caption_label.h"

namespace lumenquote {

// A label that draws only its caption: whatever lies behind it shows through.
// A new caption repaints the part of the parent behind it first, so that the
// old text disappears.
class TransparentLabel : public CaptionLabel {
  Q_OBJECT
 public:
  TransparentLabel(const QColor& textColour, QWidget* parent);
};

}  // namespace lumenquote
