#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "ui/pictures/picture.h"

namespace lumenquote {

// A borderless box that shows its picture at natural size from its top-left
// corner over the button-face colour. The picture is decoded once, when the
// box is created.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  PictureBox(std::optional<Picture> picture, QWidget* parent);

  bool hasPicture() const { return picture_.has_value(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<QImage> picture_;
};

}  // namespace lumenquote
