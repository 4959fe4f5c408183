#include "ui/window/program_fonts.h"

#include <QFont>

#include "ui/controls/fonts.h"

namespace lumenquote {

void SubstituteSongFont() {
  QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("AR PL SungtiL GB"));
}

void SetUpProgramFonts(QApplication& app) {
  SubstituteSongFont();
  // Made under the face's own name, as the 宋体 control fonts are.
  QFont font(SongFamily());
  font.setPixelSize(12);
  // Without antialiasing, as the 宋体 control fonts: black text stays black.
  font.setStyleStrategy(QFont::NoAntialias);
  app.setFont(font);
}

}  // namespace lumenquote
