#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/number_rules.h"

namespace lumenquote {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct IntegerCase {
  std::int32_t value;
  const char* text;
};

TEST(FormatNumberTest, WritesIntegersInDecimal) {
  const IntegerCase cases[] = {
      {0, "0"},
      {15, "15"},
      {-15, "-15"},
      {2147483647, "2147483647"},
      {-2147483647 - 1, "-2147483648"},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(c.text, FormatNumber(c.value));
  }
}

struct DoubleCase {
  double value;
  const char* text;
};

TEST(FormatNumberTest, WritesThirteenDigitsInFixedOrExponentForm) {
  const DoubleCase cases[] = {
      {270, "270"},
      {1.0 / 3, "0.3333333333333"},
      {2.0 / 3, "0.6666666666667"},
      {0.1 + 0.2, "0.3"},
      {-2.5, "-2.5"},
      {4.88, "4.88"},
      {14.4448, "14.4448"},
      {1e12, "1000000000000"},
      {9999999999999, "9999999999999"},
      {1e13, "1e+013"},
      {12345678901234, "1.234567890123e+013"},
      {19531250000000, "1.953125e+013"},
      {-2.011718798001e15, "-2.011718798001e+015"},
      {9999999999999.5, "1e+013"},         // the carry makes a power of ten
      {9291450371032.5, "9291450371033"},  // a tie rounds up, not to even
      {9291450371033.5, "9291450371034"},
      {0.0001, "0.0001"},
      {0.00001, "1e-005"},
      {0.000099999999999995, "0.0001"},  // the carry crosses into fixed form
      {0.000123456789012345, "0.0001234567890123"},
      {0.12345678901245, "0.1234567890125"},  // just below ...245: two roundings go up
      {0.1234567890124, "0.1234567890124"},
      {1e100, "1e+100"},
      {1e-100, "1e-100"},
      {1.7976931348623157e308, "1.797693134862e+308"},
      {4.9406564584124654e-324, "4.940656458412e-324"},
      {0.0, "0"},
      {-0.0, "0"},
  };
  for (const DoubleCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.text, FormatNumber(c.value));
  }
}

struct BitsCase {
  std::uint64_t bits;
  const char* text;
};

TEST(FormatNumberTest, WritesInfinitiesAndNaNs) {
  const BitsCase cases[] = {
      {0x7FF0000000000000, "1.#INF"},   {0xFFF0000000000000, "-1.#INF"},
      {0xFFF8000000000000, "-1.#IND"},  // the default NaN of invalid arithmetic
      {0x7FF8000000000000, "1.#QNAN"},  {0xFFF8000000000001, "-1.#QNAN"},
      {0x7FF0000000000001, "1.#QNAN"},  // signalling
      {0xFFF4000000000000, "-1.#QNAN"}, {0x7FFFFFFFFFFFFFFF, "1.#QNAN"},
  };
  for (const BitsCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.text, FormatNumber(std::bit_cast<double>(c.bits)));
  }
  volatile double zero = 0;
  EXPECT_EQ("-1.#IND", FormatNumber(zero * kInf));
  EXPECT_EQ("-1.#IND", FormatNumber(kInf - kInf * (1 + zero)));
}

// The reference: glibc's printf gives every digit of a double's exact value
// (at most 767 significant ones); the test rounds and writes them by itself.
class ExactDigits {
 public:
  explicit ExactDigits(double magnitude) {
    char text[900];
    std::snprintf(text, sizeof text, "%.800e", magnitude);
    const std::string all(text);
    const std::size_t e = all.find('e');
    digits_ = all.substr(0, 1) + all.substr(2, e - 2);
    exponent_ = std::atoi(all.c_str() + e + 1);
  }

  // Keeps `count` digits, rounded half up on the digit after them.
  void RoundHalfUp(std::size_t count) {
    const bool up = digits_[count] >= '5';
    digits_.resize(count);
    if (!up) return;
    std::size_t i = count;
    while (i > 0 && digits_[i - 1] == '9') digits_[--i] = '0';
    if (i == 0) {
      digits_.insert(digits_.begin(), '1');
      digits_.pop_back();
      ++exponent_;
    } else {
      ++digits_[i - 1];
    }
  }

  // "%g"-like text of the kept digits.
  std::string Text() const {
    std::string digits = digits_;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    if (exponent_ < -4 || exponent_ >= 13) {
      std::string text = digits.substr(0, 1);
      if (digits.size() > 1) text.append(".").append(digits, 1);
      char exponent[16];
      std::snprintf(exponent, sizeof exponent, "e%c%03d", exponent_ < 0 ? '-' : '+',
                    std::abs(exponent_));
      return text + exponent;
    }
    std::string text = exponent_ < 0 ? std::string(-exponent_, '0').append(digits) : digits;
    const std::size_t point = exponent_ < 0 ? 1 : exponent_ + 1;
    if (text.size() < point) text.append(point - text.size(), '0');
    if (text.size() == point) return text;
    std::string fixed = text.substr(0, point);
    fixed.push_back('.');
    return fixed.append(text, point);
  }

 private:
  std::string digits_;
  int exponent_ = 0;
};

std::string Reference(double value) {
  ExactDigits digits(std::fabs(value));
  digits.RoundHalfUp(17);
  digits.RoundHalfUp(13);
  return std::string(value < 0 ? "-" : "").append(digits.Text());
}

void ExpectLikeReference(const std::vector<double>& values) {
  for (double value : values) {
    SCOPED_TRACE(testing::Message() << std::hexfloat << value);
    EXPECT_EQ(Reference(value), FormatNumber(value));
    if (testing::Test::HasFailure()) return;
  }
}

TEST(FormatNumberTest, AgreesWithExactDigitsOfRandomDoubles) {
  std::mt19937_64 random(1);
  std::vector<double> values;
  while (values.size() < 100000) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value) && value != 0) values.push_back(value);
  }
  ExpectLikeReference(values);
}

// Products and sums of short decimals, as the results of a quotation are.
TEST(FormatNumberTest, AgreesWithExactDigitsOfQuotationResults) {
  std::mt19937_64 random(2);
  auto decimal = [&random] {
    const double scales[] = {1, 10, 100, 1000, 10000, 100000, 1e8};
    return static_cast<double>(random() % 10000000) / scales[random() % 7];
  };
  std::vector<double> values;
  for (int i = 0; i < 50000; ++i) {
    const double a = decimal(), b = decimal();
    values.push_back(a * b);
    values.push_back(a / (b + 1));
    values.push_back(a * b - (a + b) * 1.5);
    values.push_back((a * 0.32 + 0.08) * (b * 0.16 + 0.08));
  }
  ExpectLikeReference(values);
}

// Doubles near a decimal that ends in 5 at the 14th digit, and doubles whose
// exact value ends in 5 at the 18th digit: the ties of the two roundings.
TEST(FormatNumberTest, AgreesWithExactDigitsNextToTies) {
  std::mt19937_64 random(3);
  std::vector<double> values;
  for (int i = 0; i < 50000; ++i) {
    char text[64];
    const char* tails[] = {"5", "49999", "4999", "50001", "4999999"};
    std::snprintf(text, sizeof text, "%llu%se%d",
                  static_cast<unsigned long long>(1000000000000 + random() % 9000000000000),
                  tails[random() % 5], static_cast<int>(random() % 60) - 40);
    values.push_back(std::strtod(text, nullptr));
  }
  // M x 2^-k with M x 5^k of exactly 18 digits is an exact tie at 17 digits.
  while (values.size() < 100000) {
    const int k = 2 + static_cast<int>(random() % 24);
    std::uint64_t five_k = 1;
    for (int j = 0; j < k; ++j) five_k *= 5;
    const std::uint64_t low = (100000000000000000 + five_k - 1) / five_k;
    const std::uint64_t high = std::min<std::uint64_t>(1ULL << 53, 999999999999999999 / five_k);
    if (low >= high) continue;
    const std::uint64_t m = (low + random() % (high - low)) | 1;
    values.push_back(std::ldexp(static_cast<double>(m), -k));
  }
  ExpectLikeReference(values);
}

}  // namespace
}  // namespace lumenquote
