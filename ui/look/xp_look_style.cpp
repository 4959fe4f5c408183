/*
 * Draws push buttons, edit boxes, drop-down lists and group boxes in the blue look and leaves the
 * rest to Fusion. The drawing overrides pick out the elements they handle and return; a case that
 * breaks out reaches the QProxyStyle call at the end. Nested pieces and rectangles are asked for
 * through proxy(), so a style wrapped around this one can still change them. Painting and geometry
 * depend on each other: the Draw helpers paint into the rectangles that ComboBoxRect and
 * GroupBoxRect work out. The style holds no state of its own, so each look follows from the option
 * and the widget passed in.
 */
#include "ui/look/xp_look_style.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

#include "ui/look/xp_blue_scheme.h"
#include "ui/look/xp_look_painting.h"

namespace lumenquote {
namespace {

using xp_paint::ArrowButton;
using xp_paint::ButtonFace;

bool IsEnabled(const QStyleOption* option) {
  return option->state & QStyle::State_Enabled;
}

// The blue lines of frames and borders turn grey on a disabled control.
QColor FrameLineColour(const QStyleOption* option) {
  return IsEnabled(option) ? QColor::fromRgba(xp_blue::kEditFrame) : xp_paint::DisabledLineColour();
}

// The inner pixel of a flat frame: the window colour, or the button face when
// the control cannot be typed into.
QColor FrameInnerColour(const QStyleOption* option) {
  const bool read_only = option->state & QStyle::State_ReadOnly;
  return IsEnabled(option) && !read_only ? xp_paint::SystemWindowColour()
                                         : xp_paint::SystemButtonFace();
}

// The list that drops down from a drop-down list: a popup whose parent is the
// combo box.
bool IsComboPopup(const QWidget* widget) {
  // The window test tells the popup from the box's other children, such as its edit field, which
  // can have the same parent. A null widget gives false.
  return widget && widget->isWindow() && qobject_cast<const QComboBox*>(widget->parentWidget());
}

bool TakesHoverLook(const QWidget* widget) {
  return qobject_cast<const QPushButton*>(widget) || qobject_cast<const QComboBox*>(widget);
}

// The order of the tests is the ranking of the states. A disabled button ignores all other flags,
// a pressed one ignores the pointer, and a default button under the pointer shows the hover line,
// not the focus line.
ButtonFace FaceOf(const QStyleOption* option) {
  const QStyle::State state = option->state;
  if (!(state & QStyle::State_Enabled)) return ButtonFace::kDisabled;
  if (state & (QStyle::State_Sunken | QStyle::State_On)) return ButtonFace::kPressed;
  if (state & QStyle::State_MouseOver) return ButtonFace::kHover;
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  // The default button carries the focus line even while it lacks the focus. An option of another
  // type gives a null button, and then only the focus flag counts.
  const bool is_default = button && (button->features & QStyleOptionButton::DefaultButton);
  if ((state & QStyle::State_HasFocus) || is_default) return ButtonFace::kFocused;
  return ButtonFace::kNormal;
}

// A list-only box is one button as a whole: pointing at or pressing any part
// of it lights its drop-down button.
ArrowButton ArrowStateOf(const QStyleOptionComboBox* combo) {
  const QStyle::State state = combo->state;
  // In an editable box the arrow reacts only when it is the active sub-control, so pointing at the
  // text leaves it normal. The open list, tested below, presses it in both kinds of box.
  const bool on_arrow = !combo->editable || (combo->activeSubControls & QStyle::SC_ComboBoxArrow);
  if (!(state & QStyle::State_Enabled)) return ArrowButton::kDisabled;
  if (state & QStyle::State_On) return ArrowButton::kPressed;  // the list is open
  if ((state & QStyle::State_Sunken) && on_arrow) return ArrowButton::kPressed;
  if ((state & QStyle::State_MouseOver) && on_arrow) return ArrowButton::kHover;
  return ArrowButton::kNormal;
}

// A list-only box shows its selection highlighted while it has the focus.
bool ShowsSelection(const QStyleOptionComboBox* combo) {
  return !combo->editable && (combo->state & QStyle::State_HasFocus) && IsEnabled(combo);
}

}  // namespace

// QProxyStyle takes ownership of the Fusion style created here.
XpLookStyle::XpLookStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void XpLookStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  switch (element) {
    case PE_PanelLineEdit: {
      const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
      if (!frame || frame->lineWidth <= 0) break;  // a box without border: the base's
      // The fill covers the whole rectangle, edge included, so the frame has to be drawn after it.
      painter->fillRect(option->rect, option->palette.base());
      proxy()->drawPrimitive(PE_FrameLineEdit, option, painter, widget);
      return;
    }
    case PE_FrameLineEdit:
      xp_paint::DrawFlatFrame(painter, option->rect, FrameLineColour(option),
                              FrameInnerColour(option));
      return;
    case PE_Frame:
      // PE_Frame serves framed widgets in general; only the dropped list gets the single line
      // here.
      if (!IsComboPopup(widget)) break;
      painter->save();
      painter->setPen(QPen(FrameLineColour(option), 1));
      painter->setBrush(Qt::NoBrush);
      painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
      painter->restore();
      return;
    case PE_PanelButtonCommand:
      xp_paint::DrawPushButtonFace(painter, option->rect, FaceOf(option));
      return;
    default:
      break;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void XpLookStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
  // The cast gives nullptr for the options of other controls, so each button case below checks it
  // before use.
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  const bool flat_button = button && (button->features & QStyleOptionButton::Flat);
  switch (element) {
    case CE_PushButton:
      if (!button || flat_button) break;
      DrawPushButton(option, painter, widget);
      return;
    case CE_PushButtonBevel:
      // The bevel can be asked for by itself, so flat buttons are turned away here as well as in
      // the case above.
      if (!button || flat_button) break;
      proxy()->drawPrimitive(PE_PanelButtonCommand, option, painter, widget);
      return;
    case CE_PushButtonLabel:
      // DrawPushButtonLabel draws text only, so a button with an icon goes to the base. A flat
      // button's plain text label is still drawn here.
      if (!button || !button->icon.isNull()) break;
      DrawPushButtonLabel(option, painter, widget);
      return;
    case CE_ComboBoxLabel: {
      const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
      // The text of an editable box belongs to its edit field, and DrawComboBoxLabel draws no
      // icon, so both cases go to the base.
      if (!combo || combo->editable || !combo->currentIcon.isNull()) break;
      DrawComboBoxLabel(option, painter, widget);
      return;
    }
    default:
      break;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void XpLookStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
  switch (control) {
    case CC_ComboBox:
      // DrawComboBox casts the option again without a check and relies on this test; the other
      // helpers rely on their callers in the same way.
      if (!qstyleoption_cast<const QStyleOptionComboBox*>(option)) break;
      DrawComboBox(option, painter, widget);
      return;
    case CC_GroupBox: {
      const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
      // Check boxes in the caption and flat group boxes stay the base's.
      if (!box || (box->subControls & SC_GroupBoxCheckBox) ||
          (box->features & QStyleOptionFrame::Flat)) {
        break;
      }
      DrawGroupBox(option, painter, widget);
      return;
    }
    default:
      break;
  }
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect XpLookStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl sub_control, const QWidget* widget) const {
  switch (control) {
    case CC_ComboBox:
      if (!qstyleoption_cast<const QStyleOptionComboBox*>(option)) break;
      return ComboBoxRect(option, sub_control, widget);
    case CC_GroupBox: {
      const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
      // These conditions must match those in drawComplexControl. Otherwise the base would paint a
      // group box into this style's rectangles, or the other way round.
      if (!box || (box->subControls & SC_GroupBoxCheckBox) ||
          (box->features & QStyleOptionFrame::Flat)) {
        break;
      }
      return GroupBoxRect(option, sub_control, widget);
    }
    default:
      break;
  }
  return QProxyStyle::subControlRect(control, option, sub_control, widget);
}

int XpLookStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  switch (metric) {
    case PM_DefaultFrameWidth:
      // An edit box keeps the two-pixel edge of a sunken client edge, so its
      // text stays where it was; the dropped list has a single line.
      if (qobject_cast<const QLineEdit*>(widget)) return 2;
      if (IsComboPopup(widget)) return 1;
      break;
    case PM_ComboBoxFrameWidth:
      // Equals the two lines of DrawFlatFrame and the inset that ComboBoxRect uses; the three have
      // to change together.
      return 2;
    case PM_ButtonShiftHorizontal:
    case PM_ButtonShiftVertical:
      // DrawPushButtonLabel reads this back to move the caption of a pressed button one pixel
      // right and down.
      return 1;
    default:
      break;
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

QSize XpLookStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                    const QSize& size, const QWidget* widget) const {
  // The base works out the size first; for a drop-down list only the height is then replaced, and
  // its width stays.
  QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
  switch (type) {
    case CT_ComboBox:
      // A closed drop-down list is one line of its font, a pixel above and
      // below it, and the three-pixel edges: the height XP gives it.
      if (option) result.setHeight(option->fontMetrics.height() + 8);
      break;
    default:
      break;
  }
  return result;
}

int XpLookStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* return_data) const {
  switch (hint) {
    case SH_ComboBox_Popup:
      return 0;  // the list drops below the box, framed like it, not over it as a menu
    case SH_ComboBox_ListMouseTracking:
      return 1;  // and its highlight follows the pointer
    default:
      break;
  }
  return QProxyStyle::styleHint(hint, option, widget, return_data);
}

void XpLookStyle::polish(QWidget* widget) {
  QProxyStyle::polish(widget);
  // WA_Hover makes Qt repaint the widget when the pointer enters or leaves it, which the hover
  // colours depend on.
  if (TakesHoverLook(widget)) widget->setAttribute(Qt::WA_Hover, true);
}

void XpLookStyle::unpolish(QWidget* widget) {
  // Undoes polish in the reverse order: this style's own change first, then the base's.
  if (TakesHoverLook(widget)) widget->setAttribute(Qt::WA_Hover, false);
  QProxyStyle::unpolish(widget);
}

void XpLookStyle::DrawPushButton(const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  // The bevel fills the whole face, so it comes before the caption and the focus dots.
  proxy()->drawControl(CE_PushButtonBevel, button, painter, widget);
  // The option is const, so the caption gets a copy with a narrower rectangle. The copied state
  // still tells DrawPushButtonLabel whether to shift and which colour to use.
  QStyleOptionButton label = *button;
  label.rect = proxy()->subElementRect(SE_PushButtonContents, button, widget);
  proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
  // Inside the border and the two-pixel inner lines.
  if (button->state & State_HasFocus) {
    // A 75 by 23 button at 0 gets its dots on pixels 3 to 71 across and 3 to 19 down. Under seven
    // pixels in either direction nothing is left, and DrawDottedFocusRect returns at once.
    xp_paint::DrawDottedFocusRect(painter, button->rect.adjusted(3, 3, -3, -3));
  }
}

void XpLookStyle::DrawPushButtonLabel(const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  QRect rect = button->rect;
  // State_On is included so that a checked button keeps its caption shifted, in step with the
  // pressed face that FaceOf chooses for it.
  if (button->state & (State_Sunken | State_On)) {
    rect.translate(proxy()->pixelMetric(PM_ButtonShiftHorizontal, option, widget),
                   proxy()->pixelMetric(PM_ButtonShiftVertical, option, widget));
  }
  int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  // TextHideMnemonic still removes the ampersand from the text but leaves out the underline.
  if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget)) flags |= Qt::TextHideMnemonic;
  painter->save();
  // The caption colours come from the scheme, not from the option's palette, so a text colour set
  // on one button has no effect here.
  painter->setPen(
      QColor::fromRgba(IsEnabled(option) ? xp_blue::kCaption : xp_blue::kCaptionDisabled));
  painter->drawText(rect, flags, button->text);
  painter->restore();
}

void XpLookStyle::DrawComboBox(const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const {
  const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  painter->save();
  painter->fillRect(combo->rect, combo->palette.base());
  // Without a frame only these lines are left out; ComboBoxRect still keeps its two-pixel inset.
  if (combo->frame) {
    xp_paint::DrawFlatFrame(painter, combo->rect, FrameLineColour(combo), FrameInnerColour(combo));
  }
  // DrawComboBoxLabel asks the same question to choose its text colour, so the highlight and the
  // highlighted text always appear together.
  if (ShowsSelection(combo)) {
    const QRect field = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
    painter->fillRect(field.adjusted(1, 1, -1, -1), combo->palette.highlight());
  }
  if (combo->subControls & SC_ComboBoxArrow) {
    const QRect arrow = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxArrow, widget);
    xp_paint::DrawArrowButton(painter, arrow, ArrowStateOf(combo));
  }
  painter->restore();
}

void XpLookStyle::DrawComboBoxLabel(const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
  const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  const QRect field = proxy()->subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget);
  const QPalette::ColorRole role =
      ShowsSelection(combo) ? QPalette::HighlightedText : QPalette::Text;
  painter->save();
  // A long entry is cut off at the edge of its field and does not run over the arrow button.
  painter->setClipRect(field);
  painter->setPen(combo->palette.color(role));
  // The highlight starts one pixel inside the field and the text area two, so a pixel of highlight
  // shows before the text.
  painter->drawText(field.adjusted(2, 0, 0, 0),
                    int(visualAlignment(combo->direction, combo->textAlignment)),
                    combo->currentText);
  painter->restore();
}

void XpLookStyle::DrawGroupBox(const QStyleOptionComplex* option, QPainter* painter,
                               const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  const QRect label = proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
  const QRect frame = proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget);
  // The caption's rectangle is also the gap in the frame. With no text it is a null rectangle, so
  // the frame is drawn closed before the early return below.
  xp_paint::DrawGroupFrame(painter, frame, label);
  if (box->text.isEmpty()) return;
  int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  if (!proxy()->styleHint(SH_UnderlineShortcut, option, widget)) flags |= Qt::TextHideMnemonic;
  painter->save();
  painter->setPen(box->palette.color(QPalette::WindowText));
  painter->drawText(label, flags, box->text);
  painter->restore();
}

QRect XpLookStyle::ComboBoxRect(const QStyleOptionComplex* option, SubControl sub_control,
                                const QWidget* widget) const {
  // For a 100 by 21 box at 0 the inside runs from 2 to 97 across and 2 to 18 down. The arrow takes
  // x 81 to 97 and the edit field x 2 to 80.
  const QRect inside = option->rect.adjusted(2, 2, -2, -2);
  // A narrow box gives its whole inside to the arrow, and the outer max keeps the width from going
  // below 0 when the box is smaller than its edges.
  const int arrow_width = std::min(xp_blue::kArrowButtonWidth, std::max(inside.width(), 0));
  QRect rect;
  switch (sub_control) {
    case SC_ComboBoxArrow:
      rect = QRect(inside.right() - arrow_width + 1, inside.top(), arrow_width, inside.height());
      break;
    case SC_ComboBoxEditField:
      rect = QRect(inside.left(), inside.top(), inside.width() - arrow_width, inside.height());
      break;
    case SC_ComboBoxFrame:
    case SC_ComboBoxListBoxPopup:
      return option->rect;
    default:
      return QProxyStyle::subControlRect(CC_ComboBox, option, sub_control, widget);
  }
  // The rectangles above are laid out left to right; visualRect mirrors them for a right-to-left
  // box, which puts the arrow at the left end.
  return visualRect(option->direction, option->rect, rect);
}

QRect XpLookStyle::GroupBoxRect(const QStyleOptionComplex* option, SubControl sub_control,
                                const QWidget* widget) const {
  const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  const QRect& rect = box->rect;
  const int text_height = box->fontMetrics.height();
  switch (sub_control) {
    case SC_GroupBoxLabel: {
      if (box->text.isEmpty()) return QRect();
      // Measured with the mnemonic flag, so that the ampersand in the caption adds no width.
      const int text_width = box->fontMetrics.size(Qt::TextShowMnemonic, box->text).width();
      // A text 40 pixels wide gives a gap of 44, from x 6 to 49; DrawGroupBox centres the text in
      // it, with two pixels free on each side.
      const QRect label(rect.left() + xp_blue::kGroupCaptionGapLeft, rect.top(),
                        text_width + 2 * xp_blue::kGroupCaptionPadding, text_height);
      return visualRect(box->direction, rect, label);
    }
    case SC_GroupBoxFrame:
      // The top line runs through the middle of the caption: a font 13 pixels high moves it down
      // by 6. The same offset applies when there is no caption.
      return rect.adjusted(0, text_height / 2, 0, 0);
    case SC_GroupBoxContents:
      return rect;  // children are placed from the box's top-left corner
    default:
      return QProxyStyle::subControlRect(CC_GroupBox, option, sub_control, widget);
  }
}

}  // namespace lumenquote
