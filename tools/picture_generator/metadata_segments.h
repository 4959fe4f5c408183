#pragma once

#include <vector>

#include "jpeg_writer.h"

namespace lumenquote::generator {

// The metadata that the program's pictures carry besides JFIF, in file order:
// APP1 Exif (orientation 6), APP1 XMP, APP2 sRGB ICC profile, APP13 image
// resources (8BIM), APP14 Adobe (colour transform 1, YCbCr). The decoder
// must ignore all of it; the pictures carry it so that the tests can show it.
std::vector<MarkerSegment> PictureMetadata();

}  // namespace lumenquote::generator
