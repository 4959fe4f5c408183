#pragma once

namespace lumenquote {

// The pictures built into the program, by role: what a layout names for a
// window's background, the picture box and the picture buttons' faces.
enum class Picture {
  MainWindowBackground,  // 800 x 520
  Banner,                // 440 x 72
  MinimizeNormal,        // 32 x 21
  MinimizeHover,
  MinimizePressed,
  CloseNormal,  // 43 x 21
  CloseHover,
  ClosePressed,
  NoticeWindowBackground,  // 1024 x 640
  ProgramIcon,             // icon file, one 32 x 32 image
};

}  // namespace lumenquote
