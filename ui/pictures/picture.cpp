#include "ui/pictures/picture.h"

#include <QFile>
#include <QPixmap>

#include "ui/pictures/decoded_ahead.h"
#include "ui/pictures/icon_file.h"

namespace lumenquote {

namespace {

// Resource paths of the embedded files (ui/images/, built in under ":/").
const char* ResourcePath(Picture picture) {
  // There is no default case, so compilers can warn when a new role lacks a path. The null after
  // the switch covers values outside the enumeration.
  switch (picture) {
    case Picture::MainWindowBackground:
      return ":/images/main_background.jpg";
    case Picture::Banner:
      return ":/images/banner.jpg";
    case Picture::MinimizeNormal:
      return ":/images/minimize_normal.jpg";
    case Picture::MinimizeHover:
      return ":/images/minimize_hover.jpg";
    case Picture::MinimizePressed:
      return ":/images/minimize_pressed.jpg";
    case Picture::CloseNormal:
      return ":/images/close_normal.jpg";
    case Picture::CloseHover:
      return ":/images/close_hover.jpg";
    case Picture::ClosePressed:
      return ":/images/close_pressed.jpg";
    case Picture::NoticeWindowBackground:
      return ":/images/notice_background.jpg";
    case Picture::ProgramIcon:
      return ":/images/lumenquote.ico";
  }
  return nullptr;
}

// The cast is needed where char is signed: 0xFF would otherwise compare as -1 and no JPEG would
// match.
bool StartsWith(QByteArrayView bytes, std::initializer_list<unsigned char> prefix) {
  if (bytes.size() < static_cast<qsizetype>(prefix.size())) return false;
  qsizetype i = 0;
  for (unsigned char expected : prefix) {
    if (static_cast<unsigned char>(bytes[i++]) != expected) return false;
  }
  return true;
}

}  // namespace

QByteArray PictureBytes(Picture picture) {
  const char* path = ResourcePath(picture);
  if (path == nullptr) return {};
  QFile file(QString::fromLatin1(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

PictureKind RecognisePicture(QByteArrayView bytes) {
  if (StartsWith(bytes, {0xFF, 0xD8})) return PictureKind::Jpeg;
  // The prefix proves only four bytes, so the size is checked before bytes 4 and 5, the image
  // count, are read. DecodeIconFile may still refuse what passes here.
  if (StartsWith(bytes, {0x00, 0x00, 0x01, 0x00}) && bytes.size() >= 6 &&
      (bytes[4] != 0 || bytes[5] != 0)) {
    return PictureKind::Icon;
  }
  return PictureKind::Unknown;
}

std::optional<QImage> DecodePicture(QByteArrayView bytes) {
  switch (RecognisePicture(bytes)) {
    case PictureKind::Jpeg:
      return DecodeJpeg(bytes);
    case PictureKind::Icon:
      return DecodeIconFile(bytes);
    case PictureKind::Unknown:
      break;
  }
  return std::nullopt;
}

std::optional<QImage> DecodeForScreen(std::optional<Picture> picture) {
  if (!picture) return std::nullopt;
  if (std::optional<std::optional<QImage>> ahead = TakeDecodedAhead(*picture)) {
    return std::move(*ahead);
  }
  return DecodeForScreenNow(*picture);
}

std::optional<QImage> DecodeForScreenNow(Picture picture) {
  std::optional<QImage> image = DecodePicture(PictureBytes(picture));
  if (!image) return std::nullopt;
  return image->convertToFormat(image->hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

QIcon ProgramIcon() {
  const std::optional<QImage> image = DecodePicture(PictureBytes(Picture::ProgramIcon));
  if (!image) return {};
  // QPixmap needs a running QGuiApplication, so call this only after the application object
  // exists.
  return QIcon(QPixmap::fromImage(*image));
}

}  // namespace lumenquote
