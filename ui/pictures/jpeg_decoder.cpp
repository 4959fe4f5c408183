// DecodeJpeg: libjpeg from memory to 24-bit RGB. libjpeg reports errors by
// calling error_exit, which must not return; ours jumps back to the decoding
// frame, so that a bad picture ends the decoding instead of the process.
// No C++ object with a destructor lives in the frame that calls setjmp: the
// pixel buffer is plain malloc memory, released on every path.
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// jpeglib.h needs size_t and FILE declared before it.
#include <jpeglib.h>

#include "ui/pictures/picture.h"

namespace lumenquote {

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void JumpOnError(j_common_ptr cinfo) {
  std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// libjpeg reports damaged data (a truncated scan, a bad marker) as warnings
// and goes on with grey filler; a picture that needs filler counts as a
// failed decoding, so a warning ends the decoding like an error.
void JumpOnWarning(j_common_ptr cinfo, int msg_level) {
  if (msg_level < 0) JumpOnError(cinfo);
}

void Silent(j_common_ptr) {}

struct RgbPixels {
  unsigned char* data = nullptr;  // width * height * 3 bytes, malloc'd
  int width = 0;
  int height = 0;
};

// Expands one row of grey samples, in place, to red, green and blue.
void GreyToRgb(unsigned char* row, int width) {
  for (int x = width - 1; x >= 0; --x) {
    const unsigned char grey = row[x];
    row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = grey;
  }
}

bool DecodeToRgb(const unsigned char* bytes, unsigned long size, RgbPixels* out) {
  jpeg_decompress_struct cinfo;
  std::memset(&cinfo, 0, sizeof cinfo);
  ErrorManager errors;
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpOnError;
  errors.base.emit_message = JumpOnWarning;
  errors.base.output_message = Silent;
  // Written after setjmp and read after the jump back: volatile.
  unsigned char* volatile pixels = nullptr;

  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&cinfo);
    std::free(pixels);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes, size);
  jpeg_read_header(&cinfo, TRUE);
  jpeg_start_decompress(&cinfo);  // defaults: RGB output, full size

  const int width = static_cast<int>(cinfo.output_width);
  const int height = static_cast<int>(cinfo.output_height);
  const int components = cinfo.output_components;
  if (components != 1 && components != 3) {  // CMYK and the like: not ours to show
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  const size_t stride = static_cast<size_t>(width) * 3;
  pixels = static_cast<unsigned char*>(std::malloc(stride * static_cast<size_t>(height)));
  if (pixels == nullptr) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    unsigned char* row = pixels + stride * cinfo.output_scanline;
    JSAMPROW rows[1] = {row};
    jpeg_read_scanlines(&cinfo, rows, 1);
    if (components == 1) GreyToRgb(row, width);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);

  out->data = pixels;
  out->width = width;
  out->height = height;
  return true;
}

}  // namespace

std::optional<QImage> DecodeJpeg(QByteArrayView bytes) {
  if (bytes.isEmpty()) return std::nullopt;
  RgbPixels rgb;
  if (!DecodeToRgb(reinterpret_cast<const unsigned char*>(bytes.data()),
                   static_cast<unsigned long>(bytes.size()), &rgb)) {
    return std::nullopt;
  }
  // QImage rows are 4-byte aligned; copy row by row, pixels one to one.
  QImage image(rgb.width, rgb.height, QImage::Format_RGB888);
  const size_t stride = static_cast<size_t>(rgb.width) * 3;
  if (!image.isNull()) {
    for (int y = 0; y < rgb.height; ++y)
      std::memcpy(image.scanLine(y), rgb.data + stride * static_cast<size_t>(y), stride);
  }
  std::free(rgb.data);
  if (image.isNull()) return std::nullopt;
  return image;
}

}  // namespace lumenquote
