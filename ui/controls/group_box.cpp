#include "ui/controls/group_box.h"

#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include "ui/controls/overstrike.h"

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
  if (IsOverstruck(font())) StrikeTitleAgain(painter, option);
}

// The style has drawn the frame and the title once; the second strike lands a
// pixel to the right of it, drawn with the style's own label rectangle and
// flags.
void GroupBox::StrikeTitleAgain(QPainter& painter, const QStyleOptionGroupBox& option) {
  if (option.text.isEmpty()) return;
  const QRect label =
      style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
  int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  if (!style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)) {
    flags |= Qt::TextHideMnemonic;
  }
  painter.setPen(option.palette.color(QPalette::WindowText));
  painter.drawText(label.translated(kOverstrikeShift, 0), flags, option.text);
}

}  // namespace lumenquote
