#include "ui/controls/edit_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <climits>

namespace lumenquote {

EditBox::EditBox(const QRect& geometry, const QColor& textColour, const QColor& background,
                 Qt::Alignment alignment, const QFont& font, QWidget* parent)
    : QLineEdit(parent) {
  setFrame(true);         // the style draws the frame
  setMaxLength(INT_MAX);  // Qt's default would cut texts at 32767 characters
  // All of the box inside the frame belongs to the text line: the line of a
  // 16-pixel font must fit a 20-pixel box.
  setTextMargins(0, 0, 0, 0);
  setAlignment(alignment | Qt::AlignVCenter);
  setFocusPolicy(Qt::StrongFocus);

  QPalette colours = palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    if (textColour.isValid()) colours.setColor(group, QPalette::Text, textColour);
    if (background.isValid()) colours.setColor(group, QPalette::Base, background);
  }
  setPalette(colours);

  // Qt's size hints count for layouts only; the box keeps the geometry given.
  setMinimumSize(0, 0);
  setGeometry(geometry);
  setFont(font);
  GrowToFont();  // also when the font equals the inherited one and sends no change
}

int EditBox::LeastHeight(const QFont& font) {
  return QFontMetrics(font).height() + 2 * kEdgeHeight;
}

void EditBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) GrowToFont();
}

void EditBox::GrowToFont() {
  const int least = LeastHeight(font());
  if (height() < least) resize(width(), least);
}

}  // namespace lumenquote
