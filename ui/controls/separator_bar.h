#pragma once

#include <QPointer>
#include <QWidget>

namespace lumenquote {

// A thin horizontal bar: the button-face colour framed by a raised edge
// (highlight top and left, shadow bottom and right, the bottom drawn last over
// the full width), so that a bar one pixel high is one line of the shadow
// colour. The pointer over it is a line-moving pointer. Pressing on it and
// dragging shows an inverted guide line that follows the pointer inside the
// parent; Esc cancels the drag, and the release moves nothing. It takes the
// focus by Tab and by a click and shows no sign of having it.
class SeparatorBar : public QWidget {
  Q_OBJECT
 public:
  explicit SeparatorBar(QWidget* parent);
  ~SeparatorBar() override;

  // The guide line while a drag is on, else nullptr.
  QWidget* guideLine() const { return guide_; }
  bool dragging() const { return guide_ != nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Esc while dragging belongs to the drag, before the window sees it.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StartDrag(const QPoint& pointer);
  void MoveGuide(const QPoint& pointer);
  void EndDrag();

  QPointer<QWidget> guide_;
  int grabOffset_ = 0;  // the pointer's height in the bar when pressed
};

}  // namespace lumenquote
