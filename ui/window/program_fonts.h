#pragma once

#include <QApplication>

namespace lumenquote {

// 宋体 is served on Linux by the Debian face "AR PL SungtiL GB", through a
// font substitution.
void SubstituteSongFont();

// The program's fonts, set once the QApplication exists and before any text
// is drawn: the 宋体 substitution, no synthetic bold from Qt (bold 宋体 is
// struck twice by the controls), and the default GUI font, 宋体 at 12 pixels,
// drawn crisp like every 宋体 control font.
void SetUpProgramFonts(QApplication& app);

}  // namespace lumenquote
