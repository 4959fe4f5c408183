#include "ui/look/xp_look.h"

#include <QApplication>

#include "ui/look/xp_look_style.h"

namespace lumenquote {

void SwitchOnXpLook() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  if (qobject_cast<XpLookStyle*>(QApplication::style())) return;  // already on
  // Setting the application's style re-polishes every widget that exists, and
  // every widget created later takes it too.
  QApplication::setStyle(new XpLookStyle);
}

}  // namespace lumenquote
