#pragma once

#include <QKeyEvent>
#include <cstdint>

namespace lumenquote {

// Keys as the program's key-down handlers see them: Windows virtual-key codes
// (US layout), unchanged by Ctrl, Shift and Alt. Both Enter keys give 13; the
// keypad's digits give the main digits, its minus, point and divide the main
// keyboard's minus (0xBD), full stop (0xBE) and slash (0xBF). Keys without a
// code give 0.
std::int32_t VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// 1 for Ctrl, plus 2 for Shift, plus 4 for Alt.
std::int32_t KeyState(Qt::KeyboardModifiers modifiers);

inline std::int32_t VirtualKeyCode(const QKeyEvent& event) {
  return VirtualKeyCode(event.key(), event.modifiers());
}

}  // namespace lumenquote
