// The notice window beside the main window: opened by a press on the footer
// text, brought forward rather than doubled, closed by its button or Esc, and
// the program's end once both windows are gone.
#include "ui/notice_window.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "tests/ui/window_test_support.h"
#include "ui/controls/caption_label.h"
#include "ui/main_window_layout.h"
#include "ui/pictures/picture.h"
#include "ui/window/program_fonts.h"
#include "ui/window/window.h"
#include "ui/window/window_registry.h"

namespace lumenquote {
namespace {

Window* Notice() {
  return OpenWindow(NoticeWindowLayout());
}

QWidget* FooterText() {
  return Main()->control("透明标签16");
}
QWidget* OkButton() {
  return Notice()->control("按钮1");
}

// Sends both events straight to the label at a point inside it, so the press works even while the
// notice window covers the footer or is in front.
void PressFooterText(Qt::MouseButton button = Qt::LeftButton,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::mousePress(FooterText(), button, modifiers, QPoint(10, 8));
  QTest::mouseRelease(FooterText(), button, modifiers, QPoint(10, 8));
}

// The lookup by layout yields one window at most and could not reveal a second copy. This walks
// the top-level widgets instead, hidden ones included, and matches on the address of the layout
// object, not on its contents.
int NoticeWindowCount() {
  int count = 0;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* window = qobject_cast<Window*>(widget);
    if (window != nullptr && &window->layout() == &NoticeWindowLayout()) ++count;
  }
  return count;
}

// Puts a window in front and waits until it has the keyboard.
bool Activate(Window* window) {
  window->raise();
  window->activateWindow();
  // Activation is granted by the window system some time after the request. A key sent before that
  // could land in the other window.
  return QTest::qWaitForWindowActive(window);
}

// The second division drops a half: 559 / 2 gives 279. The value holds for a screen area of 1024 x
// 768.
const QPoint kCentred(355, 279);  // (1024 - 314) / 2, (768 - 209) / 2

}  // namespace

class NoticeWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { SetUpProgramFonts(*qApp); }

  void init() { QVERIFY(LoadAndWait(MainWindowLayout())); }

  void cleanup() {
    StopEveryTurn();
    CloseEveryWindow();
    QVERIFY2(WindowsLeft().isEmpty(), "a window outlived its test");
  }

  void firstPressOpensItCentredAndLeavesTheMainWindowUsable() {
    Main()->move(0, 0);  // the main window's place plays no part
    PressFooterText();
    QVERIFY(Notice() != nullptr);
    QCOMPARE(Notice()->pos(), kCentred);
    QCOMPARE(Notice()->size(), QSize(314, 209));
    QTRY_VERIFY(Notice()->isActiveWindow());
    QCOMPARE(FocusName(), "按钮1");

    // Not modal: the main window still takes input and calculates.
    QVERIFY(Activate(Main()));
    auto* length = qobject_cast<QLineEdit*>(Main()->control("长"));
    auto* height = qobject_cast<QLineEdit*>(Main()->control("高"));
    // The length goes in by click and keys to show that the main window still accepts input beside
    // the notice window; the height is set directly. The expected 15 is 5 x 3.
    QTest::mouseClick(length, Qt::LeftButton);
    QTest::keyClicks(length, "5");
    height->setText("3");
    QTest::mouseClick(qobject_cast<QPushButton*>(Main()->control("计算")), Qt::LeftButton);
    QCOMPARE(qobject_cast<QLineEdit*>(Main()->control("板长"))->text(), "15");
    QVERIFY(Notice() != nullptr);
  }

  void pressWithKeysOpensItButARightPressDoesNot_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Ctrl") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ControlModifier) << true;
    QTest::newRow("Shift") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
    QTest::newRow("Alt") << Qt::LeftButton << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    QTest::newRow("right") << Qt::RightButton << Qt::KeyboardModifiers() << false;
  }
  void pressWithKeysOpensItButARightPressDoesNot() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);
    PressFooterText(button, modifiers);  // the load is done before the press returns
    QCOMPARE(Notice() != nullptr, opens);
  }

  void furtherPressesBringTheSameWindowForward() {
    PressFooterText();
    // A QPointer turns null when its window is destroyed, so a replacement window cannot pass for
    // the first one in the comparisons below.
    QPointer<Window> first = Notice();
    QTRY_VERIFY(first->isActiveWindow());
    // The notice window has to lose its active state first, otherwise the check after the next
    // press would hold without that press doing anything.
    QVERIFY(Activate(Main()));

    PressFooterText();
    QCOMPARE(Notice(), first.data());
    QTRY_VERIFY(first->isActiveWindow());

    first->showMinimized();
    QTRY_VERIFY(first->isMinimized());
    PressFooterText();
    QCOMPARE(Notice(), first.data());
    QTRY_VERIFY(!first->isMinimized());
    QCOMPARE(first->pos(), kCentred);
    QCOMPARE(NoticeWindowCount(), 1);
  }

  void aClosedWindowIsBuiltAnewOnTheNextPress() {
    PressFooterText();
    QPointer<Window> first = Notice();
    QTRY_VERIFY(first->isActiveWindow());
    // Moved off centre so that finding the next window at kCentred shows a newly placed one, not
    // the old one shown again where it was left.
    first->move(10, 10);
    PressKey(Qt::Key_Escape);
    QCOMPARE(Notice(), nullptr);

    QVERIFY(Activate(Main()));
    PressFooterText();
    QVERIFY(Notice() != nullptr);
    QCOMPARE(Notice()->pos(), kCentred);
    QTRY_VERIFY(Notice()->isActiveWindow());
    QCOMPARE(FocusName(), "按钮1");
    QCOMPARE(NoticeWindowCount(), 1);
  }

  void escClosesOnlyTheWindowWithTheFocus() {
    PressFooterText();
    QTRY_VERIFY(Notice()->isActiveWindow());
    PressKey(Qt::Key_Escape);
    QCOMPARE(Notice(), nullptr);  // at once, not queued
    QVERIFY(Main() != nullptr);

    QVERIFY(Activate(Main()));
    PressFooterText();
    // The notice window is open but behind now. Esc must therefore close the main window and leave
    // the notice window alone, the reverse of the first half.
    QVERIFY(Activate(Main()));
    PressKey(Qt::Key_Escape);
    QCOMPARE(Main(), nullptr);
    QVERIFY(Notice() != nullptr);
  }

  void spaceOnTheButtonClosesItButEnterAndTabDoNothing() {
    PressFooterText();
    QTRY_VERIFY(Notice()->isActiveWindow());
    // Return and the keypad's Enter are separate keys in Qt, so both are tried. Events are
    // processed after each key so that a queued close would show before the check.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Backtab}) {
      PressKey(key);
      QCoreApplication::processEvents();
      QVERIFY(Notice() != nullptr);
      QCOMPARE(FocusName(), "按钮1");
    }
    PressKey(Qt::Key_Space);
    QVERIFY(Notice() != nullptr);  // queued: gone once the loop turns
    QTRY_COMPARE(Notice(), nullptr);
    QVERIFY(Main() != nullptr);
  }

  void showsItsTextsOverTheBackgroundsTopLeftCorner() {
    PressFooterText();
    // The first text ends in a carriage return and line feed, and the comparison is exact, so both
    // belong to the caption.
    const QStringList expected = {"本软件完全免费使用，无任何使用限制\r\n",
                                  "如果您想在本软件上显示您的信息，请您支持一下作者",
                                  "仅需200元！电脑门店用户6折。"};
    for (int line = 1; line <= 3; ++line) {
      auto* label =
          qobject_cast<CaptionLabel*>(Notice()->control("透明标签" + std::to_string(line)));
      QCOMPARE(label->caption(), expected[line - 1]);
    }
    const QString payment = qobject_cast<CaptionLabel*>(Notice()->control("透明标签4"))->caption();
    QVERIFY(payment.startsWith("汇款方式：支付宝："));
    QVERIFY(payment.size() > QString("汇款方式：支付宝：").size());  // followed by the account
    QCOMPARE(qobject_cast<QPushButton*>(OkButton())->text(), "确 定");

    // Tiled from the corner, not scaled: where no control lies, the window
    // shows the picture's own top-left pixels.
    const QImage shown = Notice()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = DecodePicture(PictureBytes(Picture::NoticeWindowBackground))
                               .value()
                               .convertToFormat(QImage::Format_RGB32);
    // (313, 208) is the last pixel of the 314 x 209 window. A scaled picture would agree near the
    // origin but drift away towards that corner.
    for (const QPoint at : {QPoint(0, 0), QPoint(8, 10), QPoint(313, 0), QPoint(5, 205),
                            QPoint(313, 208), QPoint(250, 175)}) {
      QCOMPARE(shown.pixel(at), picture.pixel(at));
    }
  }

  // Dragging is off: a press on its background or a text does not move it.
  // Its button is drawn in the look switched on before it was built.
  void staysInPlaceAndShowsTheLook() {
    PressFooterText();
    // The cast gives both list elements the type QWidget*, without which the list's type could not
    // be deduced. The pointer then travels 35 across and 25 down with the button held, far enough
    // for a drag to show.
    for (QWidget* target : {static_cast<QWidget*>(Notice()), Notice()->control("透明标签2")}) {
      QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
      QTest::mouseMove(target, QPoint(40, 30));
      QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
      QCOMPARE(Notice()->pos(), kCentred);
    }
    const QImage button = OkButton()->grab().toImage();
    QCOMPARE(QColor(button.pixel(0, button.height() / 2)), QColor(0x00, 0x3C, 0x73));
  }

  // Closing the windows one after the other inside the running loop: the
  // loop ends with 0 only once both are gone.
  void theProgramEndsOnlyWhenBothAreClosed_data() {
    QTest::addColumn<bool>("mainFirst");
    QTest::newRow("main window first, by its close button") << true;
    QTest::newRow("notice window first, by its button") << false;
  }
  void theProgramEndsOnlyWhenBothAreClosed() {
    QFETCH(bool, mainFirst);
    PressFooterText();
    QTRY_VERIFY(Notice()->isActiveWindow());

    // First the one window's close, then, once it is gone, Esc in the other.
    QPointer<Window> first = mainFirst ? Main() : Notice();
    bool runningAfterFirst = false;
    EveryTurn([&] {
      QTest::mouseClick(mainFirst ? Main()->control("图形按钮1") : OkButton(), Qt::LeftButton);
      return true;
    });
    EveryTurn([&] {
      if (first) return false;
      Window* other = mainFirst ? Notice() : Main();
      runningAfterFirst = other != nullptr;
      if (other == nullptr) return true;
      // Keys reach the control that has the focus in the window.
      QWidget* focus = other->focusWidget();
      QTest::keyClick(focus != nullptr ? focus : other, Qt::Key_Escape);
      return true;
    });
    LoopDeadline deadline;

    QCOMPARE(RunMessageLoop(), 0);
    QVERIFY(runningAfterFirst);
    QCOMPARE(Main(), nullptr);
    QCOMPARE(Notice(), nullptr);
  }
};

}  // namespace lumenquote

// Creates the QApplication before the test object's slots run. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(lumenquote::NoticeWindowTest)
#include "notice_window_test.moc"
