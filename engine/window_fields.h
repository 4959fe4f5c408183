#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumenquote {

// What a calculation run needs of the main window, and nothing more: four
// operations addressed by the controls' names (UTF-8, such as "长" or "提示").
// Texts are GBK bytes, the encoding the window's fields hold.
class WindowFields {
 public:
  virtual ~WindowFields() = default;

  // The current text of a named field; a field without text gives "".
  virtual std::string ReadText(std::string_view field) = 0;
  // Replaces the text of a named field; the window keeps its own copy.
  virtual void WriteText(std::string_view field, std::string_view text) = 0;
  // The selected index of a named list, -1 when nothing is selected.
  virtual std::int32_t SelectedIndex(std::string_view list) = 0;
  // Sets the caption of a named label.
  virtual void SetCaption(std::string_view label, std::string_view caption) = 0;
};

}  // namespace lumenquote
