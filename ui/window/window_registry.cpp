/*
 * Keeps the list of open windows, without owning them, and ends the message loop when the last one
 * is removed. The list and the loop flag share one static registry and no lock, so calls belong on
 * the GUI thread.
 */
#include "ui/window/window_registry.h"

#include <QCoreApplication>
#include <algorithm>
#include <vector>

namespace lumenquote {
namespace {

struct Registry {
  std::vector<Window*> open;
  bool loopStarted = false;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

void CheckProgramEnd() {
  Registry& registry = TheRegistry();
  if (registry.open.empty() && registry.loopStarted) {
    QCoreApplication::exit(0);
  }
}

}  // namespace

void AddOpenWindow(Window& window) {
  TheRegistry().open.push_back(&window);
}

void RemoveOpenWindow(Window& window) {
  std::vector<Window*>& open = TheRegistry().open;
  const auto found = std::find(open.begin(), open.end(), &window);
  // Closing and destruction both call this; the second call stops here, so closed() is emitted
  // once.
  if (found == open.end()) return;
  open.erase(found);
  emit window.closed();
  CheckProgramEnd();
}

bool IsWindowOpen(const Window* window) {
  const std::vector<Window*>& open = TheRegistry().open;
  return std::find(open.begin(), open.end(), window) != open.end();
}

Window* OpenWindow(const WindowLayout& layout) {
  for (Window* window : TheRegistry().open) {
    if (&window->layout() == &layout) return window;
  }
  return nullptr;
}

int RunMessageLoop() {
  Registry& registry = TheRegistry();
  // With no window left, no removal would come to end the loop.
  if (registry.open.empty()) return 0;
  registry.loopStarted = true;
  const int code = QCoreApplication::exec();
  registry.loopStarted = false;
  // Windows closed in the loop's last turn are still waiting for deletion.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return code;
}

}  // namespace lumenquote
