// The window layer: building a window from its layout, the created event,
// closing (queued and at once), what a load dispatches meanwhile, modal
// loads, the program's end, the start-up failure and the Tab order with the
// window's own focus.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/layout/layout_rows.h"
#include "ui/pictures/picture.h"
#include "ui/window/qt_translation.h"
#include "ui/window/run_program.h"
#include "ui/window/window.h"
#include "ui/window/window_registry.h"

using namespace lumenquote;

namespace {

// Builds small windows from layouts made here and follows them through their life: load, created
// event, focus, stacking, close and the end of the message loop. A window is found again by
// passing its layout to OpenWindow, so the layouts are function statics that stay the same object
// between calls. Handlers in the "created" layout write into the global seen, which tests using it
// reset before loading. Tests that block in a message loop set up a timer first, which acts from
// inside that loop. cleanup() closes the windows and fails the test if a top-level widget remains.
ControlRecord Control(ControlKind kind, std::string name, int x, int y, int w, int h) {
  return Record(kind, name.c_str(), "", x, y, w, h);
}

// The key defaults to 0, so stops made without one tie with each other and their order then
// depends on their place in the layout.
ControlRecord TabStop(ControlKind kind, std::string name, int x, int y, std::int32_t key = 0) {
  ControlRecord record = Control(kind, std::move(name), x, y, 60, 20);
  record.tabStop = true;
  record.tabKey = key;
  return record;
}

WindowLayout SmallLayout() {
  WindowLayout layout;
  layout.window.title = "Small";
  layout.window.width = 300;
  layout.window.height = 200;
  return layout;
}

// What the created handler and the button handler saw.
struct Seen {
  // The starting values are the failing ones, so a handler that does not run cannot make a test
  // pass.
  bool createdWhileVisible = true;
  bool controlsReadyAtCreated = false;
  bool openInsideClickHandler = false;
  int createdCalls = 0;
} seen;

void OnCreated(Window& window) {
  ++seen.createdCalls;
  seen.createdWhileVisible = window.isVisible();
  // Before the window is shown, isVisible() is false for its children too. isVisibleTo() asks
  // instead whether a control would show once the window does, which separates "hidden" from the
  // others.
  seen.controlsReadyAtCreated = window.control("a") && window.control("b") &&
                                window.control("a")->isVisibleTo(&window) &&
                                !window.control("hidden")->isVisibleTo(&window);
  // Asks for the second edit box, not the first, so the test can tell this choice from a default
  // that picks "a".
  window.setFocusTo("b");
}

void CloseOnClick(Window& window) {
  CloseWindow(window);
  // Runs right after the close request and records that the window is still registered and on
  // screen, so the rest of a handler may go on using it.
  seen.openInsideClickHandler = OpenWindow(window.layout()) == &window && window.isVisible();
}

// Two edit boxes, a hidden one, and a button that closes its window.
const WindowLayout& CreatedLayout() {
  static const WindowLayout layout = [] {
    WindowLayout l = SmallLayout();
    l.window.onCreated = OnCreated;
    l.controls.push_back(TabStop(ControlKind::EditBox, "a", 10, 10));
    l.controls.push_back(TabStop(ControlKind::EditBox, "b", 10, 40));
    ControlRecord hidden = TabStop(ControlKind::EditBox, "hidden", 10, 70);
    hidden.visible = false;
    l.controls.push_back(hidden);
    ControlRecord button = TabStop(ControlKind::PushButton, "close", 10, 100);
    button.caption = "Close";
    button.onClicked = CloseOnClick;
    l.controls.push_back(button);
    return l;
  }();
  return layout;
}

const WindowLayout& PlainLayout(int which) {
  static const WindowLayout layouts[2] = {
      [] {
        WindowLayout l = SmallLayout();
        l.controls.push_back(TabStop(ControlKind::EditBox, "a", 10, 10));
        return l;
      }(),
      [] {
        WindowLayout l = SmallLayout();
        l.controls.push_back(TabStop(ControlKind::EditBox, "a", 10, 10));
        return l;
      }(),
  };
  return layouts[which];
}

// A control whose container is no group box of the window: it cannot be built.
const WindowLayout& BrokenLayout() {
  static const WindowLayout layout = [] {
    WindowLayout l = SmallLayout();
    l.controls.push_back(TabStop(ControlKind::EditBox, "a", 10, 10));
    ControlRecord orphan = TabStop(ControlKind::EditBox, "orphan", 10, 40);
    orphan.container = "no such group box";
    l.controls.push_back(orphan);
    return l;
  }();
  return layout;
}

// Tab stops with equal and unequal keys, and controls that the order skips.
const WindowLayout& TabLayout() {
  static const WindowLayout layout = [] {
    WindowLayout l = SmallLayout();
    l.controls.push_back(TabStop(ControlKind::EditBox, "e1", 10, 10));
    l.controls.push_back(TabStop(ControlKind::EditBox, "e2", 10, 35));
    ControlRecord hidden = TabStop(ControlKind::EditBox, "hidden", 10, 60);
    hidden.visible = false;
    l.controls.push_back(hidden);
    ControlRecord disabled = TabStop(ControlKind::EditBox, "disabled", 10, 85);
    disabled.disabled = true;
    l.controls.push_back(disabled);
    ControlRecord noStop = TabStop(ControlKind::EditBox, "no stop", 10, 110);
    noStop.tabStop = false;
    l.controls.push_back(noStop);
    ControlRecord label = TabStop(ControlKind::Label, "label", 10, 135);
    label.caption = "label";
    l.controls.push_back(label);
    ControlRecord button = TabStop(ControlKind::PushButton, "button", 100, 10, -1);
    button.caption = "Go";
    l.controls.push_back(button);
    ControlRecord bar = Control(ControlKind::SeparatorBar, "bar", 100, 40, 100, 1);
    bar.tabStop = true;
    bar.tabKey = 5;
    l.controls.push_back(bar);
    ControlRecord list = TabStop(ControlKind::DropDownList, "list", 100, 60);
    list.items = {"one", "two"};
    l.controls.push_back(list);
    return l;
  }();
  return layout;
}

// Overlapping controls, in the window and in a group box; a window-level
// label listed before the group box that it overlaps.
const WindowLayout& StackingLayout() {
  static const WindowLayout layout = [] {
    WindowLayout l = SmallLayout();
    ControlRecord above = Control(ControlKind::Label, "above group", 250, 140, 40, 30);
    l.controls.push_back(above);
    ControlRecord first = Control(ControlKind::Label, "first", 10, 10, 60, 20);
    l.controls.push_back(first);
    ControlRecord inner1 = Control(ControlKind::EditBox, "inner first", 10, 10, 60, 20);
    inner1.container = "group";
    l.controls.push_back(inner1);
    ControlRecord second = Control(ControlKind::Label, "second", 20, 15, 60, 20);
    l.controls.push_back(second);
    ControlRecord group = Control(ControlKind::GroupBox, "group", 140, 10, 150, 150);
    l.controls.push_back(group);
    ControlRecord inner2 = Control(ControlKind::Label, "inner second", 20, 15, 60, 20);
    inner2.container = "group";
    l.controls.push_back(inner2);
    return l;
  }();
  return layout;
}

const WindowLayout& ColouredLayout(bool withColour) {
  static const WindowLayout layouts[2] = {
      [] { return SmallLayout(); }(),
      [] {
        WindowLayout l = SmallLayout();
        l.window.backgroundColour = 0xD8D800;
        return l;
      }(),
  };
  return layouts[withColour ? 1 : 0];
}

// The order the layout above gives: key -1, then the key-0 stops in reverse
// layout order, then key 5.
const QStringList kTabCycle = {"button", "list", "e2", "e1", "bar"};

// A window whose own handlers load another window, and the one they load.
const WindowLayout& GuestLayout() {
  static const WindowLayout layout = PlainLayout(1);
  return layout;
}

struct Loader {
  bool ownWindowOpenAfterLoad = true;
  int loads = 0;
} loader;

void LoadGuestAndLook(Window& window) {
  QPointer<Window> own(&window);
  LoadWindow(GuestLayout());
  ++loader.loads;
  loader.ownWindowOpenAfterLoad = own && IsWindowOpen(own);
}
Reply LoadGuestOnKey(Window& window, std::int32_t, std::int32_t) {
  LoadGuestAndLook(window);
  return {};
}
Reply LoadGuestOnPress(Window& window, std::int32_t, std::int32_t, std::int32_t) {
  LoadGuestAndLook(window);
  return {};
}

const WindowLayout& HostLayout() {
  static const WindowLayout layout = [] {
    WindowLayout l = SmallLayout();
    l.controls.push_back(OnKeyDown(TabStop(ControlKind::EditBox, "edit", 10, 10), LoadGuestOnKey));
    ControlRecord text = Control(ControlKind::TransparentLabel, "text", 10, 40, 80, 20);
    text.caption = "open";
    l.controls.push_back(OnLeftButtonDown(text, LoadGuestOnPress));
    return l;
  }();
  return layout;
}

void CloseAtOnce(Window& window) {
  window.close();
}

// A start window that its created handler closes.
const WindowLayout& SelfClosingLayout() {
  static const WindowLayout layout = [] {
    WindowLayout l = SmallLayout();
    l.window.onCreated = CloseAtOnce;
    return l;
  }();
  return layout;
}

const WindowLayout& IconLayout(bool ownIcon) {
  static const WindowLayout layouts[2] = {
      [] { return SmallLayout(); }(),
      [] {
        WindowLayout l = SmallLayout();
        l.window.icon = Picture::CloseNormal;
        return l;
      }(),
  };
  return layouts[ownIcon ? 1 : 0];
}

}  // namespace

class WindowLayerTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() {
    StopEveryTurn();
    CloseEveryWindow();
    const QStringList left = TopLevelWidgetsLeft();
    QVERIFY2(left.isEmpty(), qPrintable(left.join(", ")));
  }

  void createdEventComesBeforeTheWindowIsShownAndKeepsItsFocus() {
    // The counter lives in a global and would otherwise still hold the calls of earlier tests.
    seen = {};
    Window* window = LoadAndWait(CreatedLayout());
    QVERIFY(window);
    QCOMPARE(seen.createdCalls, 1);
    QVERIFY(!seen.createdWhileVisible);
    QVERIFY(seen.controlsReadyAtCreated);
    QVERIFY(window->isVisible());
    QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window->size(), QSize(300, 200));
    QCOMPARE(window->windowTitle(), QStringLiteral("Small"));
    QVERIFY(!window->windowIcon().isNull());
    // Polled, since the focus asked for before the window was shown can take effect only once it
    // is active.
    QTRY_COMPARE(FocusName(), QStringLiteral("b"));
    // Typing right away goes into the control the handler chose.
    QTest::keyClicks(static_cast<QWidget*>(nullptr), "12");
    QCOMPARE(qobject_cast<QLineEdit*>(window->control("b"))->text(), QStringLiteral("12"));
  }

  void controlsLieInTheirContainersFirstRecordOnTop() {
    Window* window = LoadAndWait(StackingLayout());
    QVERIFY(window);
    QWidget* group = window->control("group");
    QCOMPARE(window->control("inner first")->parentWidget(), group);
    QCOMPARE(window->control("inner second")->parentWidget(), group);
    // Positions are relative to the container: 140 + 20 = 160 and 10 + 15 = 25.
    QCOMPARE(window->control("inner second")->mapTo(window, QPoint(0, 0)), QPoint(160, 25));

    // childAt() gives the topmost child at a point and null over bare background, so the points
    // passed in must hit a control.
    auto topAt = [&](QPoint at) { return window->childAt(at)->objectName(); };
    // "first" covers x 10 to 70 and y 10 to 30, "second" x 20 to 80 and y 15 to 35, so (25, 20)
    // lies in both. The earlier record must win, although Qt by itself puts a later sibling on
    // top.
    QCOMPARE(topAt(QPoint(25, 20)), QStringLiteral("first"));          // over "second"
    QCOMPARE(topAt(QPoint(165, 30)), QStringLiteral("inner first"));   // over "inner second"
    QCOMPARE(topAt(QPoint(255, 145)), QStringLiteral("above group"));  // over the group box
    QCOMPARE(topAt(QPoint(200, 100)), QStringLiteral("group"));
  }

  void backgroundIsTheWindowsColourOrTheSystemButtonFace() {
    for (bool withColour : {false, true}) {
      const WindowLayout& layout = ColouredLayout(withColour);
      Window* window = LoadAndWait(layout);
      QVERIFY(window);
      const QColor expected =
          withColour ? QColor(0xD8, 0xD8, 0x00) : window->palette().color(QPalette::Button);
      // These layouts have no controls, so the pixel in the middle of the 300 by 200 window shows
      // nothing but the background.
      QCOMPARE(window->grab().toImage().pixelColor(150, 100), expected);
      window->close();
    }
  }

  void loadingAnOpenWindowOnlyBringsItForward() {
    seen = {};
    Window* window = LoadAndWait(CreatedLayout());
    QVERIFY(window);
    // Gives the window a place that a rebuilt one would be unlikely to have, so the position check
    // below shows that the same window came back.
    window->move(5, 7);
    window->showMinimized();
    QTRY_VERIFY(window->isMinimized());

    QVERIFY(LoadWindow(CreatedLayout()));
    QCOMPARE(OpenWindow(CreatedLayout()), window);
    // Still 1: the second load found the open window and did not raise the created event again.
    QCOMPARE(seen.createdCalls, 1);
    QVERIFY(!window->isMinimized());
    QCOMPARE(window->pos(), QPoint(5, 7));
  }

  void aControlThatCannotBeBuiltFailsTheLoad() {
    QVERIFY(!LoadWindow(BrokenLayout()));
    QCOMPARE(OpenWindow(BrokenLayout()), nullptr);
    // cleanup() checks that no half-built window is left behind.
  }

  void queuedCloseIsCarriedOutAfterItsHandlerReturns() {
    seen = {};
    Window* window = LoadAndWait(CreatedLayout());
    QVERIFY(window);
    // Becomes null when the window is destroyed, which a plain pointer could not show.
    QPointer<Window> watch(window);
    QTest::mouseClick(window->control("close"), Qt::LeftButton);
    QVERIFY(seen.openInsideClickHandler);
    QVERIFY(window->isVisible());  // the click's dispatch has finished, the loop not yet turned
    // Turns the event loop until the queued close has run and the window object is gone.
    QTRY_VERIFY(!watch);
    QCOMPARE(OpenWindow(CreatedLayout()), nullptr);
  }

  // A handler that loads a window runs inside the load's dispatch of what
  // is waiting: here its own window's queued close, carried out during the
  // load. The handler finds its window gone when LoadWindow returns, and the
  // input handling swallows the key or press instead of passing it on to a
  // control of the closed window.
  void handlerThatLoadsAWindowMayLoseItsOwnWindowMeanwhile_data() {
    QTest::addColumn<bool>("byKey");
    QTest::newRow("key-down") << true;
    QTest::newRow("left press") << false;
  }
  void handlerThatLoadsAWindowMayLoseItsOwnWindowMeanwhile() {
    QFETCH(bool, byKey);
    loader = {};
    Window* host = LoadAndWait(HostLayout());
    QVERIFY(host);
    host->setFocusTo("edit");
    QTRY_COMPARE(FocusName(), QStringLiteral("edit"));
    QPointer<QLineEdit> edit = qobject_cast<QLineEdit*>(host->control("edit"));
    QPointer<Window> watch(host);

    CloseWindow(*host);
    if (byKey) {
      QTest::keyClick(edit.data(), Qt::Key_X);
    } else {
      QTest::mousePress(host->control("text"), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    }
    QCOMPARE(loader.loads, 1);
    QVERIFY(!loader.ownWindowOpenAfterLoad);
    QCOMPARE(OpenWindow(HostLayout()), nullptr);
    QVERIFY(OpenWindow(GuestLayout()) != nullptr);
    QVERIFY(!edit || edit->text().isEmpty());
    QTRY_VERIFY(!watch);
  }

  // A modal load drops its parent, so a parent that no longer exists does not
  // stop it (as it stops a plain load), and returns once the window closes.
  void modalLoadDropsItsParentAndWaitsForTheWindow() {
    QPointer<Window> parent = LoadAndWait(PlainLayout(0));
    QVERIFY(parent);
    parent->close();  // no longer open, not yet deleted
    QVERIFY(!LoadWindow(PlainLayout(1), parent, false));
    QCOMPARE(OpenWindow(PlainLayout(1)), nullptr);

    bool modalWhileOpen = false;
    EveryTurn([&] {
      Window* modal = OpenWindow(PlainLayout(1));
      if (modal == nullptr || !modal->isVisible()) return false;
      modalWhileOpen = QApplication::activeModalWidget() == modal;
      modal->close();
      return true;
    });
    LoopDeadline deadline;
    QVERIFY(LoadWindow(PlainLayout(1), parent, true));
    QVERIFY(modalWhileOpen);
    QCOMPARE(OpenWindow(PlainLayout(1)), nullptr);
  }

  void windowShowsItsLayoutsIconOrElseTheProgramIcon() {
    for (bool ownIcon : {false, true}) {
      Window* window = LoadAndWait(IconLayout(ownIcon));
      QVERIFY(window);
      const QList<QSize> sizes = window->windowIcon().availableSizes();
      QCOMPARE(sizes, ownIcon ? QList<QSize>{QSize(43, 21)} : ProgramIcon().availableSizes());
      window->close();
    }
  }

  void loadingACloseRequestedWindowBuildsItAnew() {
    QPointer<Window> first = LoadAndWait(PlainLayout(0));
    QVERIFY(first);
    first->setProperty("first", true);
    CloseWindow(*first);
    QVERIFY(first->closePending());
    QVERIFY(LoadWindow(PlainLayout(0)));
    Window* second = OpenWindow(PlainLayout(0));
    QVERIFY(second);
    QVERIFY(!second->property("first").isValid());
    QVERIFY(!first || !first->isVisible());
    // The close queued for the first window must not touch the second. It is
    // handled before the first window's deletion, which was posted after it.
    QTRY_VERIFY(!first);
    QCOMPARE(OpenWindow(PlainLayout(0)), second);
    QVERIFY(second->isVisible());
  }

  void escClosesAtOnceButNotWithAModifier() {
    Window* window = LoadAndWait(PlainLayout(0));
    QVERIFY(window);
    QTRY_COMPARE(FocusName(), QStringLiteral("a"));
    for (Qt::KeyboardModifier modifier :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
      PressKey(Qt::Key_Escape, modifier);
      QCOMPARE(OpenWindow(PlainLayout(0)), window);
    }
    QPointer<Window> watch(window);
    PressKey(Qt::Key_Escape);
    // Esc takes the window out of the registry at once, unlike CloseWindow, which leaves it open
    // until the loop turns. The object itself may still exist, which is why the next check accepts
    // a hidden window too.
    QCOMPARE(OpenWindow(PlainLayout(0)), nullptr);  // closed before the loop turns again
    QVERIFY(!watch || !watch->isVisible());
  }

  void programEndsWithZeroWhenItsLastWindowHasGone() {
    QVERIFY(LoadWindow(PlainLayout(0)));
    QVERIFY(LoadWindow(PlainLayout(1)));
    int phase = 0;
    bool stillRunningWithOneWindow = false;
    EveryTurn([&] {
      switch (phase++) {
        case 0:  // one of two windows closed at once: the program goes on
          QTest::keyClick(OpenWindow(PlainLayout(0))->control("a"), Qt::Key_Escape);
          return false;
        case 1:
          stillRunningWithOneWindow = OpenWindow(PlainLayout(1)) != nullptr;
          CloseWindow(*OpenWindow(PlainLayout(1)));  // the last one, queued
          return true;
      }
      return true;
    });
    LoopDeadline deadline;
    QCOMPARE(RunMessageLoop(), 0);
    QVERIFY(stillRunningWithOneWindow);
  }

  void startUpRunsTheStartWindowUntilItCloses() {
    EveryTurn([] {
      Window* window = OpenWindow(PlainLayout(0));
      if (!window || !window->isVisible()) return false;
      QTest::keyClick(window->control("a"), Qt::Key_Escape);
      return true;
    });
    LoopDeadline deadline;
    QCOMPARE(RunProgram(*qApp, PlainLayout(0)), 0);
    QCOMPARE(QApplication::font().pixelSize(), 12);
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Lumenquote"));
  }

  // A start window that its created handler closed leaves nothing to wait
  // for: the loop does not start, and the program ends with 0 at once.
  void startWindowClosedByItsCreatedHandlerEndsTheProgramAtOnce() {
    LoopDeadline deadline;
    QCOMPARE(RunProgram(*qApp, SelfClosingLayout()), 0);
    QCOMPARE(OpenWindow(SelfClosingLayout()), nullptr);
  }

  void startWindowThatCannotBeBuiltShowsTheErrorBoxAndGivesMinusOne() {
    QString title, text, okText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool windowShown = false;
    bool ownerless = false;
    EveryTurn([&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<Window*>(widget) && widget->isVisible()) windowShown = true;
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (!box || !box->isVisible()) continue;
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        okText = box->button(QMessageBox::Ok)->text();
        ownerless = box->parentWidget() == nullptr;
        box->button(QMessageBox::Ok)->click();
        return true;
      }
      return false;
    });
    QCOMPARE(RunProgram(*qApp, BrokenLayout()), -1);
    QCOMPARE(title, QStringLiteral("错误"));
    QCOMPARE(text, QStringLiteral("运行时出错!\n\n错误信息：载入启动窗口失败\n"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // Qt's own button text is Chinese too, where Qt's translation is installed.
    if (QFile::exists(QtTranslationsFolder() + "/qtbase_zh_CN.qm")) QCOMPARE(okText, "确定");
    QVERIFY(ownerless);
    QVERIFY(!windowShown);
  }

  void tabAndShiftTabWalkTheOrderAndWrapAround() {
    Window* window = LoadAndWait(TabLayout());
    QVERIFY(window);
    window->setFocusTo(kTabCycle.first().toStdString());
    QTRY_COMPARE(FocusName(), kTabCycle.first());

    QStringList forward;
    for (int i = 0; i < kTabCycle.size(); ++i) {
      PressKey(Qt::Key_Tab);
      forward << FocusName();
    }
    QCOMPARE(forward, (kTabCycle.mid(1) << kTabCycle.first()));

    QStringList backward;
    for (int i = 0; i < kTabCycle.size(); ++i) {
      PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
      backward << FocusName();
    }
    QStringList expected;
    for (int i = kTabCycle.size() - 1; i >= 0; --i) expected << kTabCycle[i];
    QCOMPARE(backward, expected);
    QCOMPARE(FocusName(), kTabCycle.first());

    // Ctrl+Tab is no Tab of the window's.
    PressKey(Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(FocusName(), kTabCycle.first());
  }

  void reactivatedWindowGivesTheFocusBackToItsLastControl() {
    Window* window = LoadAndWait(TabLayout());
    QVERIFY(window);
    window->setFocusTo("e2");
    QTRY_COMPARE(FocusName(), QStringLiteral("e2"));
    Window* other = LoadAndWait(PlainLayout(0));
    QVERIFY(other);
    QCOMPARE(FocusName(), QStringLiteral("a"));

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(FocusName(), QStringLiteral("e2"));

    // A control that can no longer take the focus gives way to the first stop.
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other));
    window->control("e2")->hide();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(FocusName(), kTabCycle.first());

    // A click on a control of the inactive window leaves the focus there,
    // and what is typed next goes into it. The press comes first and the
    // activation after it, as a window system sends them.
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other));
    auto* clicked = qobject_cast<QLineEdit*>(window->control("e1"));
    QVERIFY(clicked);
    QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(5, 5));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTRY_COMPARE(FocusName(), QStringLiteral("e1"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
    QCOMPARE(clicked->text(), QStringLiteral("9"));
  }
};

// Supplies main() with one QApplication for all tests, the same one that the tests hand to
// RunProgram as *qApp. The moc include has to follow because the Q_OBJECT class is defined in this
// .cpp file.
QTEST_MAIN(WindowLayerTest)
#include "window_layer_test.moc"
