#pragma once

#include <QImage>
#include <QWidget>
#include <optional>

#include "ui/pictures/picture.h"

namespace lumenquote {

// A button that shows a normal, hover or pressed face, composed off screen
// over black; it reports its click when the left button is released over it.
// Its faces are decoded once, when it is created. It takes no keyboard focus
// and keeps no toggle state.
//
// States: the pointer moving over it with the left button up gives hover,
// with the button held pressed; the pointer elsewhere gives normal. A press
// inside gives pressed; a release inside gives normal and then the click; a
// release outside changes nothing and reports no click.
class PictureButton : public QWidget {
  Q_OBJECT
 public:
  struct Faces {
    std::optional<Picture> normal, hover, pressed, disabled;
  };
  enum class State { Normal, Hover, Pressed };

  PictureButton(const Faces& faces, QWidget* parent);

  State state() const { return state_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  const QImage* FaceToShow() const;
  void SetState(State state);

  std::optional<QImage> normal_, hover_, pressed_, disabled_;
  State state_ = State::Normal;
};

}  // namespace lumenquote
