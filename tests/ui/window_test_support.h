#pragma once

// What the window tests share: closing the windows a test left open, and
// telling what outlived that close.

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include "ui/window/window.h"

namespace lumenquote {

// Closes every open Window at once and deletes what the closes left for
// deletion.
inline void CloseEveryWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* window = qobject_cast<Window*>(widget)) window->close();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The class names of the Windows still there.
inline QStringList WindowsLeft() {
  QStringList left;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (qobject_cast<Window*>(widget) != nullptr) left << widget->metaObject()->className();
  }
  return left;
}

// The class names of every top-level widget still there, Window or not.
inline QStringList TopLevelWidgetsLeft() {
  QStringList left;
  for (QWidget* widget : QApplication::topLevelWidgets()) left << widget->metaObject()->className();
  return left;
}

}  // namespace lumenquote
