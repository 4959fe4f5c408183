#pragma once

#include <string>

#include "ui/layout/window_layout.h"

namespace lumenquote {

// Row builders for the window layouts: one per kind that both windows use,
// so that each control of a layout table takes one line.

// A control of any kind at its place, relative to its container ("" for the
// window), with every setting of its kind at its default.
ControlRecord Record(ControlKind kind, const char* name, const std::string& container, int x, int y,
                     int w, int h);

// A transparent label has no background: what lies behind shows through.
ControlRecord Clear(const char* name, const std::string& container, int x, int y, int w, int h,
                    std::string caption, std::uint32_t text, FontSpec font);

// A push button: caption centred, a Tab stop, never the default button.
ControlRecord Button(const char* name, const std::string& container, int x, int y, int w, int h,
                     const char* caption, FontSpec font);

// Bindings, added to a row.
ControlRecord OnKeyDown(ControlRecord record, KeyDownHandler handler);
ControlRecord OnClicked(ControlRecord record, ClickedHandler handler);
ControlRecord OnLeftButtonDown(ControlRecord record, MouseDownHandler handler);

}  // namespace lumenquote
