/*
 * Keeps the input traits of the control kinds in a compile-time table indexed by the kind's
 * numeric value, so a lookup is a single array access.
 */
#include "ui/window/control_traits.h"

#include <array>

namespace lumenquote {
namespace {

// clang-format off
// One row a kind, in the order of ControlKind.
constexpr std::array<ControlTraits, 10> kTraits = {{
    // kind                           drags  Tab
    {ControlKind::EditBox,            false, true},
    {ControlKind::Label,              true,  false},
    {ControlKind::TransparentLabel,   false, false},
    {ControlKind::GroupBox,           true,  false},
    {ControlKind::PushButton,         false, true},
    {ControlKind::DropDownList,       false, true},
    {ControlKind::LinkLabel,          false, false},
    {ControlKind::PictureBox,         true,  false},
    {ControlKind::PictureButton,      false, false},
    {ControlKind::SeparatorBar,       false, true},
}};
// clang-format on

constexpr bool RowsFollowKindOrder() {
  // PushButton, in the fifth row, must have the value 4. A row left out would leave a zeroed one
  // at index 9, which fails too.
  for (std::size_t i = 0; i < kTraits.size(); ++i) {
    if (static_cast<std::size_t>(kTraits[i].kind) != i) return false;
  }
  return true;
}
static_assert(RowsFollowKindOrder(), "one row per ControlKind, in its order");

}  // namespace

const ControlTraits& TraitsOf(ControlKind kind) {
  // A kind added to the end of the enum without a row passes the static_assert; at() then throws
  // std::out_of_range.
  return kTraits.at(static_cast<std::size_t>(kind));
}

}  // namespace lumenquote
