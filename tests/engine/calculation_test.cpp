#include "engine/calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/field_names.h"
#include "testing/in_memory_fields.h"

namespace lumenquote {
namespace {

using namespace field_names;
using Write = InMemoryFields::Write;
using Kind = InMemoryFields::Kind;
using Texts = std::vector<std::pair<std::string_view, std::string_view>>;

// Two complete runs: the case and the input texts.
struct Example {
  const char* name;
  std::int32_t type, frame;
  Texts inputs;
};
// clang-format off
const Example kExamples[] = {
    // P10单色 with 40mm (W 0.32, H 0.16, N 10, F 0.08).
    {"P10单色 40mm", 0, 0,
     {{kLength, "5"}, {kHeight, "3"}, {kModulePrice, "95"}, {kPowerSupplyPrice, "80"},
      {kControlCardPrice, "600"}, {kFramePrice, "12"}, {kQuote, "2500"}}},
    // 室内5.0双色 with 35mm (W 0.484, H 0.242, N 7.5, F 0.07).
    {"室内5.0双色 35mm", 6, 3,
     {{kLength, "3.9"}, {kHeight, "2"}, {kModulePrice, "120"}, {kPowerSupplyPrice, "85"},
      {kControlCardPrice, "450"}, {kFramePrice, "15"}, {kQuote, "1950"}}},
};
// clang-format on

// The fifteen outputs in the order a run writes them, with their texts in
// each example.
struct Output {
  std::string_view field;
  std::array<std::string_view, 2> texts;
};
// clang-format off
constexpr Output kOutputs[] = {
  {kModulesAcross,  {"15",       "8"}},
  {kModulesDown,    {"18",       "8"}},
  {kModules,        {"270",      "64"}},
  {kTopFrame,       {"4.8",      "3.872"}},
  {kSideFrame,      {"2.88",     "1.936"}},
  {kKeelCount,      {"16",       "9"}},
  {kKeelLength,     {"2.93",     "1.986"}},
  {kMagnets,        {"1080",     "256"}},
  {kPowerSupplies,  {"27",       "9"}},
  {kOverallLength,  {"4.88",     "3.942"}},
  {kOverallHeight,  {"2.96",     "2.006"}},
  {kOverallArea,    {"14.4448",  "7.907652"}},
  {kCost,           {"28594.32", "9069.24"}},
  {kTotal,          {"36112",    "15419.9214"}},
  {kProfit,         {"7517.68",  "6350.6814"}},
};
// clang-format on

void Prepare(InMemoryFields& fields, const Example& example) {
  fields.Select(kModuleTypeList, example.type);
  fields.Select(kFrameSizeList, example.frame);
  for (const auto& [field, text] : example.inputs) fields.SetText(field, text);
}

// A full run's writes for example `e`: the outputs in step order, then the note.
std::vector<Write> WritesOf(std::size_t e) {
  std::vector<Write> writes;
  for (const Output& output : kOutputs) {
    writes.push_back({Kind::kText, std::string(output.field), std::string(output.texts[e])});
  }
  writes.push_back({Kind::kCaption, kNoteLabel, std::string(kNoteText)});
  return writes;
}

TEST(CalculationTest, CompleteRunWritesOutputsInStepOrderThenTheNote) {
  for (std::size_t e = 0; e < std::size(kExamples); ++e) {
    SCOPED_TRACE(kExamples[e].name);
    InMemoryFields fields;
    Prepare(fields, kExamples[e]);
    Calculate(fields);
    EXPECT_EQ(fields.Writes(), WritesOf(e));

    // A second run sees the first run's outputs in the fields and still
    // writes the same texts.
    fields.ClearLog();
    Calculate(fields);
    EXPECT_EQ(fields.Writes(), WritesOf(e));
  }
}

TEST(CalculationTest, TextsThatDoNotChangeTheResults) {
  struct Case {
    const char* name;
    Texts texts;
  };
  // clang-format off
  const Case kCases[] = {
      {"full-width digit", {{kLength, "\xa3\xb5"}}},  // "５"
      {"magnet and keel prices", {{"磁柱", "999"}, {"龙骨", "12345"}}},
      {"outputs typed before the run",
       {{kModulesAcross, "7"}, {kModulesDown, "7"}, {kModules, "999"}, {kTopFrame, "1"},
        {kPowerSupplies, "1"}, {kOverallLength, "1"}, {kOverallHeight, "1"}, {kOverallArea, "1"},
        {kCost, "1"}, {kTotal, "1"}}},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemoryFields fields;
    Prepare(fields, kExamples[0]);
    for (const auto& [field, text] : c.texts) fields.SetText(field, text);
    Calculate(fields);
    EXPECT_EQ(fields.Writes(), WritesOf(0));
  }
}

// Runs of the first example with some inputs or the case changed; each row
// lists the outputs it is about.
TEST(CalculationTest, VariationsOfTheFirstExample) {
  struct Case {
    const char* name;
    std::int32_t type, frame;
    Texts inputs;
    Texts expected;
  };
  // clang-format off
  const Case kCases[] = {
      {"empty length", 0, 0, {{kLength, ""}},
       {{kModulesAcross, "0"}, {kModulesDown, "18"}, {kModules, "0"}, {kTopFrame, "0"},
        {kSideFrame, "2.88"}, {kKeelCount, "1"}, {kKeelLength, "2.93"}, {kMagnets, "0"},
        {kPowerSupplies, "0"}, {kOverallLength, "0.08"}, {kOverallHeight, "2.96"},
        {kOverallArea, "0.2368"}, {kCost, "669.12"}, {kTotal, "592"}, {kProfit, "-77.12"}}},
      {"length with trailing letters", 0, 0, {{kLength, "12abc"}},
       {{kModulesAcross, "37"}, {kModules, "666"}, {kTopFrame, "11.84"}, {kKeelCount, "38"},
        {kMagnets, "2664"}, {kPowerSupplies, "67"}, {kOverallLength, "11.92"},
        {kOverallArea, "35.2832"}, {kCost, "69583.28"}, {kTotal, "88208"}, {kProfit, "18624.72"}}},
      {"negative length", 0, 0, {{kLength, "-5"}},
       {{kModulesAcross, "-15"}, {kModules, "-270"}, {kTopFrame, "-4.8"}, {kKeelCount, "-14"},
        {kMagnets, "-1080"}, {kPowerSupplies, "-27"}, {kOverallLength, "-4.72"},
        {kOverallArea, "-13.9712"}, {kCost, "-27256.08"}, {kTotal, "-34928"},
        {kProfit, "-7671.92"}}},
      // 1666.66667 x 14.4448 has 14 significant digits; the profit comes from
      // the 13 on display ("-4519.653285184" from the full product).
      {"profit from the displayed total", 0, 0, {{kQuote, "1666.66667"}},
       {{kTotal, "24074.66671482"}, {kProfit, "-4519.65328518"}}},
      // An infinite total shows as "1.#INF", which reads back as 1.
      {"infinite total", 0, 0, {{kQuote, "1e999"}},
       {{kTotal, "1.#INF"}, {kProfit, "-28593.32"}}},
      // Power supplies are rounded to the nearest, not up.
      {"4 modules",  0, 0, {{kLength, "0.64"}, {kHeight, "0.32"}},
       {{kModules, "4"},  {kPowerSupplies, "0"}}},
      {"5 modules",  0, 0, {{kLength, "1.6"},  {kHeight, "0.16"}},
       {{kModules, "5"},  {kPowerSupplies, "1"}}},
      {"14 modules", 0, 0, {{kLength, "2.24"}, {kHeight, "0.32"}},
       {{kModules, "14"}, {kPowerSupplies, "1"}}},
      // Later steps read the exponent texts back; the profit comes from the
      // displayed cost ("4.882816019994e+014" from the full one).
      {"large screen", 0, 0, {{kLength, "1000000"}, {kHeight, "1000000"}},
       {{kModulesAcross, "3125000"}, {kModulesDown, "6250000"}, {kModules, "1.953125e+013"},
        {kMagnets, "7.8125e+013"}, {kOverallArea, "1000000160000"},
        {kCost, "2.011718798001e+015"}, {kTotal, "2.5000004e+015"},
        {kProfit, "4.88281601999e+014"}}},
      // P12.5单色 with 50mm: 1.2 / 0.4 and 0.6 / 0.2 come out one unit in the
      // last place below 3, and still count as 3 modules.
      {"quotients just below a whole number", 2, 2, {{kLength, "1.2"}, {kHeight, "0.6"}},
       {{kModulesAcross, "3"}, {kModulesDown, "3"}, {kModules, "9"}, {kTopFrame, "1.2"},
        {kSideFrame, "0.6"}, {kPowerSupplies, "1"}, {kOverallLength, "1.3"},
        {kOverallHeight, "0.7"}, {kOverallArea, "0.91"}}},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemoryFields fields;
    Prepare(fields, kExamples[0]);
    fields.Select(kModuleTypeList, c.type);
    fields.Select(kFrameSizeList, c.frame);
    for (const auto& [field, text] : c.inputs) fields.SetText(field, text);
    Calculate(fields);
    for (const auto& [field, text] : c.expected) EXPECT_EQ(fields.Text(field), text) << field;
    EXPECT_EQ(fields.write_count(), std::size(kOutputs) + 1);
  }
}

// A window that records the names a run asks for, by operation; its lists
// select the first case and its fields are empty.
class NameRecorder final : public WindowFields {
 public:
  std::vector<std::string_view> reads, writes, lists, captions;

  std::string ReadText(std::string_view field) override {
    reads.push_back(field);
    return {};
  }
  void WriteText(std::string_view field, std::string_view) override { writes.push_back(field); }
  std::int32_t SelectedIndex(std::string_view list) override {
    lists.push_back(list);
    return 0;
  }
  void SetCaption(std::string_view label, std::string_view) override { captions.push_back(label); }
};

std::vector<std::string_view> Sorted(auto names) {
  std::vector<std::string_view> sorted(names.begin(), names.end());
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

// The window tests check the published names against the real window; this
// holds the run to them: it reads each published input, writes the published
// outputs in their order, and asks for nothing else.
TEST(CalculationTest, ARunUsesThePublishedNamesAndNoOthers) {
  NameRecorder window;
  Calculate(window);
  EXPECT_EQ(Sorted(window.lists), Sorted(kLists));
  EXPECT_EQ(Sorted(window.reads), Sorted(kInputFields));
  EXPECT_EQ(window.writes,
            std::vector<std::string_view>(kOutputFields.begin(), kOutputFields.end()));
  EXPECT_EQ(window.captions, std::vector<std::string_view>{kNoteLabel});
}

TEST(CalculationTest, NoCaseReadsAndWritesNothing) {
  const std::pair<std::int32_t, std::int32_t> kSelections[] = {
      {-1, 0}, {0, -1}, {-1, -1}, {11, 0}, {0, 5}};
  for (const auto& [type, frame] : kSelections) {
    SCOPED_TRACE(testing::Message() << "type " << type << ", frame " << frame);
    InMemoryFields fields;
    Prepare(fields, kExamples[0]);
    fields.Select(kModuleTypeList, type);
    fields.Select(kFrameSizeList, frame);
    Calculate(fields);
    EXPECT_TRUE(fields.Writes().empty());
    EXPECT_EQ(fields.read_count(), 0u);
  }
}

}  // namespace
}  // namespace lumenquote
