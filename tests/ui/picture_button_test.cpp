// The picture buttons: the face shown in each state, composed over black,
// and the states driven by real mouse moves, presses and releases.
#include "ui/pictures/picture_button.h"

#include <QSignalSpy>
#include <QtTest>

#include "ui/pictures/picture.h"

using namespace lumenquote;
using State = PictureButton::State;

namespace {

const PictureButton::Faces kMinimizeFaces{Picture::MinimizeNormal, Picture::MinimizeHover,
                                          Picture::MinimizePressed, std::nullopt};
const PictureButton::Faces kCloseFaces{Picture::CloseNormal, Picture::CloseHover,
                                       Picture::ClosePressed, std::nullopt};

QImage Face(Picture picture) {
  return DecodeJpeg(PictureBytes(picture))->convertToFormat(QImage::Format_RGB32);
}

QImage Shown(QWidget& button) {
  return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// True when `shown` holds `face` at its top-left corner, pixel for pixel.
bool ShowsFace(const QImage& shown, const QImage& face) {
  return shown.copy(QRect(QPoint(0, 0), face.size())) == face;
}

// Mouse input through the window, as the platform delivers it: Qt finds the
// control under the pointer and keeps a pressed button's moves with it.
void Move(QWidget& window, QPoint at) {
  QTest::mouseMove(window.windowHandle(), at);
}
void Press(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mousePress(window.windowHandle(), button, {}, at);
}
void Release(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
  QTest::mouseRelease(window.windowHandle(), button, {}, at);
}

// Counts its paints, to show that only a change of state repaints.
class CountingButton : public PictureButton {
 public:
  using PictureButton::PictureButton;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    PictureButton::paintEvent(event);
  }
};

// The minimise button where it sits in the main window's title strip: the
// close button at x 757 beneath it.
struct TitleStrip {
  QWidget window;
  CountingButton* close;
  CountingButton* minimise;

  TitleStrip() {
    window.resize(800, 100);
    close = new CountingButton(kCloseFaces, &window);
    close->setGeometry(757, 0, 43, 21);
    minimise = new CountingButton(kMinimizeFaces, &window);  // created last: on top
    minimise->setGeometry(725, 0, 33, 21);
    window.show();
  }
};

}  // namespace

class PictureButtonTest : public QObject {
  Q_OBJECT

 private slots:
  void facesAreComposedOverBlack();
  void missingFacesFallBackToNormalThenBlack();
  void disabledButtonShowsItsDisabledFace();
  void pointerAndButtonDriveTheFace();
  void releaseOutsideReportsNoClick();
  void columnSharedWithCloseButtonBelongsToMinimise();
  void onlyAChangeOfStateRepaints();
};

// The minimise faces are 32 wide on a 33-wide button: column 32 stays black
// in every state. The close faces fill their 43 x 21 button.
void PictureButtonTest::facesAreComposedOverBlack() {
  TitleStrip strip;
  QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
  QCOMPARE(strip.minimise->focusPolicy(), Qt::NoFocus);

  const struct {
    const char* name;
    QPoint pointer;
    bool held;
    Picture minimiseFace;
  } rows[] = {
      {"normal", QPoint(50, 50), false, Picture::MinimizeNormal},
      {"hover", QPoint(740, 10), false, Picture::MinimizeHover},
      {"pressed", QPoint(740, 10), true, Picture::MinimizePressed},
  };
  for (const auto& row : rows) {
    Move(strip.window, row.pointer);
    if (row.held) Press(strip.window, row.pointer);
    const QImage shown = Shown(*strip.minimise);
    QVERIFY2(ShowsFace(shown, Face(row.minimiseFace)), row.name);
    for (int y = 0; y < 21; ++y) QVERIFY2(shown.pixel(32, y) == qRgb(0, 0, 0), row.name);
    if (row.held) Release(strip.window, row.pointer);
  }
  QCOMPARE(Shown(*strip.close), Face(Picture::CloseNormal));
}

void PictureButtonTest::missingFacesFallBackToNormalThenBlack() {
  QWidget window;
  window.resize(200, 100);
  PictureButton normalOnly({Picture::CloseNormal, std::nullopt, std::nullopt, std::nullopt},
                           &window);
  normalOnly.setGeometry(0, 0, 43, 21);
  PictureButton faceless({}, &window);
  faceless.setGeometry(100, 0, 43, 21);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  Move(window, QPoint(10, 10));
  QCOMPARE(normalOnly.state(), State::Hover);
  QCOMPARE(Shown(normalOnly), Face(Picture::CloseNormal));
  Press(window, QPoint(10, 10));
  QCOMPARE(normalOnly.state(), State::Pressed);
  QCOMPARE(Shown(normalOnly), Face(Picture::CloseNormal));
  Release(window, QPoint(10, 10));

  QImage black(43, 21, QImage::Format_RGB32);
  black.fill(Qt::black);
  QCOMPARE(Shown(faceless), black);
}

// The fourth face slot: shown while the button is disabled, in place of
// whatever state the pointer gives; a button without one shows its normal face.
void PictureButtonTest::disabledButtonShowsItsDisabledFace() {
  QWidget window;
  window.resize(200, 100);
  PictureButton withFace(
      {Picture::CloseNormal, Picture::CloseHover, std::nullopt, Picture::ClosePressed}, &window);
  withFace.setGeometry(0, 0, 43, 21);
  PictureButton withoutFace(kCloseFaces, &window);
  withoutFace.setGeometry(100, 0, 43, 21);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  withFace.setEnabled(false);
  withoutFace.setEnabled(false);
  QCOMPARE(Shown(withFace), Face(Picture::ClosePressed));
  QCOMPARE(Shown(withoutFace), Face(Picture::CloseNormal));
  withFace.setEnabled(true);
  QCOMPARE(Shown(withFace), Face(Picture::CloseNormal));
}

// Hover on a move over it; pressed on the press; moving off with the button
// held shows normal and moving back pressed again; a release inside clicks
// and shows normal until the pointer moves again.
void PictureButtonTest::pointerAndButtonDriveTheFace() {
  TitleStrip strip;
  QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
  PictureButton& button = *strip.close;
  QSignalSpy clicks(&button, &PictureButton::clicked);
  QWidget& window = strip.window;
  const QPoint inside(777, 10);  // window coordinates; the close button is at 757, 0

  const auto expect = [&](State state, Picture face, const char* step) {
    QVERIFY2(button.state() == state, step);
    QVERIFY2(ShowsFace(Shown(button), Face(face)), step);
  };

  expect(State::Normal, Picture::CloseNormal, "start");
  Move(window, inside);
  expect(State::Hover, Picture::CloseHover, "pointer over the button");
  Press(window, inside);
  expect(State::Pressed, Picture::ClosePressed, "left button pressed");
  Move(window, QPoint(777, 60));
  expect(State::Normal, Picture::CloseNormal, "moved off, button held");
  Move(window, QPoint(787, 5));
  expect(State::Pressed, Picture::ClosePressed, "moved back, button held");
  QCOMPARE(clicks.count(), 0);
  Release(window, QPoint(787, 5));
  QCOMPARE(clicks.count(), 1);
  expect(State::Normal, Picture::CloseNormal, "released inside");
  Move(window, QPoint(788, 5));
  expect(State::Hover, Picture::CloseHover, "next move after the click");
  Move(window, QPoint(400, 60));
  expect(State::Normal, Picture::CloseNormal, "pointer gone elsewhere");

  // A right-button press and release is not a click.
  Move(window, inside);
  Press(window, inside, Qt::RightButton);
  Release(window, inside, Qt::RightButton);
  QCOMPARE(clicks.count(), 1);
}

void PictureButtonTest::releaseOutsideReportsNoClick() {
  TitleStrip strip;
  QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
  PictureButton& button = *strip.close;
  QSignalSpy clicks(&button, &PictureButton::clicked);

  Move(strip.window, QPoint(777, 10));
  Press(strip.window, QPoint(777, 10));
  Move(strip.window, QPoint(300, 40));
  Release(strip.window, QPoint(300, 40));
  QCOMPARE(clicks.count(), 0);
  QCOMPARE(button.state(), State::Normal);
  QVERIFY(ShowsFace(Shown(button), Face(Picture::CloseNormal)));
}

// Both buttons cover x 757; the minimise button lies on top, so a pointer
// and a click there are the minimise button's.
void PictureButtonTest::columnSharedWithCloseButtonBelongsToMinimise() {
  TitleStrip strip;
  QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
  QSignalSpy minimiseClicks(strip.minimise, &PictureButton::clicked);
  QSignalSpy closeClicks(strip.close, &PictureButton::clicked);

  Move(strip.window, QPoint(757, 10));
  QCOMPARE(strip.minimise->state(), State::Hover);
  QCOMPARE(strip.close->state(), State::Normal);
  Press(strip.window, QPoint(757, 10));
  Release(strip.window, QPoint(757, 10));
  QCOMPARE(minimiseClicks.count(), 1);
  QCOMPARE(closeClicks.count(), 0);

  Move(strip.window, QPoint(758, 10));
  QCOMPARE(strip.minimise->state(), State::Normal);
  QCOMPARE(strip.close->state(), State::Hover);
  const QImage window = strip.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < 21; ++y) QCOMPARE(window.pixel(757, y), qRgb(0, 0, 0));
}

void PictureButtonTest::onlyAChangeOfStateRepaints() {
  TitleStrip strip;
  QVERIFY(QTest::qWaitForWindowExposed(&strip.window));
  CountingButton& button = *strip.close;
  Move(strip.window, QPoint(770, 10));
  QCOMPARE(button.state(), State::Hover);
  const int afterEntering = button.paints;
  Move(strip.window, QPoint(771, 10));
  Move(strip.window, QPoint(772, 11));
  QCOMPARE(button.paints, afterEntering);
  Press(strip.window, QPoint(772, 11));
  QCOMPARE(button.paints, afterEntering + 1);  // at once, not at the next event loop turn
}

QTEST_MAIN(PictureButtonTest)
#include "picture_button_test.moc"
