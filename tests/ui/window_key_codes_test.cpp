// Qt keys as the Windows virtual-key codes and key state that the program's
// key-down handlers take.
#include <QTest>

#include "ui/window/key_codes.h"

using namespace lumenquote;

// Checks two pure conversions by table: VirtualKeyCode turns a Qt key with its modifiers into a
// key code, and KeyState turns the modifiers into a sum. Each _data slot fills rows that the slot
// of the same name fetches and compares one by one. No window is opened and no state is shared, so
// a new case needs just a new row.
class WindowKeyCodesTest : public QObject {
  Q_OBJECT
 private slots:
  void virtualKeyCodes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("code");
    const Qt::KeyboardModifiers none;
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << 13;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 13;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 13;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << 0x1B;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 0x09;
    // Qt reports Shift+Tab as a key of its own, Key_Backtab. It has to come back to the code of
    // Tab, with Shift left to the key state.
    QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << 0x09;
    QTest::newRow("digit 5") << int(Qt::Key_5) << none << 0x35;
    QTest::newRow("keypad 5") << int(Qt::Key_5) << keypad << 0x35;
    // The keypad's minus, point and divide are expected to give the codes of the main keyboard's
    // keys; 0xBD is also the code of the Shift+minus row below. Multiply and plus have codes of
    // their own.
    QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << 0xBD;
    QTest::newRow("keypad point") << int(Qt::Key_Period) << keypad << 0xBE;
    QTest::newRow("keypad divide") << int(Qt::Key_Slash) << keypad << 0xBF;
    QTest::newRow("keypad multiply") << int(Qt::Key_Asterisk) << keypad << 0x6A;
    QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << 0x6B;
    // Qt names the character typed, so Shift+8 arrives as Key_Asterisk, just like the keypad's
    // multiply key. The modifiers tell them apart: keypad gives 0x6A, Shift gives 0x38, the code
    // of the digit 8.
    QTest::newRow("Shift+8 types *")
        << int(Qt::Key_Asterisk) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0x38;
    QTest::newRow("Shift+1 types !")
        << int(Qt::Key_Exclam) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0x31;
    QTest::newRow("Shift+minus types _")
        << int(Qt::Key_Underscore) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0xBD;
    QTest::newRow("letter with Ctrl")
        << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0x51;
    QTest::newRow("F1") << int(Qt::Key_F1) << none << 0x70;
    QTest::newRow("F12") << int(Qt::Key_F12) << none << 0x7B;
    QTest::newRow("left arrow") << int(Qt::Key_Left) << none << 0x25;
    QTest::newRow("keypad Home, Num Lock off") << int(Qt::Key_Home) << keypad << 0x24;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << 0x2E;
  }

  void virtualKeyCodes() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, code);
    QCOMPARE(VirtualKeyCode(key, modifiers), code);
  }

  // Ctrl is 1, Shift 2 and Alt 4, so each combination has its own sum: all three give 1 + 2 + 4 =
  // 7. Other modifiers must add nothing, or handlers comparing the state with 0 would miss keypad
  // keys.
  void keyStateSumsCtrlShiftAlt_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("state");
    QTest::newRow("none") << Qt::KeyboardModifiers() << 0;
    QTest::newRow("Ctrl") << Qt::KeyboardModifiers(Qt::ControlModifier) << 1;
    QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << 2;
    QTest::newRow("Alt") << Qt::KeyboardModifiers(Qt::AltModifier) << 4;
    QTest::newRow("all three") << (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << 7;
    QTest::newRow("keypad and Meta count for nothing")
        << (Qt::KeypadModifier | Qt::MetaModifier) << 0;
  }

  void keyStateSumsCtrlShiftAlt() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, state);
    QCOMPARE(KeyState(modifiers), state);
  }
};

QTEST_MAIN(WindowKeyCodesTest)
#include "window_key_codes_test.moc"
