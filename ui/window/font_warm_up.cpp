#include "ui/window/font_warm_up.h"

#include <dlfcn.h>

#include <system_error>

namespace lumenquote {
namespace {

// fontconfig's own initialisation, looked up among the libraries already
// loaded (Qt's font database links fontconfig), so that the program takes no
// dependency of its own on it. FcInit is safe to call from any thread, and
// Qt's later call finds the configuration loaded and returns at once.
using FcInitFunction = int (*)();

FcInitFunction LoadedFcInit() {
  return reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
}

}  // namespace

FontWarmUp::FontWarmUp() {
  const FcInitFunction init = LoadedFcInit();
  if (init == nullptr) return;
  try {
    thread_ = std::thread([init] { init(); });
  } catch (const std::system_error&) {
    // No thread to be had: Qt loads the configuration itself when it first needs it.
  }
}

FontWarmUp::~FontWarmUp() {
  Finish();
}

void FontWarmUp::Finish() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace lumenquote
