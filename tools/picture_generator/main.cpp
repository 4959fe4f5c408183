// Draws the program's pictures and icon and writes them into a folder:
//   picture_generator <folder> [contact-sheet.png]
// The optional contact sheet shows every picture on one page, for a look.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "drawings.h"
#include "icon_writer.h"
#include "jpeg_writer.h"
#include "metadata_segments.h"

namespace lumenquote::generator {
namespace {

struct Output {
  const char* fileName;
  QImage image;
  bool withMetadata;  // Exif, XMP, ICC, image resources and Adobe besides JFIF
};

std::vector<Output> AllPictures() {
  return {
      {"main_background.jpg", DrawMainBackground(), true},
      {"banner.jpg", DrawBanner(), true},
      {"minimize_normal.jpg", DrawMinimizeFace(FaceState::Normal), true},
      {"minimize_hover.jpg", DrawMinimizeFace(FaceState::Hover), true},
      {"minimize_pressed.jpg", DrawMinimizeFace(FaceState::Pressed), true},
      {"close_normal.jpg", DrawCloseFace(FaceState::Normal), true},
      {"close_hover.jpg", DrawCloseFace(FaceState::Hover), true},
      {"close_pressed.jpg", DrawCloseFace(FaceState::Pressed), true},
      {"notice_background.jpg", DrawNoticeBackground(), false},
  };
}

bool WriteFile(const QDir& folder, const char* name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
    return false;
  }
  return true;
}

// Every picture at its natural size, on a grey page.
QImage ContactSheet(const std::vector<Output>& pictures, const QImage& icon) {
  QImage sheet(1100, 1320, QImage::Format_RGB32);
  sheet.fill(QColor(0x80, 0x80, 0x80));
  QPainter p(&sheet);
  p.drawImage(10, 10, pictures[0].image);
  p.drawImage(10, 540, pictures[1].image);
  int x = 470;
  for (size_t i = 2; i < 8; ++i) {
    p.drawImage(x, 540, pictures[i].image);
    x += pictures[i].image.width() + 8;
  }
  p.drawImage(470, 570, icon);
  p.drawImage(520, 570, icon.scaled(16, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  p.drawImage(10, 630, pictures[8].image.copy(0, 0, 1024, 640));
  p.setPen(Qt::red);
  p.drawRect(10, 630, 313, 208);
  return sheet;
}

// The banner, the faces and the icon three times enlarged, to judge the pixels.
QImage ZoomedSheet(const std::vector<Output>& pictures, const QImage& icon) {
  constexpr int kZoom = 3;
  QImage sheet(440 * kZoom + 20, 72 * kZoom + 21 * kZoom + 32 * kZoom + 40, QImage::Format_RGB32);
  sheet.fill(QColor(0x80, 0x80, 0x80));
  QPainter p(&sheet);
  const auto zoomed = [](const QImage& image) {
    return image.scaled(image.size() * kZoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  };
  p.drawImage(10, 10, zoomed(pictures[1].image));
  int x = 10;
  for (size_t i = 2; i < 8; ++i) {
    p.drawImage(x, 20 + 72 * kZoom, zoomed(pictures[i].image));
    x += (pictures[i].image.width() + 4) * kZoom;
  }
  p.drawImage(10, 30 + 93 * kZoom, zoomed(icon));
  return sheet;
}

int Run(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: picture_generator <folder> [contact-sheet.png]\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const std::vector<Output> pictures = AllPictures();
  bool ok = true;
  for (const Output& picture : pictures) {
    const std::vector<MarkerSegment> segments =
        picture.withMetadata ? PictureMetadata() : std::vector<MarkerSegment>{};
    ok = WriteFile(folder, picture.fileName, EncodeJpeg(picture.image, segments)) && ok;
  }
  const QImage icon = DrawIcon();
  ok = WriteFile(folder, "lumenquote.ico", EncodeIcon(icon)) && ok;
  // The desktop entry's icon (the same image), installed beside the program.
  ok = icon.save(folder.filePath("lumenquote.png"), "PNG") && ok;
  if (argc > 2) {
    const QString sheet = QString::fromLocal8Bit(argv[2]);
    ok = ContactSheet(pictures, icon).save(sheet) && ok;
    ok = ZoomedSheet(pictures, icon).save(sheet + ".zoom.png") && ok;
  }
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace lumenquote::generator

int main(int argc, char** argv) {
  // Drawing text needs a GUI application, not a screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return lumenquote::generator::Run(argc, argv);
}
