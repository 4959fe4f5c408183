#include "engine/case_catalogue.h"

#include <cstddef>
#include <iterator>

namespace lumenquote {
namespace {

// clang-format off
constexpr ModuleType kModuleTypes[] = {
  // # item text       W      H      N at 40mm, 45mm, 50mm, 35mm, 30mm
  {0,  "P10单色",      0.32,  0.16,  {10,  10,  10,  10,  10}},
  {1,  "P10双色",      0.32,  0.16,  {6.5, 6.5, 6.5, 6.5, 6.5}},
  {2,  "P12.5单色",    0.4,   0.2,   {10,  10,  10,  10,  10}},
  {3,  "P16单色",      0.256, 0.128, {28,  28,  28,  10,  10}},
  {4,  "P16双色",      0.256, 0.128, {18,  18,  10,  10,  10}},
  {5,  "室内5.0单色",  0.484, 0.242, {11,  11,  11,  11,  11}},
  {6,  "室内5.0双色",  0.484, 0.242, {7.5, 7.5, 7.5, 7.5, 7.5}},
  {7,  "室内3.75单色", 0.304, 0.152, {11,  11,  11,  11,  11}},
  {8,  "室内3.75双色", 0.304, 0.152, {7.5, 7.5, 7.5, 7.5, 7.5}},
  {9,  "室内3.0单色",  0.256, 0.128, {11,  11,  11,  11,  11}},
  {10, "室内3.0双色",  0.256, 0.128, {7.5, 7.5, 7.5, 7.5, 7.5}},
};

// Not sorted: 35mm and 30mm come after 50mm. F is twice the frame size.
constexpr FrameSize kFrameSizes[] = {
  // index, item text, F
  {0, "40mm", 0.08},
  {1, "45mm", 0.09},
  {2, "50mm", 0.1},
  {3, "35mm", 0.07},
  {4, "30mm", 0.06},
};
// clang-format on

static_assert(std::size(kFrameSizes) == kFrameSizeCount);

// Each row sits at its own index, so a list index is a row position.
template <typename Row, std::size_t kCount>
constexpr bool RowsInIndexOrder(const Row (&rows)[kCount]) {
  for (std::size_t i = 0; i < kCount; ++i) {
    if (rows[i].index != static_cast<std::int32_t>(i)) return false;
  }
  return true;
}
static_assert(RowsInIndexOrder(kModuleTypes));
static_assert(RowsInIndexOrder(kFrameSizes));

template <typename Row, std::size_t kCount>
constexpr bool InRange(std::int32_t index, const Row (&)[kCount]) {
  return index >= 0 && static_cast<std::size_t>(index) < kCount;
}

}  // namespace

std::span<const ModuleType> ModuleTypes() {
  return kModuleTypes;
}

std::span<const FrameSize> FrameSizes() {
  return kFrameSizes;
}

std::optional<CaseConstants> FindCase(std::int32_t type, std::int32_t frame) {
  if (!InRange(type, kModuleTypes) || !InRange(frame, kFrameSizes)) return std::nullopt;
  const ModuleType& module = kModuleTypes[type];
  return CaseConstants{module.module_width_m, module.module_height_m,
                       module.modules_per_power_supply[frame],
                       kFrameSizes[frame].frame_allowance_m};
}

}  // namespace lumenquote
