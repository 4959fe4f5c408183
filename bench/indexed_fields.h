#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/field_names.h"
#include "engine/window_fields.h"

namespace lumenquote {

// The fields whose text a run reads or writes: the inputs, the outputs and
// the note label.
inline constexpr auto kRunTextFields = [] {
  using namespace field_names;
  std::array<std::string_view, kInputFields.size() + kOutputFields.size() + 1> names{};
  auto next = std::copy(kInputFields.begin(), kInputFields.end(), names.begin());
  next = std::copy(kOutputFields.begin(), kOutputFields.end(), next);
  *next = kNoteLabel;
  return names;
}();

// The fields a run uses, each in a fixed slot, the way a window holds its
// controls in an array. A run passes the engine's published name constants
// themselves, so a slot is found by the constant's address, without comparing
// any text; only a name from elsewhere is compared by its text. A name that
// is none of the published ones reads as "" (or -1) and keeps no write.
class IndexedFields final : public WindowFields {
 public:
  IndexedFields() { selections_.fill(-1); }

  // Sets up a field's text or a list's selection.
  void SetText(std::string_view field, std::string_view text) { Store(TextSlot(field), text); }
  void Select(std::string_view list, std::int32_t index) {
    const std::size_t slot = ListSlot(list);
    if (slot != kUnknownList) selections_[slot] = index;
  }
  // The text or caption that a field holds now.
  std::string_view Text(std::string_view field) const { return texts_[TextSlot(field)]; }

  std::string ReadText(std::string_view field) override { return texts_[TextSlot(field)]; }
  void WriteText(std::string_view field, std::string_view text) override {
    Store(TextSlot(field), text);
  }
  std::int32_t SelectedIndex(std::string_view list) override { return selections_[ListSlot(list)]; }
  void SetCaption(std::string_view label, std::string_view caption) override {
    Store(TextSlot(label), caption);
  }

 private:
  // One slot a published text field, then one for any other name.
  static constexpr std::size_t kUnknownText = kRunTextFields.size();
  static constexpr std::size_t kUnknownList = field_names::kLists.size();

  // The slot of `name` among `names`, or names.size().
  template <std::size_t N>
  static std::size_t SlotOf(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
      if (names[i].data() == name.data() && names[i].size() == name.size()) return i;
    }
    for (std::size_t i = 0; i < N; ++i) {
      if (names[i] == name) return i;
    }
    return N;
  }
  static std::size_t TextSlot(std::string_view name) { return SlotOf(kRunTextFields, name); }
  static std::size_t ListSlot(std::string_view name) { return SlotOf(field_names::kLists, name); }

  // The slot of an unknown name stays empty.
  void Store(std::size_t slot, std::string_view text) {
    if (slot != kUnknownText) texts_[slot] = text;
  }

  std::array<std::string, kUnknownText + 1> texts_;
  std::array<std::int32_t, kUnknownList + 1> selections_;
};

}  // namespace lumenquote
