#include "engine/calculation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/case_catalogue.h"
#include "engine/number_rules.h"

namespace lumenquote {
namespace {

// The fields' control names.
constexpr std::string_view kModuleTypeList = "组合框1";
constexpr std::string_view kFrameSizeList = "组合框2";
constexpr std::string_view kNoteLabel = "提示";

// One run's access to the window. Every number passes through field text: an
// input is the number its text reads as, and a result that a later step needs
// is the number its displayed text reads as (at most 13 significant digits),
// never the value before formatting.
class Run {
 public:
  explicit Run(WindowFields& fields) : fields_(fields) {}

  double Input(std::string_view field) { return ParseNumber(fields_.ReadText(field)); }

  // Writes the result's text and gives back the number that text reads as.
  template <typename Number>
  double Show(std::string_view field, Number value) {
    const std::string text = FormatNumber(value);
    fields_.WriteText(field, text);
    return ParseNumber(text);
  }

  // Writes a result that no later step reads.
  void ShowOnly(std::string_view field, double value) {
    fields_.WriteText(field, FormatNumber(value));
  }

  void ShowNote() { fields_.SetCaption(kNoteLabel, kNoteText); }

 private:
  WindowFields& fields_;
};

void RunChain(Run& run, const CaseConstants& c) {
  const double w = c.module_width_m;
  const double h = c.module_height_m;

  // The whole modules that fit across and down; the remainder is dropped.
  const std::int32_t across_count = TruncToInt(run.Input("长") / w);
  const double across = run.Show("板长", across_count);
  const std::int32_t down_count = TruncToInt(run.Input("高") / h);
  const double down = run.Show("板高", down_count);

  const double modules = run.Show("单元板", across * down);
  // The frame pieces are the bare extent of the modules; the overall size
  // adds F to that same extent as computed, not to its displayed text.
  const double length_extent = static_cast<double>(across_count) * w;
  const double height_extent = static_cast<double>(down_count) * h;
  const double top_frame = run.Show("边框长", length_extent);
  const double side_frame = run.Show("边框高", height_extent);
  run.ShowOnly("龙骨数", across + keel_extra_count);
  run.ShowOnly("龙骨长", (down * h) + keel_extra_length_m);
  run.ShowOnly("磁吸", modules * magnets_per_module);
  // Rounded to the nearest, not up: 14 modules at 10 a supply need 1.
  const double supplies =
      run.Show("电源块数", RoundHalfAway((across * down) / c.modules_per_power_supply));
  const double overall_length = run.Show("整屏长", length_extent + c.frame_allowance_m);
  const double overall_height = run.Show("整屏高", height_extent + c.frame_allowance_m);
  const double area = run.Show("整屏面积", overall_length * overall_height);

  const double frame_price = run.Input("边框单价");
  const double module_cost = run.Input("板单价") * modules;
  const double supply_cost = run.Input("电源单价") * supplies;
  const double card_cost = run.Input("控制卡");
  const double top_bottom_cost = (top_frame * frame_price) * top_bottom_frame_pieces;
  const double left_right_cost = (side_frame * frame_price) * left_right_frame_pieces;
  const double cost = run.Show(
      "成本", (((module_cost + supply_cost) + card_cost) + top_bottom_cost) + left_right_cost);

  const double total = run.Show("总价", run.Input("报价") * area);
  run.ShowOnly("利润", total - cost);
  run.ShowNote();
}

}  // namespace

void Calculate(WindowFields& fields) {
  const std::int32_t type = fields.SelectedIndex(kModuleTypeList);
  const std::int32_t frame = fields.SelectedIndex(kFrameSizeList);
  const std::optional<CaseConstants> found = FindCase(type, frame);
  if (!found) return;  // no case: the window keeps every text and the note

  Run run(fields);
  RunChain(run, *found);
}

}  // namespace lumenquote
