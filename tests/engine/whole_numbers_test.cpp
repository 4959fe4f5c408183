/*
 * Checks two conversions from double to whole numbers against tables of edge cases. One cuts
 * toward zero, snaps values a hair below an integer and wraps to 32 bits; the other rounds halves
 * away from zero after a small bias. The rounding is also compared over many generated values with
 * a reference computed in long double, whose extra bits can change which side of a half the biased
 * sum falls on. That comparison is skipped where long double has another format.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "engine/number_rules.h"

namespace lumenquote {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kSnapThreshold = 0.999999999999;
constexpr double kRoundingBias = 1e-12;

struct TruncCase {
  double value;
  std::int32_t expected;
};

TEST(TruncToIntTest, SnapsNearIntegersCutsTowardZeroAndWraps) {
  // The snap looks at the fraction, so the spacing of doubles matters: just below 8192 it is
  // 2^-40, about 9.1e-13, and the value snaps, while just below 8193 it is 2^-39, about 1.8e-12,
  // and it does not. Whole parts wrap modulo 2^32, as 3125000000 - 4294967296 = -1169967296. From
  // 2^63 on the result is 0; 1e19 shows this, since its low 32 bits are not zero.
  const TruncCase cases[] = {
      {9.9999999999998, 10},
      {9.999999999998, 9},
      {-9.9999999999998, -10},
      {0.9999999999995, 1},
      {-0.9999999999995, -1},
      {kSnapThreshold, 0},  // a fraction equal to the threshold stays
      {std::nextafter(kSnapThreshold, 1.0), 1},
      {-std::nextafter(kSnapThreshold, 1.0), -1},
      {1.2 / 0.4, 3},  // 2.9999999999999996
      {std::nextafter(8192.0, 0.0), 8192},
      {std::nextafter(8193.0, 0.0), 8192},  // too coarse to come close to 8193
      {15.625, 15},
      {-1.5, -1},
      {-0.3, 0},
      {-0.0, 0},
      {2147483647.9, 2147483647},
      {2147483648.0, -2147483647 - 1},
      {-2147483648.5, -2147483647 - 1},
      {-2147483649.0, 2147483647},
      {3125000000.0, -1169967296},
      {4294967296.0, 0},
      {4294967301.5, 5},
      {-4294967301.5, -5},
      {std::nextafter(0x1p63, 0.0), -1024},  // 2^63 - 1024 wraps to its low bits
      {-std::nextafter(0x1p63, 0.0), 1024},
      {0x1p63, 0},
      {-0x1p63, 0},
      {1e19, 0},
      {kInf, 0},
      {-kInf, 0},
      {kNaN, 0},
  };
  for (const TruncCase& c : cases) {
    // Hexfloat names the exact double; neighbours one step apart would print alike in short
    // decimal form.
    SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
    EXPECT_EQ(c.expected, TruncToInt(c.value));
  }
}

struct RoundCase {
  double value;
  double expected;
};

TEST(RoundHalfAwayTest, RoundsHalvesAwayFromZeroAfterTheBias) {
  const RoundCase cases[] = {
      {2.5, 3},
      {-2.5, -3},
      {0.5, 1},
      {1.5, 2},
      {2.4, 2},
      {0.4, 0},
      {1.4, 1},
      {-1.4, -1},
      {64 / 7.5, 9},
      {0.4999999999995, 1},
      {-0.4999999999995, -1},
      {0.4999999999989, 0},
      {1e-13, 0},
      {-1e-13, -0.0},
      {0.0, 0.0},
      {-0.0, -0.0},
      {0x1p52 + 1, 0x1p52 + 1},
      {1.7976931348623157e308, 1.7976931348623157e308},
      {kInf, kInf},
      {-kInf, -kInf},
  };
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << c.value);
    const double result = RoundHalfAway(c.value);
    // Comparing bits tells -0.0 from 0.0, which == would not.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(c.expected), std::bit_cast<std::uint64_t>(result))
        << "got " << result;
  }
  EXPECT_TRUE(std::isnan(RoundHalfAway(kNaN)));
}

// An x87 unit forms the biased sum with a 64-bit significand and rounds it to
// double afterwards; where long double is that format it is the reference.
double RoundOnExtendedSignificand(double value) {
  const double biased = static_cast<double>(static_cast<long double>(std::fabs(value)) +
                                            static_cast<long double>(kRoundingBias));
  // The fraction is compared with 0.5 instead of adding 0.5, which could round again: 2^52 + 1 +
  // 0.5 would become 2^52 + 2.
  const double whole = std::trunc(biased);
  return std::copysign(biased - whole >= 0.5 ? whole + 1 : whole, value);
}

// Every binade, and values just below a half, where the biased sum lands next
// to the rounding cut.
TEST(RoundHalfAwayTest, FormsTheBiasedSumAsWithA64BitSignificand) {
  if (std::numeric_limits<long double>::digits != 64) {
    GTEST_SKIP() << "long double here is not the 64-bit-significand format";
  }
  std::mt19937_64 random(11);
  auto fraction = [&random] { return static_cast<double>(random() >> 11) * 0x1p-53; };
  for (int exponent = -1074; exponent <= 1023; ++exponent) {
    for (int i = 0; i < 200; ++i) {
      const double value = std::ldexp(1 + fraction(), exponent);
      // 1 + fraction() can round up to 2, which overflows to infinity at exponent 1023.
      if (!std::isfinite(value)) continue;
      SCOPED_TRACE(testing::Message() << std::hexfloat << value);
      ASSERT_EQ(RoundOnExtendedSignificand(value), RoundHalfAway(value));
    }
  }
  for (int i = 0; i < 200000; ++i) {
    const double half = static_cast<double>(random() % 20000) + 0.5;
    const int ulps = static_cast<int>(random() % 2001) - 1000;
    // The last factor is the spacing of doubles at half, so the biased sum stays within about 1000
    // steps of the half; for 0.5, ilogb is -1 and a step is 2^-53.
    const double value = half - kRoundingBias + ulps * std::ldexp(0x1p-52, std::ilogb(half));
    SCOPED_TRACE(testing::Message() << std::hexfloat << value);
    ASSERT_EQ(RoundOnExtendedSignificand(value), RoundHalfAway(value));
  }
}

}  // namespace
}  // namespace lumenquote
