#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/layout/picture_role.h"

namespace lumenquote {

class Window;

// The fixed description from which the window layer builds one window: the
// window's own record and its control records in layout order. Among the
// controls of one container the layout order is the stacking order (first on
// top); among Tab stops with equal keys the later record comes first.

enum class ControlKind {
  EditBox,
  Label,
  TransparentLabel,
  GroupBox,
  PushButton,
  DropDownList,
  LinkLabel,
  PictureBox,
  PictureButton,
  SeparatorBar,
};

// 0xRRGGBB; an empty colour means the system's colour (or none, for a
// transparent label's background).
using Rgb = std::optional<std::uint32_t>;

enum class FontFace { DefaultGui, Song };  // Song is 宋体

struct FontSpec {
  FontFace face = FontFace::DefaultGui;
  int pixelHeight = 0;  // 16 for 12 pt, 14 for 10.5 pt, 12 for 9 pt
  bool bold = false;
};

enum class Align { Left, Centre };

// Handlers, bound per record. A key-down or press handler may answer false to
// swallow the message; the program's own handlers answer nothing (nullopt).
using Reply = std::optional<bool>;
using CreatedHandler = void (*)(Window&);
using ClickedHandler = void (*)(Window&);
using KeyDownHandler = Reply (*)(Window&, std::int32_t keyCode, std::int32_t keyState);
using MouseDownHandler = Reply (*)(Window&, std::int32_t x, std::int32_t y, std::int32_t keyState);

struct ControlRecord {
  ControlKind kind;
  std::string name;       // unique in the window; the object name of the widget
  std::string container;  // name of a group box of the same window, or "" for the window
  int x = 0, y = 0, width = 0, height = 0;  // relative to the container
  bool visible = true;
  bool disabled = false;
  bool tabStop = false;
  std::int32_t tabKey = 0;

  std::string caption;             // labels, group boxes, buttons, link labels
  std::vector<std::string> items;  // drop-down lists, in order
  Rgb textColour;
  Rgb background;
  FontSpec font;
  Align align = Align::Left;

  // Link labels.
  Rgb hoverColour;
  Rgb visitedColour;
  std::string target;

  // Picture box (its picture) and picture buttons (their faces).
  std::optional<Picture> picture;
  std::optional<Picture> normalFace;
  std::optional<Picture> hoverFace;
  std::optional<Picture> pressedFace;
  std::optional<Picture> disabledFace;

  // Event bindings.
  ClickedHandler onClicked = nullptr;
  KeyDownHandler onKeyDown = nullptr;
  MouseDownHandler onLeftButtonDown = nullptr;
};

// Every window is centred on the screen.
struct WindowRecord {
  std::string title;
  int width = 0, height = 0;  // outer size; no border, so also the client size
  bool borderless = true;
  bool inTaskbar = true;
  bool escCloses = true;
  bool dragAnywhere = false;
  bool visible = true;  // shown once it is built
  std::optional<Picture> background;
  Rgb backgroundColour;         // empty: the system's button-face colour
  std::optional<Picture> icon;  // empty: the program icon
  CreatedHandler onCreated = nullptr;
};

struct WindowLayout {
  WindowRecord window;
  std::vector<ControlRecord> controls;  // layout order
};

}  // namespace lumenquote
