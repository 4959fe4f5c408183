// The number rules beside the standard conversions they are built on:
// FormatNumber(double) against std::to_chars(scientific, 16) and ParseNumber
// against std::from_chars, each pair on the same data.

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/number_rules.h"

namespace {

using lumenquote::FormatNumber;
using lumenquote::ParseNumber;

// Results of random quotations (counts, lengths, areas, prices) and random
// doubles over the whole range, half and half.
std::vector<double> MixedDoubles() {
  // The fixed seed gives each call the same sequence, so the two formatting benchmarks time
  // identical values.
  std::mt19937_64 random(42);
  std::vector<double> values;
  auto decimal = [&random](int scale) {
    return static_cast<double>(random() % 100000) / std::pow(10.0, scale);
  };
  // A pass adds exactly eight values, four from a quotation and four random, so 256 passes end at
  // 2048 with the halves equal.
  while (values.size() < 2048) {
    const double length = decimal(2), height = decimal(2), price = decimal(1);
    // A length of 5 gives 15.625, cut to 15 across, and 15 * 0.32 + 0.08 makes an overall length
    // of 4.88.
    const double across = std::trunc(length / 0.32), down = std::trunc(height / 0.16);
    const double overall = (across * 0.32 + 0.08) * (down * 0.16 + 0.08);
    values.push_back(across * down);
    values.push_back(across * 0.32 + 0.08);
    values.push_back(overall);
    values.push_back(price * overall);
    // The count advances only when a value is kept: a bit pattern that is an infinity or a NaN is
    // drawn again.
    for (int i = 0; i < 4;) {
      const double value = std::bit_cast<double>(random());
      if (std::isfinite(value)) values.push_back(value), ++i;
    }
  }
  return values;
}

// Field texts as a user types them and as the engine writes them.
std::vector<std::string> FieldTexts() {
  std::vector<std::string> texts = {"2500", "3.9",           "0.64",        "1666.66667", "5",
                                    "95",   "1.953125e+013", "14.4448",     "4.88",       "600",
                                    "0.08", "28594.32",      "7.8125e+013", "-77.12",     "12"};
  std::mt19937_64 random(7);
  while (texts.size() < 1024) {
    // Up to eight digits with zero to five decimals: 12345678 over 10^3 becomes "12345.678".
    const double value = static_cast<double>(random() % 100000000) / std::pow(10.0, random() % 6);
    texts.push_back(FormatNumber(value));
  }
  return texts;
}

void BM_FormatNumber(benchmark::State& state) {
  const std::vector<double> values = MixedDoubles();
  for (auto _ : state) {
    // The time includes building and destroying the returned std::string, which the to_chars loop
    // does without.
    for (double value : values) benchmark::DoNotOptimize(FormatNumber(value));
  }
  state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK(BM_FormatNumber);

void BM_ToCharsScientific16(benchmark::State& state) {
  const std::vector<double> values = MixedDoubles();
  char text[32];
  for (auto _ : state) {
    for (double value : values) {
      // Precision 16 counts the digits after the point, so this makes the 17 significant digits of
      // FormatNumber's first rounding. The longest text, such as one ending in e-308, takes 24
      // characters with its sign.
      benchmark::DoNotOptimize(
          std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 16));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK(BM_ToCharsScientific16);

// These texts are all short plain ASCII, so ParseNumber settles each on its from_chars path and
// the full-width scan is not timed.
void BM_ParseNumber(benchmark::State& state) {
  const std::vector<std::string> texts = FieldTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(ParseNumber(text));
  }
  state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_ParseNumber);

void BM_FromChars(benchmark::State& state) {
  const std::vector<std::string> texts = FieldTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      double value;
      benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
      // The returned struct holds only the end pointer and the error, so the parsed number must be
      // kept alive separately.
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_FromChars);

}  // namespace

BENCHMARK_MAIN();
