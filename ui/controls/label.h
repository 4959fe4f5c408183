#pragma once

#include "ui/controls/caption_label.h"

namespace lumenquote {

// A plain label: fills its rectangle with its background colour (the system
// button-face colour when it has none) and draws its caption over it.
class Label : public CaptionLabel {
  Q_OBJECT
 public:
  Label(const QColor& textColour, const QColor& background, QWidget* parent);

  QColor background() const { return background_; }

 protected:
  void paintBackground(QPainter& painter) override;

 private:
  QColor background_;
};

}  // namespace lumenquote
