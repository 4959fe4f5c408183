#include "ui/controls/fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace lumenquote {

namespace {

const QString kSongFamily = QStringLiteral("宋体");

QFont Pinned(QFont font) {
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

}  // namespace

// A font asked for as 宋体 has Qt look the name up in fontconfig, find no such
// family and go through its fallbacks before it reaches the substitute; a font
// made under the substitute's own family name finds the face at once. The
// substitution is asked first: it is a table look-up, while hasFamily has
// fontconfig resolve the name as an alias on every call.
QString SongFamily() {
  const QStringList substitutes = QFont::substitutes(kSongFamily);
  if (!substitutes.isEmpty()) return substitutes.front();
  return QFontDatabase::hasFamily(kSongFamily) ? kSongFamily : QString();
}

QFont DefaultGuiFont() {
  return Pinned(QApplication::font());
}

QFont ControlFont(const FontSpec& spec) {
  if (spec.face != FontFace::Song || spec.pixelHeight <= 0) return DefaultGuiFont();
  const QString family = SongFamily();
  if (family.isEmpty()) return DefaultGuiFont();
  QFont font(family);
  font.setPixelSize(spec.pixelHeight);
  font.setWeight(spec.bold ? QFont::Bold : QFont::Normal);
  font.setItalic(false);
  font.setUnderline(false);
  font.setStrikeOut(false);
  // 宋体 shows crisp at these sizes, pixel for pixel, as its bitmaps do.
  font.setStyleStrategy(QFont::NoAntialias);
  return Pinned(font);
}

}  // namespace lumenquote
