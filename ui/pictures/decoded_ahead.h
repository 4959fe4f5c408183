#pragma once

#include <QImage>
#include <optional>
#include <vector>

#include "ui/pictures/picture.h"

namespace lumenquote {

// Decoding ahead: each picture asked for here is decoded for the screen on a
// thread of its own, and the next DecodeForScreen of it takes that result,
// waiting for it if it is not ready yet; later decodings of the same picture
// are done on the spot again. Start-up asks for the start window's large
// pictures (its background and banner), so that they decode while the main
// thread builds the window. Call only once the QApplication exists. Where no
// thread can be had, the picture is decoded on the spot when it is needed.
void DecodeAhead(const std::vector<Picture>& pictures);

// The result of a decoding started by DecodeAhead for `picture`, taken out
// (so that it is handed over once), or nullopt when none was started.
std::optional<std::optional<QImage>> TakeDecodedAhead(Picture picture);

}  // namespace lumenquote
