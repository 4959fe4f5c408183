#include "ui/controls/caption_label.h"

#include <QPainter>

#include "ui/controls/overstrike.h"

namespace lumenquote {

QString OneLineCaption(const QString& caption) {
  QString line = caption;
  line.remove(QLatin1Char('\r'));
  line.remove(QLatin1Char('\n'));
  return line;
}

CaptionLabel::CaptionLabel(const QColor& textColour, QWidget* parent)
    : QWidget(parent), textColour_(textColour) {
  setFocusPolicy(Qt::NoFocus);
}

void CaptionLabel::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  update();
}

void CaptionLabel::paintBackground(QPainter&) {}

void CaptionLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  paintBackground(painter);
  painter.setFont(font());
  painter.setPen(textColour_.isValid() ? textColour_ : palette().color(QPalette::WindowText));
  painter.setClipRect(rect());
  // Qt::TextDontClip would let a long caption spill out; the clip above cuts it
  // at the edges instead, and no elision is wanted either.
  DrawStruckText(painter, rect(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                 OneLineCaption(caption_));
}

}  // namespace lumenquote
