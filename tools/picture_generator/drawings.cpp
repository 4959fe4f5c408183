/*
 * Paints the backgrounds, the banner, the button faces and the icon with QPainter and returns each
 * as a new QImage. The drawing functions share only the constants and helpers, so they can be
 * called in any order. Within a picture the order matters: layers go from back to front, and
 * painter state carries over from step to step. DrawLed in particular leaves no pen and its own
 * brush behind, so later steps set the pen or brush they need.
 */
#include "drawings.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace lumenquote::generator {

namespace {

// The footer's link labels paint #0071A9; the footer strip is the same blue
// so that the labels sit in it seamlessly.
const QColor kFooterBlue(0x00, 0x71, 0xA9);
const QColor kTitleTop(0x0B, 0x5E, 0x93);
const QColor kTitleBottom(0x00, 0x4A, 0x7A);
// Equals the height of the button faces (21), so a face in its normal state repeats the strip's
// gradient row for row.
constexpr int kTitleHeight = 21;  // rows 0 to 20
constexpr int kFooterTop = 499;

const char* const kLatinFont = "DejaVu Sans";
const char* const kChineseFont = "AR PL SungtiL GB";

// Sizes are in pixels, not points, so the text keeps its place in the fixed-size pictures whatever
// the resolution.
QFont PixelFont(const char* family, int pixels, int weight = QFont::Normal) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QImage NewImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  // A new QImage holds uninitialised pixels, so it is filled before anything is blended onto it.
  image.fill(Qt::black);
  return image;
}

// The title strip's vertical gradient; the button faces repeat it so that
// they sit in the strip without a seam.
void FillTitleGradient(QPainter& p, const QRect& rect, QColor top, QColor bottom) {
  // QRect::bottom() is the last row inside the rectangle, hence the + 1: a strip of rows 0 to 20
  // gets a gradient from 0 to 21.
  QLinearGradient gradient(0, rect.top(), 0, rect.bottom() + 1);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  p.fillRect(rect, gradient);
}

// One LED: a soft halo and a bright core.
void DrawLed(QPainter& p, QPointF centre, qreal radius, QColor colour, qreal brightness) {
  // Expects a brightness from 0 to 1. At 1 the halo's centre has alpha 0.55 and the core is opaque
  // and 60% lighter; at 0 the halo vanishes and the core keeps alpha 0.35, like an unlit LED.
  QColor halo = colour;
  halo.setAlphaF(0.55 * brightness);
  QRadialGradient glow(centre, radius * 2.2);
  glow.setColorAt(0, halo);
  glow.setColorAt(1, QColor(0, 0, 0, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(centre, radius * 2.2, radius * 2.2);
  QColor core = colour.lighter(100 + static_cast<int>(60 * brightness));
  core.setAlphaF(0.35 + 0.65 * brightness);
  p.setBrush(core);
  p.drawEllipse(centre, radius, radius);
}

// Uses the painter's current font, so set that first. The shadow goes down first, one pixel right
// and below, and the text then covers most of it.
void DrawTextWithShadow(QPainter& p, QPointF baseline, const QString& text, QColor colour,
                        QColor shadow) {
  p.setPen(shadow);
  p.drawText(baseline + QPointF(1, 1), text);
  p.setPen(colour);
  p.drawText(baseline, text);
}

}  // namespace

QImage DrawMainBackground() {
  QImage image = NewImage(800, 520);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // Body: a light steel-blue gradient with faint diagonal light.
  QLinearGradient body(0, kTitleHeight, 0, kFooterTop);
  body.setColorAt(0, QColor(0xEE, 0xF4, 0xFA));
  body.setColorAt(0.45, QColor(0xDD, 0xE9, 0xF4));
  body.setColorAt(1, QColor(0xC9, 0xDB, 0xEB));
  p.fillRect(QRect(0, kTitleHeight, 800, kFooterTop - kTitleHeight), body);
  p.save();
  // The streaks start and end 40 pixels outside the body so that their ends are cut off by this
  // clip. The restore after the loop lifts it; otherwise the title and footer strips would not
  // appear.
  p.setClipRect(QRect(0, kTitleHeight, 800, kFooterTop - kTitleHeight));
  for (int i = 0; i < 6; ++i) {
    // Each streak is fainter and thinner than the one to its left: alpha runs from 28 down to 8,
    // width from 46 down to 16.
    QColor light(255, 255, 255, 28 - 4 * i);
    p.setPen(QPen(light, 46 - 6 * i));
    p.drawLine(QPointF(-100 + 150 * i, kFooterTop + 40), QPointF(260 + 150 * i, kTitleHeight - 40));
  }
  p.restore();

  // Title strip with the product name; the buttons sit at its right end.
  FillTitleGradient(p, QRect(0, 0, 800, kTitleHeight), kTitleTop, kTitleBottom);
  // This light line is row 21, the body's first row, so the title strip keeps its full 21 rows.
  p.fillRect(QRect(0, kTitleHeight, 800, 1), QColor(0x7F, 0xB8, 0xDC));
  for (int i = 0; i < 3; ++i)
    DrawLed(p, QPointF(9 + 6 * i, 10.5), 1.6, QColor(0x4C, 0xE0, 0xFF), 1.0);
  p.setFont(PixelFont(kLatinFont, 12, QFont::Bold));
  DrawTextWithShadow(p, QPointF(30, 15), "Lumenquote", Qt::white, QColor(0, 0x30, 0x50));

  // Upper left, beside the banner: what the program is for, with its tag line.
  p.setFont(PixelFont(kChineseFont, 28, QFont::Bold));
  DrawTextWithShadow(p, QPointF(22, 66), QStringLiteral("LED 显示屏报价"), QColor(0x00, 0x5C, 0x8E),
                     QColor(255, 255, 255, 200));
  p.setFont(PixelFont(kChineseFont, 14));
  DrawTextWithShadow(p, QPointF(24, 94), QStringLiteral("备料 · 尺寸 · 成本 · 报价 · 利润"),
                     QColor(0x30, 0x4A, 0x60), QColor(255, 255, 255, 180));
  const QColor dots[] = {QColor(0xFF, 0x3B, 0x30), QColor(0x34, 0xC7, 0x59),
                         QColor(0x00, 0x7A, 0xFF)};
  // The dots run from x = 26 to 125, repeating red, green and blue four times.
  for (int i = 0; i < 12; ++i) DrawLed(p, QPointF(26 + 9 * i, 114), 2.2, dots[i % 3], 0.9);

  // Footer strip, for the white footer texts.
  p.fillRect(QRect(0, kFooterTop - 2, 800, 1), QColor(0x9C, 0xC4, 0xE0));
  p.fillRect(QRect(0, kFooterTop - 1, 800, 1), QColor(0x00, 0x5A, 0x88));
  p.fillRect(QRect(0, kFooterTop, 800, 520 - kFooterTop), kFooterBlue);
  return image;
}

QImage DrawBanner() {
  constexpr int kWidth = 440, kHeight = 72;
  QImage image = NewImage(kWidth, kHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient panel(0, 0, 0, kHeight);
  panel.setColorAt(0, QColor(0x14, 0x1C, 0x2C));
  panel.setColorAt(1, QColor(0x06, 0x0A, 0x14));
  p.fillRect(image.rect(), panel);

  // The LED wall: a grid of dots, lit in a slow colour wave across the wall.
  constexpr qreal kPitch = 6.0;
  // The grid fills the banner: 73 columns put the last centre at x = 435.5 of 440, and 12 rows put
  // it at y = 69.5 of 72.
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 73; ++column) {
      const qreal x = 3.5 + column * kPitch;
      const qreal y = 3.5 + row * kPitch;
      // Shifts the sine from -1..1 to 0..1. Squaring it below darkens the middle values, so the
      // crests stand out: brightness spans 0.15 to 0.9, and a wave of 0.5 gives about 0.34.
      const qreal wave = std::sin(column * 0.16 + row * 0.35) * 0.5 + 0.5;
      // fromHsvF accepts hues from 0 to 1 only, and the sum reaches about 1.23 in the far corner,
      // which fmod wraps to 0.23.
      const qreal hue = std::fmod(0.55 + column / 146.0 + row / 60.0, 1.0);
      const QColor colour = QColor::fromHsvF(static_cast<float>(hue), 0.85f, 1.0f);
      DrawLed(p, QPointF(x, y), 1.5, colour, 0.15 + 0.75 * wave * wave);
    }
  }

  // A dark plate under the name so that it reads over the dots.
  QLinearGradient plate(150, 0, kWidth, 0);
  // Fully transparent at x = 150, so the plate has no visible left edge; it reaches alpha 200 at x
  // = 222.5, near the start of the name.
  plate.setColorAt(0, QColor(6, 10, 20, 0));
  plate.setColorAt(0.25, QColor(6, 10, 20, 200));
  plate.setColorAt(1, QColor(6, 10, 20, 230));
  p.fillRect(QRect(150, 0, kWidth - 150, kHeight), plate);

  p.setFont(PixelFont(kLatinFont, 30, QFont::Bold));
  // A path, unlike drawText, can be stroked. The 4-pixel glow straddles the outline, and the white
  // fill painted afterwards covers its inner half.
  QPainterPath name;
  name.addText(QPointF(212, 40), p.font(), "Lumenquote");
  p.setPen(QPen(QColor(0x4C, 0xE0, 0xFF, 90), 4));
  // Clears the brush left by DrawLed, which would otherwise fill the letters during the stroke.
  p.setBrush(Qt::NoBrush);
  p.drawPath(name);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(name);

  p.setFont(PixelFont(kChineseFont, 14));
  // drawText paints with the pen, which was switched off for filling the name.
  p.setPen(QColor(0xB8, 0xE8, 0xFF));
  p.drawText(QPointF(214, 61), QStringLiteral("LED 显示屏报价专家"));
  return image;
}

namespace {

// The two ends of a face's vertical gradient and the colour of the symbol on it.
struct FaceColours {
  QColor top, bottom, glyph;
};

FaceColours MinimizeColours(FaceState state) {
  switch (state) {
    case FaceState::Normal:
      return {kTitleTop, kTitleBottom, Qt::white};
    case FaceState::Hover:
      return {QColor(0x3A, 0x9A, 0xD9), QColor(0x1F, 0x7D, 0xBE), Qt::white};
    case FaceState::Pressed:
      return {QColor(0x03, 0x36, 0x5A), QColor(0x02, 0x2A, 0x48), QColor(0xD0, 0xE4, 0xF2)};
  }
  // Reached only by a value outside the three enumerators; the colours are then invalid QColors.
  return {};
}

FaceColours CloseColours(FaceState state) {
  switch (state) {
    case FaceState::Normal:
      return {kTitleTop, kTitleBottom, Qt::white};
    case FaceState::Hover:
      return {QColor(0xF0, 0x3A, 0x3A), QColor(0xD4, 0x1C, 0x1C), Qt::white};
    case FaceState::Pressed:
      return {QColor(0x9E, 0x10, 0x10), QColor(0x80, 0x0A, 0x0A), QColor(0xF2, 0xD0, 0xD0)};
  }
  return {};
}

}  // namespace

QImage DrawMinimizeFace(FaceState state) {
  QImage image = NewImage(32, 21);
  QPainter p(&image);
  const FaceColours colours = MinimizeColours(state);
  FillTitleGradient(p, image.rect(), colours.top, colours.bottom);
  // A pressed face moves its symbol one pixel right and down, as if pushed in.
  const int shift = state == FaceState::Pressed ? 1 : 0;
  p.fillRect(QRect(11 + shift, 13 + shift, 10, 2), colours.glyph);
  return image;
}

QImage DrawCloseFace(FaceState state) {
  QImage image = NewImage(43, 21);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const FaceColours colours = CloseColours(state);
  FillTitleGradient(p, image.rect(), colours.top, colours.bottom);
  const qreal shift = state == FaceState::Pressed ? 1 : 0;
  p.setPen(QPen(colours.glyph, 1.8, Qt::SolidLine, Qt::RoundCap));
  // Half of 43 x 21, so the cross is centred; unpressed, its arms run from (17, 6) to (26, 15).
  const QPointF centre(21.5 + shift, 10.5 + shift);
  constexpr qreal kArm = 4.5;
  p.drawLine(centre + QPointF(-kArm, -kArm), centre + QPointF(kArm, kArm));
  p.drawLine(centre + QPointF(-kArm, kArm), centre + QPointF(kArm, -kArm));
  return image;
}

QImage DrawNoticeBackground() {
  constexpr int kWidth = 1024, kHeight = 640;
  // Only this top left part is seen, so the layout below is measured from it and not from the full
  // picture.
  constexpr int kShownWidth = 314, kShownHeight = 209;  // the notice window's client area
  QImage image = NewImage(kWidth, kHeight);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  QLinearGradient calm(0, 0, kShownWidth * 0.4, kShownHeight);
  calm.setColorAt(0, QColor(0xFB, 0xFC, 0xF4));
  calm.setColorAt(0.6, QColor(0xF1, 0xF6, 0xEA));
  calm.setColorAt(1, QColor(0xE4, 0xEE, 0xE8));
  // Beyond the gradient's end, near the shown part's bottom, the last colour simply continues over
  // the rest of the picture.
  calm.setSpread(QGradient::PadSpread);
  p.fillRect(image.rect(), calm);

  // A soft glow behind the text lines.
  QRadialGradient glow(QPointF(kShownWidth * 0.75, kShownHeight * 0.2), kShownWidth * 0.7);
  glow.setColorAt(0, QColor(255, 255, 255, 150));
  glow.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(QRect(0, 0, kShownWidth, kShownHeight), glow);

  // Header band and frame of the shown part; the window has no frame of its own.
  QLinearGradient band(0, 0, 0, 22);
  band.setColorAt(0, QColor(0x1A, 0x7F, 0xBA));
  band.setColorAt(1, kFooterBlue);
  p.fillRect(QRect(0, 0, kShownWidth, 22), band);
  p.setFont(PixelFont(kLatinFont, 11, QFont::Bold));
  p.setPen(Qt::white);
  p.drawText(QPointF(10, 15), "Lumenquote");
  for (int i = 0; i < 3; ++i)
    DrawLed(p, QPointF(kShownWidth - 34 + 9 * i, 11), 2.0, QColor(0xB8, 0xF0, 0xFF), 0.9);

  // Without antialiasing the one-pixel frame and line stay sharp.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor(0x5B, 0x9B, 0xC4));
  // Needed after DrawLed, whose brush would make drawRect fill the whole shown part.
  p.setBrush(Qt::NoBrush);
  // A one-pixel pen draws the right and bottom edges at x + width and y + height, hence the - 1 to
  // land on column 313 and row 208.
  p.drawRect(QRect(0, 0, kShownWidth - 1, kShownHeight - 1));
  p.setPen(QColor(0xC8, 0xDC, 0xE6));
  p.drawLine(16, 150, kShownWidth - 17, 150);
  return image;
}

QImage DrawIcon() {
  QImage image(32, 32, QImage::Format_ARGB32);
  // Everything outside the rounded tile keeps this zero alpha, which gives the icon its shape.
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  // The half-pixel offsets let the one-pixel outline cover whole pixels, from 1 to 31, with a
  // clear margin of one pixel around it.
  const QRectF tile(1.5, 1.5, 29, 29);
  QLinearGradient face(0, 0, 0, 32);
  face.setColorAt(0, QColor(0x1A, 0x86, 0xC6));
  face.setColorAt(1, QColor(0x00, 0x4A, 0x7A));
  p.setPen(QPen(QColor(0x00, 0x33, 0x55, 220), 1));
  p.setBrush(face);
  p.drawRoundedRect(tile, 7, 7);

  // A 4 x 4 wall of lit LEDs.
  const QColor colours[] = {QColor(0xFF, 0x45, 0x3A), QColor(0x30, 0xD1, 0x58),
                            QColor(0xFF, 0xD6, 0x0A), QColor(0x64, 0xD2, 0xFF)};
  // Centres run from 8.5 to 23.5, symmetric about the middle at 16; row + column gives each
  // diagonal one colour.
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column)
      DrawLed(p, QPointF(8.5 + 5 * column, 8.5 + 5 * row), 1.7, colours[(row + column) % 4], 1.0);
  return image;
}

}  // namespace lumenquote::generator
