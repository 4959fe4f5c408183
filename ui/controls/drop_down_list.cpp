#include "ui/controls/drop_down_list.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QListView>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <algorithm>

namespace lumenquote {

namespace {

// Rows of the dropped list, one pixel taller than the standard ones.
class TallerRowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 1);
  }
};

void SetColours(QWidget& widget, const QColor& text, const QColor& background) {
  QPalette colours = widget.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    if (text.isValid()) {
      colours.setColor(group, QPalette::Text, text);
      colours.setColor(group, QPalette::ButtonText, text);
    }
    if (background.isValid()) colours.setColor(group, QPalette::Base, background);
  }
  widget.setPalette(colours);
}

}  // namespace

DropDownList::DropDownList(const QStringList& items, const QColor& textColour,
                           const QColor& background, QWidget* parent)
    : QComboBox(parent) {
  setEditable(false);
  setInsertPolicy(QComboBox::NoInsert);
  setFocusPolicy(Qt::StrongFocus);
  setItemDelegate(new TallerRowDelegate(this));
  view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Every row is one line of the same font, so the first row's size serves
  // for all: a new font then lays out one row, not every item of a list that
  // has not dropped yet.
  if (auto* rows = qobject_cast<QListView*>(view())) rows->setUniformItemSizes(true);
  SetColours(*this, textColour, background);
  SetColours(*view(), textColour, background);
  addItems(items);  // a QComboBox keeps the order items come in
  setCurrentIndex(items.isEmpty() ? -1 : 0);
  setMinimumSize(0, 0);
  ShareFontWithList();
  // The rows that fit are counted when the box is placed, gets a font or
  // drops its list: here the box has neither its font nor its height yet.
}

// The dropped list is a window of its own, which inherits neither the box's
// font nor its colours.
void DropDownList::ShareFontWithList() {
  view()->setFont(font());
}

void DropDownList::PlaceClosed(const QPoint& topLeft, int width) {
  setGeometry(QRect(topLeft, QSize(width, sizeHint().height())));
  FitDroppedList();
}

int DropDownList::RowHeight() const {
  QStyleOptionViewItem option;
  option.initFrom(view());
  option.font = view()->font();
  const QModelIndex first = model()->index(0, modelColumn(), rootModelIndex());
  if (first.isValid()) return itemDelegate()->sizeHint(option, first).height();
  return view()->fontMetrics().height() + 1;
}

// Shows as many rows as fit between the closed box and the bottom of the
// created height; the rest scroll.
void DropDownList::FitDroppedList() {
  const int room = kCreatedHeight - height() - 2 * view()->frameWidth();
  setMaxVisibleItems(std::max(1, room / std::max(1, RowHeight())));
}

void DropDownList::showPopup() {
  FitDroppedList();
  QComboBox::showPopup();
  // Some styles open the list over the box or let it run longer; the list
  // drops from the box's bottom edge and ends within the created height, or
  // rises from its top edge when the screen has no room below.
  QWidget* popup = view()->window();
  if (popup == window()) return;
  const int height = std::min(popup->height(), kCreatedHeight - this->height());
  QRect placed(mapToGlobal(QPoint(0, this->height())),
               QSize(std::max(popup->width(), width()), height));
  if (const QScreen* shown = screen()) {
    const QRect room = shown->availableGeometry();
    if (placed.bottom() > room.bottom()) placed.moveBottom(mapToGlobal(QPoint(0, -1)).y());
  }
  popup->setGeometry(placed);
}

void DropDownList::changeEvent(QEvent* event) {
  QComboBox::changeEvent(event);
  // A new font or look may need another closed height.
  if (event->type() == QEvent::FontChange) ShareFontWithList();
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    resize(width(), sizeHint().height());
    FitDroppedList();
  }
}

void DropDownList::wheelEvent(QWheelEvent* event) {
  // Qt turns the items of whichever box is under the pointer; the program's
  // lists leave a turn alone unless they have the focus, which keeps the
  // pointer resting over a list from changing it while typing elsewhere.
  if (!hasFocus()) {
    event->ignore();
    return;
  }
  QComboBox::wheelEvent(event);
}

}  // namespace lumenquote
