// TruncToInt and RoundHalfAway: the two ways a run cuts a double to a whole
// number.

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/number_rules.h"

namespace lumenquote {
namespace {

// A fraction beyond this counts as a whole one (TruncToInt).
constexpr double kSnapThreshold = 0.999999999999;
// Added to the magnitude before rounding (RoundHalfAway).
constexpr double kRoundingBias = 1e-12;
constexpr double kRoundingCut = 0.5;

constexpr double kTwoTo63 = 9223372036854775808.0;

using Wide = unsigned __int128;

// x = significand x 2^exponent, significand < 2^53.
struct Binary {
  std::uint64_t significand;
  int exponent;
};

Binary Decompose(double positive_finite) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(positive_finite);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const int biased_exponent = static_cast<int>(bits >> 52);
  if (biased_exponent == 0) return {fraction, -1074};
  return {fraction | (std::uint64_t{1} << 52), biased_exponent - 1075};
}

int BitLength(Wide value) {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  if (high != 0) return 128 - std::countl_zero(high);
  return 64 - std::countl_zero(static_cast<std::uint64_t>(value));
}

int TrailingZeros(Wide nonzero) {
  const auto low = static_cast<std::uint64_t>(nonzero);
  if (low != 0) return std::countr_zero(low);
  return 64 + std::countr_zero(static_cast<std::uint64_t>(nonzero >> 64));
}

// `value` rounded to `bits` significant bits, to nearest with ties to even.
Wide RoundToBits(Wide value, int bits) {
  const int excess = BitLength(value) - bits;
  if (excess <= 0) return value;
  const Wide unit = Wide{1} << excess;
  const Wide half = unit >> 1;
  const Wide remainder = value & (unit - 1);
  Wide kept = value >> excess;
  if (remainder > half || (remainder == half && (kept & 1) != 0)) ++kept;
  return kept << excess;
}

// a + b for positive finite doubles as an x87 unit with a 64-bit significand
// forms it: the exact sum rounded to 64 bits, then that rounded to a double.
// The two roundings can differ from one direct rounding to double, when the
// first lands exactly on a midpoint between two doubles.
double AddWithExtendedSignificand(double a, double b) {
  Binary high = Decompose(a);
  Binary low = Decompose(b);
  if (high.exponent < low.exponent) std::swap(high, low);
  // The exact sum in units of 2^scale. When the exponents are far apart, the
  // low bits that do not fit are kept as one sticky bit below the place
  // where the 64-bit rounding cuts.
  constexpr int kMaxShift = 70;
  const int gap = high.exponent - low.exponent;
  Wide sum;
  int scale;
  if (gap <= kMaxShift) {
    sum = (Wide{high.significand} << gap) + low.significand;
    scale = low.exponent;
  } else {
    const int drop = gap - kMaxShift;
    const std::uint64_t kept = drop >= 64 ? 0 : low.significand >> drop;
    const bool sticky = kept << (drop >= 64 ? 0 : drop) != low.significand;
    sum = ((Wide{high.significand} << kMaxShift) + kept) | (sticky ? 1 : 0);
    scale = high.exponent - kMaxShift;
  }
  sum = RoundToBits(RoundToBits(sum, 64), 53);
  const int zeros = TrailingZeros(sum);
  const Wide reduced = sum >> zeros;  // at most 53 bits once trailing zeros go
  return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(reduced)), scale + zeros);
}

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
  const double biased = AddWithExtendedSignificand(std::fabs(value), kRoundingBias);
  const double whole = std::trunc(biased);
  const double magnitude = biased - whole >= kRoundingCut ? whole + 1 : whole;
  return std::copysign(magnitude, value);
}

}  // namespace lumenquote
