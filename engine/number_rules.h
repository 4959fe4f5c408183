#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumenquote {

// The four rules by which a run turns field text into numbers and back. All
// are pure: no state, no locale, no errors; every argument has a result.

// The number at the start of a GBK text, correctly rounded to double (ties to
// even).
//
// The text ends at its first NUL byte. A byte of 0x80 or above forms one
// two-byte character with the byte after it, whatever that byte is; such a
// lead byte at the very end is dropped. Full-width characters A3A1..A3FE count
// as their ASCII forms (digits, point, signs, letters), the ideographic space
// A1A1 as a space, A1AB as '~' and the stars A1EE, A1EF as '*'.
//
// Leading white space (0x09..0x0D, 0x20) is skipped; then the longest prefix
// of the form  [+|-] (digits [. digits] | . digits) [(e|E|d|D) [+|-] digits]
// is the number, and whatever follows it is ignored. No prefix gives +0. Too
// large a value gives an infinity and too small a value a zero, both with the
// number's sign. Any length is read in time linear in the length.
//   "12abc" -> 12        "３．２" -> 3.2      "1D-2" -> 0.01     "1e+" -> 1
//   ".5" -> 0.5          "-" -> 0             "0x1A" -> 0        "-0" -> -0
//   "1e999" -> +inf      "1e-999" -> 0        "1.#INF" -> 1      "-1.#IND" -> -1
double ParseNumber(std::string_view text);

// "%d": 0 -> "0", -15 -> "-15", -2147483648 -> "-2147483648".
std::string FormatNumber(std::int32_t value);

// "%.13g" with an exponent of at least three digits, and the digits of the
// exact value rounded half up in two steps: first to 17 significant digits,
// then those 17 to 13. Fixed form for decimal exponents -4..12, exponent form
// otherwise; trailing zeros of the fraction are removed.
//   270 -> "270"               1.0/3 -> "0.3333333333333"   1e13 -> "1e+013"
//   0.00001 -> "1e-005"        9999999999999.5 -> "1e+013"  -0.0 -> "0"
//   9291450371032.5 -> "9291450371033" (a tie rounds up, never to even)
//   0.12345678901245 -> "0.1234567890125" (its double is just below; the
//   17-digit step makes ...2449999 into ...2450000, which then rounds up)
//   +inf -> "1.#INF"           -inf -> "-1.#INF"
//   0*inf (sign bit and only the top fraction bit set) -> "-1.#IND"
//   other NaN -> "1.#QNAN" (with "-" when the sign bit is set)
std::string FormatNumber(double value);

// Cut toward zero to 32 bits, after snapping a fraction whose magnitude is
// beyond the double nearest 0.999999999999 to the next whole number away from
// zero. Below 2^63 in magnitude the whole number wraps modulo 2^32; beyond,
// and for infinities and NaN, the result is 0.
//   9.9999999999998 -> 10    9.999999999998 -> 9    15.625 -> 15
//   -0.3 -> 0    3125000000 -> -1169967296    4294967296 -> 0    1e19 -> 0
std::int32_t TruncToInt(double value);

// Rounded to a whole number, halves away from zero, after adding the double
// nearest 1e-12 to the magnitude. The sum is formed with a 64-bit significand
// and then rounded to double, as an x87 unit does; zero and NaN give
// themselves, infinities too.
//   2.5 -> 3   -2.5 -> -3   0.4999999999995 -> 1   0.4999999999989 -> 0
//   -0 -> -0
double RoundHalfAway(double value);

}  // namespace lumenquote
