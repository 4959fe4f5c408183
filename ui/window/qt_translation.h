#pragma once

#include <QApplication>
#include <QString>

namespace lumenquote {

// Qt's own texts (the edit boxes' context menu, the message box buttons) in
// Simplified Chinese, like every text of the program, whatever the system's
// locale: installs Qt's qtbase_zh_CN translation from `folder`. Where the
// file is missing Qt keeps its English texts. True when it was installed.
bool InstallQtChineseTranslation(QApplication& app, const QString& folder);

// The folder Qt's own translations were installed into.
QString QtTranslationsFolder();

}  // namespace lumenquote
