#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The drawing of the blue XP-like look, one function a piece of a control.
// Each leaves the painter as it found it.
namespace lumenquote::xp_paint {

// The system colours the look draws with, from the application palette.
QColor SystemWindowColour();
QColor SystemButtonFace();
// What the blue and dark blue lines become on a disabled control.
QColor DisabledLineColour();

// One pixel of `outer` around the rectangle and one pixel of `inner` inside it.
void DrawFlatFrame(QPainter* painter, const QRect& rect, const QColor& outer, const QColor& inner);

enum class ButtonFace { kNormal, kHover, kPressed, kFocused, kDisabled };
// The whole face of a push button: border, gradient and inner lines.
void DrawPushButtonFace(QPainter* painter, const QRect& rect, ButtonFace face);

// A rectangle of alternating black and clear pixels.
void DrawDottedFocusRect(QPainter* painter, const QRect& rect);

enum class ArrowButton { kNormal, kHover, kPressed, kDisabled };
// The small rounded drop-down button of a drop-down list with its down arrow.
void DrawArrowButton(QPainter* painter, const QRect& rect, ArrowButton state);

// The rounded group frame, left open where `gap` crosses it.
void DrawGroupFrame(QPainter* painter, const QRect& frame, const QRect& gap);

}  // namespace lumenquote::xp_paint
