// Link labels: their colours as the pointer comes and goes, opening on the
// press, and the command that opens a target when the desktop cannot.

#include "ui/controls/link_label.h"

#include <QApplication>
#include <QTest>
#include <memory>
#include <optional>

#include "ui/controls/control_factory.h"
#include "ui/controls/link_opener.h"
#include "ui/window/program_fonts.h"

using namespace lumenquote;

// The macro specialises a Qt template, so it stays at global scope, outside the anonymous
// namespace below.
Q_DECLARE_METATYPE(std::optional<lumenquote::LaunchCommand>)

namespace {

const QColor kBackground(0x00, 0x71, 0xA9);
const QColor kNormal(0xFF, 0xFF, 0xFF);
const QColor kHover(0xFF, 0xFF, 0x00);
const QColor kVisited(0x00, 0xFF, 0x00);  // apart from the normal colour, to tell them apart

// A footer link in its own window, opened by a fake that records each call.
struct Fixture {
  // Declared first, so destroyed last. The fixture never deletes link itself; the control is
  // created with this window as its parent.
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  LinkLabel* link = nullptr;
  QStringList opened;
  // Read by the fake opener at each call, so a test can flip it between two presses.
  bool opens = true;

  Fixture() {
    window->setFixedSize(300, 60);
    ControlRecord record{};
    record.kind = ControlKind::LinkLabel;
    record.name = "超级链接框1";
    record.x = 145;
    record.y = 20;
    record.width = 71;
    record.height = 16;
    record.caption = "官方主页";
    record.target = "https://www.example.com/";
    // rgb() carries 0xFF in its top byte. The mask drops it, so white becomes 0xFFFFFF and the
    // background 0x0071A9.
    record.textColour = kNormal.rgb() & 0xFFFFFF;
    record.background = kBackground.rgb() & 0xFFFFFF;
    record.hoverColour = kHover.rgb() & 0xFFFFFF;
    record.visitedColour = kVisited.rgb() & 0xFFFFFF;
    link = qobject_cast<LinkLabel*>(CreateControl(record, window.get()));
    // The lambda keeps this, so a Fixture has to stay where it was built and not be moved.
    link->setOpener([this](const QString& target) {
      opened << target;
      return opens;
    });
    link->show();
    window->show();
  }
};

// Sum of the channel differences, from 0 to 765. White against the background gives 255 + 142 + 86
// = 483.
int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
}

bool IsInk(const QColor& pixel) {
  // The threshold leaves out the faintest smoothed pixels: a tenth of white over the background
  // differs by about 48 and is no ink, a fifth by about 97 and is.
  return Distance(pixel, kBackground) > 90;
}

// Of the caption colours, the one the caption is drawn in: smoothed glyph
// edges blend it with the background, so the strongest pixel of the caption
// lies on the line from the background towards it.
QColor InkColour(const QImage& image) {
  QColor strongest = kBackground;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (Distance(pixel, kBackground) > Distance(strongest, kBackground)) strongest = pixel;
    }
  }
  // Projects the strongest pixel onto the line from the background to the candidate: t is how far
  // along it lies, miss the squared distance from the line. A half blend of white gives t = 0.5
  // and miss 0 for white, but a miss of about 12,175 for yellow.
  const auto offLine = [&](const QColor& colour) {
    const double d[3] = {double(colour.red() - kBackground.red()),
                         double(colour.green() - kBackground.green()),
                         double(colour.blue() - kBackground.blue())};
    const double p[3] = {double(strongest.red() - kBackground.red()),
                         double(strongest.green() - kBackground.green()),
                         double(strongest.blue() - kBackground.blue())};
    const double t =
        (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / (d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    double miss = 0;
    for (int i = 0; i < 3; ++i) miss += (p[i] - t * d[i]) * (p[i] - t * d[i]);
    // A pixel too close to the background, or on the other side of it, says nothing about this
    // colour. The value equals the starting bestMiss, so the strict comparison below can't pick
    // it.
    return t > 0.2 ? miss : 1e12;
  };
  // Stays invalid when no caption was drawn, since t is then 0 for each candidate, and the
  // caller's QCOMPARE fails.
  QColor best;
  double bestMiss = 1e12;
  for (const QColor& colour : {kNormal, kHover, kVisited}) {
    if (offLine(colour) < bestMiss) {
      bestMiss = offLine(colour);
      best = colour;
    }
  }
  return best;
}

}  // namespace

// Tests of the widget build a Fixture each, so hover, visited state and opened addresses never
// carry over. The last three tests call CommandForTarget directly and need no window.
class LinkLabelTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests, so the links are created after the program's fonts are in place.
  void initTestCase() { SetUpProgramFonts(*qApp); }

  void drawsItsCaptionCentredOverItsBackground() {
    Fixture f;
    QCOMPARE(f.link->objectName(), QStringLiteral("超级链接框1"));
    QCOMPARE(f.link->geometry(), QRect(145, 20, 71, 16));
    QCOMPARE(f.link->caption(), QStringLiteral("官方主页"));
    QCOMPARE(f.link->target(), QStringLiteral("https://www.example.com/"));
    QCOMPARE(f.link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(f.link->font(), QApplication::font());

    const QImage image = f.link->grab().toImage();
    // The first and last pixels of the 71 by 16 control: the fill reaches the corners and the
    // caption stays clear of them.
    QCOMPARE(image.pixelColor(0, 0), kBackground);
    QCOMPARE(image.pixelColor(70, 15), kBackground);
    // The bounds start inside out, so a picture without ink leaves right at -1 and fails the first
    // check below.
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (!IsInk(image.pixelColor(x, y))) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    QVERIFY(right > left);
    // Compares doubled centres to avoid halves. At width 71 the sum should be 70: ink from 13 to
    // 60 gives 73 and passes, 14 to 60 gives 74 and fails. The tolerance is thus one and a half
    // pixels.
    QVERIFY(std::abs((left + right) - (image.width() - 1)) <= 3);
    QVERIFY(std::abs((top + bottom) - (image.height() - 1)) <= 3);
  }

  void colourFollowsThePointerAndTheLatestPress() {
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QCOMPARE(f.link->captionColour(), kNormal);

    // Window coordinates: the link covers x 145 to 215 and y 20 to 35, so this point is on it and
    // (20, 50) is off it. The change arrives through the event loop, hence the retrying check.
    QTest::mouseMove(f.window.get(), QPoint(180, 28));
    QTRY_VERIFY(f.link->hovered());
    QCOMPARE(f.link->captionColour(), kHover);
    QCOMPARE(InkColour(f.link->grab().toImage()), kHover);

    QTest::mouseMove(f.window.get(), QPoint(20, 50));
    QTRY_VERIFY(!f.link->hovered());
    QCOMPARE(f.link->captionColour(), kNormal);
    QCOMPARE(InkColour(f.link->grab().toImage()), kNormal);

    // Visited after an open; hover still wins while the pointer is on it.
    QTest::mousePress(f.link, Qt::LeftButton);
    QTest::mouseRelease(f.link, Qt::LeftButton);
    QVERIFY(f.link->visited());
    QTest::mouseMove(f.window.get(), QPoint(180, 28));
    QTRY_COMPARE(f.link->captionColour(), kHover);
    QTest::mouseMove(f.window.get(), QPoint(20, 50));
    QTRY_COMPARE(f.link->captionColour(), kVisited);
    QCOMPARE(InkColour(f.link->grab().toImage()), kVisited);
  }

  void opensOnThePressNotTheRelease() {
    Fixture f;
    QTest::mousePress(f.link, Qt::LeftButton);
    QCOMPARE(f.opened, QStringList{"https://www.example.com/"});
    QTest::mouseRelease(f.link, Qt::LeftButton);
    QCOMPARE(f.opened.size(), 1);

    QTest::mouseClick(f.link, Qt::RightButton);
    // Still the one address from the left press: the right button opens nothing.
    QCOMPARE(f.opened.size(), 1);
  }

  // The visited state is the result of the last open, not a mark that stays: it goes false, true,
  // then false again here.
  void aFailedOpenLeavesTheLinkUnvisited() {
    Fixture f;
    f.opens = false;
    QTest::mouseClick(f.link, Qt::LeftButton);
    QCOMPARE(f.opened.size(), 1);
    QVERIFY(!f.link->visited());
    QCOMPARE(f.link->captionColour(), kNormal);

    f.opens = true;
    QTest::mouseClick(f.link, Qt::LeftButton);
    QVERIFY(f.link->visited());
    f.opens = false;  // the latest press counts
    QTest::mouseClick(f.link, Qt::LeftButton);
    QVERIFY(!f.link->visited());
  }

  // The registered command is cut before its placeholder and started with the
  // address as one more argument, never through a shell.
  void registeredCommandStartedWithTheAddress_data() {
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    const QString url = QStringLiteral("https://www.example.com/");
    QTest::newRow("plain %1") << "cmd %1"
                              << "cmd" << QStringList{url};
    QTest::newRow("quoted %1") << "\"cmd\" \"%1\""
                               << "cmd" << QStringList{url};
    QTest::newRow("desktop %u after an option") << "cmd --url %u"
                                                << "cmd" << QStringList{"--url", url};
    QTest::newRow("no placeholder: taken whole") << "cmd"
                                                 << "cmd" << QStringList{url};
    // The cut falls before the quote that opens the placeholder, so no stray quote is left, and
    // the quoted path keeps its space.
    QTest::newRow("options kept, later codes dropped")
        << "\"/opt/Web Browser/browser\" -osint -url \"%1\" %U"
        << "/opt/Web Browser/browser" << QStringList{"-osint", "-url", url};
    QTest::newRow("first of several codes") << "browser %F %u"
                                            << "browser" << QStringList{url};
    // The search steps over the doubled sign and cuts at %u. The pair is passed on as written, not
    // reduced to one sign.
    QTest::newRow("%% is no placeholder") << "browser --title=100%%done %u"
                                          << "browser" << QStringList{"--title=100%%done", url};
  }
  void registeredCommandStartedWithTheAddress() {
    QFETCH(QString, registered);
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    const std::optional<LaunchCommand> launch =
        CommandForTarget(registered, QStringLiteral("https://www.example.com/"));
    // Has to come first: it leaves the test on an empty result, before launch is dereferenced.
    QVERIFY(launch);
    QCOMPARE(launch->program, program);
    QCOMPARE(launch->arguments, arguments);
  }

  void nothingToStartWithoutACommand() {
    // Without the placeholder and blanks no program name remains, so the result is an empty
    // optional, not a command with an empty program.
    for (const char* registered : {"", "   ", "%1", "\"%1\""}) {
      QVERIFY2(!CommandForTarget(QString::fromLatin1(registered), "https://x/"), registered);
    }
  }

  // An address with shell syntax in it stays one plain argument.
  void theAddressCannotChangeWhatRuns() {
    // The quote, space and quote before --evil would split the address in two if it were put into
    // the command before the command is split.
    const QString hostile = QStringLiteral("https://x/?a=1&b=$(touch pwned);c\" \"--evil");
    const std::optional<LaunchCommand> launch = CommandForTarget("browser %u", hostile);
    QVERIFY(launch);
    QCOMPARE(launch->program, QStringLiteral("browser"));
    QCOMPARE(launch->arguments, QStringList{hostile});
  }
};

// Creates the QApplication that initTestCase reaches through qApp. The moc file follows because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(LinkLabelTest)
#include "link_label_test.moc"
