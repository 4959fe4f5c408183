/*
 * Makes a push button that takes the focus by Tab or click.
 */
#include "ui/controls/push_button.h"

namespace lumenquote {

PushButton::PushButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
  setAutoDefault(false);
  setDefault(false);
  setFocusPolicy(Qt::StrongFocus);
}

}  // namespace lumenquote
