#include "ui/window/program_fonts.h"

#include <QFont>

namespace lumenquote {

void SubstituteSongFont() {
  QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("AR PL SungtiL GB"));
}

void SetUpProgramFonts(QApplication& app) {
  // The Debian face has no bold: the controls strike its regular glyphs twice
  // instead (overstrike.h), so Qt must not embolden them first. Qt reads this
  // when it makes each font engine, so it holds for every font made from now.
  qputenv("QT_NO_SYNTHESIZED_BOLD", "1");
  SubstituteSongFont();
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(12);
  // Without antialiasing, as the 宋体 control fonts: black text stays black.
  font.setStyleStrategy(QFont::NoAntialias);
  app.setFont(font);
}

}  // namespace lumenquote
