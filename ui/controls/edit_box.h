#pragma once

#include <QLineEdit>

namespace lumenquote {

// A single-line, editable text box with the style's sunken frame, its own
// text and background colours, left or centred text, and no length limit.
// A text longer than the box scrolls sideways.
//
// The box is never lower than one line of its font plus its edges: when it is
// created or gets a font, a box that is too low grows downwards; its top edge,
// left edge and width stay.
//
// A bold font is struck twice (see overstrike.h): QLineEdit draws the text,
// its selection and the caret, and the box strikes the text once more, a pixel
// to the right, where QLineEdit placed it.
class EditBox : public QLineEdit {
  Q_OBJECT
 public:
  // The height of the edge on either side of the text line.
  static constexpr int kEdgeHeight = 2;

  EditBox(const QRect& geometry, const QColor& textColour, const QColor& background,
          Qt::Alignment alignment, const QFont& font, QWidget* parent);

  // The least height of a box with the given font.
  static int LeastHeight(const QFont& font);

 protected:
  void changeEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void GrowToFont();
  void StrikeTextAgain();
};

}  // namespace lumenquote
