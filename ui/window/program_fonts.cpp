#include "ui/window/program_fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFont>
#include <system_error>

#include "ui/controls/fonts.h"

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
  // Made under the face's own name, as the 宋体 control fonts are.
  QFont font(SongFamily());
  font.setPixelSize(12);
  // Without antialiasing, as the 宋体 control fonts: black text stays black.
  font.setStyleStrategy(QFont::NoAntialias);
  app.setFont(font);
}

FontConfigurationLoader::FontConfigurationLoader() {
  try {
    // FcInit may be called from any thread; Qt's own call later finds the
    // configuration loaded and returns at once. Should it fail, Qt tries
    // again itself.
    thread_ = std::thread([] { FcInit(); });
  } catch (const std::system_error&) {
    // No thread to be had: Qt loads the configuration when it first needs it.
  }
}

FontConfigurationLoader::~FontConfigurationLoader() {
  Finish();
}

void FontConfigurationLoader::Finish() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace lumenquote
