#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "ui/pictures/picture.h"

namespace lumenquote {

// A borderless box that shows its picture at natural size from its top-left
// corner over the button-face colour.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  PictureBox(std::optional<Picture> picture, QWidget* parent);
};

}  // namespace lumenquote
