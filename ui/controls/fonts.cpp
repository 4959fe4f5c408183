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

// 宋体 is served either by a substitution the program sets at start-up or by
// a font of that name. The substitution is asked first: it is a table look-up,
// while hasFamily has fontconfig resolve the name as an alias on every call.
bool SongAvailable() {
  return !QFont::substitutes(kSongFamily).isEmpty() || QFontDatabase::hasFamily(kSongFamily);
}

}  // namespace

QFont DefaultGuiFont() {
  return Pinned(QApplication::font());
}

QFont ControlFont(const FontSpec& spec) {
  if (spec.face != FontFace::Song || spec.pixelHeight <= 0 || !SongAvailable()) {
    return DefaultGuiFont();
  }
  QFont font(kSongFamily);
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
