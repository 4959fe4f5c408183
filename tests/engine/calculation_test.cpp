#include "engine/calculation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "testing/in_memory_fields.h"

namespace lumenquote {
namespace {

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
     {{"长", "5"}, {"高", "3"}, {"板单价", "95"}, {"电源单价", "80"}, {"控制卡", "600"},
      {"边框单价", "12"}, {"报价", "2500"}}},
    // 室内5.0双色 with 35mm (W 0.484, H 0.242, N 7.5, F 0.07).
    {"室内5.0双色 35mm", 6, 3,
     {{"长", "3.9"}, {"高", "2"}, {"板单价", "120"}, {"电源单价", "85"}, {"控制卡", "450"},
      {"边框单价", "15"}, {"报价", "1950"}}},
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
  {"板长",     {"15",       "8"}},
  {"板高",     {"18",       "8"}},
  {"单元板",   {"270",      "64"}},
  {"边框长",   {"4.8",      "3.872"}},
  {"边框高",   {"2.88",     "1.936"}},
  {"龙骨数",   {"16",       "9"}},
  {"龙骨长",   {"2.93",     "1.986"}},
  {"磁吸",     {"1080",     "256"}},
  {"电源块数", {"27",       "9"}},
  {"整屏长",   {"4.88",     "3.942"}},
  {"整屏高",   {"2.96",     "2.006"}},
  {"整屏面积", {"14.4448",  "7.907652"}},
  {"成本",     {"28594.32", "9069.24"}},
  {"总价",     {"36112",    "15419.9214"}},
  {"利润",     {"7517.68",  "6350.6814"}},
};
// clang-format on

void Prepare(InMemoryFields& fields, const Example& example) {
  fields.Select("组合框1", example.type);
  fields.Select("组合框2", example.frame);
  for (const auto& [field, text] : example.inputs) fields.SetText(field, text);
}

// A full run's writes for example `e`: the outputs in step order, then the note.
std::vector<Write> WritesOf(std::size_t e) {
  std::vector<Write> writes;
  for (const Output& output : kOutputs) {
    writes.push_back({Kind::kText, std::string(output.field), std::string(output.texts[e])});
  }
  writes.push_back({Kind::kCaption, "提示", std::string(kNoteText)});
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
      {"full-width digit", {{"长", "\xa3\xb5"}}},  // "５"
      {"magnet and keel prices", {{"磁柱", "999"}, {"龙骨", "12345"}}},
      {"outputs typed before the run",
       {{"板长", "7"}, {"板高", "7"}, {"单元板", "999"}, {"边框长", "1"}, {"电源块数", "1"},
        {"整屏长", "1"}, {"整屏高", "1"}, {"整屏面积", "1"}, {"成本", "1"}, {"总价", "1"}}},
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
      {"empty length", 0, 0, {{"长", ""}},
       {{"板长", "0"}, {"板高", "18"}, {"单元板", "0"}, {"边框长", "0"}, {"边框高", "2.88"},
        {"龙骨数", "1"}, {"龙骨长", "2.93"}, {"磁吸", "0"}, {"电源块数", "0"},
        {"整屏长", "0.08"}, {"整屏高", "2.96"}, {"整屏面积", "0.2368"}, {"成本", "669.12"},
        {"总价", "592"}, {"利润", "-77.12"}}},
      {"length with trailing letters", 0, 0, {{"长", "12abc"}},
       {{"板长", "37"}, {"单元板", "666"}, {"边框长", "11.84"}, {"龙骨数", "38"},
        {"磁吸", "2664"}, {"电源块数", "67"}, {"整屏长", "11.92"}, {"整屏面积", "35.2832"},
        {"成本", "69583.28"}, {"总价", "88208"}, {"利润", "18624.72"}}},
      {"negative length", 0, 0, {{"长", "-5"}},
       {{"板长", "-15"}, {"单元板", "-270"}, {"边框长", "-4.8"}, {"龙骨数", "-14"},
        {"磁吸", "-1080"}, {"电源块数", "-27"}, {"整屏长", "-4.72"}, {"整屏面积", "-13.9712"},
        {"成本", "-27256.08"}, {"总价", "-34928"}, {"利润", "-7671.92"}}},
      // 1666.66667 x 14.4448 has 14 significant digits; the profit comes from
      // the 13 on display ("-4519.653285184" from the full product).
      {"profit from the displayed total", 0, 0, {{"报价", "1666.66667"}},
       {{"总价", "24074.66671482"}, {"利润", "-4519.65328518"}}},
      // An infinite total shows as "1.#INF", which reads back as 1.
      {"infinite total", 0, 0, {{"报价", "1e999"}},
       {{"总价", "1.#INF"}, {"利润", "-28593.32"}}},
      // Power supplies are rounded to the nearest, not up.
      {"4 modules",  0, 0, {{"长", "0.64"}, {"高", "0.32"}}, {{"单元板", "4"},  {"电源块数", "0"}}},
      {"5 modules",  0, 0, {{"长", "1.6"},  {"高", "0.16"}}, {{"单元板", "5"},  {"电源块数", "1"}}},
      {"14 modules", 0, 0, {{"长", "2.24"}, {"高", "0.32"}}, {{"单元板", "14"}, {"电源块数", "1"}}},
      // Later steps read the exponent texts back; the profit comes from the
      // displayed cost ("4.882816019994e+014" from the full one).
      {"large screen", 0, 0, {{"长", "1000000"}, {"高", "1000000"}},
       {{"板长", "3125000"}, {"板高", "6250000"}, {"单元板", "1.953125e+013"},
        {"磁吸", "7.8125e+013"}, {"整屏面积", "1000000160000"},
        {"成本", "2.011718798001e+015"}, {"总价", "2.5000004e+015"},
        {"利润", "4.88281601999e+014"}}},
      // P12.5单色 with 50mm: 1.2 / 0.4 and 0.6 / 0.2 come out one unit in the
      // last place below 3, and still count as 3 modules.
      {"quotients just below a whole number", 2, 2, {{"长", "1.2"}, {"高", "0.6"}},
       {{"板长", "3"}, {"板高", "3"}, {"单元板", "9"}, {"边框长", "1.2"}, {"边框高", "0.6"},
        {"电源块数", "1"}, {"整屏长", "1.3"}, {"整屏高", "0.7"}, {"整屏面积", "0.91"}}},
  };
  // clang-format on
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    InMemoryFields fields;
    Prepare(fields, kExamples[0]);
    fields.Select("组合框1", c.type);
    fields.Select("组合框2", c.frame);
    for (const auto& [field, text] : c.inputs) fields.SetText(field, text);
    Calculate(fields);
    for (const auto& [field, text] : c.expected) EXPECT_EQ(fields.Text(field), text) << field;
    EXPECT_EQ(fields.write_count(), std::size(kOutputs) + 1);
  }
}

TEST(CalculationTest, NoCaseReadsAndWritesNothing) {
  const std::pair<std::int32_t, std::int32_t> kSelections[] = {
      {-1, 0}, {0, -1}, {-1, -1}, {11, 0}, {0, 5}};
  for (const auto& [type, frame] : kSelections) {
    SCOPED_TRACE(testing::Message() << "type " << type << ", frame " << frame);
    InMemoryFields fields;
    Prepare(fields, kExamples[0]);
    fields.Select("组合框1", type);
    fields.Select("组合框2", frame);
    Calculate(fields);
    EXPECT_TRUE(fields.Writes().empty());
    EXPECT_EQ(fields.read_count(), 0u);
  }
}

}  // namespace
}  // namespace lumenquote
