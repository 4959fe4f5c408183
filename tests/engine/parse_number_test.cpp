#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/number_rules.h"

namespace lumenquote {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Compares bits, so that -0 and +0 differ.
void ExpectSameDouble(double expected, double actual) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(expected), std::bit_cast<std::uint64_t>(actual))
      << "expected " << expected << ", got " << actual;
}

// A text for a trace line: bytes of 0x80 and above, and NUL, as \xHH.
std::string Printable(std::string_view text) {
  std::string out;
  for (unsigned char c : text.substr(0, 80)) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  if (text.size() > 80) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

struct ParseCase {
  std::string text;
  double expected;
};

TEST(ParseNumberTest, ReadsTheNumberAtTheStartOfTheText) {
  const ParseCase cases[] = {
      {"\xA3\xB3\xA3\xAE\xA3\xB2", 3.2},   // full-width 3.2
      {"\xA1\xA1\xA3\xB1\xA3\xB2", 12},    // ideographic space, full-width 12
      {"\xA3\xAD\xA3\xB5", -5},            // full-width minus 5
      {"\xA3\xAB\xA3\xB5", 5},             // full-width plus 5
      {"\xA3\xB1\xA3\xE5\xA3\xB3", 1000},  // full-width 1e3
      {"1\xA3\xC4-2", 0.01},               // full-width D
      {"1\xA3\xB2", 12},                   // ASCII and full-width digits mixed
      {"1.\xA3\xB5", 1.5},
      {"1\xA3\xAE\x35", 1.5},
      {"1e\xA3\xB2", 100},
      {"1E+\xA3\xB2", 100},
      {"-\xA3\xB5", -5},
      {"+\xA3\xAE\xA3\xB5", 0.5},
      {"  12abc", 12},
      {"\t\n\v\f\r 7", 7},
      {"", 0},
      {"-", 0},
      {".", 0},
      {"-.", 0},
      {"- 5", 0},
      {"+-5", 0},
      {"abc", 0},
      {"1e3", 1000},
      {"1E3", 1000},
      {"1d3", 1000},
      {"1D3", 1000},
      {"1D-2", 0.01},
      {"1e", 1},
      {"1e+", 1},
      {"1e-x", 1},
      {"5.", 5},
      {".5", 0.5},
      {"-.5", -0.5},
      {"5.e1", 50},
      {".e1", 0},
      {"007", 7},
      {"12+3", 12},
      {"1,234", 1},
      {"0x1A", 0},
      {"1.5\xD4\xAA", 1.5},  // 1.5 yuan
      {"1\xA1\xA1\x32", 1},  // "1", ideographic space, "2": the space ends the number
      {"1e999", kInf},
      {"-1e999", -kInf},
      {"1e-999", 0},
      {"-1e-999", -0.0},
      {"-0", -0.0},
      {"-0.000e5", -0.0},
      {"1.#INF", 1},
      {"-1.#INF", -1},
      {"-1.#IND", -1},
      {"inf", 0},
      {"nan", 0},
      {"4.9406564584124654e-324", 4.9406564584124654e-324},
      {"2.4703282292062328e-324", 4.9406564584124654e-324},  // just above half the least
      {"2.4703282292062327e-324", 0},                        // just below it
      {"1.7976931348623157e308", 1.7976931348623157e308},
      {"1.7976931348623159e308", kInf},  // rounds beyond the largest double
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(Printable(c.text));
    ExpectSameDouble(c.expected, ParseNumber(c.text));
  }
}

TEST(ParseNumberTest, ReadsBadGbkAsCharactersThatEndTheNumber) {
  const ParseCase cases[] = {
      {"1\x81", 1},            // lead byte at the end is dropped
      {"\xA3", 0},             // nothing but a lead byte
      {"\xA3\xB1\xA3", 1},     // full-width 1, then a dropped lead byte
      {"12\x81\x35\x36", 12},  // "12", 0x81 with "5" as its trail byte, "6"
      {"\xA3\x31\x32", 0},     // 0xA3 with an ASCII trail byte does not fold
      {"\xFF\xFF\x33", 0},
      {"\xA3\xA4\x35", 0},                     // full-width yen folds to '$'
      {"\xA1\xEE\x35", 0},                     // a star folds to '*'
      {std::string("12\x00\x33\x34", 5), 12},  // the text ends at its first NUL
      {std::string("\xA3\0\xB1", 3), 0},       // NUL cuts a character in half
      {std::string("\x00\x35", 2), 0},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(Printable(c.text));
    ExpectSameDouble(c.expected, ParseNumber(c.text));
  }
}

constexpr std::size_t kMegabyte = 1 << 20;

// 1 + 2^-53, exactly halfway between 1 and the next double.
constexpr const char* kHalfwayAboveOne = "1.00000000000000011102230246251565404236316680908203125";

TEST(ParseNumberTest, ReadsAMegabyteOfDigitsExactly) {
  const double above_one = std::nextafter(1.0, 2.0);
  const std::string zeros(kMegabyte, '0');
  const ParseCase cases[] = {
      {"1" + zeros, kInf},
      {"0." + zeros + "1", 0},
      {"-0." + zeros + "1", -0.0},
      {"0." + zeros + "1e1048577", 1},  // the exponent cancels the zeros
      {"1" + zeros + "e-1048576", 1},
      {kHalfwayAboveOne, 1},  // a tie goes to even
      {kHalfwayAboveOne + zeros, 1},
      {kHalfwayAboveOne + zeros + "1", above_one},  // a digit a megabyte on breaks it
      {kHalfwayAboveOne + zeros + "1e0", above_one},
      {std::string(kMegabyte, '9'), kInf},
      {std::string(kMegabyte, ' ') + "3", 3},
      {std::string(kMegabyte, '\xA3') + "3", 0},  // half a megabyte of two-byte characters
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(Printable(c.text));
    ExpectSameDouble(c.expected, ParseNumber(c.text));
  }
}

TEST(ParseNumberTest, SaturatesAFiveThousandDigitExponent) {
  const std::string nines(5000, '9');
  const ParseCase cases[] = {
      {"1e" + nines, kInf},
      {"-1e" + nines, -kInf},
      {"1e-" + nines, 0},
      {"-1D-" + nines, -0.0},
      {"0e" + nines, 0},
      {"1e" + std::string(4999, '0') + "2", 100},  // leading zeros do not count
      {"0." + std::string(5000, '0') + "1e" + nines, kInf},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(Printable(c.text));
    ExpectSameDouble(c.expected, ParseNumber(c.text));
  }
}

// A text of random pieces together with the ASCII form of the number at its
// start, built by the same grammar but separately from the engine.
struct RandomText {
  std::string gbk;
  std::string number;  // empty when the text holds no number
};

class RandomTextMaker {
 public:
  explicit RandomTextMaker(std::uint64_t seed) : random_(seed) {}

  RandomText Make() {
    RandomText text;
    for (int n = Below(3); n > 0; --n) AddSpace(text);
    const std::string sign = OneOf({"", "", "+", "-"});
    const std::string whole = Digits(DigitCount());
    const bool point = Below(2) == 0;
    const std::string fraction = point ? Digits(DigitCount()) : "";
    const std::string mantissa = sign + whole + (point ? "." : "") + fraction;
    Add(text, mantissa);
    std::string number = mantissa;
    if (Below(2) == 0) {
      const std::string letter = OneOf({"e", "E", "d", "D"});
      const std::string exponent_sign = OneOf({"", "+", "-"});
      const std::string exponent = Digits(Below(10) == 0 ? Below(400) : Below(4));
      Add(text, letter + exponent_sign + exponent);
      if (!exponent.empty()) number += "e" + exponent_sign + exponent;
    }
    // None of these continues a number; those that begin with a space would
    // still be leading space when nothing came before them.
    text.gbk += OneOf({"", "x", "\xD4\xAA", ",5", "#INF", "\xA3\xA4", "\x81", "\xA3", "\xA3\xA1",
                       "e", "+", "\xA3\xE5"});
    if (!number.empty() && Below(4) == 0) text.gbk += OneOf({" 5", "\xA1\xA1\x39"});
    if (!whole.empty() || !fraction.empty()) text.number = number;
    return text;
  }

 private:
  int Below(std::size_t n) { return static_cast<int>(random_() % n); }

  std::string OneOf(std::initializer_list<const char*> choices) {
    return choices.begin()[Below(choices.size())];
  }

  int DigitCount() {
    switch (Below(20)) {
      case 0:
        return 0;
      case 1:
        return 700 + Below(400);  // beyond the digits that a double needs
      default:
        return Below(25);
    }
  }

  // Runs of zeros or of nines make carries and cut-offs likely.
  std::string Digits(int count) {
    const int style = Below(4);
    std::string digits;
    for (int i = 0; i < count; ++i) {
      const bool random_digit = style >= 2 || Below(8) == 0;
      digits += random_digit ? static_cast<char>('0' + Below(10)) : style == 0 ? '0' : '9';
    }
    return digits;
  }

  // Appends ASCII characters, each in its ASCII or its full-width form.
  void Add(RandomText& text, const std::string& ascii) {
    for (char c : ascii) {
      if (Below(3) == 0) {
        text.gbk += '\xA3';
        text.gbk += static_cast<char>(c + 0x80);
      } else {
        text.gbk += c;
      }
    }
  }

  void AddSpace(RandomText& text) { text.gbk += OneOf({" ", "\t", "\n", "\xA1\xA1"}); }

  std::mt19937_64 random_;
};

// glibc's strtod, correctly rounded, on the ASCII form of the number.
double Reference(const std::string& number) {
  if (number.empty()) return 0.0;
  return std::strtod(number.c_str(), nullptr);
}

TEST(ParseNumberTest, AgreesWithStrtodOnRandomTexts) {
  RandomTextMaker maker(20261221);
  for (int i = 0; i < 100000; ++i) {
    const RandomText text = maker.Make();
    SCOPED_TRACE(Printable(text.gbk) + "  read as  " + Printable(text.number));
    ExpectSameDouble(Reference(text.number), ParseNumber(text.gbk));
    if (HasFailure()) break;
  }
}

// The exact decimal digits of the midpoint between a double and the next one
// up, which a long double holds exactly.
std::string MidpointText(double low) {
  const long double midpoint = (static_cast<long double>(low) + std::nextafter(low, kInf)) / 2;
  char text[1200];
  std::snprintf(text, sizeof text, "%.800Le", midpoint);
  return text;
}

// Decimals on, and a hair off, the midpoints between doubles: here a parser
// that drops digits or rounds twice goes wrong.
TEST(ParseNumberTest, AgreesWithStrtodNextToMidpoints) {
  static_assert(std::numeric_limits<long double>::digits >= 54);
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const double low = std::bit_cast<double>(random() % 0x7FEFFFFFFFFFFFFF);
    std::string text = MidpointText(low);
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, e);
    const std::string exponent = text.substr(e);
    while (digits.back() == '0') digits.pop_back();
    switch (i % 4) {
      case 0:
        break;  // the tie itself
      case 1:
        digits += std::string(random() % 900, '0') + "1";
        break;  // just above
      case 2:
        --digits.back();
        digits += "9999";
        break;  // just below
      case 3:
        digits += std::string(random() % 900, '0');
        break;  // the tie, longer
    }
    text = digits + exponent;
    SCOPED_TRACE(Printable(text));
    ExpectSameDouble(std::strtod(text.c_str(), nullptr), ParseNumber(text));
    if (HasFailure()) break;
  }
}

// Lines "F16 F32 F64 TEXT" with F64 the bits of the correctly rounded double.
TEST(ParseNumberTest, MatchesThePublicDecimalToDoubleData) {
  const std::filesystem::path folder =
      std::filesystem::path(LUMENQUOTE_SHARED_TESTDATA) / "parse-number-fxx";
  if (!std::filesystem::is_directory(folder)) {
    GTEST_SKIP() << "no decimal-to-double data at " << folder;
  }
  const std::regex number_form(R"([+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+)([eEdD][+-]?[0-9]+)?)");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".txt") continue;
    std::ifstream file(entry.path());
    std::string line;
    int line_number = 0;
    while (std::getline(file, line)) {
      ++line_number;
      std::istringstream fields(line);
      std::string f16, f32, f64, text;
      if (!(fields >> f16 >> f32 >> f64 >> text)) continue;
      if (!std::regex_match(text, number_form)) continue;
      SCOPED_TRACE(entry.path().filename().string() + ":" + std::to_string(line_number) + " " +
                   text);
      const std::uint64_t expected = std::stoull(f64, nullptr, 16);
      EXPECT_EQ(expected, std::bit_cast<std::uint64_t>(ParseNumber(text)));
    }
  }
}

}  // namespace
}  // namespace lumenquote
