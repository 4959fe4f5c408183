// A window is centred on the whole primary screen, the halves truncated
// toward zero. Built once for each test screen (see CMakeLists.txt).
#include <QApplication>
#include <QScreen>
#include <QTest>

#include "ui/window/window.h"

using namespace lumenquote;

namespace {

const WindowLayout& MainSizedLayout() {
  static const WindowLayout layout = [] {
    WindowLayout l;
    l.window.width = 800;
    l.window.height = 520;
    ControlRecord edit;
    edit.kind = ControlKind::EditBox;
    edit.name = "edit";
    edit.width = 64;
    edit.height = 20;
    l.controls.push_back(edit);
    return l;
  }();
  return layout;
}

struct Placement {
  QSize screen;
  QPoint topLeft;
};
const Placement kPlacements[] = {
    {{1024, 768}, {112, 124}},
    {{640, 480}, {-80, -20}},  // smaller than the window: over the edges
    {{799, 519}, {0, 0}},      // -0.5 truncated toward zero
};

}  // namespace

class WindowPlacementTest : public QObject {
  Q_OBJECT
 private slots:
  void centredOnTheWholeScreen() {
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const Placement* expected = nullptr;
    for (const Placement& row : kPlacements) {
      if (row.screen == screen) expected = &row;
    }
    QVERIFY2(expected, "a screen of the table above");

    QVERIFY(LoadWindow(MainSizedLayout()));
    Window* window = OpenWindow(MainSizedLayout());
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->geometry(), QRect(expected->topLeft, QSize(800, 520)));
    QCOMPARE(window->frameGeometry(), window->geometry());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
