#pragma once

#include <QPoint>

namespace lumenquote {

class Window;

// Lets the mouse drag the window from a left press at `pressGlobal` (global
// coordinates), as if its caption had been pressed there. The window starts
// moving only once the pointer has gone the platform's drag distance with
// the button still held, so a click moves nothing; from then on it keeps the
// pointer's travel since the press until the release. The platform's own
// window move takes over where it offers one; otherwise the window follows
// the pointer itself. Until the release, the mouse events of the press go to
// the drag alone.
void StartWindowDrag(Window& window, QPoint pressGlobal);

}  // namespace lumenquote
