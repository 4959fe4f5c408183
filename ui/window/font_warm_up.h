#pragma once

#include <thread>

namespace lumenquote {

// Loads the system's font configuration (fontconfig's FcInit: parsing its
// configuration files and mapping its caches) on a thread of its own, while
// the main thread connects to the display. The first text that Qt lays out
// then finds the configuration ready instead of loading it on the spot.
//
// Created before the QApplication; Finish() is called once the QApplication
// exists, before any font is used, so that nothing of the program runs beside
// the thread. Where Qt does not use fontconfig, nothing happens.
class FontWarmUp {
 public:
  FontWarmUp();
  ~FontWarmUp();
  FontWarmUp(const FontWarmUp&) = delete;
  FontWarmUp& operator=(const FontWarmUp&) = delete;

  // Waits until the configuration is loaded.
  void Finish();

 private:
  std::thread thread_;
};

}  // namespace lumenquote
