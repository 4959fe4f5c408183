#include "engine/calculation.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/case_catalogue.h"
#include "engine/field_names.h"
#include "engine/number_rules.h"

namespace lumenquote {
namespace {

using namespace field_names;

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
  const std::int32_t across_count = TruncToInt(run.Input(kLength) / w);
  const double across = run.Show(kModulesAcross, across_count);
  const std::int32_t down_count = TruncToInt(run.Input(kHeight) / h);
  const double down = run.Show(kModulesDown, down_count);

  const double modules = run.Show(kModules, across * down);
  // The frame pieces are the bare extent of the modules; the overall size
  // adds F to that same extent as computed, not to its displayed text.
  const double length_extent = static_cast<double>(across_count) * w;
  const double height_extent = static_cast<double>(down_count) * h;
  const double top_frame = run.Show(kTopFrame, length_extent);
  const double side_frame = run.Show(kSideFrame, height_extent);
  run.ShowOnly(kKeelCount, across + keel_extra_count);
  run.ShowOnly(kKeelLength, (down * h) + keel_extra_length_m);
  run.ShowOnly(kMagnets, modules * magnets_per_module);
  // Rounded to the nearest, not up: 14 modules at 10 a supply need 1.
  const double supplies =
      run.Show(kPowerSupplies, RoundHalfAway((across * down) / c.modules_per_power_supply));
  const double overall_length = run.Show(kOverallLength, length_extent + c.frame_allowance_m);
  const double overall_height = run.Show(kOverallHeight, height_extent + c.frame_allowance_m);
  const double area = run.Show(kOverallArea, overall_length * overall_height);

  const double frame_price = run.Input(kFramePrice);
  const double module_cost = run.Input(kModulePrice) * modules;
  const double supply_cost = run.Input(kPowerSupplyPrice) * supplies;
  const double card_cost = run.Input(kControlCardPrice);
  const double top_bottom_cost = (top_frame * frame_price) * top_bottom_frame_pieces;
  const double left_right_cost = (side_frame * frame_price) * left_right_frame_pieces;
  const double cost = run.Show(
      kCost, (((module_cost + supply_cost) + card_cost) + top_bottom_cost) + left_right_cost);

  const double total = run.Show(kTotal, run.Input(kQuote) * area);
  run.ShowOnly(kProfit, total - cost);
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
