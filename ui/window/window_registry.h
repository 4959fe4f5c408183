#pragma once

#include "ui/window/window.h"

namespace lumenquote {

// The program's open windows (at most one for each layout) and its end: when
// the last open window goes after the message loop has started, the loop is
// asked to end with code 0.

void AddOpenWindow(Window& window);
// Takes the window out of the open windows (no effect when it is not there),
// then checks for the program's end.
void RemoveOpenWindow(Window& window);
bool IsWindowOpen(const Window* window);

// Runs the message loop until the program's end and returns its exit code.
// With no window open there is nothing to wait for: 0 at once.
int RunMessageLoop();

}  // namespace lumenquote
