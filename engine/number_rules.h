#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumenquote {

// The four rules by which a run turns field text into numbers and back. All
// are pure: no state, no locale, no errors; every argument has a result.

// The number at the start of a GBK text, correctly rounded to double.
// Full-width digits, point, signs and letters count as their ASCII forms;
// leading white space is skipped; whatever follows the number is ignored.
//   "12abc" -> 12        "３．２" -> 3.2      "1D-2" -> 0.01     "1e+" -> 1
//   ".5" -> 0.5          "-" -> 0             "0x1A" -> 0        "-0" -> -0
//   "1e999" -> +inf      "1.#INF" -> 1        "-1.#IND" -> -1
double ParseNumber(std::string_view text);

// "%d": 0 -> "0", -15 -> "-15", -2147483648 -> "-2147483648".
std::string FormatNumber(std::int32_t value);

// "%.13g" with the digits rounded half up in two steps (17, then 13) and an
// exponent of at least three digits:
//   270 -> "270"               1.0/3 -> "0.3333333333333"   1e13 -> "1e+013"
//   0.00001 -> "1e-005"        9999999999999.5 -> "1e+013"  -0.0 -> "0"
//   +inf -> "1.#INF"           -inf -> "-1.#INF"            0*inf -> "-1.#IND"
//   other NaN -> "1.#QNAN" (with "-" when the sign bit is set)
std::string FormatNumber(double value);

// Cut toward zero to 32 bits, after snapping a fraction beyond 0.999999999999
// to the next whole number away from zero; wraps modulo 2^32 below 2^63,
// gives 0 beyond and for infinities and NaN.
//   9.9999999999998 -> 10    15.625 -> 15    3125000000 -> -1169967296
std::int32_t TruncToInt(double value);

// Rounded to a whole number, halves away from zero, after adding 1e-12 to
// the magnitude:  2.5 -> 3   -2.5 -> -3   0.4999999999995 -> 1   -0 -> -0
double RoundHalfAway(double value);

}  // namespace lumenquote
