/*
 * Turns the main window's events into actions: Enter moves the focus or starts a calculation, and
 * the button handlers act on the window directly.
 */
#include "ui/main_window_events.h"

#include "engine/calculation.h"
#include "engine/field_names.h"
#include "ui/look/xp_look.h"
#include "ui/window/window.h"
#include "ui/window_fields_adapter.h"

namespace lumenquote {
namespace {

// The virtual-key code of either Enter key.
constexpr std::int32_t kEnterKey = 13;

}  // namespace

void OnMainWindowCreated(Window& window) {
  SwitchOnXpLook();
  window.setFocusTo(field_names::kLength);
}

void OnCloseButtonClicked(Window& window) {
  CloseWindow(window);
}

void OnMinimizeButtonClicked(Window& window) {
  window.minimise();
}

void CalculateInMainWindow(Window& window) {
  // The adapter lives for this one run and is the only thing Calculate gets to see of the window.
  WindowFieldsAdapter fields(window);
  Calculate(fields);
}

Reply OnLengthKeyDown(Window& window, std::int32_t keyCode, std::int32_t) {
  if (keyCode == kEnterKey) window.setFocusTo(field_names::kHeight);
  return {};
}

// Ends in the same function as the click, so both ways calculate alike.
Reply CalculateOnEnter(Window& window, std::int32_t keyCode, std::int32_t) {
  if (keyCode == kEnterKey) CalculateInMainWindow(window);
  return {};
}

}  // namespace lumenquote
