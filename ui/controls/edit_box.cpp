#include "ui/controls/edit_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <climits>

#include "ui/controls/overstrike.h"

namespace lumenquote {

namespace {

// QLineEdit keeps where its text line starts (its sideways scrolling and its
// alignment) to itself, but places the caret rectangle from the same origin:
// the caret itself lies this many pixels into that rectangle.
constexpr int kCaretInset = 5;

}  // namespace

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

void EditBox::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (IsOverstruck(font()) && !displayText().isEmpty()) StrikeTextAgain();
}

// The text laid out as QLineEdit lays it out, drawn over its first strike one
// pixel to the right, selected characters in the selection's text colour;
// the selection's background and the caret stay as QLineEdit drew them.
void EditBox::StrikeTextAgain() {
  QTextLayout layout(displayText(), font());
  QTextOption option;
  option.setTextDirection(layoutDirection());
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();

  QList<QTextLayout::FormatRange> selection;
  if (hasSelectedText()) {
    QTextLayout::FormatRange range;
    range.start = selectionStart();
    range.length = static_cast<int>(selectedText().size());
    range.format.setForeground(palette().color(QPalette::HighlightedText));
    selection.append(range);
  }

  const QRect caret = cursorRect();
  const int lineLeft = caret.left() + kCaretInset - qRound(line.cursorToX(cursorPosition()));
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);

  QPainter painter(this);
  painter.setClipRect(contents.marginsRemoved(textMargins()));
  painter.setPen(palette().color(QPalette::Text));
  layout.draw(&painter, QPointF(lineLeft + kOverstrikeShift, caret.top()), selection);
}

}  // namespace lumenquote
