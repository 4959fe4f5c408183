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

// The family under which 宋体 fonts are made: the face that the program's 宋体
// substitution names, else 宋体 itself where a font of that name exists, else
// empty (no 宋体 to be had).
QString SongFamily();

// The default GUI font, with every property marked as set.
QFont DefaultGuiFont();

}  // namespace lumenquote
