// The embedded pictures and icon, their decoding, and the drawing of window
// backgrounds and the picture box.
#include <QColorSpace>
#include <QPainter>
#include <QtTest>
#include <cstdio>
#include <vector>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "ui/pictures/background_painter.h"
#include "ui/pictures/decoded_ahead.h"
#include "ui/pictures/icon_file.h"
#include "ui/pictures/picture.h"
#include "ui/pictures/picture_box.h"
#include "ui/pictures/window_background.h"

using namespace lumenquote;

// Checks the embedded picture bytes at two levels: their raw structure, read by small parsers
// written here independently of the decoders, and the images that the decoders and painters make
// of them. Data-driven tests take a picture or a byte string per row, and these metatype
// declarations let the enums travel through the rows. Damaged input is derived from the embedded
// files by cutting or patching a copy, so each case differs from a working file in a known way.
// Painting tests draw into in-memory images or grab widgets that are not shown, then compare
// pixels.
Q_DECLARE_METATYPE(lumenquote::Picture)
Q_DECLARE_METATYPE(lumenquote::PictureKind)

namespace {

// The payload leaves out the two marker bytes and the two length bytes, so index 0 is the first
// byte of the segment's own data.
struct Segment {
  int marker;
  QByteArray payload;
};

// The marker segments of a JPEG from SOI up to the start of the scan.
std::vector<Segment> HeaderSegments(const QByteArray& jpeg) {
  std::vector<Segment> segments;
  qsizetype at = 2;  // after SOI
  // Needs four bytes for marker and length, and stops where a segment does not begin with FF.
  while (at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF) {
    const int marker = static_cast<unsigned char>(jpeg[at + 1]);
    // The length is big-endian and counts its own two bytes but not the marker. For FF E0 00 10 it
    // is 16: the payload has 14 bytes and the next segment starts 18 bytes on.
    const int length =
        (static_cast<unsigned char>(jpeg[at + 2]) << 8) | static_cast<unsigned char>(jpeg[at + 3]);
    segments.push_back({marker, jpeg.mid(at + 4, length - 2)});
    // Compressed data follows the scan header and is not divided into segments, so the walk must
    // end here. The scan header itself is already in the list.
    if (marker == 0xDA) break;  // start of scan
    at += 2 + length;
  }
  return segments;
}

// Keeps file order, which the metadata test relies on to tell the Exif segment from the second
// APP1 segment. The result is empty when the marker does not occur.
std::vector<Segment> WithMarker(const std::vector<Segment>& segments, int marker) {
  std::vector<Segment> found;
  for (const Segment& s : segments)
    if (s.marker == marker) found.push_back(s);
  return found;
}

// Reads up to four bytes as an unsigned number in the byte order that the TIFF header names. There
// is no range check, so the caller must pass offsets inside the data.
quint32 ReadTiff(const QByteArray& tiff, qsizetype at, int bytes) {
  const bool bigEndian = tiff.startsWith("MM");
  quint32 value = 0;
  for (int i = 0; i < bytes; ++i) {
    // The most significant byte is taken first in either order. For the little-endian pair 12 01,
    // i = 0 reads 01 and i = 1 reads 12, which gives 0x0112.
    const auto byte = static_cast<unsigned char>(tiff[at + (bigEndian ? i : bytes - 1 - i)]);
    value = (value << 8) | byte;
  }
  return value;
}

// The Orientation value of IFD0 of an Exif payload, or 0 without one.
quint32 ExifOrientation(const QByteArray& exif) {
  // Drops the six bytes of the Exif signature, because offsets within TIFF data count from the
  // byte order mark. The offset of the first directory stands at byte 4.
  const QByteArray tiff = exif.mid(6);
  const quint32 ifd = ReadTiff(tiff, 4, 4);
  const quint32 entries = ReadTiff(tiff, ifd, 2);
  for (quint32 i = 0; i < entries; ++i) {
    // A directory is a two-byte count followed by 12-byte entries. With the directory at 8, entry
    // 1 starts at 8 + 2 + 12 = 22.
    const qsizetype entry = ifd + 2 + 12 * i;
    // Tag, type and count take the first 8 bytes of an entry, and the value follows. Orientation
    // is a 16-bit value placed at the start of that field, so two bytes are read in both byte
    // orders.
    if (ReadTiff(tiff, entry, 2) == 0x0112) return ReadTiff(tiff, entry + 8, 2);
  }
  return 0;
}

// A small JPEG made with libjpeg: `components` 1 (grey) or 4 (CMYK).
QByteArray EncodeTestJpeg(int components) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  // The error manager must be in place before the compressor is created, since creation can
  // already report errors through it.
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = 8;
  cinfo.image_height = 4;
  cinfo.input_components = components;
  // Must be set before jpeg_set_defaults(), which chooses the colour space of the file from it.
  cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_CMYK;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 100, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  // JPEG subtracts 128 from each sample before its transform, so 0x80 becomes 0 and the flat
  // picture survives compression without loss. The grey test depends on that for its exact
  // comparison.
  std::vector<unsigned char> row(8 * static_cast<size_t>(components), 0x80);
  // jpeg_write_scanlines() advances next_scanline, so the same row is written four times.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  // Flushes the remaining data and sets the final buffer pointer and size, so it has to come
  // before the copy.
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  // The library allocated this memory with malloc and leaves it to the caller. QByteArray has made
  // its own copy by now.
  std::free(buffer);
  return bytes;
}

// JPEG is lossy, so each channel may differ a little. With the default of 6, a wanted 0x71 (113)
// accepts 107 to 119. Alpha is not compared.
bool Near(QRgb got, QColor want, int tolerance = 6) {
  return qAbs(qRed(got) - want.red()) <= tolerance &&
         qAbs(qGreen(got) - want.green()) <= tolerance &&
         qAbs(qBlue(got) - want.blue()) <= tolerance;
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void embeddedJpegsDecodeAtTheirSizes_data();
  void embeddedJpegsDecodeAtTheirSizes();
  void decodedPixelsAreRedGreenBlueAsStored();
  void jpegsCarryTheirMetadata_data();
  void jpegsCarryTheirMetadata();
  void damagedJpegsGiveNoPicture_data();
  void damagedJpegsGiveNoPicture();
  void greyJpegFillsAllThreeChannels();
  void recognisesKindFromFirstBytes_data();
  void recognisesKindFromFirstBytes();
  void iconFileHasOneSoftEdged32BitImage();
  void damagedIconFilesGiveNoImage();
  void tiledBackgroundDrawsOnlyTheDirtyRectangle();
  void backgroundWithoutPictureFillsFallback();
  void windowBackgroundDecodesOnFirstPaint();
  void pictureBoxShowsPictureOverButtonFace();
  void picturesDecodedAheadAreHandedOverOnce();
};

// Lists the JPEG pictures; the program icon is a different format and has its own test.
void PicturesTest::embeddedJpegsDecodeAtTheirSizes_data() {
  QTest::addColumn<Picture>("picture");
  QTest::addColumn<QSize>("size");
  QTest::newRow("main background") << Picture::MainWindowBackground << QSize(800, 520);
  QTest::newRow("banner") << Picture::Banner << QSize(440, 72);
  QTest::newRow("minimise normal") << Picture::MinimizeNormal << QSize(32, 21);
  QTest::newRow("minimise hover") << Picture::MinimizeHover << QSize(32, 21);
  QTest::newRow("minimise pressed") << Picture::MinimizePressed << QSize(32, 21);
  QTest::newRow("close normal") << Picture::CloseNormal << QSize(43, 21);
  QTest::newRow("close hover") << Picture::CloseHover << QSize(43, 21);
  QTest::newRow("close pressed") << Picture::ClosePressed << QSize(43, 21);
  QTest::newRow("notice background") << Picture::NoticeWindowBackground << QSize(1024, 640);
}

// The Exif orientation (6) of the pictures would turn them on their side in
// a viewer that honours it; decoded, they keep their stored width and height.
void PicturesTest::embeddedJpegsDecodeAtTheirSizes() {
  QFETCH(Picture, picture);
  QFETCH(QSize, size);
  const QByteArray bytes = PictureBytes(picture);
  QCOMPARE(RecognisePicture(bytes), PictureKind::Jpeg);
  const std::optional<QImage> image = DecodePicture(bytes);
  QVERIFY(image.has_value());
  QCOMPARE(image->size(), size);
  QCOMPARE(image->format(), QImage::Format_RGB888);
  // Not a blank: a picture shows more than one colour.
  QVERIFY(image->pixel(0, 0) != image->pixel(size.width() / 2, size.height() / 2) ||
          image->pixel(0, 0) != image->pixel(size.width() - 1, size.height() - 1));
}

// The footer strip is the link labels' #0071A9 and the close button turns red
// under the pointer: a decoder that swapped red and blue would miss both.
void PicturesTest::decodedPixelsAreRedGreenBlueAsStored() {
  const QImage background = *DecodeJpeg(PictureBytes(Picture::MainWindowBackground));
  // Samples the left, middle and right of a row ten pixels above the bottom of the 520-pixel
  // picture. With red and blue swapped, red would read about 169 where 0 is wanted.
  for (int x : {5, 400, 790})
    QVERIFY2(Near(background.pixel(x, 510), QColor(0x00, 0x71, 0xA9)),
             qPrintable(QString::number(x)));
  const QImage hover = *DecodeJpeg(PictureBytes(Picture::CloseHover));
  const QRgb corner = hover.pixel(2, 2);
  QVERIFY(qRed(corner) > 200 && qBlue(corner) < 100 && qGreen(corner) < 100);
}

void PicturesTest::jpegsCarryTheirMetadata_data() {
  QTest::addColumn<Picture>("picture");
  QTest::addColumn<bool>("fullMetadata");
  QTest::newRow("main background") << Picture::MainWindowBackground << true;
  QTest::newRow("banner") << Picture::Banner << true;
  QTest::newRow("minimise normal") << Picture::MinimizeNormal << true;
  QTest::newRow("minimise hover") << Picture::MinimizeHover << true;
  QTest::newRow("minimise pressed") << Picture::MinimizePressed << true;
  QTest::newRow("close normal") << Picture::CloseNormal << true;
  QTest::newRow("close hover") << Picture::CloseHover << true;
  QTest::newRow("close pressed") << Picture::ClosePressed << true;
  QTest::newRow("notice background") << Picture::NoticeWindowBackground << false;
}

void PicturesTest::jpegsCarryTheirMetadata() {
  QFETCH(Picture, picture);
  QFETCH(bool, fullMetadata);
  const std::vector<Segment> segments = HeaderSegments(PictureBytes(picture));

  // Baseline, 8-bit, three components, each sampled 1x1.
  QCOMPARE(WithMarker(segments, 0xC0).size(), size_t{1});
  // These markers announce other kinds of frame, such as extended, progressive, lossless and
  // arithmetic-coded ones.
  for (int sof : {0xC1, 0xC2, 0xC3, 0xC9, 0xCA}) QVERIFY(WithMarker(segments, sof).empty());
  // The frame header holds the sample precision at byte 0, height and width in bytes 1 to 4, and
  // the component count at byte 5.
  const QByteArray frame = WithMarker(segments, 0xC0).front().payload;
  QCOMPARE(static_cast<int>(frame[0]), 8);
  QCOMPARE(static_cast<int>(frame[5]), 3);
  // Each component takes three bytes: id, sampling factors, table number. The sampling bytes are
  // therefore at 7, 10 and 13, and 0x11 means one by one, that is, no chroma subsampling.
  for (int c = 0; c < 3; ++c) QCOMPARE(static_cast<unsigned char>(frame[6 + 3 * c + 1]), 0x11);

  const auto app = [&](int n) { return WithMarker(segments, 0xE0 + n); };
  QCOMPARE(app(0).size(), size_t{1});
  // The explicit length keeps the final zero byte in the comparison; a plain string literal would
  // end before it.
  QVERIFY(app(0).front().payload.startsWith(QByteArray("JFIF\0", 5)));

  int others = 0;
  for (int n = 1; n < 16; ++n) others += static_cast<int>(app(n).size());
  if (!fullMetadata) {
    QCOMPARE(others, 0);
    return;
  }
  // The checks below account for all five: two APP1 segments and one each of APP2, APP13 and
  // APP14. No other application segment can be present.
  QCOMPARE(others, 5);
  const std::vector<Segment> app1 = app(1);
  QCOMPARE(app1.size(), size_t{2});
  QVERIFY(app1[0].payload.startsWith(QByteArray("Exif\0\0", 6)));
  QCOMPARE(ExifOrientation(app1[0].payload), quint32{6});
  QVERIFY(app1[1].payload.startsWith(QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)));

  QCOMPARE(app(2).size(), size_t{1});
  const QByteArray icc = app(2).front().payload;
  // Twelve bytes of signature with its zero are followed by chunk number 1 of 1. The whole profile
  // is in this one segment and starts at byte 14.
  QVERIFY(icc.startsWith(QByteArray("ICC_PROFILE\0\1\1", 14)));
  QCOMPARE(QColorSpace::fromIccProfile(icc.mid(14)), QColorSpace(QColorSpace::SRgb));

  QCOMPARE(app(13).size(), size_t{1});
  // An octal escape takes at most three digits, so \000 is the zero byte and the 8 after it is
  // text. That makes 13 + 1 + 4 = 18 bytes.
  QVERIFY(app(13).front().payload.startsWith(QByteArray("Photoshop 3.0\0008BIM", 18)));

  QCOMPARE(app(14).size(), size_t{1});
  const QByteArray adobe = app(14).front().payload;
  QVERIFY(adobe.startsWith("Adobe"));
  // The name takes 5 bytes, then come a version and two flag fields of 2 bytes each, which puts
  // the transform at 5 + 6 = 11.
  QCOMPARE(static_cast<int>(adobe[11]), 1);  // colour transform: YCbCr
}

void PicturesTest::damagedJpegsGiveNoPicture_data() {
  const QByteArray banner = PictureBytes(Picture::Banner);
  const qsizetype scanAt = banner.indexOf(QByteArray("\xFF\xDA", 2));
  QByteArray badTables = banner;
  badTables[scanAt - 200] = '\xFF';  // somewhere inside the Huffman tables
  badTables[scanAt - 199] = '\xFF';
  QByteArray garbage(2000, '\0');
  // A fixed formula keeps the case repeatable. The values stay between 0 and 250, so no FF, and
  // hence no further marker, follows the start marker.
  for (qsizetype i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>((i * 7919) % 251);
  garbage[0] = '\xFF';
  garbage[1] = '\xD8';

  QTest::addColumn<QByteArray>("bytes");
  QTest::newRow("empty") << QByteArray();
  QTest::newRow("start marker only") << QByteArray("\xFF\xD8", 2);
  QTest::newRow("cut inside the header") << banner.left(300);
  QTest::newRow("cut before the scan") << banner.left(scanAt);
  QTest::newRow("cut inside the scan") << banner.left(banner.size() / 2);
  // A picture with all its scan data but no end marker is refused as well, so a decoder that fills
  // in what is missing would fail this row.
  QTest::newRow("end marker missing") << banner.left(banner.size() - 2);
  QTest::newRow("damaged tables") << badTables;
  QTest::newRow("garbage after the start marker") << garbage;
  QTest::newRow("not a JPEG") << QByteArray("GIF89a\1\0\1\0", 10);
  // This file is well formed; it is here because four-component pictures are refused, not repaired
  // or converted.
  QTest::newRow("four components (CMYK)") << EncodeTestJpeg(4);
}

void PicturesTest::damagedJpegsGiveNoPicture() {
  QFETCH(QByteArray, bytes);
  QVERIFY(!DecodeJpeg(bytes).has_value());
  // The general entry point must refuse the same bytes, whether it recognises them as a JPEG or
  // not.
  QVERIFY(!DecodePicture(bytes).has_value());
}

void PicturesTest::greyJpegFillsAllThreeChannels() {
  const std::optional<QImage> grey = DecodeJpeg(EncodeTestJpeg(1));
  QVERIFY(grey.has_value());
  QCOMPARE(grey->size(), QSize(8, 4));
  for (int y = 0; y < 4; ++y) {
    // The single stored channel has to be repeated in red, green and blue, and here without any
    // tolerance.
    for (int x = 0; x < 8; ++x) QCOMPARE(grey->pixel(x, y), qRgb(0x80, 0x80, 0x80));
  }
}

// The byte strings carry explicit lengths because they contain zero bytes. Two bytes settle a
// JPEG; an icon needs six, the last two being a little-endian image count: 1 0 is 1, 0 1 is 256,
// and 0 0 is refused.
void PicturesTest::recognisesKindFromFirstBytes_data() {
  QTest::addColumn<QByteArray>("bytes");
  QTest::addColumn<PictureKind>("kind");
  QTest::newRow("empty") << QByteArray() << PictureKind::Unknown;
  QTest::newRow("FF alone") << QByteArray("\xFF", 1) << PictureKind::Unknown;
  QTest::newRow("FF D8") << QByteArray("\xFF\xD8", 2) << PictureKind::Jpeg;
  QTest::newRow("FF D8 FF E0") << QByteArray("\xFF\xD8\xFF\xE0", 4) << PictureKind::Jpeg;
  QTest::newRow("D8 FF") << QByteArray("\xD8\xFF", 2) << PictureKind::Unknown;
  QTest::newRow("icon, one image") << QByteArray("\0\0\1\0\1\0", 6) << PictureKind::Icon;
  QTest::newRow("icon, 256 images") << QByteArray("\0\0\1\0\0\1", 6) << PictureKind::Icon;
  QTest::newRow("icon, no image") << QByteArray("\0\0\1\0\0\0", 6) << PictureKind::Unknown;
  QTest::newRow("icon, count cut off") << QByteArray("\0\0\1\0\1", 5) << PictureKind::Unknown;
  QTest::newRow("cursor file") << QByteArray("\0\0\2\0\1\0", 6) << PictureKind::Unknown;
  QTest::newRow("PNG") << QByteArray("\x89PNG\r\n\x1A\n", 8) << PictureKind::Unknown;
}

void PicturesTest::recognisesKindFromFirstBytes() {
  QFETCH(QByteArray, bytes);
  QFETCH(PictureKind, kind);
  QCOMPARE(RecognisePicture(bytes), kind);
}

void PicturesTest::iconFileHasOneSoftEdged32BitImage() {
  const QByteArray ico = PictureBytes(Picture::ProgramIcon);
  QCOMPARE(RecognisePicture(ico), PictureKind::Icon);
  // Reads a little-endian number from its last byte down to its first, so 20 00 gives 0x0020,
  // which is 32.
  const auto le = [&](qsizetype at, int bytes) {
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(ico[at + i]);
    return v;
  };
  QCOMPARE(le(2, 2), 1u);    // type: icon
  QCOMPARE(le(4, 2), 1u);    // one directory entry
  QCOMPARE(le(6, 1), 32u);   // width
  QCOMPARE(le(7, 1), 32u);   // height
  QCOMPARE(le(12, 2), 32u);  // bits per pixel
  // The directory entry starts at byte 6. Its last two fields are the size of the image data at 14
  // and the offset of that data at 18.
  const quint32 offset = le(18, 4);
  // An icon's bitmap header counts the colour rows and the mask rows together, 32 + 32, though the
  // picture is 32 high.
  QCOMPARE(le(offset + 8, 4), 64u);   // colour rows and mask rows
  QCOMPARE(le(offset + 14, 2), 32u);  // bits per pixel
  // 40-byte header, 32 x 32 x 4 bytes of colour, 32 rows of a 4-byte mask.
  QCOMPARE(le(14, 4), 40u + 4096u + 128u);

  const std::optional<QImage> image = DecodeIconFile(ico);
  QVERIFY(image.has_value());
  QCOMPARE(image->size(), QSize(32, 32));
  // Sorts the pixels into fully clear, fully solid and in between. The last group proves that real
  // alpha values are decoded, since a one-bit mask could give just the first two.
  int clear = 0, solid = 0, soft = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const int alpha = qAlpha(image->pixel(x, y));
      (alpha == 0 ? clear : alpha == 255 ? solid : soft)++;
    }
  }
  QVERIFY(clear > 0 && solid > 0 && soft > 0);
  QCOMPARE(qAlpha(image->pixel(0, 0)), 0);      // a rounded corner
  QCOMPARE(qAlpha(image->pixel(16, 16)), 255);  // the face

  const QIcon icon = ProgramIcon();
  QVERIFY(!icon.isNull());
  // At its stored size the icon must come out unchanged, pixel for pixel. The 16 x 16 request
  // below has to be scaled, as the file holds a single image.
  QCOMPARE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), *image);
  QCOMPARE(icon.pixmap(16, 16).size(), QSize(16, 16));
}

// Every cut of the icon file, and a few lying headers, give no image and
// read nothing outside the bytes (the sanitizer build watches).
void PicturesTest::damagedIconFilesGiveNoImage() {
  const QByteArray ico = PictureBytes(Picture::ProgramIcon);
  // Stops short of the full length, so the intact file is not among the cuts. Steps of 7 fall at
  // varied places in the headers and the pixel data.
  for (qsizetype size = 0; size < ico.size(); size += 7)
    QVERIFY2(!DecodeIconFile(ico.left(size)).has_value(), qPrintable(QString::number(size)));

  // Overwrites four bytes of a copy in little-endian order and leaves the original intact for the
  // next case.
  const auto patched = [&](qsizetype at, quint32 value) {
    QByteArray bytes = ico;
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
  };
  // Values this close to 2^32 also catch a range check that overflows: in 32 bits, 22 + 0xFFFFFFF0
  // wraps round to 6 and would seem to fit.
  QVERIFY(!DecodeIconFile(patched(14, 0xFFFFFFF0)).has_value());  // entry size past the end
  QVERIFY(!DecodeIconFile(patched(18, 0xFFFFFFF0)).has_value());  // entry offset past the end
  // The bitmap header lies at 22, after the 6-byte file header and one 16-byte entry. Width and
  // height follow at 26 and 30.
  QVERIFY(!DecodeIconFile(patched(22, 0x7FFFFFFF)).has_value());  // header size past the end
  QVERIFY(!DecodeIconFile(patched(26, 0x80000020)).has_value());  // negative width
  // Half of the stored height is the picture's height, so an odd number cannot be split into
  // colour and mask rows.
  QVERIFY(!DecodeIconFile(patched(30, 65)).has_value());          // odd doubled height
}

// A 3 x 2 picture tiled over an 8 x 5 client area; only the dirty rectangle
// (2, 1)-(6, 3) changes, and there every pixel is the tile's pixel.
void PicturesTest::tiledBackgroundDrawsOnlyTheDirtyRectangle() {
  QImage tile(3, 2, QImage::Format_RGB888);
  // The six pixels all differ, red being 10, 50 or 90 and green 20 or 120, so a tile shifted by
  // even one pixel is noticed.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) tile.setPixel(x, y, qRgb(40 * x + 10, 100 * y + 20, 77));
  const QRgb untouched = qRgb(1, 2, 3);
  QImage target(8, 5, QImage::Format_RGB32);
  target.fill(untouched);
  const QRect dirty(2, 1, 5, 3);
  {
    // The inner scope ends the painter before the pixels are read.
    QPainter painter(&target);
    PaintTiledBackground(painter, &tile, QSize(8, 5), dirty, Qt::magenta);
  }
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The tiling starts at the corner of the client area, not of the dirty rectangle, so that
      // separate partial repaints join up. Pixel (4, 3) is tile pixel (1, 1), which is (50, 120,
      // 77).
      const QRgb want = dirty.contains(x, y) ? tile.pixel(x % 3, y % 2) : untouched;
      QVERIFY2(target.pixel(x, y) == want, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
  }

  QImage clean(8, 5, QImage::Format_RGB32);
  clean.fill(untouched);
  {
    QPainter painter(&clean);
    // An empty dirty rectangle must draw nothing, neither the tile nor the fallback.
    PaintTiledBackground(painter, &tile, QSize(8, 5), QRect(), Qt::magenta);
  }
  QCOMPARE(clean.pixel(0, 0), untouched);
}

void PicturesTest::backgroundWithoutPictureFillsFallback() {
  const QRgb untouched = qRgb(1, 2, 3);
  QImage target(10, 10, QImage::Format_RGB32);
  target.fill(untouched);
  // Covers x 3 to 4 and y 4 to 8. The fallback colour has to respect these edges just as a picture
  // does.
  const QRect dirty(3, 4, 2, 5);
  {
    QPainter painter(&target);
    PaintTiledBackground(painter, nullptr, QSize(10, 10), dirty, QColor(0xD8, 0xD8, 0x00));
  }
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x)
      QCOMPARE(target.pixel(x, y), dirty.contains(x, y) ? qRgb(0xD8, 0xD8, 0x00) : untouched);
}

// The notice window's 314 x 209 client area shows the top-left corner of
// its 1024 x 640 background, unscaled, and none of the fallback colour.
void PicturesTest::windowBackgroundDecodesOnFirstPaint() {
  WindowBackground background(Picture::NoticeWindowBackground);
  // Construction does not decode; the picture is there after the first Paint().
  QVERIFY(background.decoded() == nullptr);
  QImage client(314, 209, QImage::Format_RGB32);
  client.fill(Qt::black);
  {
    QPainter painter(&client);
    background.Paint(painter, client.size(), client.rect(), QColor(0xD8, 0xD8, 0x00));
  }
  QVERIFY(background.decoded() != nullptr);
  QCOMPARE(background.decoded()->size(), QSize(1024, 640));
  QCOMPARE(client,
           background.decoded()->copy(0, 0, 314, 209).convertToFormat(QImage::Format_RGB32));

  // The client image still holds the picture painted above, so finding the fallback at (4, 4), the
  // last pixel of the 5 x 5 rectangle, shows that it was painted over.
  WindowBackground empty(std::nullopt);
  {
    QPainter painter(&client);
    empty.Paint(painter, client.size(), QRect(0, 0, 5, 5), QColor(0xD8, 0xD8, 0x00));
  }
  QCOMPARE(client.pixel(4, 4), qRgb(0xD8, 0xD8, 0x00));
  QVERIFY(empty.decoded() == nullptr);
}

void PicturesTest::pictureBoxShowsPictureOverButtonFace() {
  const QImage banner =
      DecodeJpeg(PictureBytes(Picture::Banner))->convertToFormat(QImage::Format_RGB32);
  PictureBox exact(Picture::Banner, nullptr);
  exact.resize(440, 72);
  // grab() renders a widget without showing it. A box of exactly the picture's size must equal the
  // decoded banner, with no border or scaling.
  QCOMPARE(exact.grab().toImage().convertToFormat(QImage::Format_RGB32), banner);

  // A larger box keeps its button-face colour where the picture ends.
  PictureBox larger(Picture::Banner, nullptr);
  larger.resize(450, 80);
  const QImage shown = larger.grab().toImage();
  // Taken from the box's own palette, so the test does not depend on the colours of the platform's
  // style.
  const QRgb face = larger.palette().color(QPalette::Button).rgb();
  // (439, 71) is the last pixel of the 440 x 72 picture. The next two samples lie to the right of
  // it and below it.
  QCOMPARE(shown.pixel(439, 71), banner.pixel(439, 71));
  QCOMPARE(shown.pixel(445, 10), face);
  QCOMPARE(shown.pixel(10, 75), face);

  PictureBox empty(std::nullopt, nullptr);
  empty.resize(20, 10);
  QVERIFY(!empty.hasPicture());
  QCOMPARE(empty.grab().toImage().pixel(10, 5), face);
}

// A decoding started ahead gives the owner the same pixels as one on the
// spot, and is handed over once: the next owner decodes anew, and asking for
// a picture twice before it is taken starts one decoding.
void PicturesTest::picturesDecodedAheadAreHandedOverOnce() {
  const QImage background = *DecodeForScreenNow(Picture::MainWindowBackground);
  const QImage banner = *DecodeForScreenNow(Picture::Banner);
  DecodeAhead({Picture::MainWindowBackground, Picture::Banner, Picture::MainWindowBackground});

  const std::optional<QImage> first = DecodeForScreen(Picture::Banner);
  QVERIFY(first.has_value());
  QCOMPARE(*first, banner);
  QVERIFY(!TakeDecodedAhead(Picture::Banner).has_value());
  WindowBackground window(Picture::MainWindowBackground);
  QImage client(800, 520, QImage::Format_RGB32);
  {
    QPainter painter(&client);
    window.Paint(painter, client.size(), client.rect(), Qt::black);
  }
  QVERIFY(window.decoded() != nullptr);
  QCOMPARE(*window.decoded(), background);
  QVERIFY(!TakeDecodedAhead(Picture::MainWindowBackground).has_value());
  QCOMPARE(*DecodeForScreen(Picture::Banner), banner);
}

// The boxes, pixmaps and icon need a QApplication, which this macro creates before it runs the
// slots.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
