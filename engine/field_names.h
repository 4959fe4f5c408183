#pragma once

#include <array>
#include <string_view>

namespace lumenquote::field_names {

// The names of the main window's controls that a calculation run reads and
// writes (UTF-8). The run, the window's layout and their tests all take the
// names from here, so that a control renamed on one side only is a compile
// error or a failing test rather than a run that quietly reads zeros.

// Input fields: edit boxes whose text the run reads.
inline constexpr char kLength[] = "长";
inline constexpr char kHeight[] = "高";
inline constexpr char kModulePrice[] = "板单价";
inline constexpr char kPowerSupplyPrice[] = "电源单价";
inline constexpr char kControlCardPrice[] = "控制卡";
inline constexpr char kFramePrice[] = "边框单价";
inline constexpr char kQuote[] = "报价";

// Output fields: edit boxes that the run writes, one a step.
inline constexpr char kModulesAcross[] = "板长";
inline constexpr char kModulesDown[] = "板高";
inline constexpr char kModules[] = "单元板";
inline constexpr char kTopFrame[] = "边框长";
inline constexpr char kSideFrame[] = "边框高";
inline constexpr char kKeelCount[] = "龙骨数";
inline constexpr char kKeelLength[] = "龙骨长";
inline constexpr char kMagnets[] = "磁吸";
inline constexpr char kPowerSupplies[] = "电源块数";
inline constexpr char kOverallLength[] = "整屏长";
inline constexpr char kOverallHeight[] = "整屏高";
inline constexpr char kOverallArea[] = "整屏面积";
inline constexpr char kCost[] = "成本";
inline constexpr char kTotal[] = "总价";
inline constexpr char kProfit[] = "利润";

// The two drop-down lists whose selected indices pick the case.
inline constexpr char kModuleTypeList[] = "组合框1";
inline constexpr char kFrameSizeList[] = "组合框2";

// The transparent label whose caption receives the note.
inline constexpr char kNoteLabel[] = "提示";

// The same names by their role, the outputs in the order a run writes them.
inline constexpr std::array<std::string_view, 7> kInputFields = {
    kLength, kHeight, kModulePrice, kPowerSupplyPrice, kControlCardPrice, kFramePrice, kQuote};
inline constexpr std::array<std::string_view, 15> kOutputFields = {
    kModulesAcross, kModulesDown, kModules, kTopFrame,      kSideFrame,
    kKeelCount,     kKeelLength,  kMagnets, kPowerSupplies, kOverallLength,
    kOverallHeight, kOverallArea, kCost,    kTotal,         kProfit};
inline constexpr std::array<std::string_view, 2> kLists = {kModuleTypeList, kFrameSizeList};

}  // namespace lumenquote::field_names
