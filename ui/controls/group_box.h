#pragma once

#include <QGroupBox>

class QStyleOptionGroupBox;

namespace lumenquote {

// A group box that fills its whole rectangle with its background colour and
// has the style draw the group frame with the caption at the left end of the
// top edge, in the title colour. Its client area is its whole rectangle: the
// controls it holds are placed from its top-left corner, without layout.
class GroupBox : public QGroupBox {
  Q_OBJECT
 public:
  GroupBox(const QString& title, const QColor& titleColour, const QColor& background,
           QWidget* parent);

  QColor titleColour() const { return titleColour_; }
  QColor background() const { return background_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void StrikeTitleAgain(QPainter& painter, const QStyleOptionGroupBox& option);

  QColor titleColour_;
  QColor background_;
};

}  // namespace lumenquote
