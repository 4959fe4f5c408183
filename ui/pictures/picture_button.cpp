#include "ui/pictures/picture_button.h"

#include <QMouseEvent>
#include <QPainter>

namespace lumenquote {

namespace {

const QImage* Face(const std::optional<QImage>& face) {
  return face ? &*face : nullptr;
}

}  // namespace

PictureButton::PictureButton(const Faces& faces, QWidget* parent)
    : QWidget(parent),
      normal_(DecodeForScreen(faces.normal)),
      hover_(DecodeForScreen(faces.hover)),
      pressed_(DecodeForScreen(faces.pressed)),
      disabled_(DecodeForScreen(faces.disabled)) {
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);                 // hover needs moves with no button held
  setAttribute(Qt::WA_OpaquePaintEvent);  // every paint covers the whole button
}

const QImage* PictureButton::FaceToShow() const {
  if (!isEnabled() && disabled_) return Face(disabled_);
  if (state_ == State::Hover && hover_) return Face(hover_);
  if (state_ == State::Pressed && pressed_) return Face(pressed_);
  return Face(normal_);
}

void PictureButton::SetState(State state) {
  if (state == state_) return;
  state_ = state;
  repaint();
}

void PictureButton::paintEvent(QPaintEvent*) {
  // Composed off screen and copied in one step, so a change of face does not flicker.
  QImage composed(size(), QImage::Format_RGB32);
  composed.fill(Qt::black);
  if (const QImage* face = FaceToShow()) {
    QPainter offscreen(&composed);
    offscreen.drawImage(0, 0, *face);
  }
  QPainter(this).drawImage(0, 0, composed);
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
  const bool inside = rect().contains(event->position().toPoint());
  const bool held = event->buttons() & Qt::LeftButton;
  if (!inside) {
    SetState(State::Normal);
  } else {
    SetState(held ? State::Pressed : State::Hover);
  }
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  SetState(State::Pressed);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (!rect().contains(event->position().toPoint())) return;  // no click, state unchanged
  SetState(State::Normal);
  emit clicked();
}

void PictureButton::leaveEvent(QEvent*) {
  // The pointer has gone elsewhere; with the left button held Qt keeps
  // sending moves here and no leave comes until the release.
  SetState(State::Normal);
}

void PictureButton::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) update();
  QWidget::changeEvent(event);
}

}  // namespace lumenquote
