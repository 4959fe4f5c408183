#include "ui/controls/group_box.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace lumenquote {

GroupBox::GroupBox(const QString& title, const QColor& titleColour, const QColor& background,
                   QWidget* parent)
    : QGroupBox(title, parent), titleColour_(titleColour), background_(background) {
  setContentsMargins(0, 0, 0, 0);
  setFocusPolicy(Qt::NoFocus);
  setFlat(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GroupBox::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.fillRect(rect(), background_.isValid() ? background_ : palette().color(QPalette::Button));

  // The colours go to the style through the option only, so that the controls
  // inside the box do not inherit them.
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  if (titleColour_.isValid()) {
    option.textColor = titleColour_;
    option.palette.setColor(QPalette::WindowText, titleColour_);
    option.palette.setColor(QPalette::Text, titleColour_);
  }
  if (background_.isValid()) {
    option.palette.setColor(QPalette::Window, background_);
    option.palette.setColor(QPalette::Base, background_);
  }
  painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

}  // namespace lumenquote
