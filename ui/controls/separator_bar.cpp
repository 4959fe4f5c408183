/*
 * Draws a raised bar and lets the user drag a guide line up and down its parent, while the bar
 * itself stays put. A left press starts the drag, moves shift the guide, and a release or Escape
 * ends it. StartDrag and EndDrag keep the guide and the application-wide event filter paired.
 */
#include "ui/controls/separator_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace lumenquote {

namespace {

// The guide line of a drag: a strip of the parent whose pixels it inverts.
// It is not opaque, so the parent has painted beneath it when it paints.
class GuideLine : public QWidget {
 public:
  explicit GuideLine(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // XOR with white flips each colour channel: 0x20 becomes 0xDF, so the line stands out on dark
    // and light ground.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(rect(), Qt::white);
  }
};

}  // namespace

SeparatorBar::SeparatorBar(QWidget* parent) : QWidget(parent) {
  setCursor(Qt::SplitVCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// The guide belongs to the parent, not to the bar, so it would stay behind if the bar went in
// mid-drag.
SeparatorBar::~SeparatorBar() {
  EndDrag();
}

void SeparatorBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect r = rect();
  painter.fillRect(r, palette().color(QPalette::Button));
  const QColor highlight = palette().color(QPalette::Light);
  const QColor shadow = palette().color(QPalette::Dark);
  // The drawing order settles the corners: only the top left one stays highlighted.
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), highlight);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), highlight);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), shadow);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), shadow);  // last, full width
}

void SeparatorBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  // Must be set before StartDrag, whose first MoveGuide subtracts it.
  grabOffset_ = event->position().toPoint().y();
  StartDrag(event->position().toPoint());
  event->accept();
}

void SeparatorBar::mouseMoveEvent(QMouseEvent* event) {
  if (dragging()) MoveGuide(event->position().toPoint());
  QWidget::mouseMoveEvent(event);
}

void SeparatorBar::mouseReleaseEvent(QMouseEvent* event) {
  // Nothing is bound to the bar: the release only ends the drag.
  if (event->button() == Qt::LeftButton) EndDrag();
  QWidget::mouseReleaseEvent(event);
}

void SeparatorBar::keyPressEvent(QKeyEvent* event) {
  if (dragging() && event->key() == Qt::Key_Escape) {
    EndDrag();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Catches Escape wherever the focus is during a drag and swallows it, so that it does not also
// close a dialog, say.
bool SeparatorBar::eventFilter(QObject*, QEvent* event) {
  if (dragging() && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    EndDrag();
    return true;
  }
  return false;
}

void SeparatorBar::StartDrag(const QPoint& pointer) {
  // A press during a drag must not leave a second guide behind.
  EndDrag();
  if (!parentWidget()) return;
  guide_ = new GuideLine(parentWidget());
  guide_->resize(width(), std::max(1, height()));
  MoveGuide(pointer);
  guide_->raise();
  guide_->show();
  // Installed last, it sees key presses before the window's own handling.
  qApp->installEventFilter(this);
}

void SeparatorBar::MoveGuide(const QPoint& pointer) {
  const QWidget* parent = parentWidget();
  // Pressed at y 3 in a bar at y 100, the pointer maps to 103, less 3 is 100: the guide starts
  // exactly on the bar.
  const int top = mapToParent(pointer).y() - grabOffset_;
  // In a parent 300 high, a guide of 4 may go down to 296. The floor of 0 keeps the clamp range
  // valid when the parent is lower than the guide.
  const int lowest = std::max(0, parent->height() - guide_->height());
  guide_->move(x(), std::clamp(top, 0, lowest));
}

// Does nothing without a guide, so a release, Escape, a new press and the destructor may all call
// it.
void SeparatorBar::EndDrag() {
  if (!guide_) return;
  qApp->removeEventFilter(this);
  delete guide_.data();
}

}  // namespace lumenquote
