#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace lumenquote {

// Bold 宋体 is drawn the way Windows draws bold for a face that has none: the
// regular glyphs struck a second time one pixel to the right. Every stroke is
// then two pixels wide and every character equally bold, where FreeType's
// emboldened outlines, rasterised without antialiasing, thicken some strokes
// and leave others one pixel thin. Qt's own synthetic bold is switched off for
// the program (SetUpProgramFonts), so a bold font draws the regular glyphs with
// the regular advances; the second strike only adds ink on the right. Windows
// also widens each advance by the pixel; that is left out, so texts keep their
// places and widths: a result such as "28594.32" fills the text line of its
// box at the regular advances and would lose its last pixels with 8 more.
inline constexpr int kOverstrikeShift = 1;

// A bold font is drawn struck twice.
inline bool IsOverstruck(const QFont& font) {
  return font.bold();
}

// QPainter::drawText(rect, flags, text) in the painter's font, struck a second
// time when that font is bold.
void DrawStruckText(QPainter& painter, const QRect& rect, int flags, const QString& text);

}  // namespace lumenquote
