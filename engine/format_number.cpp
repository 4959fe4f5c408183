// FormatNumber: the texts written for a 32-bit integer and for a double.
//
// std::to_chars gives the exact value's first 17 significant digits, rounded
// to nearest with ties to even. The rule wants ties rounded up; the two differ
// only on an exact tie, which IsTieAt17Digits recognises from the bits alone,
// and then the digits are worked out exactly in 64-bit integers.

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <string>

#include "engine/number_rules.h"

namespace lumenquote {
namespace {

constexpr int kFirstDigits = 17;  // the first rounding keeps this many digits
constexpr int kShownDigits = 13;  // the second rounding, the digits on display

// The default NaN that invalid arithmetic gives: sign bit and top fraction bit.
constexpr std::uint64_t kDefaultNaNBits = 0xFFF8000000000000;

// d0.d1...d16 x 10^exponent, digits as ASCII.
struct Digits {
  std::array<char, kFirstDigits> digit;
  int exponent;
};

constexpr std::uint64_t PowerOf(std::uint64_t base, int exponent) {
  std::uint64_t power = 1;
  while (exponent-- > 0) power *= base;
  return power;
}

constexpr std::uint64_t kTen17 = PowerOf(10, 17);
constexpr std::uint64_t kTen18 = PowerOf(10, 18);

// Whether the exact decimal value of `magnitude` (> 0, finite) lies exactly
// halfway between two 17-digit decimals, that is has exactly 18 significant
// digits, the last a 5. Writing the double as M x 2^-k with M odd, its exact
// value is M x 5^k / 10^k: a tie needs 10^17 <= M x 5^k < 10^18, which with
// M < 2^53 leaves only 2 <= k <= 25. On a tie, *scaled gets M x 5^k and
// *power k.
bool IsTieAt17Digits(double magnitude, std::uint64_t* scaled, int* power) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
  const int biased_exponent = static_cast<int>(bits >> 52);
  if (biased_exponent == 0) return false;  // subnormal: k is far beyond 25
  std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
  int binary_exponent = biased_exponent - 1075;
  const int zeros = std::countr_zero(m);
  m >>= zeros;
  binary_exponent += zeros;
  const int k = -binary_exponent;
  if (k < 2 || k > 25) return false;
  const std::uint64_t five_k = PowerOf(5, k);
  if (m > kTen18 / five_k) return false;
  const std::uint64_t product = m * five_k;
  if (product < kTen17 || product >= kTen18) return false;
  *scaled = product;
  *power = k;
  return true;
}

// The digits of the exact value of `magnitude` (> 0, finite), rounded half up
// to 17 significant digits.
Digits FirstRounding(double magnitude) {
  Digits result;
  std::uint64_t scaled = 0;
  int power = 0;
  if (IsTieAt17Digits(magnitude, &scaled, &power)) {
    // 18 digits ending in 5: round the 5 up, which can carry into a 18th digit.
    std::uint64_t rounded = scaled / 10 + 1;
    result.exponent = 17 - power;
    if (rounded == kTen17) {
      rounded /= 10;
      ++result.exponent;
    }
    std::to_chars(result.digit.data(), result.digit.data() + kFirstDigits, rounded);
    return result;
  }
  // "d.dddddddddddddddde+XXX"
  std::array<char, 32> text;
  const char* end = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                  std::chars_format::scientific, kFirstDigits - 1)
                        .ptr;
  result.digit[0] = text[0];
  std::copy_n(text.data() + 2, kFirstDigits - 1, result.digit.data() + 1);
  const char* exponent = text.data() + kFirstDigits + 2;  // after the 'e'
  if (*exponent == '+') ++exponent;
  std::from_chars(exponent, end, result.exponent);
  return result;
}

// Rounds the 17 digits half up to the first 13; a carry out of the first digit
// gives 1000000000000 and the next power of ten.
void SecondRounding(Digits& digits) {
  if (digits.digit[kShownDigits] < '5') return;
  for (int i = kShownDigits - 1; i >= 0; --i) {
    if (digits.digit[i] != '9') {
      ++digits.digit[i];
      return;
    }
    digits.digit[i] = '0';
  }
  digits.digit[0] = '1';
  ++digits.exponent;
}

// The number of the first 13 digits left once trailing zeros are removed.
int SignificantCount(const Digits& digits) {
  int count = kShownDigits;
  while (count > 1 && digits.digit[count - 1] == '0') --count;
  return count;
}

// d0[.d1...]e+XXX, the exponent with at least three digits.
char* WriteExponentForm(const Digits& digits, int count, char* out) {
  *out++ = digits.digit[0];
  if (count > 1) {
    *out++ = '.';
    out = std::copy_n(digits.digit.data() + 1, count - 1, out);
  }
  *out++ = 'e';
  *out++ = digits.exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(digits.exponent);
  *out++ = static_cast<char>('0' + magnitude / 100);
  *out++ = static_cast<char>('0' + magnitude / 10 % 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

// The digits with the point after digit `exponent` (-4 <= exponent <= 12),
// without trailing zeros in the fraction nor a point with nothing after it.
char* WriteFixedForm(const Digits& digits, int count, char* out) {
  const int exponent = digits.exponent;
  if (exponent < 0) {
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -exponent - 1, '0');
    return std::copy_n(digits.digit.data(), count, out);
  }
  const int whole = exponent + 1;
  out = std::copy_n(digits.digit.data(), whole, out);
  if (count > whole) {
    *out++ = '.';
    out = std::copy_n(digits.digit.data() + whole, count - whole, out);
  }
  return out;
}

std::string SpecialValueText(double value) {
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const bool negative = std::signbit(value);
  if (std::isinf(value)) return negative ? "-1.#INF" : "1.#INF";
  if (bits == kDefaultNaNBits) return "-1.#IND";
  return negative ? "-1.#QNAN" : "1.#QNAN";
}

}  // namespace

std::string FormatNumber(std::int32_t value) {
  std::array<char, 12> text;
  char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return std::string(text.data(), end);
}

std::string FormatNumber(double value) {
  if (value == 0) return "0";
  if (!std::isfinite(value)) return SpecialValueText(value);

  Digits digits = FirstRounding(std::fabs(value));
  SecondRounding(digits);
  const int count = SignificantCount(digits);

  std::array<char, 32> text;
  char* out = text.data();
  if (value < 0) *out++ = '-';
  if (digits.exponent < -4 || digits.exponent >= kShownDigits) {
    out = WriteExponentForm(digits, count, out);
  } else {
    out = WriteFixedForm(digits, count, out);
  }
  return std::string(text.data(), out);
}

}  // namespace lumenquote
