/*
 * Fills in control records for the layout tables and hands them back by value. Clear and Button
 * start from Record and add the settings of their kind; the binding functions take a finished row
 * and return it with one handler added, so calls nest within a table row, as in
 * OnClicked(Button(...), handler).
 */
#include "ui/layout/layout_rows.h"

#include <utility>

namespace lumenquote {

ControlRecord Record(ControlKind kind, const char* name, const std::string& container, int x, int y,
                     int w, int h) {
  // Members not set below keep the defaults of ControlRecord: visible, enabled, no Tab stop,
  // left-aligned, no handlers.
  ControlRecord record{};
  record.kind = kind;
  record.name = name;
  record.container = container;
  record.x = x;
  record.y = y;
  record.width = w;
  record.height = h;
  return record;
}

ControlRecord Clear(const char* name, const std::string& container, int x, int y, int w, int h,
                    std::string caption, std::uint32_t text, FontSpec font) {
  // The background stays empty, which for this kind means none.
  ControlRecord record = Record(ControlKind::TransparentLabel, name, container, x, y, w, h);
  record.caption = std::move(caption);
  record.textColour = text;
  record.font = font;
  return record;
}

ControlRecord Button(const char* name, const std::string& container, int x, int y, int w, int h,
                     const char* caption, FontSpec font) {
  ControlRecord record = Record(ControlKind::PushButton, name, container, x, y, w, h);
  record.caption = caption;
  record.font = font;
  record.align = Align::Centre;
  record.tabStop = true;
  return record;
}

ControlRecord OnKeyDown(ControlRecord record, KeyDownHandler handler) {
  record.onKeyDown = handler;
  return record;
}

ControlRecord OnClicked(ControlRecord record, ClickedHandler handler) {
  record.onClicked = handler;
  return record;
}

ControlRecord OnLeftButtonDown(ControlRecord record, MouseDownHandler handler) {
  record.onLeftButtonDown = handler;
  return record;
}

}  // namespace lumenquote
