#include "ui/notice_window.h"

#include <string>
#include <vector>

#include "ui/layout/layout_rows.h"
#include "ui/notice_window_events.h"

namespace lumenquote {
namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kNoticeYellow = 0xD8D800;

// The four lines share one style: black, the default GUI font, no background.
ControlRecord Line(const char* name, int x, int y, int w, int h, std::string caption) {
  return Clear(name, "", x, y, w, h, std::move(caption), kBlack, FontSpec{});
}

// Layout order; where two boxes overlap, the earlier lies on top.
std::vector<ControlRecord> NoticeWindowControls() {
  // clang-format off
  return {
      Line("透明标签4", 16, 116, 288, 32, std::string("汇款方式：支付宝：") + LUMENQUOTE_PAYMENT_ACCOUNT),
      Line("透明标签3", 17, 87, 232, 32, "仅需200元！电脑门店用户6折。"),
      Line("透明标签2", 16, 56, 288, 40, "如果您想在本软件上显示您的信息，请您支持一下作者"),
      Line("透明标签1", 17, 32, 264, 32, "本软件完全免费使用，无任何使用限制\r\n"),
      OnClicked(Button("按钮1", "", 96, 155, 112, 37, "确 定", FontSpec{}), OnInfoOkClicked),
  };
  // clang-format on
}

WindowRecord NoticeWindowRecord() {
  WindowRecord window;
  window.title = "";
  window.width = 314;
  window.height = 209;
  window.borderless = true;
  window.inTaskbar = true;
  window.escCloses = true;
  window.dragAnywhere = false;
  // Tiled from the top-left corner: only its top-left 314 x 209 pixels show.
  window.background = Picture::NoticeWindowBackground;
  window.backgroundColour = kNoticeYellow;
  window.icon = Picture::ProgramIcon;
  return window;
}

}  // namespace

const WindowLayout& NoticeWindowLayout() {
  static const WindowLayout layout{NoticeWindowRecord(), NoticeWindowControls()};
  return layout;
}

}  // namespace lumenquote
