#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "ui/pictures/picture.h"

namespace lumenquote {

// A button that shows a normal, hover or pressed face, composed off screen
// over black; it reports its click when the left button is released over it.
class PictureButton : public QWidget {
  Q_OBJECT
 public:
  struct Faces {
    std::optional<Picture> normal, hover, pressed, disabled;
  };
  PictureButton(const Faces& faces, QWidget* parent);

 signals:
  void clicked();
};

}  // namespace lumenquote
