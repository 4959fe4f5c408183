#include "jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

namespace lumenquote::generator {

namespace {
constexpr int kQuality = 92;
}  // namespace

QByteArray EncodeJpeg(const QImage& image, const std::vector<MarkerSegment>& segments) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  // The generator runs on its own pictures only: libjpeg's default error
  // exit (message and exit) is the right answer to an encoding failure.
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);

  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);  // YCbCr, baseline Huffman coding
  jpeg_set_quality(&cinfo, kQuality, TRUE);
  for (int c = 0; c < cinfo.num_components; ++c) {
    cinfo.comp_info[c].h_samp_factor = 1;
    cinfo.comp_info[c].v_samp_factor = 1;
  }
  cinfo.write_JFIF_header = TRUE;
  cinfo.write_Adobe_marker = FALSE;  // written by the caller, last among the segments

  jpeg_start_compress(&cinfo, TRUE);
  for (const MarkerSegment& segment : segments) {
    jpeg_write_marker(&cinfo, segment.marker,
                      reinterpret_cast<const JOCTET*>(segment.payload.constData()),
                      static_cast<unsigned int>(segment.payload.size()));
  }
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);

  QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
  std::free(buffer);
  return bytes;
}

}  // namespace lumenquote::generator
