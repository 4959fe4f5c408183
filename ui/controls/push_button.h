#pragma once

#include <QPushButton>

namespace lumenquote {

// The standard push button in the system's colours, caption centred. It is
// never a default button, so Enter does not press it; Space does.
class PushButton : public QPushButton {
  Q_OBJECT
 public:
  PushButton(const QString& caption, QWidget* parent);
};

}  // namespace lumenquote
