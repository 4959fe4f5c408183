#pragma once

#include <QApplication>
#include <thread>

namespace lumenquote {

// 宋体 is served on Linux by the Debian face "AR PL SungtiL GB", through a
// font substitution.
void SubstituteSongFont();

// The program's fonts, set once the QApplication exists and before any text
// is drawn: the 宋体 substitution, no synthetic bold from Qt (bold 宋体 is
// struck twice by the controls), and the default GUI font, 宋体 at 12 pixels,
// drawn crisp like every 宋体 control font.
void SetUpProgramFonts(QApplication& app);

// Loads the system's font configuration (fontconfig's configuration files and
// font caches, through its own C interface) on a thread of its own while the
// main thread constructs the QApplication and connects to the display, so
// that the first text Qt lays out finds it loaded instead of loading it then.
//
// Made before the QApplication; Finish() is called as soon as the
// QApplication exists, before any font is used, so that nothing of the
// program or of Qt runs beside the thread. The thread touches nothing of Qt.
class FontConfigurationLoader {
 public:
  FontConfigurationLoader();
  ~FontConfigurationLoader();
  FontConfigurationLoader(const FontConfigurationLoader&) = delete;
  FontConfigurationLoader& operator=(const FontConfigurationLoader&) = delete;

  // Waits until the configuration is loaded.
  void Finish();

 private:
  std::thread thread_;
};

}  // namespace lumenquote
