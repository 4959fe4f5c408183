/*
 * Paints a one-line caption on a filled background and opens the target on a left press. Mouse
 * events set the flags hovered_ and visited_, captionColour turns them into a colour, and update()
 * has paintEvent show it.
 */
#include "ui/controls/link_label.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/caption_label.h"

namespace lumenquote {

LinkLabel::LinkLabel(const QString& caption, const QString& target, const Colours& colours,
                     QWidget* parent)
    : QWidget(parent), caption_(caption), target_(target), colours_(colours) {
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  // Moves over it are followed without a button held, so that it knows the
  // pointer is on it even when it missed the entering.
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// Hovering wins over visited. A state without a colour of its own falls back to the normal colour,
// not to that of the other state.
QColor LinkLabel::captionColour() const {
  const QColor normal =
      colours_.normal.isValid() ? colours_.normal : palette().color(QPalette::WindowText);
  if (hovered_) return colours_.hover.isValid() ? colours_.hover : normal;
  if (visited_) return colours_.visited.isValid() ? colours_.visited : normal;
  return normal;
}

void LinkLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), colours_.background.isValid() ? colours_.background
                                                         : palette().color(QPalette::Button));
  QFont plain = font();
  plain.setUnderline(false);
  painter.setFont(plain);
  painter.setPen(captionColour());
  painter.setClipRect(rect());
  painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, OneLineCaption(caption_));
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  event->accept();
  // An empty opener counts as a failed opening.
  const bool success = opener_ && opener_(target_);
  // An unvisited link that fails has nothing to repaint; a visited one that fails now loses its
  // visited colour.
  if (success || visited_) {
    visited_ = success;
    update();
  }
  emit opened(success);
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
  // While a button is held, moves keep coming from outside the label too, so the position decides.
  SetHovered(rect().contains(event->position().toPoint()));
  QWidget::mouseMoveEvent(event);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  SetHovered(true);
  QWidget::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  SetHovered(false);
  QWidget::leaveEvent(event);
}

void LinkLabel::SetHovered(bool hovered) {
  if (hovered == hovered_) return;
  hovered_ = hovered;
  update();
}

}  // namespace lumenquote
