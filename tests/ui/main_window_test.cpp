// The main window as the user meets it: built by LoadWindow from its real
// layout, driven by keys and clicks, checked on focus, texts, geometry and
// the pixels of grab().
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QtTest>
#include <vector>

#include "tests/ui/ink_runs.h"
#include "tests/ui/window_test_support.h"
#include "ui/controls/caption_label.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/group_box.h"
#include "ui/controls/label.h"
#include "ui/controls/link_label.h"
#include "ui/main_window_layout.h"
#include "ui/pictures/picture.h"
#include "ui/window/qt_translation.h"
#include "ui/window/run_program.h"
#include "ui/window/window.h"

namespace lumenquote {
namespace {

// The 30 stops of the Tab cycle, from 长.
const QStringList kTabCycle = {"长",       "高",      "板单价",  "控制卡",   "电源单价", "边框单价",
                               "报价",     "磁柱",    "龙骨",    "分隔条1",  "板长",     "板高",
                               "电源块数", "单元板",  "边框长",  "边框高",   "龙骨长",   "龙骨数",
                               "磁吸",     "整屏长",  "整屏高",  "整屏面积", "成本",     "总价",
                               "利润",     "组合框1", "组合框2", "计算",     "分隔条2",  "分隔条3"};

// The first worked example: P10单色 with 40mm, 5 m by 3 m.
struct FieldText {
  const char* field;
  // Results are compared as strings, so the number of decimals counts as well as the value:
  // "2.880" would not match "2.88".
  const char* text;
};
// 磁柱 and 龙骨 are left out because no result depends on them; typedResultsStayUntilTheNextRun fills
// both and expects the same figures.
const std::vector<FieldText> kExamplePrices = {
    {"板单价", "95"}, {"电源单价", "80"}, {"控制卡", "600"}, {"边框单价", "12"}, {"报价", "2500"}};
// The figures hang together, which helps when one has to change. 15 by 18 boards make 270. Cost is
// 270 × 95 + 27 × 80 + 600 for the card + 2 × (4.8 + 2.88) × 12 for the frame = 28594.32. The area
// is 4.88 × 2.96 = 14.4448, the total price 14.4448 × 2500 = 36112, and the profit 36112 −
// 28594.32 = 7517.68.
const std::vector<FieldText> kExampleResults = {
    {"板长", "15"},       {"板高", "18"},     {"单元板", "270"},  {"边框长", "4.8"},
    {"边框高", "2.88"},   {"龙骨数", "16"},   {"龙骨长", "2.93"}, {"磁吸", "1080"},
    {"电源块数", "27"},   {"整屏长", "4.88"}, {"整屏高", "2.96"}, {"整屏面积", "14.4448"},
    {"成本", "28594.32"}, {"总价", "36112"},  {"利润", "7517.68"}};
const QString kNote = QStringLiteral("电源带单元板数量按常规计算，仅供参考，实际工程中可酌情增减");

// The edit boxes in which Enter must do nothing. The remaining four, 长, 高, 边框单价 and 报价, react to
// Enter and are covered by everyEnterActsLikeEnter; a box that changes its behaviour has to move
// from one test to the other.
const QStringList kOtherBoxes = {"板单价", "电源单价", "控制卡", "磁柱",     "龙骨",
                                 "板长",   "板高",     "单元板", "边框长",   "边框高",
                                 "龙骨长", "龙骨数",   "磁吸",   "电源块数", "整屏长",
                                 "整屏高", "整屏面积", "成本",   "总价",     "利润"};

// Looks the control up in the current main window on each call. Main() is null once that window
// has closed, so this may be called only while it is open.
QWidget* Control(const QString& name) {
  return Main()->control(name.toStdString());
}
// Gives null when the named control is not a QLineEdit. Callers use the result unchecked, so pass
// only the names of edit boxes.
QLineEdit* Box(const QString& name) {
  return qobject_cast<QLineEdit*>(Control(name));
}
QString Note() {
  return qobject_cast<CaptionLabel*>(Control("提示"))->caption();
}
// The keys go to whichever widget has the focus at the moment, so click a box or call setFocusTo
// first. Unlike setText, this takes the box's own key handling along.
void TypeText(const QString& text) {
  QTest::keyClicks(QApplication::focusWidget(), text);
}

// Uses setText, so no key reaches a box, the focus stays where it was and nothing is calculated
// yet. The two lists are left on their first items, P10单色 and 40mm, which the expected results
// need.
void FillExampleInputs() {
  Box("长")->setText("5");
  Box("高")->setText("3");
  for (const FieldText& price : kExamplePrices) Box(price.field)->setText(price.text);
}

// Holds only for the example inputs, since 15 is the board count for a length of 5. Both signs are
// needed: a test can clear 板长 to tell a second run from the first, while the note would still be
// there.
bool Calculated() {
  return Box("板长")->text() == "15" && Note() == kNote;
}

// Turns the mouse wheel by `notches` (down when negative) with the pointer
// over the middle of `widget`, through its window as the platform would.
void TurnWheelOver(QWidget* widget, int notches) {
  // The event goes to the top-level window's QWindow and not to the widget, so that Qt itself
  // chooses the receiver and applies the focus rules under test. The local position therefore has
  // to be in window coordinates.
  QWidget* window = widget->window();
  const QPoint middle = widget->rect().center();
  for (int turned = 0; turned < std::abs(notches); ++turned) {
    // Qt counts wheel angles in eighths of a degree, and 120 is one notch of an ordinary mouse.
    // One event is sent for each notch, so -2 gives two events of -120.
    QWheelEvent wheel(widget->mapTo(window, middle), widget->mapToGlobal(middle), QPoint(),
                      QPoint(0, notches < 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->windowHandle(), &wheel);
  }
}

// Images of different formats never compare equal in Qt, so grabs and decoded pictures are both
// brought to RGB32, where alpha plays no part.
QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A picture that cannot be decoded becomes a null image. That equals no grabbed control, so the
// calling test fails at its comparison.
QImage Decoded(Picture picture) {
  return DecodePicture(PictureBytes(picture))
      .value_or(QImage())
      .convertToFormat(QImage::Format_RGB32);
}

// The colour a control draws its text in, and what it fills behind it
// (invalid for a control that fills nothing of its own).
QColor TextColourOf(QWidget* control) {
  // A push button matches none of these casts and gets an invalid colour, which is why the row for
  // 计算 leaves its colours unset.
  if (auto* box = qobject_cast<QLineEdit*>(control)) return box->palette().color(QPalette::Text);
  if (auto* list = qobject_cast<QComboBox*>(control)) return list->palette().color(QPalette::Text);
  if (auto* link = qobject_cast<LinkLabel*>(control)) return link->captionColour();
  if (auto* group = qobject_cast<GroupBox*>(control)) return group->titleColour();
  if (auto* label = qobject_cast<CaptionLabel*>(control)) return label->textColour();
  return {};
}
QColor BackgroundOf(QWidget* control) {
  if (auto* box = qobject_cast<QLineEdit*>(control)) return box->palette().color(QPalette::Base);
  if (auto* list = qobject_cast<QComboBox*>(control)) return list->palette().color(QPalette::Base);
  if (auto* group = qobject_cast<GroupBox*>(control)) return group->background();
  if (auto* label = qobject_cast<Label*>(control)) return label->background();
  // The link's fill is read from what is drawn, a pixel in from the corner. The caption must leave
  // that pixel free for the answer to be the background.
  if (qobject_cast<LinkLabel*>(control) != nullptr) return Grab(control).pixelColor(1, 1);
  return {};
}

// Where a control draws its text: a group box's title strip, an edit box's
// inside, a label's whole rectangle.
QRect TextArea(QWidget* control) {
  // Grabbing a group box also draws the controls inside it, so its area is cut down to the one
  // line of text at the top; otherwise the strokes of its children would be counted as the
  // title's.
  if (qobject_cast<GroupBox*>(control) != nullptr) {
    return QRect(0, 0, control->width(), control->fontMetrics().height());
  }
  if (qobject_cast<QLineEdit*>(control) != nullptr) {
    const int edge = EditBox::kEdgeHeight;
    return control->rect().marginsRemoved(QMargins(edge, edge, edge, edge));
  }
  return control->rect();
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. init and cleanup run around every row, so each starts with a newly loaded
// window and no row can rely on what another one typed.
class MainWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    // As the program starts: 宋体 served by the Debian face, 12 px by default,
    // Qt's own texts in Chinese.
    SetUpProgram(*qApp);
  }

  // When loading fails here, Qt Test does not run the test function, so the tests themselves can
  // use Main() without checking it first.
  void init() { QVERIFY(LoadAndWait(MainWindowLayout())); }

  // Runs after a failed test too, so that a window left open by one test is not the one Main()
  // finds in the next.
  void cleanup() {
    CloseEveryWindow();
    QVERIFY2(WindowsLeft().isEmpty(), "a window outlived its test");
  }

  void keyboardPathFillsEveryResultAndKeepsTheFocusInHeight() {
    QCOMPARE(FocusName(), "长");  // where the window starts
    for (const FieldText& price : kExamplePrices) {
      // The click moves the focus, and TypeText depends on that. Typing adds to what a box already
      // holds, which works here because the boxes start out empty.
      QTest::mouseClick(Box(price.field), Qt::LeftButton);
      TypeText(price.text);
    }
    QTest::mouseClick(Box("长"), Qt::LeftButton);
    TypeText("5");
    PressKey(Qt::Key_Return);
    QCOMPARE(FocusName(), "高");
    QCOMPARE(Box("板长")->text(), "");  // Enter in 长 only moves on
    TypeText("3");
    PressKey(Qt::Key_Return);

    for (const FieldText& result : kExampleResults) {
      QCOMPARE(Box(result.field)->text(), QString(result.text));
    }
    QCOMPARE(Note(), kNote);
    // Calculating must neither move the focus nor rewrite what was typed, so that the user can
    // change the height and press Enter again.
    QCOMPARE(FocusName(), "高");
    QCOMPARE(Box("长")->text(), "5");
    QCOMPARE(Box("高")->text(), "3");
  }

  void everyEnterActsLikeEnter_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("calculates");
    QTest::addColumn<QString>("focusAfter");
    const struct {
      const char* name;
      Qt::Key key;
      Qt::KeyboardModifiers modifiers;
    } enters[] = {{"Enter", Qt::Key_Return, Qt::NoModifier},
                  {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier},
                  {"Shift+Enter", Qt::Key_Return, Qt::ShiftModifier},
                  {"Alt+Enter", Qt::Key_Return, Qt::AltModifier},
                  {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier}};
    // Five kinds of Enter in four boxes make twenty rows. In 高, 边框单价 and 报价 each of them
    // calculates and leaves the focus alone; in 长 each only moves on to 高, whatever the modifier.
    for (const auto& enter : enters) {
      for (const char* field : {"高", "边框单价", "报价"}) {
        QTest::addRow("%s in %s", enter.name, field)
            << field << int(enter.key) << enter.modifiers << true << field;
      }
      QTest::addRow("%s in 长", enter.name)
          << "长" << int(enter.key) << enter.modifiers << false << "高";
    }
  }
  void everyEnterActsLikeEnter() {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, calculates);
    QFETCH(QString, focusAfter);
    FillExampleInputs();
    // Kept to show that Enter adds nothing to the field and does not reformat it.
    const QString before = Box(field)->text();
    Main()->setFocusTo(field.toStdString());
    PressKey(Qt::Key(key), modifiers);
    QCOMPARE(Calculated(), calculates);
    QCOMPARE(FocusName(), focusAfter);
    QCOMPARE(Box(field)->text(), before);
  }

  // A held key sends repeats to wherever the focus is by then.
  void heldEnterInLengthMovesOnThenCalculatesOnEachRepeat() {
    FillExampleInputs();
    Main()->setFocusTo("长");
    // Sends presses without a release, as a held key does. The focus widget is looked up on each
    // call, so the second press lands in 高 although the first went to 长.
    auto repeat = [](bool autoRepeat) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", autoRepeat);
      QApplication::sendEvent(QApplication::focusWidget(), &press);
    };
    repeat(false);
    QCOMPARE(FocusName(), "高");
    QVERIFY(!Calculated());
    repeat(true);
    QVERIFY(Calculated());
    // Without clearing a result, the third press could do nothing and Calculated() would still be
    // true from the second.
    Box("板长")->clear();
    repeat(true);
    QVERIFY(Calculated());
    QCOMPARE(FocusName(), "高");
  }

  // Only the background and the passive kinds move the window.
  void pressesDragTheWindowByBackgroundLabelsGroupsAndBanner_data() {
    QTest::addColumn<QString>("target");  // empty: the background
    QTest::addColumn<bool>("drags");
    QTest::newRow("background") << "" << true;
    QTest::newRow("label 利润(元)") << "标签17" << true;
    QTest::newRow("group box") << "分组框1" << true;
    QTest::newRow("banner") << "图片框1" << true;
    QTest::newRow("transparent label 屏  长：") << "透明标签11" << false;
    QTest::newRow("edit box") << "长" << false;
    QTest::newRow("drop-down list") << "组合框1" << false;
    QTest::newRow("push button") << "计算" << false;
    QTest::newRow("link label") << "超级链接框1" << false;
  }
  void pressesDragTheWindowByBackgroundLabelsGroupsAndBanner() {
    QFETCH(QString, target);
    QFETCH(bool, drags);
    QWidget* widget = target.isEmpty() ? Main() : Control(target);
    // (5, 110) is a spot where no control lies; picturesAndFramesShow checks that the background
    // picture is visible there. (3, 3) is just inside the corner of the other targets.
    const QPoint at = target.isEmpty() ? QPoint(5, 110) : QPoint(3, 3);
    // The opener is replaced so that pressing a link during this test does not launch the real
    // target.
    if (auto* link = qobject_cast<LinkLabel*>(widget))
      link->setOpener([](const QString&) { return true; });
    const QPoint before = Main()->pos();
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(widget, at + QPoint(30, 20));
    const QPoint moved = Main()->pos() - before;
    // Positions are relative to the widget. If the window followed the drag by (30, 20), the
    // pointer is over the same spot of the widget again, so the release is at `at`; if it stayed,
    // the pointer is now 30 right and 20 down of it. The release thus happens at one place on the
    // screen in both cases.
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier,
                        moved.isNull() ? at + QPoint(30, 20) : at);
    QCOMPARE(moved, drags ? QPoint(30, 20) : QPoint(0, 0));
  }

  void enterElsewhereAndListChangesCalculateNothing() {
    FillExampleInputs();
    for (const QString& name : kOtherBoxes) {
      Main()->setFocusTo(name.toStdString());
      PressKey(Qt::Key_Return);
      // Checks the note and a result together, after every box, so the failure message names the
      // first box whose Enter started a calculation.
      QVERIFY2(Note().isEmpty() && Box("单元板")->text().isEmpty(), qPrintable(name));
      QCOMPARE(FocusName(), name);
    }

    // A run, then other selections by keyboard: the old results stay.
    QTest::mouseClick(qobject_cast<QPushButton*>(Control("计算")), Qt::LeftButton);
    QVERIFY(Calculated());
    for (const char* list : {"组合框1", "组合框2"}) {
      auto* box = qobject_cast<QComboBox*>(Control(list));
      Main()->setFocusTo(list);
      PressKey(Qt::Key_Down);
      // Confirms that the key really changed the selection. Otherwise the check that the old
      // results remain would prove nothing.
      QCOMPARE(box->currentIndex(), 1);
      PressKey(Qt::Key_Return);
      QVERIFY2(Calculated(), list);
    }
  }

  void calculateButtonTakesSpaceButNotEnter() {
    FillExampleInputs();
    Main()->setFocusTo("计算");
    // Both Enter keys are tried before Space, while the results are still empty. After a
    // calculation, Calculated() could no longer show that Enter does nothing.
    PressKey(Qt::Key_Return);
    PressKey(Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!Calculated());
    PressKey(Qt::Key_Space);
    QVERIFY(Calculated());
    QCOMPARE(FocusName(), "计算");
  }

  void typedResultsStayUntilTheNextRun() {
    FillExampleInputs();
    // The run has to replace this: 单元板 is expected to read 270 afterwards, not 999.
    Box("单元板")->setText("999");
    Box("磁柱")->setText("123");  // read by no step
    Box("龙骨")->setText("456");
    Box("长")->setText("５");  // a full-width digit reads as 5
    // Starts the run from 报价 instead of 高, and the results must be the same ones the keyboard path
    // gives.
    Main()->setFocusTo("报价");
    PressKey(Qt::Key_Return);
    for (const FieldText& result : kExampleResults) {
      QCOMPARE(Box(result.field)->text(), QString(result.text));
    }
  }

  void tabCycleVisitsThirtyStopsBothWays() {
    Main()->setFocusTo("长");
    // The thirtieth Tab wraps round: i = 30 gives index 0, 长 again. The way back starts from
    // there, so its first stop is index 29, 分隔条3, and its last is 长.
    for (int i = 1; i <= kTabCycle.size(); ++i) {
      PressKey(Qt::Key_Tab);
      QCOMPARE(FocusName(), kTabCycle[i % kTabCycle.size()]);
    }
    for (int i = kTabCycle.size() - 1; i >= 0; --i) {
      PressKey(Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(FocusName(), kTabCycle[i]);
    }
  }

  // A slip in converting a row to its container's coordinates shows here.
  void everyControlLiesInsideItsContainer() {
    const std::vector<ControlRecord>& records = MainWindowLayout().controls;
    // Pins the number of controls in the layout, so a control lost or added by accident shows.
    // Change it together with the layout.
    QCOMPARE(records.size(), std::size_t(80));
    QSet<QString> names;
    for (const ControlRecord& record : records) {
      const QString name = QString::fromStdString(record.name);
      // Names have to be unique because controls are looked up by name; with two of the same name,
      // one could never be reached.
      QVERIFY2(!names.contains(name), qPrintable(name));
      names.insert(name);
      QWidget* control = Control(name);
      QVERIFY2(control != nullptr && control->isVisible(), qPrintable(name));
      // A control's geometry is in its parent's coordinates, so it is held against the parent's
      // own rectangle, which starts at (0, 0), and not against the window.
      QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(name));
    }
  }

  // Positions in window coordinates, whatever the container.
  void controlsSitWhereTheLayoutPutsThem_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("container");  // empty: the window
    QTest::addColumn<QRect>("place");        // a height of -1 is not checked
    QTest::newRow("长 shows 20 high") << "长"
                                      << "分组框2" << QRect(161, 161, 64, 20);
    QTest::newRow("报价 shows 20 high") << "报价"
                                        << "分组框2" << QRect(161, 313, 64, 20);
    QTest::newRow("透明标签20") << "透明标签20"
                                << "分组框2" << QRect(367, 208, 16, 24);
    QTest::newRow("透明标签24") << "透明标签24"
                                << "" << QRect(367, 266, 16, 24);
    QTest::newRow("分隔条1") << "分隔条1"
                             << "分组框2" << QRect(12, 188, 395, 1);
    QTest::newRow("分隔条2") << "分隔条2"
                             << "" << QRect(12, 298, 395, 1);
    QTest::newRow("分隔条3") << "分隔条3"
                             << "" << QRect(416, 228, 370, 1);
    QTest::newRow("电源块数") << "电源块数"
                              << "分组框1" << QRect(686, 308, 64, 20);
    QTest::newRow("标签6") << "标签6"
                           << "分组框1" << QRect(604, 158, 72, 24);
    QTest::newRow("组合框1") << "组合框1"
                             << "分组框3" << QRect(117, 389, 107, -1);
    QTest::newRow("计算") << "计算"
                          << "分组框3" << QRect(253, 385, 115, 64);
    QTest::newRow("利润") << "利润"
                          << "分组框4" << QRect(687, 445, 64, 20);
    QTest::newRow("分组框4") << "分组框4"
                             << "" << QRect(416, 354, 370, 122);
    QTest::newRow("图片框1") << "图片框1"
                             << "" << QRect(352, 25, 440, 72);
    QTest::newRow("图形按钮2") << "图形按钮2"
                               << "" << QRect(725, 0, 33, 21);
    QTest::newRow("提示") << "提示"
                          << "" << QRect(424, 505, 360, 12);
  }
  void controlsSitWhereTheLayoutPutsThem() {
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QWidget* control = Control(name);
    QVERIFY(control != nullptr);
    QWidget* parent = control->parentWidget();
    QCOMPARE(parent == Main() ? QString() : parent->objectName(), container);
    // mapTo turns the position inside the container into one in the window. 利润, for example, is
    // expected at (687, 445), and 分组框4 starts at (416, 354), so the box sits at (271, 91) inside
    // its group.
    QCOMPARE(control->mapTo(Main(), QPoint(0, 0)), place.topLeft());
    QCOMPARE(control->width(), place.width());
    // The row for 组合框1 gives -1, so for that list only place and width are checked.
    if (place.height() >= 0) QCOMPARE(control->height(), place.height());
  }

  // One row for each style of the layout: a wrong colour, size, weight or
  // alignment in a control's record shows here. 宋体 12 px plain stands for
  // the default GUI font as well, which is the same face at the same size.
  void controlsTakeTheirFontsColoursAndAlignment_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("text");        // invalid: the system's colour
    QTest::addColumn<QColor>("background");  // invalid: nothing of its own
    QTest::addColumn<int>("align");          // edit boxes only; 0 elsewhere
    const QColor none, white(0xFF, 0xFF, 0xFF), black(0, 0, 0), red(0xFF, 0, 0), blue(0, 0, 0xFF),
        green(0, 0x80, 0), navy(0, 0, 0x80);
    const int left = Qt::AlignLeft, centre = Qt::AlignHCenter;
    QTest::newRow("长, size input") << "长" << 16 << true << red << white << centre;
    QTest::newRow("高, size input") << "高" << 16 << true << red << white << centre;
    QTest::newRow("边框单价, price input") << "边框单价" << 16 << true << blue << white << centre;
    QTest::newRow("龙骨, price input") << "龙骨" << 16 << true << blue << white << centre;
    QTest::newRow("报价, quote input") << "报价" << 16 << true << green << white << centre;
    QTest::newRow("板长, material result") << "板长" << 14 << true << red << white << left;
    QTest::newRow("整屏长, screen result") << "整屏长" << 14 << true << black << white << left;
    QTest::newRow("整屏面积, screen result") << "整屏面积" << 14 << true << red << white << left;
    QTest::newRow("标签5, material label") << "标签5" << 12 << false << black << white << 0;
    QTest::newRow("标签9, screen label") << "标签9" << 12 << false << navy << white << 0;
    QTest::newRow("标签18, cost label") << "标签18" << 12 << true << red << white << 0;
    QTest::newRow("标签27, price label") << "标签27" << 12 << true << green << white << 0;
    QTest::newRow("标签17, profit label") << "标签17" << 12 << true << blue << white << 0;
    QTest::newRow("标签25, quote heading") << "标签25" << 12 << false << blue << white << 0;
    QTest::newRow("透明标签14, red note") << "透明标签14" << 12 << true << red << none << 0;
    QTest::newRow("透明标签6, blue heading") << "透明标签6" << 12 << false << blue << none << 0;
    QTest::newRow("透明标签11, field caption") << "透明标签11" << 12 << false << black << none << 0;
    QTest::newRow("透明标签15, footer") << "透明标签15" << 12 << false << white << none << 0;
    QTest::newRow("提示, footer note") << "提示" << 12 << false << white << none << 0;
    QTest::newRow("超级链接框2, link")
        << "超级链接框2" << 12 << false << white << QColor(0x00, 0x71, 0xA9) << 0;
    QTest::newRow("组合框1, list") << "组合框1" << 14 << false << red << white << 0;
    QTest::newRow("组合框2, list") << "组合框2" << 14 << false << red << white << 0;
    QTest::newRow("分组框3, group box") << "分组框3" << 14 << true << blue << white << 0;
    QTest::newRow("计算, push button") << "计算" << 16 << false << none << none << 0;
  }
  void controlsTakeTheirFontsColoursAndAlignment() {
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(int, align);
    QWidget* control = Control(name);
    QVERIFY(control != nullptr);
    // QFontInfo tells which face is really used, while QFont would only repeat the family that was
    // asked for. A missing or wrongly substituted 宋体 is noticed here.
    QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("AR PL SungtiL GB"));
    QCOMPARE(control->font().pixelSize(), pixels);
    QCOMPARE(control->font().bold(), bold);
    if (text.isValid()) QCOMPARE(TextColourOf(control), text);
    if (background.isValid()) QCOMPARE(BackgroundOf(control), background);
    // Only the horizontal part is compared; the vertical flags are masked out because the rows do
    // not state them.
    if (auto* box = qobject_cast<QLineEdit*>(control)) {
      QCOMPARE(int(box->alignment() & Qt::AlignHorizontal_Mask), align);
    }
  }

  // Bold 宋体 is struck twice, a pixel apart, so every stroke of it is at
  // least two pixels wide: in typed and written edit box texts, labels and
  // group box titles alike.
  void boldSongStrokesAreTwoPixelsWide_data() {
    QTest::addColumn<QString>("name");
    // The row's name is also the control's name. Each row loads its own window and looks at one
    // control, so a failure points straight at it.
    for (const char* name :
         {"长",      "高",      "控制卡",  "电源单价", "板单价", "边框单价", "龙骨",
          "磁柱",    "报价",    "板长",    "板高",     "单元板", "边框长",   "边框高",
          "龙骨长",  "龙骨数",  "磁吸",    "电源块数", "整屏长", "整屏高",   "整屏面积",
          "成本",    "总价",    "利润",    "标签18",   "标签27", "标签17",   "透明标签14",
          "分组框1", "分组框2", "分组框3", "分组框4"}) {
      QTest::newRow(name) << name;
    }
  }
  void boldSongStrokesAreTwoPixelsWide() {
    QFETCH(QString, name);
    // The results must be calculated first, since an empty result box has no strokes to measure.
    FillExampleInputs();
    Main()->setFocusTo("报价");
    PressKey(Qt::Key_Return);
    QVERIFY(Calculated());
    // Every digit, typed at 16 pixels and written at 14.
    Main()->setFocusTo("龙骨");
    TypeText("0123456789");
    Box("磁柱")->setText("0123456789");
    Box("板长")->setText("0123456789");
    Main()->setFocusTo("计算");  // no caret in the boxes looked at

    QWidget* control = Control(name);
    QVERIFY(control->font().bold());
    const InkRuns runs = CountInkRuns(Grab(control), TextArea(control), TextColourOf(control));
    // Guards the next line: with an empty area or the wrong colour nothing would be counted, and
    // zero runs of one pixel would pass without any text having been seen.
    QVERIFY(runs.total > 10);
    QCOMPARE(runs.onePixel, 0);
  }

  // A regular text is struck once, as Qt draws it.
  void regularSongIsDrawnOnce() {
    // 标签5 suits this because it is plain black on white, as its row in the font test says. The
    // picture built here must have the same size, fill, pen, alignment and text, since the whole
    // image is compared and one shifted pixel fails it.
    QWidget* label = Control("标签5");
    QVERIFY(!label->font().bold());
    QImage drawn(label->size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
      QPainter painter(&drawn);
      painter.setFont(label->font());
      painter.setPen(Qt::black);
      painter.drawText(drawn.rect(), Qt::AlignLeft | Qt::AlignVCenter, "单元板长(块)");
    }
    QCOMPARE(Grab(label), drawn);
  }

  // Where controls overlap, the earlier in the layout lies on top.
  void overlapsShowTheLayoutOrder_data() {
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QString>("onTop");
    // 图形按钮2 starts at x 725 and is 33 wide, so 757 is its last column. One pixel further, at 758,
    // 图形按钮1 is the one hit.
    QTest::newRow("minimise over close at x 757") << QPoint(757, 5) << "图形按钮2";
    QTest::newRow("close beside it") << QPoint(758, 5) << "图形按钮1";
    QTest::newRow("link over the version text") << QPoint(148, 510) << "超级链接框1";
    QTest::newRow("板长 over 标签5") << QPoint(508, 165) << "板长";
    QTest::newRow("单元板 over 标签14") << QPoint(508, 202) << "单元板";
    QTest::newRow("window's 元 over the input panel") << QPoint(372, 275) << "透明标签24";
    QTest::newRow("分隔条3 over the material panel") << QPoint(600, 228) << "分隔条3";
    QTest::newRow("分隔条2 over the input panel") << QPoint(100, 298) << "分隔条2";
    QTest::newRow("单元板： over 板单价's edge") << QPoint(161, 245) << "透明标签8";
    QTest::newRow("板单价 beside it") << QPoint(163, 245) << "板单价";
  }
  void overlapsShowTheLayoutOrder() {
    QFETCH(QPoint, at);
    QFETCH(QString, onTop);
    // childAt looks down through the containers and gives the topmost widget at that point, so
    // controls placed directly in the window are weighed against those inside a group box as well.
    QWidget* hit = Main()->controlOf(Main()->childAt(at));
    QVERIFY(hit != nullptr);
    QCOMPARE(hit->objectName(), onTop);
  }

  void listsShowTheCataloguesItemsFromTheFirst() {
    const QStringList frames = {"40mm", "45mm", "50mm", "35mm", "30mm"};
    auto* frameList = qobject_cast<QComboBox*>(Control("组合框2"));
    auto* typeList = qobject_cast<QComboBox*>(Control("组合框1"));
    QCOMPARE(frameList->count(), frames.size());
    for (int i = 0; i < frames.size(); ++i) QCOMPARE(frameList->itemText(i), frames[i]);
    // Only the first and last of the eleven types are spelled out here; the wheel test also relies
    // on the third being P12.5单色.
    QCOMPARE(typeList->count(), 11);
    QCOMPARE(typeList->itemText(0), "P10单色");
    QCOMPARE(typeList->itemText(10), "室内3.0双色");
    // The worked example depends on both lists starting at their first item, as FillExampleInputs
    // does not touch them.
    QCOMPARE(typeList->currentIndex(), 0);
    QCOMPARE(frameList->currentIndex(), 0);
    QVERIFY(!typeList->isEditable() && !frameList->isEditable());
    QCOMPARE(qobject_cast<QGroupBox*>(Control("分组框1"))->title(), "村料计算");
  }

  // The wheel turns a list only while the list has the keyboard focus.
  void wheelTurnsOnlyTheFocusedList_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("list");  // under the pointer
    QTest::addColumn<int>("notches");
    QTest::addColumn<QString>("shown");
    QTest::newRow("caret in 长, over 组合框1") << "长"
                                               << "组合框1" << -2 << "P10单色";
    QTest::newRow("caret in 长, over 组合框2") << "长"
                                               << "组合框2" << -2 << "40mm";
    QTest::newRow("组合框2 focused, over 组合框1") << "组合框2"
                                                   << "组合框1" << -2 << "P10单色";
    // Two notches down from index 0 reach index 2: P12.5单色 here and 50mm in 组合框2. The last row
    // turns up at the first item, where the list has to stay put and not wrap round.
    QTest::newRow("组合框1 focused, down") << "组合框1"
                                           << "组合框1" << -2 << "P12.5单色";
    QTest::newRow("组合框2 focused, down") << "组合框2"
                                           << "组合框2" << -2 << "50mm";
    QTest::newRow("组合框1 focused, up at the first") << "组合框1"
                                                      << "组合框1" << 1 << "P10单色";
  }

  void wheelTurnsOnlyTheFocusedList() {
    QFETCH(QString, focus);
    QFETCH(QString, list);
    QFETCH(int, notches);
    QFETCH(QString, shown);
    Main()->setFocusTo(focus.toStdString());
    // Waits for the focus before turning the wheel, since the focus decides whether the list may
    // react.
    QTRY_COMPARE(FocusName(), focus);
    TurnWheelOver(Control(list), notches);
    QCOMPARE(qobject_cast<QComboBox*>(Control(list))->currentText(), shown);
    QCOMPARE(FocusName(), focus);
    for (const char* other : {"组合框1", "组合框2"}) {
      // The list that is not under the pointer must stay at its first item even when it has the
      // focus, as in the row with 组合框2 focused and the pointer over 组合框1.
      if (other != list) QCOMPARE(qobject_cast<QComboBox*>(Control(other))->currentIndex(), 0);
    }
  }

  // Qt's own texts speak Chinese after start-up, as the program's do.
  void editBoxContextMenuIsInChinese() {
    // Without Qt's translation file the menu cannot be in Chinese whatever the program does, so
    // the test is skipped and not failed.
    if (!QFile::exists(QtTranslationsFolder() + "/qtbase_zh_CN.qm"))
      QSKIP("Qt's Chinese translation is not installed (qt6-translations-l10n)");
    // createStandardContextMenu hands the menu over to the caller, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(Box("长")->createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
      // An action's text can carry its shortcut after a tab, so only the part before it is
      // compared. Separators have no text and are left out.
      if (!action->isSeparator()) texts << action->text().section('\t', 0, 0);
    }
    QCOMPARE(texts, QStringList({"撤消(&U)", "重做(&R)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除",
                                 "全选"}));
  }

  void picturesAndFramesShow() {
    const QImage window = Grab(Main());
    // x 757 is the last column of 图形按钮2, and rows 0 to 20 are its full height of 21. It has to be
    // black all the way down, which also shows that this button is drawn over its neighbour.
    for (int y = 0; y <= 20; ++y) {
      QVERIFY2(QColor(window.pixel(757, y)) == Qt::black, qPrintable(QString::number(y)));
    }
    // Where no control lies, the background picture shows, not a colour.
    const QImage background = Decoded(Picture::MainWindowBackground);
    // The same coordinates are read in the window and in the picture, so these match only when the
    // picture is drawn from the corner at its own size. Keep the points clear of controls when the
    // layout changes.
    for (const QPoint at : {QPoint(5, 110), QPoint(410, 350), QPoint(795, 490), QPoint(0, 519)}) {
      QCOMPARE(window.pixel(at), background.pixel(at));
    }
    QCOMPARE(Grab(Control("图片框1")), Decoded(Picture::Banner));
    // The look's flat frame round an edit box.
    const QImage box = Grab(Box("长"));
    // Row 10 is halfway down a box 20 high, away from the corners; the first and last columns must
    // both show the frame.
    QCOMPARE(QColor(box.pixel(0, 10)), QColor(0x7B, 0x9E, 0xBD));
    QCOMPARE(QColor(box.pixel(box.width() - 1, 10)), QColor(0x7B, 0x9E, 0xBD));
  }

  void linksTurnYellowUnderThePointerAndOpenTheirTargets_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("官方主页") << "超级链接框1";
    QTest::newRow("客服QQ") << "超级链接框2";
  }
  void linksTurnYellowUnderThePointerAndOpenTheirTargets() {
    QFETCH(QString, name);
    auto* link = qobject_cast<LinkLabel*>(Control(name));
    QVERIFY(link != nullptr);
    QStringList opened;
    // The replacement opener records the target and opens no browser. It refers to this function's
    // own list, so the link must not be clicked after the function has returned.
    link->setOpener([&opened](const QString& target) {
      opened << target;
      return true;
    });
    const QColor white(0xFF, 0xFF, 0xFF), yellow(0xFF, 0xFF, 0x00);
    QCOMPARE(link->captionColour(), white);

    const QPoint centre = link->mapTo(Main(), link->rect().center());
    // The move is sent to the QWindow, as the platform would send it, so that Qt works out which
    // widget the pointer enters and leaves. The colour is then polled, as it may change only when
    // the event loop runs.
    QTest::mouseMove(Main()->windowHandle(), centre);
    QTRY_COMPARE(link->captionColour(), yellow);
    QTest::mousePress(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
    QTest::mouseRelease(link, Qt::LeftButton, Qt::NoModifier, link->rect().center());
    // A press and release together must open the target exactly once, not once for each.
    QCOMPARE(opened.size(), 1);
    QVERIFY(opened[0].startsWith("http"));
    QCOMPARE(opened[0], link->target());
    QTest::mouseMove(Main()->windowHandle(), QPoint(400, 110));
    QTRY_COMPARE(link->captionColour(), white);  // visited is white as well
    QVERIFY(link->visited());
  }

  void pictureButtonsMinimiseAndClose() {
    Box("长")->setText("5");
    QWidget* minimise = Control("图形按钮2");
    QTest::mouseClick(minimise, Qt::LeftButton);
    // Minimising is up to the window system and may take a moment, so the state is polled both
    // here and after showNormal.
    QTRY_VERIFY(Main()->isMinimized());
    Main()->showNormal();
    QTRY_VERIFY(!Main()->isMinimized());
    QCOMPARE(Box("长")->text(), "5");
    QTest::mouseClick(minimise, Qt::LeftButton);  // no toggle: minimised again
    QTRY_VERIFY(Main()->isMinimized());
    Main()->showNormal();

    // Pressed, then released away from it: nothing.
    QWidget* close = Control("图形按钮1");
    QTest::mousePress(close, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTest::mouseRelease(close, Qt::LeftButton, Qt::NoModifier, QPoint(-300, 200));
    // The button's close is queued, so the event loop gets a turn before the check; otherwise a
    // wrongly started close would still be waiting and go unnoticed.
    QCoreApplication::processEvents();
    QVERIFY(Main() != nullptr);

    // A QPointer turns null by itself if the window is destroyed, so the comparison after the
    // click cannot be fooled by a stale address.
    QPointer<Window> window = Main();
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(Main() == window);  // queued: still there while the click is handled
    QTRY_VERIFY(Main() == nullptr);
  }
};

}  // namespace lumenquote

QTEST_MAIN(lumenquote::MainWindowTest)
#include "main_window_test.moc"
