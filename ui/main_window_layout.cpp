/*
 * Describes the main window as data, built once and shared by every caller. Small row builders
 * each turn a table line into a ControlRecord, the table lists these rows, and a separate record
 * describes the window itself. Row order carries meaning: it sets the stacking within a container,
 * and as no row sets a tabKey, Tab runs from the table's end backwards, starting with kLength,
 * kHeight and kModulePrice. Names tie the rows to other code: a container must name a group box,
 * and the field_names constants name the fields that a calculation uses.
 */
#include "ui/main_window_layout.h"

#include <span>
#include <string>
#include <vector>

#include "engine/case_catalogue.h"
#include "engine/field_names.h"
#include "ui/layout/layout_rows.h"
#include "ui/main_window_events.h"
#include "ui/notice_window_events.h"

namespace lumenquote {
namespace {

using namespace field_names;  // the names of the fields a calculation run reads and writes

// Fonts, sized in pixels: 12 pt = 16, 10.5 pt = 14, 9 pt = 12.
constexpr FontSpec kGuiFont{};
// The members are face, pixel height and bold. At 96 dots per inch a point is 96 / 72 pixels, so
// 10.5 pt becomes 10.5 x 96 / 72 = 14.
constexpr FontSpec kSong12{FontFace::Song, 16, false};
constexpr FontSpec kSong12Bold{FontFace::Song, 16, true};
constexpr FontSpec kSong105{FontFace::Song, 14, false};
constexpr FontSpec kSong105Bold{FontFace::Song, 14, true};
constexpr FontSpec kSong9{FontFace::Song, 12, false};
constexpr FontSpec kSong9Bold{FontFace::Song, 12, true};

// Plain 0xRRGGBB without an alpha byte. kBlack is 0 but still a set colour: only an empty Rgb
// stands for the system's colour.
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kGreen = 0x008000;
constexpr std::uint32_t kNavy = 0x000080;
constexpr std::uint32_t kFooterBlue = 0x0071A9;
constexpr std::uint32_t kYellow = 0xFFFF00;

// The containers. Children of a group box are placed from its top-left
// corner: input panel at (12, 128), material panel at (416, 128), selection
// panel at (12, 354), screen panel at (416, 354) in window coordinates.
const std::string kWindow;
// Each text must equal the name that the matching Group row in the table spells out, or the
// children would name a container that does not exist. These strings are filled in during static
// initialisation, so MainWindowLayout must first be called after that, as main does; a call from
// another file's static initialiser could find them still empty and keep that result for good.
const std::string kInput = "分组框2";
const std::string kMaterial = "分组框1";
const std::string kSelection = "分组框3";
const std::string kScreen = "分组框4";

// ---- Row builders of the main window's own kinds (the shared ones are in
// layout/layout_rows.h), so that each control takes one line below. ----

// Every edit box is a Tab stop. A box lower than one line of its font plus
// its edges grows to that height (the edit-box kind sees to it).
ControlRecord Edit(const char* name, const std::string& container, int x, int y, int w, int h,
                   std::uint32_t text, std::uint32_t background, FontSpec font, Align align) {
  // The input panel's boxes ask for 16 pixels with a 16-pixel font, which leaves no room for the
  // edges, so they count on growing; their rows need spare space below. For example, the box at y
  // 79 has the next one under it at y 110.
  ControlRecord record = Record(ControlKind::EditBox, name, container, x, y, w, h);
  record.textColour = text;
  record.background = background;
  record.font = font;
  record.align = align;
  record.tabStop = true;
  return record;
}

// Unlike Clear, this label paints its own background, so the colour passed in has to match the
// panel behind it; the rows below pass kWhite, the colour of the group boxes.
ControlRecord Plain(const char* name, const std::string& container, int x, int y, int w, int h,
                    const char* caption, std::uint32_t text, std::uint32_t background,
                    FontSpec font) {
  ControlRecord record = Record(ControlKind::Label, name, container, x, y, w, h);
  record.caption = caption;
  record.textColour = text;
  record.background = background;
  record.font = font;
  return record;
}

// The four group boxes share their look: white, a blue title in 宋体 10.5 pt bold.
ControlRecord Group(const char* name, int x, int y, int w, int h, const char* caption) {
  // Group boxes sit directly in the window, never in one another, so a child's window position
  // takes a single addition: the button at (241, 31) in the selection panel at (12, 354) lands at
  // (253, 385). Moving a group box moves its children with it, but not the marks and bars that
  // belong to the window and only lie over it; those need the same shift by hand.
  ControlRecord record = Record(ControlKind::GroupBox, name, kWindow, x, y, w, h);
  record.caption = caption;
  record.textColour = kBlue;
  record.background = kWhite;
  record.font = kSong105Bold;
  return record;
}

// A list is created 160 pixels tall, which holds the closed box and the list
// that drops from it; the closed box takes the height its font needs (22).
constexpr int kListCreatedHeight = 160;

// Works for any range whose rows have an item_text from which a string can be built. Row order is
// kept, so entry 0 of the list is row 0 of the catalogue; an empty range gives an empty list. The
// strings are copies owned by the layout.
std::vector<std::string> ItemTexts(auto rows) {
  std::vector<std::string> items;
  for (const auto& row : rows) items.emplace_back(row.item_text);
  return items;
}

// There is no height parameter because a list's created height is not what shows when it is
// closed. The two lists of the selection panel start at y 35 and 68, 33 pixels apart, which leaves
// 11 pixels between closed boxes of 22.
ControlRecord List(const char* name, const std::string& container, int x, int y, int w,
                   std::vector<std::string> items) {
  ControlRecord record =
      Record(ControlKind::DropDownList, name, container, x, y, w, kListCreatedHeight);
  record.items = std::move(items);
  record.textColour = kRed;
  record.background = kWhite;
  record.font = kSong105;
  record.tabStop = true;
  return record;
}

// The visited colour equals the normal one, so a link that has been followed looks as it did
// before; only hovering changes it, to yellow. The font stays the default GUI font, and the link
// is not a Tab stop.
ControlRecord Link(const char* name, int x, int y, int w, int h, const char* caption,
                   const char* target) {
  ControlRecord record = Record(ControlKind::LinkLabel, name, kWindow, x, y, w, h);
  record.caption = caption;
  record.textColour = kWhite;
  record.background = kFooterBlue;
  record.hoverColour = kYellow;
  record.visitedColour = kWhite;
  record.align = Align::Centre;
  record.target = target;
  return record;
}

// Carries a picture and no handler, and stays out of the Tab order.
ControlRecord Banner(const char* name, int x, int y, int w, int h, Picture picture) {
  ControlRecord record = Record(ControlKind::PictureBox, name, kWindow, x, y, w, h);
  record.picture = picture;
  return record;
}

// Sets no disabled face and no Tab stop. The minimise button covers x 725 to 757 and the close
// button starts at 757, so they share one pixel column; the minimise button is listed first and
// lies on top there.
ControlRecord Faces(const char* name, int x, int y, int w, int h, Picture normal, Picture hover,
                    Picture pressed, ClickedHandler onClicked) {
  ControlRecord record = Record(ControlKind::PictureButton, name, kWindow, x, y, w, h);
  record.normalFace = normal;
  record.hoverFace = hover;
  record.pressedFace = pressed;
  record.onClicked = onClicked;
  return record;
}

// Separator bars are Tab stops that show no sign of the focus.
ControlRecord Bar(const char* name, const std::string& container, int x, int y, int w) {
  // A bar is one pixel high. The two that belong to the window must come before the group boxes
  // they cross, or the white panels would cover them: y 228 is 100 pixels down the material panel
  // (228 - 128), between its rows at 70 and 117, and y 298 is 170 pixels down the input panel,
  // above the quote row at 185.
  ControlRecord record = Record(ControlKind::SeparatorBar, name, container, x, y, w, 1);
  record.tabStop = true;
  return record;
}

// Short names keep a table row on one line. Edit boxes in the screen and material panels are
// left-aligned, those in the input panel centred.
constexpr Align L = Align::Left;
constexpr Align C = Align::Centre;

// The 80 controls in layout order: among the controls of one container the
// earlier lies on top. Positions are relative to the container.
std::vector<ControlRecord> MainWindowControls() {
  // clang-format off
  return {
      // 1-8: the "元" and "米" marks of the input panel; those that are
      // children of the window lie above the input panel's white.
      Clear("透明标签24", kWindow, 367, 266, 16, 24, "元", kBlack, kGuiFont),
      Clear("透明标签23", kWindow, 235, 266, 16, 24, "元", kBlack, kGuiFont),
      Clear("透明标签22", kWindow, 366, 237, 16, 24, "元", kBlack, kGuiFont),
      Clear("透明标签21", kWindow, 234, 236, 16, 24, "元", kBlack, kGuiFont),
      Clear("透明标签20", kInput, 355, 80, 16, 24, "元", kBlack, kGuiFont),
      Clear("透明标签19", kInput, 221, 79, 16, 24, "元", kBlack, kGuiFont),
      Clear("透明标签18", kWindow, 366, 158, 16, 24, "米", kBlack, kGuiFont),
      Clear("透明标签17", kInput, 220, 31, 16, 24, "米", kBlack, kGuiFont),
      // 9-16: footer, banner and title strip.
      OnLeftButtonDown(Clear("透明标签16", kWindow, 289, 503, 72, 16, "软件信息定制", kWhite, kGuiFont), OnInfoLabelMouseDown),
      Clear(kNoteLabel, kWindow, 424, 505, 360, 12, "", kWhite, kGuiFont),
      Banner("图片框1", 352, 25, 440, 72, Picture::Banner),
      Link("超级链接框2", 220, 503, 48, 16, "客服QQ", LUMENQUOTE_SUPPORT_CHAT_URL),
      Link("超级链接框1", 145, 503, 71, 16, "官方主页", LUMENQUOTE_HOMEPAGE_URL),
      Clear("透明标签15", kWindow, 16, 503, 136, 16, "主程序版本：2.0.12.05", kWhite, kGuiFont),
      Faces("图形按钮2", 725, 0, 33, 21, Picture::MinimizeNormal, Picture::MinimizeHover, Picture::MinimizePressed, OnMinimizeButtonClicked),
      Faces("图形按钮1", 757, 0, 43, 21, Picture::CloseNormal, Picture::CloseHover, Picture::ClosePressed, OnCloseButtonClicked),
      // 17-18: two separator bars of the window, above the panels they cross.
      Bar("分隔条3", kWindow, 416, 228, 370),
      Bar("分隔条2", kWindow, 12, 298, 395),
      // 19-24: selection panel.
      Group("分组框3", 12, 354, 395, 122, "请选择模组及边框类型"),
      OnClicked(Button("计算", kSelection, 241, 31, 115, 64, "立即计算", kSong12), CalculateInMainWindow),
      Clear("透明标签3", kSelection, 41, 73, 49, 16, "边  框：", kBlack, kGuiFont),
      Clear("透明标签2", kSelection, 41, 38, 48, 16, "模  组：", kBlack, kGuiFont),
      List(kFrameSizeList, kSelection, 105, 68, 107, ItemTexts(FrameSizes())),
      List(kModuleTypeList, kSelection, 105, 35, 107, ItemTexts(ModuleTypes())),
      // 25-37: screen panel.
      Group("分组框4", 416, 354, 370, 122, "电子屏计算"),
      Edit(kProfit, kScreen, 271, 91, 64, 20, kRed, kWhite, kSong105Bold, L),
      Plain("标签17", kScreen, 195, 92, 64, 16, "利润(元)", kBlue, kWhite, kSong9Bold),
      Edit(kTotal, kScreen, 88, 91, 64, 20, kRed, kWhite, kSong105Bold, L),
      Plain("标签27", kScreen, 23, 94, 64, 16, "总价(元):", kGreen, kWhite, kSong9Bold),
      Edit(kCost, kScreen, 271, 57, 64, 20, kRed, kWhite, kSong105Bold, L),
      Plain("标签18", kScreen, 194, 58, 64, 16, "成本(元):", kRed, kWhite, kSong9Bold),
      Edit(kOverallArea, kScreen, 88, 60, 64, 20, kRed, kWhite, kSong105Bold, L),
      Plain("标签8", kScreen, 22, 60, 64, 19, "面积(平方)", kNavy, kWhite, kGuiFont),
      Edit(kOverallHeight, kScreen, 271, 26, 64, 20, kBlack, kWhite, kSong105Bold, L),
      Plain("标签10", kScreen, 194, 28, 64, 16, "整屏高(米)", kNavy, kWhite, kGuiFont),
      Edit(kOverallLength, kScreen, 88, 26, 64, 20, kBlack, kWhite, kSong105Bold, L),
      Plain("标签9", kScreen, 22, 30, 64, 16, "整屏长(米)", kNavy, kWhite, kGuiFont),
      // 38-57: material panel.
      Group("分组框1", 416, 128, 370, 218, "村料计算"),
      Clear("透明标签14", kMaterial, 187, 70, 144, 16, "以下备料参考↓", kRed, kSong9Bold),
      Edit(kMagnets, kMaterial, 88, 182, 64, 20, kRed, kWhite, kSong105Bold, L),
      Plain("标签24", kMaterial, 9, 182, 60, 16, "磁吸柱(根)", kBlack, kWhite, kGuiFont),
      Plain("标签20", kMaterial, 190, 149, 70, 16, "龙骨数量(根)", kBlack, kWhite, kGuiFont),
      Edit(kKeelCount, kMaterial, 270, 149, 64, 20, kRed, kWhite, kSong105Bold, L),
      Plain("标签19", kMaterial, 8, 150, 70, 16, "龙骨长度(米)", kBlack, kWhite, kGuiFont),
      Edit(kKeelLength, kMaterial, 88, 149, 64, 20, kRed, kWhite, kSong105Bold, L),
      Edit(kSideFrame, kMaterial, 270, 118, 64, 20, kRed, kWhite, kSong105Bold, L),
      Plain("标签16", kMaterial, 188, 117, 70, 24, "左右边框(米)", kBlack, kWhite, kGuiFont),
      Edit(kTopFrame, kMaterial, 88, 118, 64, 20, kRed, kWhite, kSong105Bold, L),
      Plain("标签15", kMaterial, 8, 119, 76, 16, "上下边框(米)", kBlack, kWhite, kGuiFont),
      Edit(kModules, kMaterial, 88, 70, 64, 20, kRed, kWhite, kSong105Bold, L),
      Plain("标签14", kMaterial, 8, 70, 88, 16, "单元板共(张)", kBlack, kWhite, kGuiFont),
      Plain("标签4", kMaterial, 188, 182, 64, 16, "电源(块数)", kBlack, kWhite, kGuiFont),
      Edit(kPowerSupplies, kMaterial, 270, 180, 64, 20, kRed, kWhite, kSong105Bold, L),
      Edit(kModulesDown, kMaterial, 270, 33, 64, 20, kRed, kWhite, kSong105Bold, L),
      Plain("标签6", kMaterial, 188, 30, 72, 24, "单元板高(块)", kBlack, kWhite, kGuiFont),
      Edit(kModulesAcross, kMaterial, 88, 33, 64, 20, kRed, kWhite, kSong105Bold, L),
      Plain("标签5", kMaterial, 8, 33, 88, 16, "单元板长(块)", kBlack, kWhite, kGuiFont),
      // 58-80: input panel.
      Group("分组框2", 12, 128, 395, 218, "请输入以下参数"),
      Bar("分隔条1", kInput, 0, 60, 395),
      Edit("龙骨", kInput, 149, 141, 64, 16, kBlue, kWhite, kSong12Bold, C),
      Clear("透明标签13", kInput, 243, 182, 88, 24, "元/平方米", kBlack, kGuiFont),
      Clear("透明标签12", kInput, 245, 31, 37, 24, "屏高：", kBlack, kGuiFont),
      Clear("透明标签11", kInput, 95, 29, 48, 24, "屏  长：", kBlack, kGuiFont),
      Clear("透明标签10", kInput, 245, 108, 40, 24, "边框：", kBlack, kGuiFont),
      Clear("透明标签9", kInput, 245, 80, 40, 16, "电源：", kBlack, kGuiFont),
      Clear("透明标签8", kInput, 95, 108, 56, 24, "单元板：", kBlack, kGuiFont),
      Clear("透明标签7", kInput, 95, 76, 56, 24, "控制卡：", kBlack, kGuiFont),
      Clear("透明标签6", kInput, 7, 31, 72, 24, "A、客户要求：", kBlue, kGuiFont),
      Clear("透明标签5", kInput, 8, 79, 79, 20, "B、材料单价：\r\n\r\n", kBlue, kGuiFont),
      Clear("透明标签4", kInput, 245, 144, 32, 16, "磁柱：", kBlack, kGuiFont),
      Edit("磁柱", kInput, 283, 141, 64, 16, kBlue, kWhite, kSong12Bold, C),
      Clear("透明标签1", kInput, 90, 142, 56, 16, " 龙  骨：", kBlack, kGuiFont),
      OnKeyDown(Edit(kQuote, kInput, 149, 185, 64, 16, kGreen, kWhite, kSong12Bold, C), OnQuoteKeyDown),
      Plain("标签25", kInput, 8, 185, 72, 16, "C、客户报价：", kBlue, kWhite, kSong9),
      OnKeyDown(Edit(kFramePrice, kInput, 283, 110, 64, 16, kBlue, kWhite, kSong12Bold, C), OnFramePriceKeyDown),
      Edit(kPowerSupplyPrice, kInput, 283, 79, 64, 16, kBlue, kWhite, kSong12Bold, C),
      Edit(kControlCardPrice, kInput, 149, 79, 64, 16, kBlue, kWhite, kSong12Bold, C),
      Edit(kModulePrice, kInput, 149, 110, 64, 16, kBlue, kWhite, kSong12Bold, C),
      OnKeyDown(Edit(kHeight, kInput, 283, 33, 64, 16, kRed, kWhite, kSong12Bold, C), OnHeightKeyDown),
      OnKeyDown(Edit(kLength, kInput, 149, 33, 64, 16, kRed, kWhite, kSong12Bold, C), OnLengthKeyDown),
  };
  // clang-format on
}

// Members not set here keep their defaults: the window shows once it is built, and
// backgroundColour stays empty.
WindowRecord MainWindowRecord() {
  WindowRecord window;
  window.title = "Lumenquote";
  // The same size as the MainWindowBackground picture, so the two should change together. The
  // lowest controls, the footer texts at y 503 with a height of 16, end at 519, just inside the
  // 520.
  window.width = 800;
  window.height = 520;
  window.borderless = true;
  window.inTaskbar = true;
  window.escCloses = true;
  // Without a border there is no title bar to drag the window by, so its whole surface serves for
  // that.
  window.dragAnywhere = true;
  window.background = Picture::MainWindowBackground;
  window.icon = Picture::ProgramIcon;
  // Runs SwitchOnXpLook and then puts the focus in kLength, which is also the first Tab stop.
  window.onCreated = OnMainWindowCreated;
  return window;
}

}  // namespace

// The layout is built on the first call and kept until the program ends, so the reference stays
// valid and callers need no copy. Changes made while the program runs belong in the window, not
// here: the object is const and shared.
const WindowLayout& MainWindowLayout() {
  static const WindowLayout layout{MainWindowRecord(), MainWindowControls()};
  return layout;
}

}  // namespace lumenquote
