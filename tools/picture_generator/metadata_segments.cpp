#include "metadata_segments.h"

#include <QColorSpace>

namespace lumenquote::generator {

namespace {

constexpr int kApp1 = 0xE1;
constexpr int kApp2 = 0xE2;
constexpr int kApp13 = 0xED;
constexpr int kApp14 = 0xEE;

void AppendBigEndian16(QByteArray& out, quint16 value) {
  out.append(static_cast<char>(value >> 8));
  out.append(static_cast<char>(value & 0xFF));
}

void AppendBigEndian32(QByteArray& out, quint32 value) {
  AppendBigEndian16(out, static_cast<quint16>(value >> 16));
  AppendBigEndian16(out, static_cast<quint16>(value & 0xFFFF));
}

// Exif in big-endian TIFF form with one IFD: Orientation 6 (the stored rows
// would be turned 90 degrees clockwise by a viewer that honours it) and
// Software. The program shows the stored pixels as they are.
QByteArray Exif() {
  static constexpr char kSoftware[] = "Lumenquote picture generator";
  constexpr quint16 kShort = 3, kAscii = 2;
  constexpr quint16 kEntries = 2;
  constexpr quint32 kIfdOffset = 8;
  constexpr quint32 kSoftwareOffset = kIfdOffset + 2 + kEntries * 12 + 4;

  QByteArray tiff("MM", 2);
  AppendBigEndian16(tiff, 42);
  AppendBigEndian32(tiff, kIfdOffset);
  AppendBigEndian16(tiff, kEntries);
  // Orientation (0x0112), SHORT, count 1, value 6 left-justified in the field.
  AppendBigEndian16(tiff, 0x0112);
  AppendBigEndian16(tiff, kShort);
  AppendBigEndian32(tiff, 1);
  AppendBigEndian16(tiff, 6);
  AppendBigEndian16(tiff, 0);
  // Software (0x0131), ASCII with its terminating NUL, stored after the IFD.
  AppendBigEndian16(tiff, 0x0131);
  AppendBigEndian16(tiff, kAscii);
  AppendBigEndian32(tiff, sizeof kSoftware);
  AppendBigEndian32(tiff, kSoftwareOffset);
  AppendBigEndian32(tiff, 0);  // no next IFD
  tiff.append(kSoftware, sizeof kSoftware);

  return QByteArray("Exif\0\0", 6) + tiff;
}

QByteArray Xmp() {
  static constexpr char kPacket[] =
      "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
      " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
      "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
      "    xmlns:tiff=\"http://ns.adobe.com/tiff/1.0/\" tiff:Orientation=\"6\">\n"
      "   <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">Lumenquote</rdf:li></rdf:Alt>"
      "</dc:title>\n"
      "  </rdf:Description>\n"
      " </rdf:RDF>\n"
      "</x:xmpmeta>\n"
      "<?xpacket end=\"w\"?>";
  return QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + QByteArray(kPacket);
}

// One ICC_PROFILE chunk (sequence 1 of 1): the sRGB profile fits one segment.
QByteArray IccProfile() {
  const QByteArray profile = QColorSpace(QColorSpace::SRgb).iccProfile();
  Q_ASSERT(profile.size() < 65000);
  QByteArray out("ICC_PROFILE\0", 12);
  out.append(char{1});
  out.append(char{1});
  return out + profile;
}

// An image-resource block with one 8BIM resource, 0x0404 (IPTC-NAA), holding
// the IPTC record version and the object name.
QByteArray ImageResources() {
  QByteArray iptc;
  const auto dataset = [&iptc](char record, char tag, const QByteArray& value) {
    iptc.append(char{0x1C});
    iptc.append(record);
    iptc.append(tag);
    AppendBigEndian16(iptc, static_cast<quint16>(value.size()));
    iptc.append(value);
  };
  dataset(2, 0, QByteArray("\0\4", 2));  // record version 4
  dataset(2, 5, "Lumenquote");           // object name

  QByteArray out("Photoshop 3.0\0", 14);
  out.append("8BIM");
  AppendBigEndian16(out, 0x0404);
  AppendBigEndian16(out, 0);  // empty Pascal name, padded to even length
  AppendBigEndian32(out, static_cast<quint32>(iptc.size()));
  out.append(iptc);
  if (iptc.size() % 2 != 0) out.append('\0');
  return out;
}

// The Adobe segment: version 100, no flags, colour transform 1 (YCbCr).
QByteArray Adobe() {
  QByteArray out("Adobe", 5);
  AppendBigEndian16(out, 100);
  AppendBigEndian16(out, 0);
  AppendBigEndian16(out, 0);
  out.append(char{1});
  return out;
}

}  // namespace

std::vector<MarkerSegment> PictureMetadata() {
  return {
      {kApp1, Exif()},   {kApp1, Xmp()}, {kApp2, IccProfile()}, {kApp13, ImageResources()},
      {kApp14, Adobe()},
  };
}

}  // namespace lumenquote::generator
