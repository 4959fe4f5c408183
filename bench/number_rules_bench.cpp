// The number rules beside the standard conversions they are built on, each
// pair on the same data:
// - FormatNumber(double) against std::to_chars(scientific, 16), on results of
//   random quotations and, apart, on random bit patterns over the whole double
//   range (huge and tiny exponents, texts too long for the short-string
//   buffer);
// - ParseNumber against std::from_chars, on plain ASCII field texts and on the
//   same texts typed in full-width characters, as GBK bytes the way a run
//   reads them from a field (from_chars gets their ASCII forms).
// The ratios between the pairs are the point; no test asserts them.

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

constexpr std::size_t kDataSize = 1024;

// Results of random quotations: counts, lengths, areas and prices.
std::vector<double> QuotationResults() {
  std::mt19937_64 random(42);
  std::vector<double> values;
  auto decimal = [&random](int scale) {
    return static_cast<double>(random() % 100000) / std::pow(10.0, scale);
  };
  while (values.size() < kDataSize) {
    const double length = decimal(2), height = decimal(2), price = decimal(1);
    const double across = std::trunc(length / 0.32), down = std::trunc(height / 0.16);
    const double overall = (across * 0.32 + 0.08) * (down * 0.16 + 0.08);
    values.push_back(across * down);
    values.push_back(across * 0.32 + 0.08);
    values.push_back(overall);
    values.push_back(price * overall);
  }
  return values;
}

// Finite doubles from random bit patterns: nearly all in exponent form.
std::vector<double> RandomBitPatterns() {
  std::mt19937_64 random(43);
  std::vector<double> values;
  while (values.size() < kDataSize) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

void BM_FormatNumber(benchmark::State& state, std::vector<double> (*data)()) {
  const std::vector<double> values = data();
  for (auto _ : state) {
    for (double value : values) benchmark::DoNotOptimize(FormatNumber(value));
  }
  state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK_CAPTURE(BM_FormatNumber, quotations, QuotationResults);
BENCHMARK_CAPTURE(BM_FormatNumber, random_bits, RandomBitPatterns);

void BM_ToCharsScientific16(benchmark::State& state, std::vector<double> (*data)()) {
  const std::vector<double> values = data();
  char text[32];
  for (auto _ : state) {
    for (double value : values) {
      benchmark::DoNotOptimize(
          std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 16));
      benchmark::ClobberMemory();
    }
  }
  state.SetItemsProcessed(state.iterations() * values.size());
}
BENCHMARK_CAPTURE(BM_ToCharsScientific16, quotations, QuotationResults);
BENCHMARK_CAPTURE(BM_ToCharsScientific16, random_bits, RandomBitPatterns);

// Field texts as a user types them and as the engine writes them, in ASCII.
std::vector<std::string> AsciiFieldTexts() {
  std::vector<std::string> texts = {"3.2",    "12345",         "-0.5", "2500", "3.9",
                                    "0.64",   "1666.66667",    "5",    "95",   "14.4448",
                                    "4.88",   "1.953125e+013", "600",  "0.08", "28594.32",
                                    "-77.12", "7.8125e+013",   "12"};
  std::mt19937_64 random(7);
  while (texts.size() < kDataSize) {
    const double value = static_cast<double>(random() % 100000000) / std::pow(10.0, random() % 6);
    texts.push_back(FormatNumber(value));
  }
  return texts;
}

// The same texts typed in full-width characters, in GBK: each printable ASCII
// character c becomes the two bytes A3, c + 0x80 ("３．２", "１２３４５",
// "－０．５", ...), which ParseNumber folds back.
std::vector<std::string> FullWidthFieldTexts() {
  std::vector<std::string> texts;
  for (const std::string& ascii : AsciiFieldTexts()) {
    std::string full_width;
    for (char c : ascii) {
      full_width += '\xa3';
      full_width += static_cast<char>(static_cast<unsigned char>(c) + 0x80);
    }
    texts.push_back(full_width);
  }
  return texts;
}

double FromChars(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void BM_ParseNumber(benchmark::State& state, std::vector<std::string> (*data)()) {
  const std::vector<std::string> texts = data();
  // A data set that ParseNumber misread would time the wrong work.
  const std::vector<std::string> ascii = AsciiFieldTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (ParseNumber(texts[i]) != FromChars(ascii[i])) {
      state.SkipWithError("a text does not read as its ASCII form");
      return;
    }
  }
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(ParseNumber(text));
  }
  state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK_CAPTURE(BM_ParseNumber, ascii, AsciiFieldTexts);
BENCHMARK_CAPTURE(BM_ParseNumber, full_width, FullWidthFieldTexts);

// from_chars reads the ASCII forms in both cases: it knows no full-width forms.
void BM_FromChars(benchmark::State& state) {
  const std::vector<std::string> texts = AsciiFieldTexts();
  for (auto _ : state) {
    for (const std::string& text : texts) {
      double value;
      benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
      benchmark::DoNotOptimize(value);
    }
  }
  state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_FromChars)->Name("BM_FromChars/ascii_forms");

}  // namespace

BENCHMARK_MAIN();
