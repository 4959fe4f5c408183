#pragma once

#include <QWidget>

#include "ui/layout/window_layout.h"

namespace lumenquote {

// Creates the widget of one control record, as a child of `parent`, hidden,
// with its object name, geometry (relative to `parent`), caption or items,
// colours, font and the settings of its kind. Bindings are the window layer's
// business, not the widget's.
QWidget* CreateControl(const ControlRecord& record, QWidget* parent);

}  // namespace lumenquote
