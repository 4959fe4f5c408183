// FormatNumber: the texts written for a 32-bit integer and for a double.
//
// A double's text takes two roundings of its exact value, half up: to 17
// significant digits and then those to 13. std::to_chars does the first
// exactly, and the second is a carry over 13 ASCII digits.

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/number_rules.h"

namespace lumenquote {
namespace {

constexpr int kFirstDigits = 17;  // the first rounding keeps this many digits
constexpr int kShownDigits = 13;  // the second rounding, the digits on display

// The default NaN that invalid arithmetic gives: sign bit and top fraction bit.
constexpr std::uint64_t kDefaultNaNBits = 0xFFF8000000000000;

// d0.d1...d16 x 10^exponent: the digits are ASCII, in text[1] to text[17].
struct Digits {
  std::array<char, 32> text;
  int exponent;

  char* digit() { return text.data() + 1; }
  const char* digit() const { return text.data() + 1; }
};

// The exact value's digits rounded to 17 significant digits, for a finite
// `magnitude` above zero. std::to_chars rounds an exact tie to even where the
// rule rounds it up, but that never changes what is shown: the two differ only
// when the 17th digit is even and to_chars keeps it, and then no carry reaches
// the 14th digit, the only one that the second rounding looks at.
Digits FirstRounding(double magnitude) {
  Digits result;
  // "d.dddddddddddddddde+XX", two or three exponent digits.
  char* text = result.text.data();
  const char* end = std::to_chars(text, text + result.text.size(), magnitude,
                                  std::chars_format::scientific, kFirstDigits - 1)
                        .ptr;
  text[1] = text[0];  // over the point: the 17 digits now follow one another
  const char* exponent = text + kFirstDigits + 2;  // the sign after the 'e'
  int value = 0;
  for (const char* c = exponent + 1; c != end; ++c) value = value * 10 + (*c - '0');
  result.exponent = *exponent == '-' ? -value : value;
  return result;
}

// Rounds the 17 digits half up to the first 13; a carry out of the first digit
// gives 1000000000000 and the next power of ten.
void SecondRounding(Digits& digits) {
  if (digits.digit()[kShownDigits] < '5') return;
  for (int i = kShownDigits - 1; i >= 0; --i) {
    if (digits.digit()[i] != '9') {
      ++digits.digit()[i];
      return;
    }
    digits.digit()[i] = '0';
  }
  digits.digit()[0] = '1';
  ++digits.exponent;
}

// The number of the first 13 digits left once trailing zeros are removed.
int SignificantCount(const Digits& digits) {
  int count = kShownDigits;
  while (count > 1 && digits.digit()[count - 1] == '0') --count;
  return count;
}

// d0[.d1...]e+XXX, the exponent with at least three digits.
char* WriteExponentForm(const Digits& digits, int count, char* out) {
  *out++ = digits.digit()[0];
  if (count > 1) {
    *out++ = '.';
    out = std::copy_n(digits.digit() + 1, count - 1, out);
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
    return std::copy_n(digits.digit(), count, out);
  }
  const int whole = exponent + 1;
  out = std::copy_n(digits.digit(), whole, out);
  if (count > whole) {
    *out++ = '.';
    out = std::copy_n(digits.digit() + whole, count - whole, out);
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
