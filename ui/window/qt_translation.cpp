/*
 * Installs Qt's Simplified Chinese catalogue application-wide; the translator is a child of the
 * application because it must outlive this call.
 */
#include "ui/window/qt_translation.h"

#include <QLibraryInfo>
#include <QTranslator>

namespace lumenquote {

bool InstallQtChineseTranslation(QApplication& app, const QString& folder) {
  auto* translator = new QTranslator(&app);
  if (!translator->load(QStringLiteral("qtbase_zh_CN"), folder) ||
      !QCoreApplication::installTranslator(translator)) {
    // Otherwise the application would hold it until exit.
    delete translator;
    return false;
  }
  return true;
}

QString QtTranslationsFolder() {
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

}  // namespace lumenquote
