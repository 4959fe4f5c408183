// ParseNumber: the number at the start of a GBK text.
//
// std::from_chars converts with correct rounding, but it knows neither the
// full-width forms nor the 'd' exponent, and it reads "inf", "nan" and the
// like. A short plain ASCII number goes to it as it stands. Any other text is
// scanned once, through the full-width folding, into a normalised ASCII form
// "DIGITS e EXPONENT": the scan keeps at most kMaxDigits significant digits,
// stands for the dropped ones with a single sticky '1' and saturates the
// exponent, so that texts of any length convert exactly and in linear time.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/number_rules.h"

namespace lumenquote {
namespace {

// Two-byte GBK characters that count as one ASCII byte: the trail bytes
// trail_first..trail_last after `lead` become ascii_first onwards.
struct FoldRow {
  unsigned char lead;
  unsigned char trail_first;
  unsigned char trail_last;
  unsigned char ascii_first;
};

constexpr FoldRow kFoldTable[] = {
    {0xA3, 0xA1, 0xFE, 0x21},  // full-width forms of the printable ASCII characters
    {0xA1, 0xA1, 0xA1, 0x20},  // ideographic space
    {0xA1, 0xAB, 0xAB, 0x7E},  // full-width tilde
    {0xA1, 0xEE, 0xEE, 0x2A},  // white star
    {0xA1, 0xEF, 0xEF, 0x2A},  // black star
};

// What the scanner sees in place of a two-byte character that does not fold:
// it is no part of any number.
constexpr int kOtherCharacter = 0x100;
constexpr int kEndOfText = -1;

int Fold(unsigned char lead, unsigned char trail) {
  for (const FoldRow& row : kFoldTable) {
    if (lead == row.lead && trail >= row.trail_first && trail <= row.trail_last) {
      return row.ascii_first + (trail - row.trail_first);
    }
  }
  return kOtherCharacter;
}

// Reads a GBK text one character at a time, folded.
class FoldedReader {
 public:
  explicit FoldedReader(std::string_view text)
      : next_(reinterpret_cast<const unsigned char*>(text.data())), end_(next_ + text.size()) {
    // The text ends at its first NUL byte.
    if (const void* nul = std::memchr(next_, 0, text.size())) {
      end_ = static_cast<const unsigned char*>(nul);
    }
    Decode();
  }

  // The current character: an ASCII byte, kOtherCharacter or kEndOfText.
  int Peek() const { return current_; }

  void Advance() {
    next_ += width_;
    Decode();
  }

 private:
  void Decode() {
    if (next_ == end_) {
      current_ = kEndOfText;
      width_ = 0;
    } else if (*next_ < 0x80) {
      current_ = *next_;
      width_ = 1;
    } else if (next_ + 1 == end_) {
      // A lead byte without its trail byte is dropped.
      current_ = kEndOfText;
      width_ = 0;
    } else {
      current_ = Fold(next_[0], next_[1]);
      width_ = 2;
    }
  }

  const unsigned char* next_;
  const unsigned char* end_;
  int current_ = kEndOfText;
  int width_ = 0;
};

bool IsSpace(int c) {
  return c == 0x20 || (c >= 0x09 && c <= 0x0D);
}
bool IsDigit(int c) {
  return c >= '0' && c <= '9';
}
bool IsExponentLetter(int c) {
  return c == 'e' || c == 'E' || c == 'd' || c == 'D';
}

// Every double lies within 767 significant digits of a midpoint between two
// doubles; keeping more digits than that plus one sticky digit for the rest
// rounds exactly as the whole digit string would.
constexpr int kMaxDigits = 800;

// Exponents saturate here. A text in memory is far shorter than 10^15 bytes,
// so its point moves the exponent by less than that, and any number with an
// exponent beyond it is an infinity or a zero.
constexpr std::int64_t kExponentLimit = 1'000'000'000'000'000;

// The decimal value D x 10^exponent, with D the significant digits.
struct Decimal {
  bool negative = false;
  bool has_mantissa = false;  // at least one mantissa digit was read
  int digit_count = 0;        // digits[0] is never '0'
  bool sticky = false;        // a dropped digit was not zero
  std::int64_t exponent = 0;
  // The digits, with room for the sticky digit and "e<exponent>" after them.
  std::array<char, kMaxDigits + 32> digits;

  // An integer-part digit (fraction = false) or a fraction digit.
  void AddDigit(char digit, bool fraction) {
    has_mantissa = true;
    if (digit_count == 0 && digit == '0') {
      if (fraction) --exponent;  // a leading zero only moves the point
    } else if (digit_count < kMaxDigits) {
      digits[digit_count++] = digit;
      if (fraction) --exponent;
    } else {
      sticky |= digit != '0';
      if (!fraction) ++exponent;
    }
  }
};

void ReadDigits(FoldedReader& reader, Decimal& decimal, bool fraction) {
  for (int c = reader.Peek(); IsDigit(c); c = reader.Peek()) {
    decimal.AddDigit(static_cast<char>(c), fraction);
    reader.Advance();
  }
}

// The exponent after its letter, saturated; 0 when no digit follows (the
// letter is then no part of the number).
std::int64_t ReadExponent(FoldedReader& reader) {
  bool negative = false;
  if (reader.Peek() == '+' || reader.Peek() == '-') {
    negative = reader.Peek() == '-';
    reader.Advance();
  }
  std::int64_t value = 0;
  for (int c = reader.Peek(); IsDigit(c); c = reader.Peek()) {
    value = std::min(value * 10 + (c - '0'), kExponentLimit);
    reader.Advance();
  }
  return negative ? -value : value;
}

Decimal Scan(std::string_view text) {
  FoldedReader reader(text);
  Decimal decimal;
  while (IsSpace(reader.Peek())) reader.Advance();
  if (reader.Peek() == '+' || reader.Peek() == '-') {
    decimal.negative = reader.Peek() == '-';
    reader.Advance();
  }
  ReadDigits(reader, decimal, /*fraction=*/false);
  if (reader.Peek() == '.') {
    reader.Advance();
    ReadDigits(reader, decimal, /*fraction=*/true);
  }
  if (!decimal.has_mantissa) return decimal;
  if (IsExponentLetter(reader.Peek())) {
    reader.Advance();
    decimal.exponent += ReadExponent(reader);
  }
  return decimal;
}

double Signed(bool negative, double magnitude) {
  return negative ? -magnitude : magnitude;
}

double ToDouble(Decimal& decimal) {
  if (decimal.sticky) {
    decimal.digits[decimal.digit_count++] = '1';
    --decimal.exponent;
  }
  // The value lies in [10^(order-1), 10^order).
  const std::int64_t order = decimal.exponent + decimal.digit_count;
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (order > 310) return Signed(decimal.negative, kInfinity);
  if (order < -330) return Signed(decimal.negative, 0.0);

  char* end = decimal.digits.data() + decimal.digit_count;
  *end++ = 'e';
  end = std::to_chars(end, decimal.digits.data() + decimal.digits.size(), decimal.exponent).ptr;
  double magnitude = 0;
  if (std::from_chars(decimal.digits.data(), end, magnitude).ec == std::errc::result_out_of_range) {
    magnitude = order > 0 ? kInfinity : 0.0;  // from_chars leaves it unset
  }
  return Signed(decimal.negative, magnitude);
}

// Most field texts are short plain ASCII numbers such as "2500" or
// "1.953125e+013", which std::from_chars reads as they stand. Gives false,
// having decided nothing, when the text needs the full scan: a byte of 0x80 or
// above where it could still be part of the number (it may fold to a digit, a
// point or a sign), a 'd' or 'D' exponent, a long number, or anything that
// from_chars does not read.
bool ReadPlainAscii(std::string_view text, double& result) {
  constexpr std::ptrdiff_t kMaxPlainLength = 40;
  const char* next = text.data();
  const char* const end = next + text.size();
  while (next != end && IsSpace(*next)) ++next;
  const bool plus = next != end && *next == '+';
  if (plus) ++next;  // from_chars takes no plus sign
  const char* const start = next;
  if (!plus && next != end && *next == '-') ++next;
  // What from_chars would read besides our numbers: "inf", "nan" and such.
  const int first = next == end ? kEndOfText : static_cast<unsigned char>(*next);
  if (first != '.' && !IsDigit(first)) {
    if (first >= 0x80) return false;
    result = 0.0;
    return true;
  }
  const auto [stop, error] = std::from_chars(start, end, result);
  if (error != std::errc() || stop - start > kMaxPlainLength) return false;
  // A character that the number could still take once folded.
  const char* look = stop;
  if (look != end && (*look == 'e' || *look == 'E')) {
    ++look;
    if (look != end && (*look == '+' || *look == '-')) ++look;
  }
  if (look == end) return true;
  const char c = *look;
  return static_cast<unsigned char>(c) < 0x80 && !(look == stop && (c == 'd' || c == 'D'));
}

}  // namespace

double ParseNumber(std::string_view text) {
  double result;
  if (ReadPlainAscii(text, result)) return result;
  Decimal decimal = Scan(text);
  if (!decimal.has_mantissa) return 0.0;
  if (decimal.digit_count == 0) return Signed(decimal.negative, 0.0);
  return ToDouble(decimal);
}

}  // namespace lumenquote
