#pragma once

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/window_fields.h"

namespace lumenquote {

// A window without a window: named fields and lists held in memory, for tests
// and benchmarks of a calculation run. It records every write (field texts
// and captions) in order and counts the field reads.
//
// Kept flat so that a run on it costs little beyond the run itself: a field
// is found by a short scan, texts are reused in place, and the write log
// appends to one buffer that ClearLog empties without giving back memory.
class InMemoryFields final : public WindowFields {
 public:
  enum class Kind { kText, kCaption };

  // One recorded write.
  struct Write {
    Kind kind;
    std::string field;
    std::string text;

    bool operator==(const Write&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Write& write) {
      return out << (write.kind == Kind::kCaption ? "caption " : "text ") << write.field << " = \""
                 << write.text << "\"";
    }
  };

  InMemoryFields() {
    slots_.reserve(32);
    log_.reserve(32);
    log_text_.reserve(512);
  }

  // Sets up a field's text or a label's caption, without recording it.
  void SetText(std::string_view field, std::string_view text) { SlotOf(field).text = text; }
  // Sets up a list's selection (-1: nothing selected).
  void Select(std::string_view list, std::int32_t index) {
    for (List& l : lists_) {
      if (l.name == list) {
        l.index = index;
        return;
      }
    }
    lists_.push_back({std::string(list), index});
  }

  // The text or caption that a field holds now; "" for one never set.
  std::string_view Text(std::string_view field) const {
    const Slot* slot = Find(field);
    return slot ? std::string_view(slot->text) : std::string_view();
  }

  // The writes since construction or the last ClearLog, in order.
  std::vector<Write> Writes() const {
    std::vector<Write> writes;
    for (const Entry& e : log_) {
      writes.push_back({e.kind, slots_[e.slot].name, log_text_.substr(e.offset, e.size)});
    }
    return writes;
  }
  std::size_t write_count() const { return log_.size(); }
  std::size_t read_count() const { return reads_; }
  void ClearLog() {
    log_.clear();
    log_text_.clear();
    reads_ = 0;
  }

  std::string ReadText(std::string_view field) override {
    ++reads_;
    return std::string(Text(field));
  }
  void WriteText(std::string_view field, std::string_view text) override {
    Record(Kind::kText, field, text);
  }
  std::int32_t SelectedIndex(std::string_view list) override {
    for (const List& l : lists_) {
      if (l.name == list) return l.index;
    }
    return -1;
  }
  void SetCaption(std::string_view label, std::string_view caption) override {
    Record(Kind::kCaption, label, caption);
  }

 private:
  struct Slot {
    std::string name;
    std::string text;
  };
  struct List {
    std::string name;
    std::int32_t index;
  };
  struct Entry {
    Kind kind;
    std::size_t slot;
    std::size_t offset;
    std::size_t size;
  };

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::size_t IndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].name == name) return i;
    }
    return kNone;
  }
  const Slot* Find(std::string_view name) const {
    const std::size_t i = IndexOf(name);
    return i == kNone ? nullptr : &slots_[i];
  }
  // The field's slot, made when the field is new.
  std::size_t SlotIndex(std::string_view name) {
    const std::size_t i = IndexOf(name);
    if (i != kNone) return i;
    slots_.push_back({std::string(name), std::string()});
    return slots_.size() - 1;
  }
  Slot& SlotOf(std::string_view name) { return slots_[SlotIndex(name)]; }
  void Record(Kind kind, std::string_view field, std::string_view text) {
    const std::size_t slot = SlotIndex(field);
    slots_[slot].text = text;
    log_.push_back({kind, slot, log_text_.size(), text.size()});
    log_text_ += text;
  }

  std::vector<Slot> slots_;
  std::vector<List> lists_;
  std::vector<Entry> log_;
  std::string log_text_;
  std::size_t reads_ = 0;
};

}  // namespace lumenquote
