#pragma once

namespace lumenquote {

class Window;

// Puts the window's input handling in front of the window and each of its
// controls: every key and mouse press passes it before the control sees it
// (Tab and Shift+Tab, Enter, Esc, dragging, then the key-down and left press
// events of the layout's bindings). Call once the controls exist.
void InstallInputHandling(Window& window);

}  // namespace lumenquote
