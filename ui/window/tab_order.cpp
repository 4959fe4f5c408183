/*
 * Finds the control that takes the focus next, in either direction. All records are sorted first,
 * stops or not, so a starting control that is hidden or disabled still has a place to search from.
 * Stops are tested only during the walk, against the widgets' current state.
 */
#include "ui/window/tab_order.h"

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

#include "ui/window/control_traits.h"

namespace lumenquote {
namespace {

// Every record's index, in Tab order: key ascending, equal keys in reverse
// layout order.
std::vector<std::size_t> IndicesInTabOrder(const WindowLayout& layout) {
  std::vector<std::size_t> indices(layout.controls.size());
  std::iota(indices.begin(), indices.end(), std::size_t{0});
  std::sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) {
    const std::int32_t keyA = layout.controls[a].tabKey;
    const std::int32_t keyB = layout.controls[b].tabKey;
    // Keys 2, 1, 1 for records 0, 1, 2 give the order 2, 1, 0.
    return keyA != keyB ? keyA < keyB : a > b;
  });
  return indices;
}

bool IsTabStop(const Window& window, std::size_t index) {
  const ControlRecord& record = window.layout().controls[index];
  const QWidget* widget = window.controls()[index];
  // isVisibleTo ignores whether the window itself is shown, so stops are found before it appears.
  return widget != nullptr && record.tabStop && TraitsOf(record.kind).takesTabFocus &&
         widget->isVisibleTo(&window) && widget->isEnabled();
}

}  // namespace

QWidget* NextTabStop(const Window& window, const QWidget* from, bool forward) {
  std::vector<std::size_t> order = IndicesInTabOrder(window.layout());
  if (!forward) std::reverse(order.begin(), order.end());
  const QWidget* control = window.controlOf(from);
  const auto at = std::find_if(order.begin(), order.end(), [&](std::size_t index) {
    return control != nullptr && window.controls()[index] == control;
  });
  // Walk once round the cycle, starting just after `from` (or at the start).
  const std::size_t start = at == order.end() ? 0 : (at - order.begin()) + 1;
  // The last step comes back to `from` itself, so a sole stop is returned again.
  for (std::size_t step = 0; step < order.size(); ++step) {
    const std::size_t index = order[(start + step) % order.size()];
    if (IsTabStop(window, index)) return window.controls()[index];
  }
  return nullptr;
}

}  // namespace lumenquote
