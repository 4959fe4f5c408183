#pragma once

#include <QComboBox>
#include <QStringList>

namespace lumenquote {

// A list-only drop-down box: its items in the order given, not sorted, the
// first one selected, nothing to type into. It is created 160 pixels tall:
// that height holds the closed box and the list that drops from it, so the
// closed box takes the height its font requires and the dropped list reaches
// at most 160 pixels below the box's top edge. The dropped list scrolls
// vertically, with rows one pixel taller than the standard rows of its font.
// The mouse wheel steps through the items only while the box has the keyboard
// focus: a turn over a box that lacks it belongs to the focused control.
class DropDownList : public QComboBox {
  Q_OBJECT
 public:
  // The height that holds the closed box and its dropped list.
  static constexpr int kCreatedHeight = 160;

  DropDownList(const QStringList& items, const QColor& textColour, const QColor& background,
               QWidget* parent);

  // Places the closed box at `topLeft` with the width given and the height its
  // font requires.
  void PlaceClosed(const QPoint& topLeft, int width);

  void showPopup() override;

 protected:
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void ShareFontWithList();
  int RowHeight() const;
  void FitDroppedList();
};

}  // namespace lumenquote
