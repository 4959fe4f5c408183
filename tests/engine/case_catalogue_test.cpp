/*
 * Checks the catalogue's two selection lists and the constants that FindCase returns for a pair of
 * list indexes. Two tables hold the expected values, and a row's position in its table is the
 * index under test. The tests compare the item texts in order, then every type and frame pair,
 * then indexes outside the lists, which must give an empty optional.
 */
#include "engine/case_catalogue.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <string_view>

namespace lumenquote {
namespace {

struct TypeRow {
  std::string_view text;
  double w, h;
  std::array<double, 5> n;  // at 40mm, 45mm, 50mm, 35mm, 30mm
};
struct FrameRow {
  std::string_view text;
  double f;
};

// The catalogue as the price list gives it, written out independently of the
// engine's tables.
// clang-format off
constexpr TypeRow kTypes[] = {
  {"P10单色",      0.32,  0.16,  {10,  10,  10,  10,  10}},
  {"P10双色",      0.32,  0.16,  {6.5, 6.5, 6.5, 6.5, 6.5}},
  {"P12.5单色",    0.4,   0.2,   {10,  10,  10,  10,  10}},
  {"P16单色",      0.256, 0.128, {28,  28,  28,  10,  10}},
  {"P16双色",      0.256, 0.128, {18,  18,  10,  10,  10}},
  {"室内5.0单色",  0.484, 0.242, {11,  11,  11,  11,  11}},
  {"室内5.0双色",  0.484, 0.242, {7.5, 7.5, 7.5, 7.5, 7.5}},
  {"室内3.75单色", 0.304, 0.152, {11,  11,  11,  11,  11}},
  {"室内3.75双色", 0.304, 0.152, {7.5, 7.5, 7.5, 7.5, 7.5}},
  {"室内3.0单色",  0.256, 0.128, {11,  11,  11,  11,  11}},
  {"室内3.0双色",  0.256, 0.128, {7.5, 7.5, 7.5, 7.5, 7.5}},
};
// The row order must match the columns of TypeRow::n, because one frame index picks both: type 3
// with frame 2 expects 28 and 0.1, with frame 3 it expects 10 and 0.07.
constexpr FrameRow kFrames[] = {
  {"40mm", 0.08},
  {"45mm", 0.09},
  {"50mm", 0.1},
  {"35mm", 0.07},
  {"30mm", 0.06},
};
// clang-format on

TEST(CaseCatalogueTest, ListsHoldTheItemTextsInOrder) {
  // Stops the test on a length mismatch, since the loop indexes the engine's list by this table's
  // size.
  ASSERT_EQ(ModuleTypes().size(), std::size(kTypes));
  for (std::size_t i = 0; i < std::size(kTypes); ++i) {
    EXPECT_EQ(ModuleTypes()[i].index, static_cast<std::int32_t>(i));
    EXPECT_EQ(ModuleTypes()[i].item_text, kTypes[i].text);
  }
  ASSERT_EQ(FrameSizes().size(), std::size(kFrames));
  for (std::size_t i = 0; i < std::size(kFrames); ++i) {
    EXPECT_EQ(FrameSizes()[i].index, static_cast<std::int32_t>(i));
    EXPECT_EQ(FrameSizes()[i].item_text, kFrames[i].text);
  }
}

TEST(CaseCatalogueTest, EveryPairFindsItsCase) {
  // The bounds are literals, so a row added to either table is not covered here until they change
  // too.
  for (std::int32_t type = 0; type < 11; ++type) {
    for (std::int32_t frame = 0; frame < 5; ++frame) {
      SCOPED_TRACE(testing::Message() << kTypes[type].text << " with " << kFrames[frame].text);
      const std::optional<CaseConstants> found = FindCase(type, frame);
      ASSERT_TRUE(found.has_value());
      // Compares doubles exactly, with no tolerance.
      EXPECT_EQ(found->module_width_m, kTypes[type].w);
      EXPECT_EQ(found->module_height_m, kTypes[type].h);
      EXPECT_EQ(found->modules_per_power_supply, kTypes[type].n[frame]);
      EXPECT_EQ(found->frame_allowance_m, kFrames[frame].f);
    }
  }
}

TEST(CaseCatalogueTest, IndexOutsideEitherListFindsNoCase) {
  // 11 and 5 are the first indexes past the ends.
  const std::int32_t kBadTypes[] = {-1, 11, INT32_MIN, INT32_MAX};
  const std::int32_t kBadFrames[] = {-1, 5, INT32_MIN, INT32_MAX};
  for (std::int32_t bad : kBadTypes) {
    // Pairs each bad type with the first and last valid frame, then with a bad one.
    for (std::int32_t frame : {0, 4, -1}) {
      SCOPED_TRACE(testing::Message() << "type " << bad << ", frame " << frame);
      EXPECT_FALSE(FindCase(bad, frame).has_value());
    }
  }
  for (std::int32_t bad : kBadFrames) {
    for (std::int32_t type : {0, 10, -1}) {
      SCOPED_TRACE(testing::Message() << "type " << type << ", frame " << bad);
      EXPECT_FALSE(FindCase(type, bad).has_value());
    }
  }
}

}  // namespace
}  // namespace lumenquote
