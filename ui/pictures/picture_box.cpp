#include "ui/pictures/picture_box.h"

#include <QPainter>

namespace lumenquote {

PictureBox::PictureBox(std::optional<Picture> picture, QWidget* parent)
    : QWidget(parent), picture_(DecodeForScreen(picture)) {}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  if (picture_) painter.drawImage(0, 0, *picture_);  // unscaled; the box cuts off the rest
}

}  // namespace lumenquote
