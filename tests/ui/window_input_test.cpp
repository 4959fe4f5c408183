// The input handling that every window applies before its controls see a key
// or a press: dragging the window, key-down events with their key codes and
// key state, left presses, and handlers that swallow.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "tests/ui/window_test_support.h"
#include "ui/layout/layout_rows.h"
#include "ui/window/window.h"

using namespace lumenquote;

namespace {

// Sends simulated presses, pointer moves and keys to real windows, then checks how far the window
// moved, what the handlers saw and what text an edit box ended up with. The layouts carry handlers
// that write into the globals presses, keyDowns and clicks, and nextKeyReply sets what the key
// handler answers. A test loads one of the two layouts through LoadAndWait, acts on controls found
// by name and compares the globals. Because that state outlives a test, init() resets it
// beforehand, and cleanup() closes the windows afterwards.
ControlRecord Control(ControlKind kind, std::string name, int x, int y, int w, int h,
                      std::string container = "") {
  return Record(kind, name.c_str(), container, x, y, w, h);
}

struct Press {
  int x, y, keyState;
};
QList<Press> presses;

// Answers std::nullopt, which is neither true nor false, so the recorder itself takes no decision
// about the press. It appends to the list, so a press reported twice would show up as a size of 2.
Reply RecordPress(Window&, std::int32_t x, std::int32_t y, std::int32_t keyState) {
  presses.push_back({x, y, keyState});
  return std::nullopt;
}

struct KeyDown {
  std::int32_t code, state;
  QString textBefore;  // the edit box's text when the handler ran
};
QList<KeyDown> keyDowns;
// What RecordKeyDown answers next. The swallowing test shows the three cases: std::nullopt and
// true let the key reach the edit box, false keeps it out.
Reply nextKeyReply;

// Belongs only on a layout with an edit box named "edit", because the cast result is used without
// a null check. The text is read while the handler runs, so it shows whether the box had already
// taken the key.
Reply RecordKeyDown(Window& window, std::int32_t code, std::int32_t state) {
  keyDowns.push_back({code, state, qobject_cast<QLineEdit*>(window.control("edit"))->text()});
  return nextKeyReply;
}

// Shared by the push button and the picture button, so a test that clicks both has to compare
// against the count before its click.
int clicks = 0;
void CountClick(Window&) {
  ++clicks;
}

// One control of every kind that a press can meet, on a window that may be
// dragged anywhere (or not, for the second layout).
WindowLayout InputLayout(bool dragAnywhere) {
  WindowLayout layout;
  layout.window.width = 400;
  layout.window.height = 300;
  layout.window.dragAnywhere = dragAnywhere;
  ControlRecord label = Control(ControlKind::Label, "label", 10, 10, 80, 20);
  label.caption = "label";
  label.onLeftButtonDown = RecordPress;
  layout.controls.push_back(label);
  ControlRecord clear = Control(ControlKind::TransparentLabel, "transparent", 10, 40, 80, 20);
  clear.caption = "transparent";
  clear.onLeftButtonDown = RecordPress;
  layout.controls.push_back(clear);
  ControlRecord edit = Control(ControlKind::EditBox, "edit", 10, 70, 80, 20);
  edit.tabStop = true;
  edit.onKeyDown = RecordKeyDown;
  edit.onLeftButtonDown = RecordPress;
  layout.controls.push_back(edit);
  ControlRecord button = Control(ControlKind::PushButton, "button", 10, 100, 80, 24);
  button.caption = "button";
  button.onClicked = CountClick;
  layout.controls.push_back(button);
  ControlRecord pictureButton =
      Control(ControlKind::PictureButton, "picture button", 10, 130, 43, 21);
  pictureButton.normalFace = Picture::CloseNormal;
  pictureButton.hoverFace = Picture::CloseHover;
  pictureButton.pressedFace = Picture::ClosePressed;
  pictureButton.onClicked = CountClick;
  layout.controls.push_back(pictureButton);
  ControlRecord inGroup = Control(ControlKind::EditBox, "edit in group", 220, 40, 60, 20, "group");
  layout.controls.push_back(inGroup);
  ControlRecord group = Control(ControlKind::GroupBox, "group", 200, 10, 180, 120);
  group.caption = "group";
  layout.controls.push_back(group);
  return layout;
}

const WindowLayout& DragAnywhereLayout() {
  static const WindowLayout layout = InputLayout(true);
  return layout;
}
const WindowLayout& FixedLayout() {
  static const WindowLayout layout = InputLayout(false);
  return layout;
}

// Presses `button` at `at` on `target`, moves the pointer by `by` and
// releases; answers how far the window moved. While a window follows the
// pointer the pointer keeps its place on the widget, which is where the
// release happens.
QPoint PressMoveRelease(Window& window, QWidget* target, Qt::MouseButton button, QPoint at,
                        QPoint by) {
  const QPoint before = window.pos();
  QTest::mousePress(target, button, Qt::NoModifier, at);
  QTest::mouseMove(target, at + by);
  // Has to be read before the release, since the amount moved decides where the pointer now is on
  // the widget.
  const QPoint moved = window.pos() - before;
  // With a background press at (150, 250) moved by (30, 20), a window that follows has shifted by
  // (30, 20) and the pointer is again at (150, 250) on it. A window that stays put has the pointer
  // at (180, 270).
  QTest::mouseRelease(target, button, Qt::NoModifier, moved.isNull() ? at + by : at);
  return moved;
}

}  // namespace

class WindowInputTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    presses.clear();
    keyDowns.clear();
    clicks = 0;
    // Without this reset, a reply of false or true left by one test would change how keys are
    // handled in the next.
    nextKeyReply = std::nullopt;
  }

  void cleanup() {
    // Closing comes first, so the check below reports just those top-level widgets that survive a
    // close, and the failure is charged to the test that left them.
    CloseEveryWindow();
    QVERIFY(TopLevelWidgetsLeft().isEmpty());
  }

  // Which kinds drag is shown on the main window's own controls
  // (main_window_test); here, what a press raises while it drags or not, the
  // right button and a window that does not drag.
  void leftPressDragsByBackgroundAndPassiveKinds_data() {
    QTest::addColumn<bool>("dragAnywhere");
    QTest::addColumn<QString>("target");  // empty: the window's background
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("drags");
    QTest::addColumn<bool>("raisesPress");  // the control's left press event
    QTest::newRow("background") << true << "" << Qt::LeftButton << true << false;
    QTest::newRow("label") << true << "label" << Qt::LeftButton << true << false;
    QTest::newRow("transparent label") << true << "transparent" << Qt::LeftButton << false << true;
    QTest::newRow("edit box") << true << "edit" << Qt::LeftButton << false << true;
    QTest::newRow("edit box in a group box")
        << true << "edit in group" << Qt::LeftButton << false << false;
    QTest::newRow("right button on background") << true << "" << Qt::RightButton << false << false;
    QTest::newRow("right button on label") << true << "label" << Qt::RightButton << false << false;
    QTest::newRow("background, drag anywhere off")
        << false << "" << Qt::LeftButton << false << false;
    QTest::newRow("label, drag anywhere off")
        << false << "label" << Qt::LeftButton << false << true;
  }

  void leftPressDragsByBackgroundAndPassiveKinds() {
    QFETCH(bool, dragAnywhere);
    QFETCH(QString, target);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, drags);
    QFETCH(bool, raisesPress);
    Window* window = LoadAndWait(dragAnywhere ? DragAnywhereLayout() : FixedLayout());
    QVERIFY(window);
    QWidget* widget = target.isEmpty() ? window : window->control(target.toStdString());
    QVERIFY(widget);
    // (150, 250) lies clear of the controls, so it hits the bare window. (5, 5) fits inside the
    // smallest control, which is 20 pixels high.
    const QPoint at = target.isEmpty() ? QPoint(150, 250) : QPoint(5, 5);

    const QPoint moved = PressMoveRelease(*window, widget, button, at, QPoint(30, 20));
    QCOMPARE(moved, drags ? QPoint(30, 20) : QPoint(0, 0));
    QCOMPARE(presses.size(), raisesPress ? 1 : 0);
    if (raisesPress) {
      QCOMPARE(presses[0].x, 5);  // in the control's own coordinates
      QCOMPARE(presses[0].y, 5);
    }
    // The drag ends with the release: the pointer moves on alone.
    const QPoint after = window->pos();
    // The button is up by now, so a window still following the pointer would shift here and fail
    // the comparison below.
    QTest::mouseMove(widget, at + QPoint(50, 50));
    QCOMPARE(window->pos(), after);
  }

  void draggedWindowFollowsThePointerUntilRelease() {
    Window* window = LoadAndWait(DragAnywhereLayout());
    QVERIFY(window);
    const QPoint start = window->pos();
    const QPoint at(150, 250);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(window, at + QPoint(10, 0));
    QCOMPARE(window->pos(), start + QPoint(10, 0));
    // The pointer is still at `at` on the moved window; it goes on by (-40, 15).
    QTest::mouseMove(window, at + QPoint(-40, 15));
    // The two moves add up: 10 - 40 = -30 across and 0 + 15 = 15 down.
    QCOMPARE(window->pos(), start + QPoint(-30, 15));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(window->pos(), start + QPoint(-30, 15));
  }

  // The window moves only once the pointer has gone the drag distance with the
  // button held, and then by the whole travel since the press; a click that
  // does not move leaves it where it is, with nothing following the pointer.
  void windowMovesOnlyAfterTheDragDistance_data() {
    QTest::addColumn<QString>("target");  // empty: the window's background
    QTest::newRow("background") << "";
    QTest::newRow("label") << "label";
    QTest::newRow("group box") << "group";
  }

  void windowMovesOnlyAfterTheDragDistance() {
    QFETCH(QString, target);
    Window* window = LoadAndWait(DragAnywhereLayout());
    QVERIFY(window);
    QWidget* widget = target.isEmpty() ? window : window->control(target.toStdString());
    QVERIFY(widget);
    const QPoint at = target.isEmpty() ? QPoint(150, 250) : QPoint(5, 5);
    const QPoint start = window->pos();
    const int distance = QApplication::startDragDistance();
    QVERIFY(distance > 1);

    // A click where the press and the release come at once.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(widget, at + QPoint(40, 30));
    QCOMPARE(window->pos(), start);

    // A press that wanders less than the drag distance, then goes on.
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(widget, at + QPoint(distance - 1, 0));
    QCOMPARE(window->pos(), start);
    QTest::mouseMove(widget, at + QPoint(distance + 5, 7));
    QCOMPARE(window->pos(), start + QPoint(distance + 5, 7));
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(window->pos(), start + QPoint(distance + 5, 7));
    QVERIFY(presses.isEmpty());  // every press was the drag's
  }

  void clicksOfBothButtonKindsReachTheirHandler() {
    Window* window = LoadAndWait(DragAnywhereLayout());
    QVERIFY(window);
    for (const char* name : {"button", "picture button"}) {
      const int before = clicks;
      QTest::mouseClick(window->control(name), Qt::LeftButton);
      QVERIFY2(clicks == before + 1, name);
    }
  }

  void leftPressEventCarriesKeyState() {
    Window* window = LoadAndWait(FixedLayout());
    QVERIFY(window);
    QTest::mousePress(window->control("transparent"), Qt::LeftButton,
                      Qt::ControlModifier | Qt::AltModifier, QPoint(7, 3));
    QCOMPARE(presses.size(), 1);
    // Ctrl counts 1 and Alt counts 4. Shift would add 2 but is not held, so the state is 5.
    QCOMPARE(presses[0].keyState, 1 + 4);
    QCOMPARE(presses[0].x, 7);
    QCOMPARE(presses[0].y, 3);
  }

  // The code names the key and ignores the modifiers, which go into the state alone: Enter stays
  // 13 while its state runs through 0, 1, 2 and 4. Ctrl+Shift+Alt+A gives 1 + 2 + 4 = 7.
  void keyDownReachesTheHandlerBeforeTheControl_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("state");
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers() << 13 << 0;
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 13 << 0;
    QTest::newRow("Ctrl+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 13 << 1;
    QTest::newRow("Shift+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier) << 13
                                 << 2;
    QTest::newRow("Alt+Enter") << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier) << 13
                               << 4;
    QTest::newRow("Ctrl+Shift+Alt+A")
        << Qt::Key_A << (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << 0x41 << 7;
    QTest::newRow("keypad 7") << Qt::Key_7 << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0x37
                              << 0;
  }

  void keyDownReachesTheHandlerBeforeTheControl() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, code);
    QFETCH(int, state);
    Window* window = LoadAndWait(FixedLayout());
    QVERIFY(window);
    window->setFocusTo("edit");
    QTRY_COMPARE(QApplication::focusWidget(), window->control("edit"));
    // Given a null widget, QTest sends the key to the widget that has the focus, so this also
    // depends on setFocusTo having worked.
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    // Ctrl, Shift and Alt have key-downs of their own, before the key.
    QVERIFY(!keyDowns.isEmpty());
    // The last record is the key under test, since the modifiers' own key-downs are recorded ahead
    // of it.
    QCOMPARE(keyDowns.last().code, code);
    QCOMPARE(keyDowns.last().state, state);
    // Enter neither moves the focus nor closes anything.
    QCOMPARE(QApplication::focusWidget(), window->control("edit"));
  }

  void handlerAnsweringFalseSwallowsTheKey() {
    Window* window = LoadAndWait(FixedLayout());
    QVERIFY(window);
    window->setFocusTo("edit");
    QTRY_COMPARE(QApplication::focusWidget(), window->control("edit"));
    auto* edit = qobject_cast<QLineEdit*>(window->control("edit"));

    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(keyDowns.last().textBefore, QString());  // before the box saw the key
    QCOMPARE(edit->text(), QStringLiteral("x"));

    // The handler still runs for Y, but its answer of false stops the key there and the text stays
    // "x".
    nextKeyReply = false;
    QTest::keyClick(edit, Qt::Key_Y);
    QCOMPARE(edit->text(), QStringLiteral("x"));

    nextKeyReply = true;
    QTest::keyClick(edit, Qt::Key_Z);
    // X went in with no answer and Z with true. Y is missing, so the end text is "xz" and not
    // "xyz".
    QCOMPARE(edit->text(), QStringLiteral("xz"));
  }
};

// Expands to a main() that creates the QApplication the windows need and runs the class. The moc
// include after it is required because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(WindowInputTest)
#include "window_input_test.moc"
