#pragma once

#include <QPoint>

namespace lumenquote {

class Window;

// Moves the window with the mouse until the left button is released, as if
// its caption had been pressed at `pressGlobal` (global coordinates). Uses the
// platform's own window move where it offers one; otherwise the window
// follows the pointer itself.
void StartWindowDrag(Window& window, QPoint pressGlobal);

}  // namespace lumenquote
