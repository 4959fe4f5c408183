// TruncToInt and RoundHalfAway: the two ways a run cuts a double to a whole
// number.

#include <cmath>
#include <cstdint>

#include "engine/number_rules.h"

namespace lumenquote {
namespace {

// A fraction beyond this counts as a whole one (TruncToInt).
constexpr double kSnapThreshold = 0.999999999999;
// Added to the magnitude before rounding (RoundHalfAway).
constexpr double kRoundingBias = 1e-12;
constexpr double kRoundingCut = 0.5;

constexpr double kTwoTo63 = 9223372036854775808.0;

}  // namespace

std::int32_t TruncToInt(double value) {
  if (!std::isfinite(value)) return 0;
  const double whole = std::trunc(value);
  const double fraction = value - whole;  // exact
  double snapped = value;
  if (std::fabs(fraction) > kSnapThreshold) snapped = value > 0 ? whole + 1 : whole - 1;
  const double cut = std::trunc(snapped);
  if (std::fabs(cut) >= kTwoTo63) return 0;
  // The low 32 bits of the 64-bit two's complement, read as signed.
  const auto wide = static_cast<std::int64_t>(cut);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
}

double RoundHalfAway(double value) {
  if (value == 0 || std::isnan(value) || std::isinf(value)) return value;
  // The biased sum is meant as an x87 unit forms it: with a 64-bit significand,
  // then rounded to double. For this bias that is the sum rounded once: from
  // the bias up, the bias's bits below a double's last place never bring the
  // first rounding onto a midpoint of the second, and below the bias both
  // sums stay far below the rounding cut.
  const double biased = std::fabs(value) + kRoundingBias;
  const double whole = std::trunc(biased);
  const double magnitude = biased - whole >= kRoundingCut ? whole + 1 : whole;
  return std::copysign(magnitude, value);
}

}  // namespace lumenquote
