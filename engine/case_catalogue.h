#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace lumenquote {

// The catalogue of quotation cases: a case is a module type (an item of the
// list 组合框1) paired with a frame size (an item of 组合框2). Constant data;
// the engine knows a case only by the two list indices, and the main window's
// lists take their items, in order, from the rows below.

inline constexpr std::int32_t kFrameSizeCount = 5;

// One item of 组合框1. Lengths in metres.
struct ModuleType {
  std::int32_t index;          // the item's position in 组合框1, also the row's position
  std::string_view item_text;  // UTF-8, as the list shows it
  double module_width_m;       // W
  double module_height_m;      // H
  // N: modules that one power supply serves, by FrameSize index.
  std::array<double, kFrameSizeCount> modules_per_power_supply;
};

// One item of 组合框2.
struct FrameSize {
  std::int32_t index;          // the item's position in 组合框2, also the row's position
  std::string_view item_text;  // UTF-8, as the list shows it
  double frame_allowance_m;    // F: added to each overall dimension of the screen
};

// What one case brings to a calculation run.
struct CaseConstants {
  double module_width_m;            // W of the module type
  double module_height_m;           // H of the module type
  double modules_per_power_supply;  // N of the module type at the frame size
  double frame_allowance_m;         // F of the frame size
};

// The same in every case.
inline constexpr double keel_extra_count = 1;         // keels beyond the modules across
inline constexpr double keel_extra_length_m = 0.05;   // metres added to each keel
inline constexpr double magnets_per_module = 4;       // magnetic posts per module
inline constexpr double top_bottom_frame_pieces = 2;  // frame pieces as long as 边框长
inline constexpr double left_right_frame_pieces = 2;  // frame pieces as long as 边框高

// The eleven module types and the five frame sizes, in list order.
std::span<const ModuleType> ModuleTypes();
std::span<const FrameSize> FrameSizes();

// The case of the two list indices; none when `type` lies outside 0..10 or
// `frame` outside 0..4 (a list without a selected item reports -1).
std::optional<CaseConstants> FindCase(std::int32_t type, std::int32_t frame);

}  // namespace lumenquote
