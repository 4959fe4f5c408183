#pragma once

// What the window tests share: loading a window and waiting for it, keys
// where the focus is, stepping inside a running message loop, closing the
// windows a test left open, and telling what outlived that close.

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "ui/main_window_layout.h"
#include "ui/window/window.h"

namespace lumenquote {

// Loads the window and waits until it is active; nullptr when either fails.
inline Window* LoadAndWait(const WindowLayout& layout) {
  if (!LoadWindow(layout)) return nullptr;
  Window* window = OpenWindow(layout);
  if (window != nullptr && !QTest::qWaitForWindowActive(window)) return nullptr;
  return window;
}

inline Window* Main() {
  return OpenWindow(MainWindowLayout());
}

// The layout name of the control with the keyboard focus; empty for none.
inline QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName() : QString();
}

// Keys go where the keyboard focus is, as a real keyboard's do.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

// The timers of EveryTurn, until their step is done or the test ends.
inline QObject& Turns() {
  static QObject* const turns = new QObject;  // kept to the end of the process
  return *turns;
}

// Runs `step` on each turn of a running event loop until it answers true:
// the way to act, and to look, inside RunMessageLoop.
inline void EveryTurn(std::function<bool()> step) {
  auto* timer = new QTimer(&Turns());
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    if (step()) timer->deleteLater();
  });
  timer->start(10);
}

// Stops the steps that a test left unfinished, so that none of them acts in
// a later test (or on what the test held).
inline void StopEveryTurn() {
  qDeleteAll(Turns().findChildren<QTimer*>(Qt::FindDirectChildrenOnly));
}

// While it lives, ends a running loop with 99 should the test's own steps
// never end it; gone with its test, it cannot end a later test's loop.
class LoopDeadline {
 public:
  LoopDeadline() {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    timer_.start(5000);
  }

 private:
  QTimer timer_;
};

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
