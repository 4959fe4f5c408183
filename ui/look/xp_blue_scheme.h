#pragma once

#include <QColor>

// The colours of the blue XP-like look. Lines and faces that the look always
// draws the same are fixed here; the system colours (window, button face) come
// from the application palette when drawing.
namespace lumenquote::xp_blue {

// A vertical gradient: `top` at the top edge, `middle` at `middle_at` (0..1 of
// the height), `bottom` at the bottom edge.
struct Gradient {
  QRgb top;
  QRgb middle;
  qreal middle_at;
  QRgb bottom;
};

// Frames and borders.
inline constexpr QRgb kEditFrame = 0xFF7B9EBD;     // edit boxes, drop-down lists, dropped list
inline constexpr QRgb kButtonBorder = 0xFF003C73;  // push buttons
inline constexpr QRgb kGroupFrame = 0xFFBFB8BF;    // group boxes
inline constexpr int kDisabledLineDarkening = 32;  // off the button face, in R, G and B

// Push buttons: faces, the two-pixel inner lines of hover and focus, captions.
inline constexpr Gradient kFaceNormal = {0xFFFFFFFF, 0xFFECEBE6, 0.8, 0xFFD6D0C5};
inline constexpr Gradient kFacePressed = {0xFFE6E5E0, 0xFFE9E8E3, 0.5, 0xFFF2F1EE};
inline constexpr QRgb kFaceDisabled = 0xFFF5F4EA;
inline constexpr Gradient kHoverLine = {0xFFFFF0CF, 0xFFF8B330, 0.5, 0xFFE5A01A};
inline constexpr Gradient kFocusLine = {0xFFCEE7FF, 0xFFB9D1FA, 0.5, 0xFF6982EE};
inline constexpr QRgb kCaption = 0xFF000000;
inline constexpr QRgb kCaptionDisabled = 0xFFA5A294;
inline constexpr int kButtonRadius = 3;

// The drop-down button of a drop-down list, one row a state.
struct ArrowButtonColours {
  QRgb border;
  Gradient face;
  QRgb arrow;
};
inline constexpr ArrowButtonColours kArrowNormal = {
    0xFFB4C8F6, {0xFFE3EBFD, 0xFFCBDAFC, 0.5, 0xFFB6CBF8}, 0xFF4D6185};
inline constexpr ArrowButtonColours kArrowHover = {
    0xFFC9D8FC, {0xFFFDFEFF, 0xFFE1EBFF, 0.5, 0xFFC7D9FD}, 0xFF4D6185};
inline constexpr ArrowButtonColours kArrowPressed = {
    0xFF8BA6EC, {0xFF6E8EF1, 0xFF9DB5F6, 0.5, 0xFFCDDAF9}, 0xFF4D6185};
inline constexpr ArrowButtonColours kArrowDisabled = {
    0xFFE8E6DA, {0xFFF5F4EA, 0xFFF5F4EA, 0.5, 0xFFF5F4EA}, 0xFFC9C7BA};
inline constexpr int kArrowButtonWidth = 17;

// Group box caption: where its gap in the top line starts, and the space
// between the gap's ends and the text.
inline constexpr int kGroupCaptionGapLeft = 6;
inline constexpr int kGroupCaptionPadding = 2;

}  // namespace lumenquote::xp_blue
