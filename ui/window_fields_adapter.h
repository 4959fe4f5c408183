#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "engine/window_fields.h"

namespace lumenquote {

class Window;

// The fields of a window as a calculation run sees them: edit boxes by their
// text, drop-down lists by their selected index, labels by their caption, all
// addressed by the controls' names. The widgets hold Unicode; the run works
// in GBK bytes, so texts are converted on the way in and out.
//
// A name that is no control of the right kind reads as "" (or -1 for a list)
// and takes no writes.
class WindowFieldsAdapter : public WindowFields {
 public:
  explicit WindowFieldsAdapter(Window& window) : window_(window) {}

  std::string ReadText(std::string_view field) override;
  void WriteText(std::string_view field, std::string_view text) override;
  std::int32_t SelectedIndex(std::string_view list) override;
  void SetCaption(std::string_view label, std::string_view caption) override;

 private:
  Window& window_;
};

// Unicode to GBK bytes. A character that GBK cannot hold becomes the
// encoder's substitute; nothing fails.
std::string ToGbk(const QString& text);
// GBK bytes to Unicode. Bytes that are no GBK become the decoder's
// replacement; a lead byte cut off at the very end is dropped.
QString FromGbk(std::string_view bytes);

}  // namespace lumenquote
