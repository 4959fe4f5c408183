#pragma once

#include <QFont>

#include "ui/layout/window_layout.h"

namespace lumenquote {

// The font of a control record. 宋体 fonts are sized in pixels (bold means
// weight 700); the default GUI font is the application's font. A 宋体 font
// that cannot be had, or one without a size, gives the default GUI font.
//
// Every property of the result counts as set, so that a control keeps this
// font instead of inheriting the font of its container (a group box's bold
// title font, say).
QFont ControlFont(const FontSpec& spec);

// The default GUI font, with every property marked as set.
QFont DefaultGuiFont();

}  // namespace lumenquote
