/*
 * Turns one control record into a hidden, placed child widget. CreateControl resolves the font,
 * lets CreateWidget choose the class by the record's kind and pass it captions, colours and
 * pictures, and then applies what the kinds share. The font goes in before the geometry, because a
 * drop-down list takes its closed height from its font. An edit box settles its own size in its
 * constructor, so the placing step leaves it alone.
 */
#include "ui/controls/control_factory.h"

#include <QStringList>

#include "ui/controls/colours.h"
#include "ui/controls/drop_down_list.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/fonts.h"
#include "ui/controls/group_box.h"
#include "ui/controls/label.h"
#include "ui/controls/link_label.h"
#include "ui/controls/push_button.h"
#include "ui/controls/separator_bar.h"
#include "ui/controls/transparent_label.h"
#include "ui/pictures/picture_box.h"
#include "ui/pictures/picture_button.h"

namespace lumenquote {

namespace {

// The length goes along with the pointer, so a zero byte inside the text does not end it early.
QString Text(const std::string& utf8) {
  return QString::fromUtf8(utf8.data(), utf8.size());
}

QStringList Items(const std::vector<std::string>& items) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(items.size()));
  for (const std::string& item : items) list.append(Text(item));
  return list;
}

QRect Geometry(const ControlRecord& record) {
  return QRect(record.x, record.y, record.width, record.height);
}

// Gives the horizontal part only; a value other than Centre means left. EditBox adds the vertical
// centring.
Qt::Alignment Alignment(Align align) {
  return align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Only the edit box takes the font here, since it must know its line height while it is built; the
// other kinds get theirs from CreateControl. `parent` owns the result.
QWidget* CreateWidget(const ControlRecord& record, const QFont& font, QWidget* parent) {
  switch (record.kind) {
    case ControlKind::EditBox:
      // Sized by itself: it grows to fit its font.
      return new EditBox(Geometry(record), ToColour(record.textColour), ToColour(record.background),
                         Alignment(record.align), font, parent);
    case ControlKind::Label: {
      auto* label = new Label(ToColour(record.textColour), ToColour(record.background), parent);
      label->setCaption(Text(record.caption));
      return label;
    }
    // A background colour in the record has no effect on this kind.
    case ControlKind::TransparentLabel: {
      auto* label = new TransparentLabel(ToColour(record.textColour), parent);
      label->setCaption(Text(record.caption));
      return label;
    }
    case ControlKind::GroupBox:
      return new GroupBox(Text(record.caption), ToColour(record.textColour),
                          ToColour(record.background), parent);
    case ControlKind::PushButton:
      return new PushButton(Text(record.caption), parent);
    case ControlKind::DropDownList:
      return new DropDownList(Items(record.items), ToColour(record.textColour),
                              ToColour(record.background), parent);
    case ControlKind::LinkLabel: {
      const LinkLabel::Colours colours{ToColour(record.textColour), ToColour(record.background),
                                       ToColour(record.hoverColour),
                                       ToColour(record.visitedColour)};
      return new LinkLabel(Text(record.caption), Text(record.target), colours, parent);
    }
    case ControlKind::PictureBox: {
      auto* box = new PictureBox(record.picture, parent);
      box->setFocusPolicy(Qt::NoFocus);
      return box;
    }
    case ControlKind::PictureButton: {
      auto* button =
          new PictureButton(PictureButton::Faces{record.normalFace, record.hoverFace,
                                                 record.pressedFace, record.disabledFace},
                            parent);
      button->setFocusPolicy(Qt::NoFocus);
      return button;
    }
    case ControlKind::SeparatorBar:
      return new SeparatorBar(parent);
  }
  // Reached only when the kind matches no case above; CreateControl then returns null as well, so
  // callers must check for it.
  return nullptr;
}

}  // namespace

QWidget* CreateControl(const ControlRecord& record, QWidget* parent) {
  const QFont font = ControlFont(record.font);
  QWidget* widget = CreateWidget(record, font, parent);
  if (!widget) return nullptr;
  // An explicit hide keeps the widget hidden even when its parent is shown later; without it, Qt
  // would show the child along with the parent.
  widget->hide();
  widget->setObjectName(Text(record.name));
  widget->setFont(font);
  switch (record.kind) {
    case ControlKind::EditBox:
      break;  // placed itself, after its font
    case ControlKind::DropDownList:
      // The record's height is not used: a record 200 pixels high still gives a closed box as high
      // as its font requires. This needs the font set above.
      static_cast<DropDownList*>(widget)->PlaceClosed(QPoint(record.x, record.y), record.width);
      break;
    default:
      widget->setGeometry(Geometry(record));
      break;
  }
  widget->setDisabled(record.disabled);
  return widget;
}

}  // namespace lumenquote
