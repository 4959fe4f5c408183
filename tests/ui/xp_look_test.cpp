// The blue XP-like look, checked on the pixels of real widgets.

#include "ui/look/xp_look.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "ui/look/xp_look_style.h"
#include "ui/window/program_fonts.h"

namespace lumenquote {
namespace {

// The frame and face colours are compared exactly with single pixels. The disabled caption colour
// is matched through IsNear instead, because smoothed text seldom reaches its pure colour.
const QColor kEditFrame(0x7B, 0x9E, 0xBD);
const QColor kButtonBorder(0x00, 0x3C, 0x73);
const QColor kGroupFrame(0xBF, 0xB8, 0xBF);
const QColor kDisabledFace(0xF5, 0xF4, 0xEA);
const QColor kDisabledCaption(0xA5, 0xA2, 0x94);
// Not white, so that a frame drawn in the box's own colour instead of the
// system window colour shows.
const QColor kOwnBase(0xE0, 0xFF, 0xE0);

// The size is in pixels, not points, so that the expected heights and positions don't shift with
// the screen's resolution.
QFont SongFont(int pixels, bool bold) {
  QFont font(QStringLiteral("宋体"));
  font.setPixelSize(pixels);
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  return font;
}

// Read from the application palette at each call, not kept as a constant, because initTestCase
// replaces that palette before the tests run.
QColor SystemWindowColour() {
  return QApplication::palette().color(QPalette::Base);
}
QColor ButtonFace() {
  return QApplication::palette().color(QPalette::Button);
}
// The button face darkened by 32 in each channel and held at 0. With the face (236, 233, 216) set
// by initTestCase it is (204, 201, 184).
QColor DisabledLine() {
  const QColor face = ButtonFace();
  return QColor(std::max(face.red() - 32, 0), std::max(face.green() - 32, 0),
                std::max(face.blue() - 32, 0));
}

// Renders the widget off screen in its present state. Image coordinates equal widget coordinates
// as long as the device pixel ratio is 1, which the pixel positions in the tests rely on.
QImage Grab(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The point must lie inside the image. Alpha is dropped, so the result can be compared directly
// with the opaque constants above.
QColor Pixel(const QImage& image, int x, int y) {
  return QColor(image.pixel(x, y));
}

// The bounding box of the pixels inside `area` that match `matches`.
template <typename Matches>
QRect BoundsOf(const QImage& image, const QRect& area, Matches matches) {
  // Starts as a null rectangle, which uniting ignores, so no match at all gives an empty result.
  // Matches at (3, 5) and (7, 6) give left 3, top 5, width 5, height 2.
  QRect bounds;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (matches(Pixel(image, x, y))) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// Compares by grey value, starting from white: an empty or wholly white area gives white.
QColor DarkestIn(const QImage& image, const QRect& area) {
  QColor darkest(Qt::white);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = Pixel(image, x, y);
      if (qGray(c.rgb()) < qGray(darkest.rgb())) darkest = c;
    }
  }
  return darkest;
}

// Within the few steps that smoothing a one-pixel stroke leaves.
bool IsNear(const QColor& c, const QColor& target) {
  // For kDisabledCaption, which is (165, 162, 148), a red of 173 still passes and 174 does not.
  return std::abs(c.red() - target.red()) <= 8 && std::abs(c.green() - target.green()) <= 8 &&
         std::abs(c.blue() - target.blue()) <= 8;
}

// The button border doesn't count as dark, since its blue is 115. That keeps a search for black
// caption pixels from picking up the outline.
bool IsDark(const QColor& c) {
  return c.red() < 60 && c.green() < 60 && c.blue() < 60;
}
// Takes the strong part of a smoothed stroke. Red text over kOwnBase passes once it covers about
// two thirds of a pixel; fainter edges fail on green or blue.
bool IsRed(const QColor& c) {
  return c.red() > 200 && c.green() < 90 && c.blue() < 90;
}
bool IsBlue(const QColor& c) {
  return c.blue() > 200 && c.red() < 90 && c.green() < 90;
}

// Moves the pointer through the window system, so that the widget under it
// gets its enter and hover events.
void PointAt(QWidget* widget, const QPoint& pos) {
  // The widget's window must have been shown, as there is no window handle before that. The events
  // arrive through the event loop, so callers wait on underMouse() before they grab.
  QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), pos));
}

// A shown top-level window to hold the widgets under test, so that they are
// polished, can be hovered and can take the focus.
class Host : public QWidget {
 public:
  // Large enough for the biggest control, the group box that ends at (406, 229). Widgets made as
  // its children die with it at the end of a test, even when a failed check returns early.
  Host() { resize(420, 260); }
  // Waits for activation because a widget gets the keyboard focus only in an active window. False
  // means the wait timed out.
  [[nodiscard]] bool ShowActive() {
    show();
    activateWindow();
    return QTest::qWaitForWindowActive(this);
  }
};

// The parent owns the button. At 115 x 64 its last column is 114, its last row 63 and its centre
// (57, 32); the tests probe these points.
QPushButton* MakeCalculateButton(QWidget* parent) {
  auto* button = new QPushButton(QStringLiteral("立即计算"), parent);
  button->setFont(SongFont(16, false));
  button->setGeometry(20, 20, 115, 64);
  return button;
}

}  // namespace

// Qt Test runs initTestCase once before the tests and cleanup after each test function or data
// row. The look is switched on once and stays on, so the tests share the style, the palette and
// the early window.
class XpLookTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();
  void coversExistingAndLaterWidgets();
  void editBoxFrame_data();
  void editBoxFrame();
  void dropDownListFrameAndButton();
  void droppedListIsFramedBelowTheBox();
  void pushButtonStates();
  void pressedCaptionMovesOnePixel();
  void groupBoxFrameAndCaption();
  void drawsTinyControls();

 private:
  std::unique_ptr<QWidget> early_window_;
  // Owned by early_window_ as its child.
  QPushButton* early_button_ = nullptr;
  // Taken after the scheme colours are set and before the look is switched on; in any other order
  // the later comparison would prove nothing.
  QPalette palette_before_;
};

void XpLookTest::initTestCase() {
  SubstituteSongFont();
  // If the look were already on, the early button could not show that existing widgets are
  // changed.
  QVERIFY(!qobject_cast<XpLookStyle*>(QApplication::style()));
  early_window_ = std::make_unique<QWidget>();
  early_button_ = MakeCalculateButton(early_window_.get());
  // Shown before the switch, so that the button has already been polished with the earlier style.
  early_window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(early_window_.get()));
  // The system colours of the blue scheme, which the look must leave alone.
  QPalette system = QApplication::palette();
  system.setColor(QPalette::Window, QColor(0xEC, 0xE9, 0xD8));
  system.setColor(QPalette::Button, QColor(0xEC, 0xE9, 0xD8));
  QApplication::setPalette(system);
  palette_before_ = QApplication::palette();
  SwitchOnXpLook();
}

void XpLookTest::cleanup() {
  // Only the window made before the look was switched on may remain.
  const QWidgetList windows = QApplication::topLevelWidgets();
  // A drop-down list counts as a top-level window too, but it goes with its combo box when the
  // Host is destroyed.
  QVERIFY2(windows.size() == 1 && windows.front() == early_window_.get(), "a window leaked");
}

void XpLookTest::coversExistingAndLaterWidgets() {
  auto* style = qobject_cast<XpLookStyle*>(QApplication::style());
  QVERIFY(style);
  // The existing button is drawn in the look.
  QCOMPARE(early_button_->style(), style);
  const QImage early = Grab(*early_button_);
  // The middle of the top edge. The style pointer alone would not show that the button is really
  // painted in the look.
  QCOMPARE(Pixel(early, 57, 0), kButtonBorder);

  SwitchOnXpLook();  // a second time changes nothing
  // The same object, not merely the same class: a second call must not replace the style.
  QCOMPARE(QApplication::style(), style);

  // The palette that labels and windows paint with stays as it was.
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base,
                                   QPalette::WindowText, QPalette::ButtonText}) {
    // ButtonFace, SystemWindowColour and DisabledLine read this palette, so a change here would
    // also shift what the other tests expect.
    QCOMPARE(QApplication::palette().color(role), palette_before_.color(role));
  }

  Host later;
  QPushButton* button = MakeCalculateButton(&later);
  QVERIFY(later.ShowActive());
  QCOMPARE(button->style(), style);
  QCOMPARE(Pixel(Grab(*button), 57, 63), kButtonBorder);
}

void XpLookTest::editBoxFrame_data() {
  // The outer and inner columns are the two one-pixel rings of the frame, from the edge inwards.
  QTest::addColumn<bool>("read_only");
  QTest::addColumn<bool>("enabled");
  QTest::addColumn<QColor>("outer");
  QTest::addColumn<QColor>("inner");
  QTest::newRow("editable") << false << true << kEditFrame << SystemWindowColour();
  // Read-only changes just the inner ring; disabling changes both.
  QTest::newRow("read-only") << true << true << kEditFrame << ButtonFace();
  QTest::newRow("disabled") << false << false << DisabledLine() << ButtonFace();
}

void XpLookTest::editBoxFrame() {
  QFETCH(bool, read_only);
  QFETCH(bool, enabled);
  QFETCH(QColor, outer);
  QFETCH(QColor, inner);
  Host host;
  auto* edit = new QLineEdit(QStringLiteral("12.5"), &host);
  QPalette palette = edit->palette();
  // Set without a colour group, this applies to the disabled state as well, so the check of the
  // box's own colour holds for the disabled row too.
  palette.setColor(QPalette::Base, kOwnBase);
  palette.setColor(QPalette::Text, Qt::red);
  edit->setPalette(palette);
  edit->setFont(SongFont(16, true));
  edit->setAlignment(Qt::AlignCenter);
  edit->setGeometry(10, 10, 64, 20);
  edit->setReadOnly(read_only);
  edit->setEnabled(enabled);
  QVERIFY(host.ShowActive());

  const QImage image = Grab(*edit);
  // The middle of each side of the 64 x 20 box, away from the corners. The next loop looks one
  // pixel further in.
  for (QPoint outer_point : {QPoint(0, 10), QPoint(63, 10), QPoint(32, 0), QPoint(32, 19)}) {
    QCOMPARE(Pixel(image, outer_point.x(), outer_point.y()), outer);
  }
  for (QPoint inner_point : {QPoint(1, 10), QPoint(62, 10), QPoint(32, 1), QPoint(32, 18)}) {
    QCOMPARE(Pixel(image, inner_point.x(), inner_point.y()), inner);
  }
  QCOMPARE(Pixel(image, 2, 10), kOwnBase);
  if (enabled) {
    // The text keeps its colour and stays inside the frame.
    const QRect text = BoundsOf(image, image.rect(), IsRed);
    QVERIFY(!text.isEmpty());
    // The box less two pixels of frame on each side: 64 - 4 = 60 wide, 20 - 4 = 16 high.
    QVERIFY(QRect(2, 2, 60, 16).contains(text));
  }
}

void XpLookTest::dropDownListFrameAndButton() {
  Host host;
  auto* combo = new QComboBox(&host);
  combo->addItems({QStringLiteral("P10单色"), QStringLiteral("室内3.0双色")});
  QPalette palette = combo->palette();
  palette.setColor(QPalette::Base, kOwnBase);
  palette.setColor(QPalette::Text, Qt::red);
  combo->setPalette(palette);
  combo->setFont(SongFont(14, false));
  combo->setGeometry(10, 10, 107, 22);
  // Takes the focus away from the combo box, which would otherwise show its selection highlighted
  // in the first pictures.
  auto* elsewhere = new QLineEdit(&host);
  elsewhere->setGeometry(10, 100, 64, 20);
  QVERIFY(host.ShowActive());
  elsewhere->setFocus();
  // Closed, it is as high as XP makes it for its font: 22 pixels for 14.
  QCOMPARE(combo->sizeHint().height(), 22);

  const QImage normal = Grab(*combo);
  QCOMPARE(Pixel(normal, 0, 11), kEditFrame);
  QCOMPARE(Pixel(normal, 106, 11), kEditFrame);
  QCOMPARE(Pixel(normal, 1, 11), SystemWindowColour());
  QCOMPARE(Pixel(normal, 2, 11), kOwnBase);
  const QRect text = BoundsOf(normal, normal.rect(), IsRed);
  QVERIFY(!text.isEmpty());
  // The button covers columns 88 to 104, so the last text column may be 87 at most.
  QVERIFY2(text.right() < 107 - 2 - 17, "the text runs under the drop-down button");

  // The drop-down button takes the right end inside the frame, 17 pixels wide.
  const QPoint face(107 - 2 - 17 + 3, 14);  // below the arrow
  // Judges the tint by blue exceeding red by at least 20, as the exact shade differs between the
  // states.
  const auto blue_face = [&](const QImage& image) {
    const QColor c = Pixel(image, face.x(), face.y());
    return c.blue() - c.red() >= 20;
  };
  QVERIFY(blue_face(normal));

  PointAt(combo, QPoint(96, 11));
  QTRY_VERIFY(combo->underMouse());
  const QImage hover = Grab(*combo);
  QVERIFY(blue_face(hover));
  QVERIFY(Pixel(hover, face.x(), face.y()) != Pixel(normal, face.x(), face.y()));

  combo->showPopup();  // the button stays pressed while the list is open
  QTRY_VERIFY(combo->view()->window()->isVisible());
  const QImage pressed = Grab(*combo);
  // Closed before the checks, because a failing check returns from the test at once.
  combo->hidePopup();
  QVERIFY(blue_face(pressed));
  QVERIFY(Pixel(pressed, face.x(), face.y()) != Pixel(normal, face.x(), face.y()));
  QVERIFY(Pixel(pressed, face.x(), face.y()) != Pixel(hover, face.x(), face.y()));

  // With the focus, the selection shows highlighted, inside the same frame.
  combo->setFocus();
  QTRY_VERIFY(combo->hasFocus());
  const QImage focused = Grab(*combo);
  QCOMPARE(Pixel(focused, 0, 11), kEditFrame);
  // Near the corner of the selection, inside the frame, where the caption is not expected to cover
  // the highlight.
  QCOMPARE(Pixel(focused, 4, 4), QApplication::palette().color(QPalette::Highlight));
}

void XpLookTest::droppedListIsFramedBelowTheBox() {
  Host host;
  auto* combo = new QComboBox(&host);
  combo->addItems({QStringLiteral("40mm"), QStringLiteral("45mm"), QStringLiteral("50mm")});
  combo->setFont(SongFont(14, false));
  combo->setGeometry(10, 10, 107, 22);
  QVERIFY(host.ShowActive());

  combo->showPopup();
  QWidget* popup = combo->view()->window();
  QTRY_VERIFY(popup->isVisible());
  // The list must be a window of its own; inside the host, view()->window() would be the host
  // itself.
  QVERIFY(popup != &host);
  // Both sides are in screen coordinates. The list may share the box's last row, 21 of 22, but
  // must not start above it.
  QVERIFY(popup->geometry().top() >= combo->mapToGlobal(QPoint(0, combo->height() - 1)).y());
  const QImage image = Grab(*popup);
  const int middle = image.height() / 2;
  QCOMPARE(Pixel(image, 0, middle), kEditFrame);
  QCOMPARE(Pixel(image, image.width() - 1, middle), kEditFrame);
  QCOMPARE(Pixel(image, image.width() / 2, image.height() - 1), kEditFrame);
  combo->hidePopup();
  QTRY_VERIFY(!popup->isVisible());
}

void XpLookTest::pushButtonStates() {
  Host host;
  QPushButton* button = MakeCalculateButton(&host);
  auto* other = new QLineEdit(&host);
  other->setGeometry(200, 20, 64, 20);
  QVERIFY(host.ShowActive());
  // Without another focus holder the button would take the focus on activation, and "normal" would
  // equal "focused".
  other->setFocus();

  struct State {
    const char* name;
    QImage image;
    QColor border;
  };
  // The pictures are taken first and compared afterwards, so each state can be checked against
  // those before it.
  std::vector<State> states;
  states.push_back({"normal", Grab(*button), kButtonBorder});
  PointAt(button, QPoint(57, 32));
  QTRY_VERIFY(button->underMouse());
  states.push_back({"hover", Grab(*button), kButtonBorder});
  // Moves the pointer off, so that the later states are not drawn as hovered.
  PointAt(&host, QPoint(300, 200));
  QTRY_VERIFY(!button->underMouse());
  button->setDown(true);
  states.push_back({"pressed", Grab(*button), kButtonBorder});
  button->setDown(false);
  button->setFocus();
  QTRY_VERIFY(button->hasFocus());
  states.push_back({"focused", Grab(*button), kButtonBorder});
  // Disabled comes last, since disabling takes the focus away and states.back() below relies on
  // this order.
  button->setEnabled(false);
  states.push_back({"disabled", Grab(*button), DisabledLine()});

  // A point on the left side, inside the border, where the inner lines run.
  const QPoint face(2, 32);
  // Four pixels in on each side leaves out the border and inner lines, so that the darkest pixel
  // can come only from the caption or the face.
  const QRect inside = button->rect().adjusted(4, 4, -4, -4);
  for (size_t i = 0; i < states.size(); ++i) {
    const State& state = states[i];
    // A QByteArray makes the comparison with "disabled" go by text, not by pointer, and lets the
    // failure message be joined with +.
    const QByteArray row = state.name;
    QVERIFY2(Pixel(state.image, 57, 0) == state.border, row);
    QVERIFY2(Pixel(state.image, 0, 32) == state.border, row);
    QVERIFY2(Pixel(state.image, 114, 32) == state.border, row);
    for (size_t j = 0; j < i; ++j) {
      // Each state is compared with the earlier ones, so five states make ten distinct pairs.
      QVERIFY2(Pixel(state.image, face.x(), face.y()) != Pixel(states[j].image, face.x(), face.y()),
               row + " looks like " + states[j].name);
    }
    // The caption is drawn smoothed: its darkest pixel is its colour.
    const QColor caption = DarkestIn(state.image, inside);
    if (row == "disabled") {
      QVERIFY2(IsNear(caption, kDisabledCaption), row);
    } else {
      QVERIFY2(IsDark(caption), row);
    }
  }
  const auto face_of = [&](const char* name) {
    for (const State& state : states) {
      if (qstrcmp(state.name, name) == 0) return Pixel(state.image, face.x(), face.y());
    }
    // An unknown name gives an invalid colour, whose channels are 0, so the checks below fail
    // instead of passing by chance.
    return QColor();
  };
  const QColor hover = face_of("hover");
  const QColor focused = face_of("focused");
  QVERIFY2(hover.red() > hover.blue() + 60, "the hover line is orange");
  QVERIFY2(focused.blue() > focused.red() + 30, "the focus line is blue");
  QCOMPARE(face_of("disabled"), kDisabledFace);
  // The centre falls between the second and third of the four 16-pixel characters: the caption
  // starts near (115 - 64) / 2 = 25, and 25 + 32 = 57.
  QCOMPARE(Pixel(states.back().image, 57, 32), kDisabledFace);
}

void XpLookTest::pressedCaptionMovesOnePixel() {
  Host host;
  QPushButton* button = MakeCalculateButton(&host);
  QVERIFY(host.ShowActive());
  const QRect inside = button->rect().adjusted(4, 4, -4, -4);  // inside the focus rectangle
  const QRect up = BoundsOf(Grab(*button), inside, IsDark);
  button->setDown(true);
  const QRect down = BoundsOf(Grab(*button), inside, IsDark);
  QVERIFY(!up.isEmpty());
  // Equal bounds after the shift mean that the caption moved right and down by one and kept its
  // size.
  QCOMPARE(down, up.translated(1, 1));
}

void XpLookTest::groupBoxFrameAndCaption() {
  Host host;
  auto* box = new QGroupBox(QStringLiteral("请输入以下参数"), &host);
  const QFont font = SongFont(14, true);
  box->setFont(font);
  QPalette palette = box->palette();
  palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0xFF));
  // With the background filled white, the frame and the blue caption stand out from a known
  // colour.
  palette.setColor(QPalette::Window, Qt::white);
  box->setPalette(palette);
  box->setAutoFillBackground(true);
  box->setGeometry(12, 12, 395, 218);
  QVERIFY(host.ShowActive());

  // Children are placed from the box's own top-left corner: no margins.
  QCOMPARE(box->contentsRect(), box->rect());

  const QImage image = Grab(*box);
  // The top line of the frame runs through the middle of the caption, not along y 0. The halving
  // drops the remainder: a height of 15 gives 7.
  const int line = QFontMetrics(font).height() / 2;
  // The middle of the left, right and bottom edges, then two points on the top line, one on either
  // side of the caption.
  for (QPoint frame_point :
       {QPoint(0, 100), QPoint(394, 100), QPoint(200, 217), QPoint(4, line), QPoint(300, line)}) {
    QCOMPARE(Pixel(image, frame_point.x(), frame_point.y()), kGroupFrame);
  }
  QCOMPARE(Pixel(image, 200, 100), QColor(Qt::white));

  const QRect caption = BoundsOf(image, QRect(0, 0, 395, 2 * line + 2), IsBlue);
  QVERIFY(!caption.isEmpty());
  // A range, because the first strongly blue pixel depends on the blank margin of the first
  // character.
  QVERIFY2(caption.left() >= 7 && caption.left() <= 10, "the caption starts near x 8");
  QVERIFY(caption.top() <= line && caption.bottom() >= line);
  // The top line is open from before the caption to after it.
  for (int x = caption.left() - 1; x <= caption.right() + 1; ++x) {
    QVERIFY2(Pixel(image, x, line) != kGroupFrame, qPrintable(QString("x %1").arg(x)));
  }
}

void XpLookTest::drawsTinyControls() {
  Host host;
  QVERIFY(host.ShowActive());
  // Smaller than the parts to be drawn: inside a two-pixel frame a width of 3 leaves -1, and a
  // combo box 12 wide leaves 12 - 4 - 17 = -9 beside its button.
  for (QSize size : {QSize(0, 0), QSize(1, 1), QSize(3, 3), QSize(12, 5)}) {
    const QList<QWidget*> controls = {
        new QLineEdit(QStringLiteral("1"), &host), new QComboBox(&host),
        new QPushButton(QStringLiteral("按"), &host), new QGroupBox(QStringLiteral("框"), &host)};
    for (QWidget* control : controls) {
      // Asked for while the control is still hidden, the focus takes effect once it is shown, so
      // focus drawing is tried at these sizes too.
      control->setFocus();
      control->resize(size);
      control->show();
      // The grab itself runs the painting code. The size check also covers 0 x 0, where the
      // picture is null.
      QCOMPARE(control->grab().size(), size);
      // Deleted here so that the next control starts alone; after a failed check the host deletes
      // what is left.
      delete control;
    }
  }
}

}  // namespace lumenquote

// Creates the QApplication before the slots run; the palette and style calls above need it.
QTEST_MAIN(lumenquote::XpLookTest)
#include "xp_look_test.moc"
