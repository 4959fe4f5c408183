#pragma once

#include <QWidget>

#include "ui/window/window.h"

namespace lumenquote {

// The Tab order of a window holds its controls that exist, are visible and
// enabled, are of a kind that takes the focus and carry the tab-stop flag;
// ordered by tab-order key, smallest first, and among equal keys the later
// record first. NextTabStop gives the stop after (forward) or before `from` in
// it, wrapping at either end. A `from` that is no stop (or no control) is
// placed where its key and record would put it; with no `from` the first or
// last stop. nullptr when the window has no stop.
QWidget* NextTabStop(const Window& window, const QWidget* from, bool forward);

}  // namespace lumenquote
