#pragma once

#include <cstdint>

#include "ui/layout/window_layout.h"

namespace lumenquote {

// The handlers of the main window, bound by its layout. They keep no state
// and answer nothing, so every key and press that reaches them goes on to
// its control.

// Switches the blue XP-like look on, then puts the keyboard focus in 长.
void OnMainWindowCreated(Window& window);
// The close picture button: a queued close of the main window.
void OnCloseButtonClicked(Window& window);
// The minimise picture button: minimises the main window (no toggle).
void OnMinimizeButtonClicked(Window& window);
// The click of 计算: one calculation run over the window's fields.
void CalculateInMainWindow(Window& window);

// Key-down in 长: Enter (13, with any of Ctrl, Shift, Alt) moves the focus to 高.
Reply OnLengthKeyDown(Window& window, std::int32_t keyCode, std::int32_t keyState);
// Key-down in 高, 边框单价 and 报价: Enter (13, with any of Ctrl, Shift, Alt)
// calculates. The three fields share one handler, bound under their own names.
Reply CalculateOnEnter(Window& window, std::int32_t keyCode, std::int32_t keyState);
inline constexpr KeyDownHandler OnHeightKeyDown = CalculateOnEnter;
inline constexpr KeyDownHandler OnFramePriceKeyDown = CalculateOnEnter;
inline constexpr KeyDownHandler OnQuoteKeyDown = CalculateOnEnter;

}  // namespace lumenquote
