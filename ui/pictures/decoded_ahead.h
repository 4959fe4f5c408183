#pragma once

#include <QImage>
#include <optional>
#include <vector>

#include "ui/pictures/picture.h"

namespace lumenquote {

// Start-up decodes its large pictures (the start window's background and
// banner) off the main thread, while the main thread builds the window: each
// picture asked for here is decoded for the screen on a thread of its own,
// and the next DecodeForScreen of it takes that result, waiting for it if it
// is not ready yet. Later decodings of the same picture are done on the spot
// again. Call only once the QApplication exists. Where no thread can be had,
// the picture is simply decoded on the spot when it is needed.
void DecodeAhead(const std::vector<Picture>& pictures);

// The result of a decoding started by DecodeAhead for `picture`, taken out
// (so that it is handed over once), or nullopt when none was started.
std::optional<std::optional<QImage>> TakeDecodedAhead(Picture picture);

}  // namespace lumenquote
