#include "ui/pictures/decoded_ahead.h"

#include <future>
#include <map>
#include <mutex>
#include <system_error>

namespace lumenquote {

namespace {

// The decodings started and not yet taken. Each runs only DecodeForScreenNow,
// which touches no widget and no global state of Qt: reading an embedded
// resource and making a QImage may happen on any thread.
struct Pending {
  std::mutex mutex;
  std::map<Picture, std::future<std::optional<QImage>>> decodings;
};

Pending& ThePending() {
  static Pending pending;
  return pending;
}

}  // namespace

void DecodeAhead(const std::vector<Picture>& pictures) {
  Pending& pending = ThePending();
  const std::lock_guard lock(pending.mutex);
  for (const Picture picture : pictures) {
    if (pending.decodings.contains(picture)) continue;
    try {
      pending.decodings.emplace(picture, std::async(std::launch::async, [picture] {
                                  return DecodeForScreenNow(picture);
                                }));
    } catch (const std::system_error&) {
      // No thread to be had: the picture is decoded when it is needed.
    }
  }
}

std::optional<std::optional<QImage>> TakeDecodedAhead(Picture picture) {
  std::future<std::optional<QImage>> decoding;
  {
    Pending& pending = ThePending();
    const std::lock_guard lock(pending.mutex);
    const auto found = pending.decodings.find(picture);
    if (found == pending.decodings.end()) return std::nullopt;
    decoding = std::move(found->second);
    pending.decodings.erase(found);
  }
  return decoding.get();
}

}  // namespace lumenquote
