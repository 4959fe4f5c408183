#pragma once

// Shared by the start-up probe and the minimal window, so that both measure
// alike: when the first top-level window has painted (the whole first frame,
// children included), print the wall clock in microseconds and end the loop.
// The bench script subtracts the clock it read just before starting the
// process.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace lumenquote::bench {

inline long long WallClockMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

class FirstPaintClock : public QObject {
 public:
  FirstPaintClock() { qApp->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
      seen_ = true;
      // Runs once the current frame is painted and flushed.
      QTimer::singleShot(0, [] {
        std::printf("first-paint-us %lld\n", WallClockMicroseconds());
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace lumenquote::bench
