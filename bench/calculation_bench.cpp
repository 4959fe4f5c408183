// A calculation run on two field stores against the number conversions it
// makes, done alone on the same texts: the difference is what the run and the
// store add (finding the fields, text copies, the in-memory store's write
// log). Engine only; bench/main_window_calculation_bench.cpp times a run in
// the real window.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "bench/indexed_fields.h"
#include "engine/calculation.h"
#include "engine/case_catalogue.h"
#include "engine/field_names.h"
#include "engine/number_rules.h"
#include "testing/in_memory_fields.h"

namespace lumenquote {
namespace {

using namespace field_names;

// P10单色 with 40mm, a 5 m by 3 m screen.
constexpr std::int32_t kType = 0;
constexpr std::int32_t kFrame = 0;
struct Inputs {
  std::string length = "5", height = "3", module_price = "95", supply_price = "80",
              card_price = "600", frame_price = "12", quote = "2500";
};

template <typename Store>
void Prepare(Store& fields, const Inputs& in) {
  fields.Select(kModuleTypeList, kType);
  fields.Select(kFrameSizeList, kFrame);
  fields.SetText(kLength, in.length);
  fields.SetText(kHeight, in.height);
  fields.SetText(kModulePrice, in.module_price);
  fields.SetText(kPowerSupplyPrice, in.supply_price);
  fields.SetText(kControlCardPrice, in.card_price);
  fields.SetText(kFramePrice, in.frame_price);
  fields.SetText(kQuote, in.quote);
}

// A store that lost a write would time the wrong work.
template <typename Store>
bool RanInFull(benchmark::State& state, const Store& fields) {
  if (fields.Text(kProfit) == "7517.68" && fields.Text(kNoteLabel) == kNoteText) return true;
  state.SkipWithError("the run did not write its results");
  return false;
}

// On the in-memory store of the tests: every field found by comparing names,
// every write logged.
void BM_CalculationRun(benchmark::State& state) {
  InMemoryFields fields;
  Prepare(fields, Inputs());
  for (auto _ : state) {
    fields.ClearLog();
    Calculate(fields);
    benchmark::DoNotOptimize(fields.write_count());
  }
  RanInFull(state, fields);
}
BENCHMARK(BM_CalculationRun);

// On a store addressed like an array: what the run adds over its conversions
// when finding a field costs next to nothing.
void BM_CalculationRunIndexed(benchmark::State& state) {
  IndexedFields fields;
  Prepare(fields, Inputs());
  for (auto _ : state) {
    Calculate(fields);
    benchmark::ClobberMemory();
  }
  RanInFull(state, fields);
}
BENCHMARK(BM_CalculationRunIndexed);

// The text of a result and the number it reads back as, as a run makes them.
template <typename Number>
double Shown(Number value) {
  const std::string text = FormatNumber(value);
  return ParseNumber(text);
}
template <typename Number>
void ShownOnly(Number value) {
  benchmark::DoNotOptimize(FormatNumber(value));
}

// The same ParseNumber, FormatNumber, TruncToInt and RoundHalfAway calls as
// one run, in the same order, with no window at all.
void BM_ConversionsAlone(benchmark::State& state) {
  const Inputs in;
  const CaseConstants c = *FindCase(kType, kFrame);
  for (auto _ : state) {
    const std::int32_t across_count = TruncToInt(ParseNumber(in.length) / c.module_width_m);
    const double across = Shown(across_count);
    const std::int32_t down_count = TruncToInt(ParseNumber(in.height) / c.module_height_m);
    const double down = Shown(down_count);
    const double modules = Shown(across * down);
    const double length_extent = static_cast<double>(across_count) * c.module_width_m;
    const double height_extent = static_cast<double>(down_count) * c.module_height_m;
    const double top_frame = Shown(length_extent);
    const double side_frame = Shown(height_extent);
    ShownOnly(across + keel_extra_count);
    ShownOnly((down * c.module_height_m) + keel_extra_length_m);
    ShownOnly(modules * magnets_per_module);
    const double supplies = Shown(RoundHalfAway((across * down) / c.modules_per_power_supply));
    const double overall_length = Shown(length_extent + c.frame_allowance_m);
    const double overall_height = Shown(height_extent + c.frame_allowance_m);
    const double area = Shown(overall_length * overall_height);
    const double frame_price = ParseNumber(in.frame_price);
    const double module_cost = ParseNumber(in.module_price) * modules;
    const double supply_cost = ParseNumber(in.supply_price) * supplies;
    const double card_cost = ParseNumber(in.card_price);
    const double cost = Shown((((module_cost + supply_cost) + card_cost) +
                               (top_frame * frame_price) * top_bottom_frame_pieces) +
                              (side_frame * frame_price) * left_right_frame_pieces);
    const double total = Shown(ParseNumber(in.quote) * area);
    ShownOnly(total - cost);
  }
}
BENCHMARK(BM_ConversionsAlone);

}  // namespace
}  // namespace lumenquote

BENCHMARK_MAIN();
