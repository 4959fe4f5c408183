// DecodeJpeg and DecodeJpegForScreen: libjpeg from memory straight into the
// rows of a QImage, with no buffer or conversion in between. libjpeg reports
// errors by calling error_exit, which must not return; ours jumps back to the
// decoding frame, so that a bad picture ends the decoding instead of the
// process. No C++ object with a destructor lives in the frame that calls
// setjmp: the image is made by the caller's frame, through a plain callback.
#include <QImage>
#include <QSysInfo>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <optional>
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

// Where the decoded rows go: `rows` makes an image of the given size and
// returns its first row and its row stride, or nullptr when it cannot.
struct Target {
  J_COLOR_SPACE colours;
  unsigned char* (*rows)(void* image, int width, int height, std::size_t* stride);
  void* image;
};

// Only pictures of one (grey) or three colour components are shown; libjpeg
// writes a grey value into all three colours itself.
bool DecodeInto(const unsigned char* bytes, unsigned long size, const Target& target) {
  jpeg_decompress_struct cinfo;
  std::memset(&cinfo, 0, sizeof cinfo);
  ErrorManager errors;
  cinfo.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = JumpOnError;
  errors.base.emit_message = JumpOnWarning;
  errors.base.output_message = Silent;

  if (setjmp(errors.jump) != 0) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, bytes, size);
  jpeg_read_header(&cinfo, TRUE);
  if (cinfo.num_components != 1 && cinfo.num_components != 3) {  // CMYK and the like
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  // Everything else stays at libjpeg's defaults: full size, the default
  // inverse DCT and upsampling; only the byte order of the pixels is chosen.
  cinfo.out_color_space = target.colours;
  jpeg_start_decompress(&cinfo);

  std::size_t stride = 0;
  unsigned char* first = target.rows(target.image, static_cast<int>(cinfo.output_width),
                                     static_cast<int>(cinfo.output_height), &stride);
  if (first == nullptr) {
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW rows[1] = {first + stride * cinfo.output_scanline};
    jpeg_read_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

template <QImage::Format kFormat>
unsigned char* MakeImage(void* image, int width, int height, std::size_t* stride) {
  auto& made = *static_cast<std::optional<QImage>*>(image);
  made.emplace(width, height, kFormat);
  if (made->isNull()) return nullptr;
  *stride = static_cast<std::size_t>(made->bytesPerLine());
  return made->bits();
}

std::optional<QImage> Decode(QByteArrayView bytes, const Target& target) {
  if (bytes.isEmpty()) return std::nullopt;
  if (!DecodeInto(reinterpret_cast<const unsigned char*>(bytes.data()),
                  static_cast<unsigned long>(bytes.size()), target)) {
    return std::nullopt;
  }
  return std::move(*static_cast<std::optional<QImage>*>(target.image));
}

}  // namespace

std::optional<QImage> DecodeJpeg(QByteArrayView bytes) {
  std::optional<QImage> image;
  return Decode(bytes, Target{JCS_RGB, MakeImage<QImage::Format_RGB888>, &image});
}

std::optional<QImage> DecodeJpegForScreen(QByteArrayView bytes) {
  // RGB32 holds each pixel as one 0xFFRRGGBB word: blue, green, red, 0xFF in
  // memory on a little-endian machine. The ...A colour spaces set that last
  // byte to 0xFF (the ...X ones leave it undefined).
  constexpr J_COLOR_SPACE kWordOrder =
      QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRA : JCS_EXT_ARGB;
  std::optional<QImage> image;
  return Decode(bytes, Target{kWordOrder, MakeImage<QImage::Format_RGB32>, &image});
}

}  // namespace lumenquote
