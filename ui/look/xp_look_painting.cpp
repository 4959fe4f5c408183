/*
 * Paints the pieces of the blue look onto a QPainter: button faces, flat frames, the drop-down
 * arrow, the dotted focus rectangle and the group frame. The caller passes a rectangle and, for
 * buttons, a state; the colours come from the fixed scheme or, for the system colours, from the
 * application palette. A rounded face and its border use the same path, so the border lies on the
 * edge of the fill. Nothing is kept between calls, and painter changes are undone by a save and
 * restore pair.
 */
#include "ui/look/xp_look_painting.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRegion>
#include <algorithm>

#include "ui/look/xp_blue_scheme.h"

namespace lumenquote::xp_paint {
namespace {

QLinearGradient VerticalGradient(const QRect& rect, const xp_blue::Gradient& colours) {
  // QRect::bottom() is top + height - 1, so the last stop falls on the last pixel row: a rectangle
  // with top 1 and height 20 runs from 1 to 20.
  QLinearGradient gradient(0, rect.top(), 0, rect.bottom());
  gradient.setColorAt(0, QColor::fromRgba(colours.top));
  gradient.setColorAt(colours.middle_at, QColor::fromRgba(colours.middle));
  gradient.setColorAt(1, QColor::fromRgba(colours.bottom));
  return gradient;
}

// A rounded rectangle whose one-pixel outline covers the outermost pixels of
// `rect` (pixel centres lie on half coordinates).
QPainterPath RoundedOutline(const QRect& rect, qreal radius) {
  QPainterPath path;
  // A rectangle 20 pixels wide at 0 gives a path from 0.5 to 19.5; a one-pixel pen centred on it
  // fills pixels 0 and 19 exactly.
  path.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  return path;
}

// A ring `width` pixels wide just inside `rect`.
QPainterPath RoundedRing(const QRect& rect, int width, qreal radius) {
  QPainterPath ring;
  ring.addRoundedRect(QRectF(rect), radius, radius);
  // The inner radius shrinks by the ring's width to keep the band even round the corners. It stops
  // at 0, so radius 2 with width 2 gives square inner corners.
  ring.addRoundedRect(QRectF(rect.adjusted(width, width, -width, -width)),
                      std::max<qreal>(radius - width, 0), std::max<qreal>(radius - width, 0));
  ring.setFillRule(Qt::OddEvenFill);
  return ring;
}

QColor Darkened(const QColor& colour, int amount) {
  // Each channel stops at 0, because QColor takes only 0 to 255: with an amount of 32, 240 becomes
  // 208 and 20 becomes 0.
  return QColor(std::max(colour.red() - amount, 0), std::max(colour.green() - amount, 0),
                std::max(colour.blue() - amount, 0));
}

}  // namespace

QColor SystemWindowColour() {
  // The Active group is named outright, so the colour stays the same when the window loses
  // activation.
  return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

QColor SystemButtonFace() {
  return QApplication::palette().color(QPalette::Active, QPalette::Button);
}

QColor DisabledLineColour() {
  return Darkened(SystemButtonFace(), xp_blue::kDisabledLineDarkening);
}

void DrawFlatFrame(QPainter* painter, const QRect& rect, const QColor& outer, const QColor& inner) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setBrush(Qt::NoBrush);
  painter->setPen(QPen(outer, 1));
  // A one-pixel pen makes drawRect cover one pixel more than the size it gets. For a 10 by 10
  // rectangle at 0, this line covers pixels 0 to 9 and the inner one 1 to 8.
  painter->drawRect(rect.adjusted(0, 0, -1, -1));
  painter->setPen(QPen(inner, 1));
  painter->drawRect(rect.adjusted(1, 1, -2, -2));
  painter->restore();
}

void DrawPushButtonFace(QPainter* painter, const QRect& rect, ButtonFace face) {
  const QPainterPath outline = RoundedOutline(rect, xp_blue::kButtonRadius);
  const QRect inside = rect.adjusted(1, 1, -1, -1);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  switch (face) {
    case ButtonFace::kDisabled:
      painter->fillPath(outline, QColor::fromRgba(xp_blue::kFaceDisabled));
      break;
    case ButtonFace::kPressed:
      painter->fillPath(outline, VerticalGradient(inside, xp_blue::kFacePressed));
      break;
    case ButtonFace::kHover:
    case ButtonFace::kFocused:
    case ButtonFace::kNormal:
      painter->fillPath(outline, VerticalGradient(inside, xp_blue::kFaceNormal));
      break;
  }
  if (face == ButtonFace::kHover || face == ButtonFace::kFocused) {
    const auto& line = face == ButtonFace::kHover ? xp_blue::kHoverLine : xp_blue::kFocusLine;
    painter->fillPath(RoundedRing(inside, 2, xp_blue::kButtonRadius - 1),
                      VerticalGradient(inside, line));
  }
  // The border is drawn after the face and the ring, so that it covers their softened edges.
  const QColor border = face == ButtonFace::kDisabled ? DisabledLineColour()
                                                      : QColor::fromRgba(xp_blue::kButtonBorder);
  painter->setPen(QPen(border, 1));
  painter->setBrush(Qt::NoBrush);
  painter->drawPath(outline);
  painter->restore();
}

void DrawDottedFocusRect(QPainter* painter, const QRect& rect) {
  if (rect.width() < 1 || rect.height() < 1) return;
  // Every other pixel, as the classic dotted focus rectangle; the pattern is
  // anchored to the widget so that the dots of the four sides line up.
  const QBrush dots(Qt::black, Qt::Dense4Pattern);
  painter->save();
  painter->setBrushOrigin(0, 0);
  painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), dots);
  painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), dots);
  painter->fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), dots);
  painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), dots);
  painter->restore();
}

void DrawArrowButton(QPainter* painter, const QRect& rect, ArrowButton state) {
  const xp_blue::ArrowButtonColours* colours = &xp_blue::kArrowNormal;
  switch (state) {
    case ArrowButton::kNormal:
      break;
    case ArrowButton::kHover:
      colours = &xp_blue::kArrowHover;
      break;
    case ArrowButton::kPressed:
      colours = &xp_blue::kArrowPressed;
      break;
    case ArrowButton::kDisabled:
      colours = &xp_blue::kArrowDisabled;
      break;
  }
  const QPainterPath outline = RoundedOutline(rect, 2);
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->fillPath(outline, VerticalGradient(rect, colours->face));
  painter->setPen(QPen(QColor::fromRgba(colours->border), 1));
  painter->setBrush(Qt::NoBrush);
  painter->drawPath(outline);

  // A chevron nine pixels wide and five high, its strokes two pixels wide.
  painter->setRenderHint(QPainter::Antialiasing, false);
  const QPoint centre = rect.center();
  painter->setPen(QPen(QColor::fromRgba(colours->arrow), 1));
  for (int row = 0; row < 5; ++row) {
    const int y = centre.y() - 2 + row;
    // With the centre at (8, 8), row 0 paints x 4-5 and 11-12 at y 6, and row 4 paints 8-9 and 7-8
    // at y 10, where the two strokes meet in the tip.
    painter->drawLine(centre.x() - 4 + row, y, centre.x() - 3 + row, y);
    painter->drawLine(centre.x() + 3 - row, y, centre.x() + 4 - row, y);
  }
  painter->restore();
}

void DrawGroupFrame(QPainter* painter, const QRect& frame, const QRect& gap) {
  painter->save();
  // Cutting the gap out of the clip leaves whatever is behind the caption untouched. IntersectClip
  // keeps a clip the painter already had, and an empty gap leaves the frame closed.
  if (!gap.isEmpty()) painter->setClipRegion(QRegion(frame) - QRegion(gap), Qt::IntersectClip);
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(QPen(QColor::fromRgba(xp_blue::kGroupFrame), 1));
  painter->setBrush(Qt::NoBrush);
  painter->drawPath(RoundedOutline(frame, 3));
  painter->restore();
}

}  // namespace lumenquote::xp_paint
