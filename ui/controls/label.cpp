#include "ui/controls/label.h"

#include <QPainter>

namespace lumenquote {

Label::Label(const QColor& textColour, const QColor& background, QWidget* parent)
    : CaptionLabel(textColour, parent), background_(background) {
  // It paints every pixel of its rectangle itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Label::paintBackground(QPainter& painter) {
  painter.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Button));
}

}  // namespace lumenquote
