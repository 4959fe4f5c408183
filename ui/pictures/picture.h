#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIcon>
#include <QImage>
#include <optional>

#include "ui/layout/picture_role.h"

namespace lumenquote {

// The complete bytes of an embedded picture.
QByteArray PictureBytes(Picture picture);

enum class PictureKind { Unknown, Jpeg, Icon };
// Recognised from the first bytes: FF D8 is a JPEG; 00 00 01 00 with a
// non-zero image count is an icon file.
PictureKind RecognisePicture(QByteArrayView bytes);

// Decodes JPEG bytes with libjpeg to 24-bit RGB (RGB888; a greyscale JPEG
// has its grey in all three). Any libjpeg error, and any warning of damaged
// data (such as a cut-off scan), ends the decoding and gives no picture, as
// do JPEGs of other than one or three components.
std::optional<QImage> DecodeJpeg(QByteArrayView bytes);

// Decodes a picture by its recognised kind: a JPEG to RGB888, an icon file's
// first image to ARGB32. No picture when the kind is unknown or decoding
// fails.
std::optional<QImage> DecodePicture(QByteArrayView bytes);

// An embedded picture decoded once for an owner to keep and paint: the
// decoded pixels unchanged, held in the 32-bit form the screen takes (RGB32,
// ARGB32 premultiplied for the icon), so that painting only copies them. An
// empty slot or a failed decoding gives no picture. A decoding started ahead
// for the picture (DecodeAhead) is taken instead of decoding again.
std::optional<QImage> DecodeForScreen(std::optional<Picture> picture);

// The same, decoded on the calling thread whatever was started ahead.
std::optional<QImage> DecodeForScreenNow(Picture picture);

// The program icon, from the embedded icon file: its one 32 x 32 image,
// which the platform shrinks where a small icon shows. Null if the embedded
// file cannot be decoded.
QIcon ProgramIcon();

}  // namespace lumenquote
