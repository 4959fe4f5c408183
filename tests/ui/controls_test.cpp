// The control kinds as CreateControl builds them from their records: real
// widgets on the offscreen platform, checked by geometry, keys, clicks and the
// pixels they paint.

#include <QAbstractItemView>
#include <QApplication>
#include <QCommonStyle>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>
#include <memory>
#include <set>

#include "tests/ui/ink_runs.h"
#include "ui/controls/caption_label.h"
#include "ui/controls/control_factory.h"
#include "ui/controls/drop_down_list.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/group_box.h"
#include "ui/controls/separator_bar.h"
#include "ui/look/xp_look.h"
#include "ui/window/program_fonts.h"

using namespace lumenquote;

// Lets QTest carry a ControlKind in a data column. It has to stand at global scope and before the
// first use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(lumenquote::ControlKind)

namespace {

// Counts as neither white nor red ink: its highest channel is 0x99, or 153, below the 200 that
// IsWhiteInk asks for, and its red is just 0x33.
const QColor kHostColour(0x33, 0x66, 0x99);

ControlRecord Record(ControlKind kind, const char* name, QRect geometry) {
  // Fields not set below keep their initial values, so a test states just what it is about; a
  // record without a font, for one, gives the default GUI font.
  ControlRecord record{};
  record.kind = kind;
  record.name = name;
  record.x = geometry.x();
  record.y = geometry.y();
  record.width = geometry.width();
  record.height = geometry.height();
  return record;
}

FontSpec Song(int pixels, bool bold) {
  return FontSpec{FontFace::Song, pixels, bold};
}

// The module type list: eleven items, more than its dropped list shows.
ControlRecord ModuleList() {
  ControlRecord record = Record(ControlKind::DropDownList, "组合框1", QRect(117, 40, 107, 22));
  record.items = {"P10单色",      "P10双色",     "P12.5单色",   "P16单色",
                  "P16双色",      "室内5.0单色", "室内5.0双色", "室内3.75单色",
                  "室内3.75双色", "室内3.0单色", "室内3.0双色"};
  record.font = Song(14, false);
  return record;
}

// A plain window in one known colour, to stand behind the controls.
std::unique_ptr<QWidget> Host() {
  // Controls created with this window as parent are deleted with it, so the tests hold them as raw
  // pointers and must not use them after the host is gone.
  auto host = std::make_unique<QWidget>();
  host->setFixedSize(400, 300);
  QPalette palette = host->palette();
  palette.setColor(QPalette::Window, kHostColour);
  host->setPalette(palette);
  host->setAutoFillBackground(true);
  return host;
}

// Controls come out of CreateControl hidden, so a test must show them itself. Under a host that is
// not yet shown this merely marks the control, which then appears with the host. The same pointer
// comes back, so the call can wrap CreateControl.
QWidget* Shown(QWidget* control) {
  control->show();
  return control;
}

void ShowHost(QWidget& host) {
  host.show();
  // Exposure has to come before OnScreen reads any pixels, as a window that is not exposed has
  // nothing painted to read.
  QVERIFY(QTest::qWaitForWindowExposed(&host));
}

// What the window system shows of `window` now, from its backing store, not a
// fresh rendering: stale pixels show here.
QImage OnScreen(QWidget& window) {
  // Lets pending repaints run first, so that what remains stale is a real missed update. Callers
  // index the image with widget coordinates, which fits a device pixel ratio of 1.
  QCoreApplication::processEvents();
  return window.screen()->grabWindow(window.winId()).toImage();
}

bool IsWhiteInk(QRgb pixel) {
  return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) > 200;
}

bool IsRedInk(QRgb pixel) {
  // The limits on green and blue keep out white paper and pale blends at glyph edges, so rows
  // count as inked by solid strokes.
  return qRed(pixel) > 160 && qGreen(pixel) < 110 && qBlue(pixel) < 110;
}

// The rows of `image` that hold a pixel for which `ink` is true.
template <typename Ink>
std::set<int> InkRows(const QImage& image, Ink ink) {
  // The set is ordered: its first and last elements are the top and bottom rows of ink, and its
  // size leaves out blank rows between them.
  std::set<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (ink(image.pixel(x, y))) rows.insert(y);
    }
  }
  return rows;
}

// The area must lie inside the image. QRect's bottom() and right() are the last row and column
// inside it, hence the <= in both loops. Alpha is masked off on both sides, so 0xFF000000 and
// 0x000000 match the same pixels.
int CountPixels(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
    }
  }
  return count;
}

QRgb Inverted(const QColor& colour) {
  // Flips the three colour channels and leaves alpha alone: 0x336699 becomes 0xCC9966.
  return colour.rgb() ^ 0x00FFFFFF;
}

// Compares the text in an edit box with the same text drawn where nothing can cut it. The rows of
// ink are counted and not located, since the two drawings sit at different heights. It builds its
// own host and box, so it can run under whatever look is on at the time.
void CheckWholeLineShows() {
  auto host = Host();
  ControlRecord record = Record(ControlKind::EditBox, "长", QRect(10, 10, 64, 16));
  record.textColour = 0xFF0000;
  record.background = 0xFFFFFF;
  // A 16-pixel font in a box recorded as 16 high: the text comes out whole only if the box has
  // made itself taller.
  record.font = Song(16, true);
  auto* box = qobject_cast<QLineEdit*>(Shown(CreateControl(record, host.get())));
  const QString text = QStringLiteral("国g|");
  box->setText(text);

  // At 30 pixels high the image leaves room above and below a 16-pixel line. A QImage starts with
  // undefined pixels, hence the fill.
  QImage free(64, 30, QImage::Format_RGB32);
  free.fill(Qt::white);
  {
    // The inner block ends the painter before the image is read.
    QPainter painter(&free);
    painter.setFont(box->font());
    painter.setPen(Qt::red);
    painter.drawText(QRect(0, 0, 64, 30), Qt::AlignLeft | Qt::AlignVCenter, text);
  }
  const std::size_t rows = InkRows(free, IsRedInk).size();
  // Without this lower bound, two blank drawings would agree and the test would pass.
  QVERIFY(rows > 12);
  QCOMPARE(InkRows(box->grab().toImage(), IsRedInk).size(), rows);
}

}  // namespace

class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once before the tests. The font checks below rely on it, both for what 宋体 resolves to and
  // for the default GUI font.
  void initTestCase() { SetUpProgramFonts(*qApp); }

  void createdFromItsRecord_data() {
    QTest::addColumn<ControlKind>("kind");
    QTest::addColumn<Qt::FocusPolicy>("focus");
    QTest::newRow("edit box") << ControlKind::EditBox << Qt::StrongFocus;
    QTest::newRow("label") << ControlKind::Label << Qt::NoFocus;
    QTest::newRow("transparent label") << ControlKind::TransparentLabel << Qt::NoFocus;
    QTest::newRow("group box") << ControlKind::GroupBox << Qt::NoFocus;
    QTest::newRow("push button") << ControlKind::PushButton << Qt::StrongFocus;
    QTest::newRow("drop-down list") << ControlKind::DropDownList << Qt::StrongFocus;
    QTest::newRow("link label") << ControlKind::LinkLabel << Qt::NoFocus;
    QTest::newRow("picture box") << ControlKind::PictureBox << Qt::NoFocus;
    QTest::newRow("picture button") << ControlKind::PictureButton << Qt::NoFocus;
    // The drag tests depend on this policy: the bar takes the focus when pressed and gets Esc
    // through the keyboard.
    QTest::newRow("separator bar") << ControlKind::SeparatorBar << Qt::StrongFocus;
  }
  void createdFromItsRecord() {
    QFETCH(ControlKind, kind);
    QFETCH(Qt::FocusPolicy, focus);
    auto host = Host();
    ControlRecord record = Record(kind, "长", QRect(30, 40, 120, 24));
    // Every kind gets an item, though the drop-down list is the one whose entries other tests read
    // back.
    record.items = {"P10单色"};
    QWidget* control = CreateControl(record, host.get());
    QVERIFY(control);
    QCOMPARE(control->parentWidget(), host.get());
    QCOMPARE(control->objectName(), QStringLiteral("长"));
    // isVisible() would be false here in any case, because the host is not shown; isHidden() reads
    // the control's own state.
    QVERIFY(control->isHidden());
    QVERIFY(control->isEnabled());
    QCOMPARE(control->focusPolicy(), focus);
    QCOMPARE(control->pos(), QPoint(30, 40));
    QCOMPARE(control->width(), 120);
    // A drop-down list takes its closed height from its size hint and not from the record. The
    // edit box passes because 24 is more than its font needs.
    if (kind != ControlKind::DropDownList) QCOMPARE(control->height(), 24);

    record.name = "second";
    record.disabled = true;
    QVERIFY(!CreateControl(record, host.get())->isEnabled());
  }

  void captionsColoursAndFonts() {
    auto host = Host();
    ControlRecord group = Record(ControlKind::GroupBox, "分组框1", QRect(0, 0, 300, 200));
    group.caption = "村料计算";
    group.textColour = 0x0000FF;
    group.background = 0xFFFFFF;
    group.font = Song(14, true);
    auto* box = qobject_cast<QGroupBox*>(CreateControl(group, host.get()));
    QVERIFY(box);
    QCOMPARE(box->title(), QStringLiteral("村料计算"));
    QCOMPARE(box->font().pixelSize(), 14);
    QCOMPARE(box->font().weight(), QFont::Bold);
    // QFontInfo gives the family really in use, where font().family() would merely repeat the name
    // asked for. This shows that the substitution for 宋体 took effect.
    QCOMPARE(QFontInfo(box->font()).family(), QStringLiteral("AR PL SungtiL GB"));

    // Inside the group box, a label in the default GUI font keeps that font
    // rather than the box's bold title font.
    ControlRecord label = Record(ControlKind::Label, "标签5", QRect(8, 30, 88, 16));
    label.caption = "单元板长(块)";
    // Colours in a record are 0xRRGGBB. A value with one channel set shows the order: read the
    // other way round, 0x000080 would be dark red.
    label.textColour = 0x000080;
    auto* plain = qobject_cast<CaptionLabel*>(CreateControl(label, box));
    QVERIFY(plain);
    QCOMPARE(plain->caption(), QStringLiteral("单元板长(块)"));
    QCOMPARE(plain->textColour(), QColor(0x00, 0x00, 0x80));
    // Qt hands a parent's font down to children that have none of their own, so without a font set
    // on the label this would be the 14-pixel bold one.
    QCOMPARE(plain->font(), QApplication::font());
    QCOMPARE(plain->font().weight(), QFont::Normal);

    ControlRecord edit = Record(ControlKind::EditBox, "长", QRect(8, 60, 64, 16));
    edit.textColour = 0xFF0000;
    edit.background = 0xFFFFFF;
    edit.font = Song(16, true);
    edit.align = Align::Centre;
    auto* field = qobject_cast<QLineEdit*>(CreateControl(edit, box));
    QVERIFY(field);
    // The colour group is named because the palette's current group depends on whether the window
    // is active, and this host is never shown.
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
    QCOMPARE(field->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    // The mask drops the vertical flags, which are not under test.
    QCOMPARE(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    QCOMPARE(field->font().pixelSize(), 16);
    QVERIFY(field->text().isEmpty());
    QVERIFY(!field->isReadOnly());
    QCOMPARE(field->echoMode(), QLineEdit::Normal);

    ControlRecord button = Record(ControlKind::PushButton, "计算", QRect(8, 90, 115, 64));
    button.caption = "立即计算";
    button.font = Song(16, false);
    auto* push = qobject_cast<QPushButton*>(CreateControl(button, box));
    QVERIFY(push);
    QCOMPARE(push->text(), QStringLiteral("立即计算"));
    QCOMPARE(push->font().weight(), QFont::Normal);
  }

  void songFontFallsBackToTheDefaultGuiFont() {
    QFont::removeSubstitutions(QStringLiteral("宋体"));
    ControlRecord record = Record(ControlKind::Label, "x", QRect(0, 0, 10, 10));
    record.font = Song(16, true);
    std::unique_ptr<QWidget> label(CreateControl(record, nullptr));
    // The substitution is put back before the comparison, not after: a failing QCOMPARE returns at
    // once, and the later tests would then run without their 宋体 font.
    SubstituteSongFont();
    QCOMPARE(label->font(), QApplication::font());
  }

  void editBoxIsNeverLowerThanItsFont_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("shown");
    // The height shown is the larger of the recorded height and what the font needs. A 16-pixel
    // line needs 20, so 16 is raised to 20, while 30 in the last row stays.
    QTest::newRow("input box, 16-px font, 16 high") << 16 << 16 << 20;
    QTest::newRow("result box, 14-px font, 20 high") << 14 << 20 << 20;
    QTest::newRow("taller than needed") << 16 << 30 << 30;
  }
  void editBoxIsNeverLowerThanItsFont() {
    QFETCH(int, pixels);
    QFETCH(int, height);
    QFETCH(int, shown);
    auto host = Host();
    ControlRecord record = Record(ControlKind::EditBox, "长", QRect(161, 161, 64, height));
    record.font = Song(pixels, true);
    QWidget* box = CreateControl(record, host.get());
    // The box grows downward: its corner and width remain as recorded.
    QCOMPARE(box->geometry(), QRect(161, 161, 64, shown));
    // Being shown lets no size hint alter it.
    ShowHost(*host);
    box->show();
    QCOMPARE(box->geometry(), QRect(161, 161, 64, shown));
  }

  void editBoxGrowsWithANewFont() {
    ControlRecord record = Record(ControlKind::EditBox, "x", QRect(5, 6, 64, 16));
    std::unique_ptr<QWidget> box(CreateControl(record, nullptr));
    QCOMPARE(box->height(), 16);  // the 12-px default GUI font needs 16
    // The font is changed on a finished box, so the minimum height must be applied again whenever
    // the font changes, not just at creation.
    QFont song(QStringLiteral("宋体"));
    song.setPixelSize(16);
    // Fixes the premise of the next check: the line itself is 16 high, and the box adds 4 to reach
    // 20.
    QCOMPARE(QFontMetrics(song).height(), 16);
    box->setFont(song);
    QCOMPARE(box->geometry(), QRect(5, 6, 64, 20));
  }

  // The 16-pixel line of text fits the 20-pixel box whole: the box shows the
  // same rows of ink as the text drawn freely.
  void editBoxShowsItsWholeLine() { CheckWholeLineShows(); }

  void editBoxesTakeTypingWithoutLimit() {
    auto host = Host();
    ControlRecord record = Record(ControlKind::EditBox, "利润", QRect(10, 10, 64, 20));
    record.font = Song(14, true);
    auto* box = qobject_cast<QLineEdit*>(Shown(CreateControl(record, host.get())));
    ShowHost(*host);
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("12.5"));
    QCOMPARE(box->text(), QStringLiteral("12.5"));

    // A text wider than the box scrolls: the caret at its end stays in view.
    QTest::keyClicks(box, QStringLiteral("0123456789012345678901234567890123456789"));
    // The second run of keys is appended to the first, so the caret stands at 4 + 40 = 44.
    QCOMPARE(box->cursorPosition(), int(box->text().size()));
    // The caret rectangle is in the box's own coordinates, so comparing it with rect() tells
    // whether the caret is in view.
    const auto caret = [box] {
      box->repaint();  // the box settles its scrolling when it paints
      return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    };
    QVERIFY(box->rect().contains(caret()));
    QTest::keyClick(box, Qt::Key_Home);
    QVERIFY(box->rect().contains(caret()));

    // QLineEdit holds 32767 characters unless told otherwise and cuts longer text, so 40000 digits
    // come back whole only if the limit has been raised.
    const QString huge(40000, QLatin1Char('7'));
    box->setText(huge);
    QCOMPARE(box->text(), huge);
  }

  // A bold box strikes its text a second time a pixel to the right of where
  // QLineEdit draws it once, whether the text fits or scrolls, left or centred;
  // the caret stays one pixel wide and a selected text is struck twice too.
  void editBoxStrikesBoldTextTwice_data() {
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("centred");
    QTest::addColumn<QString>("text");
    QTest::newRow("16 px, centred") << 16 << true << "0123";
    QTest::newRow("14 px, left") << 14 << false << "2.88";
    QTest::newRow("14 px, wider than the box") << 14 << false << "0123456789012345";
    QTest::newRow("16 px, centred, wider than the box") << 16 << true << "01234567890";
  }
  void editBoxStrikesBoldTextTwice() {
    QFETCH(int, pixels);
    QFETCH(bool, centred);
    QFETCH(QString, text);
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // a steady caret
    const auto restore = qScopeGuard([flashTime] { QApplication::setCursorFlashTime(flashTime); });

    auto host = Host();
    ControlRecord record = Record(ControlKind::EditBox, "长", QRect(10, 10, 64, 20));
    record.textColour = 0xFF0000;
    record.background = 0xFFFFFF;
    record.font = Song(pixels, true);
    record.align = centred ? Align::Centre : Align::Left;
    auto* box = qobject_cast<QLineEdit*>(Shown(CreateControl(record, host.get())));
    // The same box as Qt draws it, struck once.
    auto* once = new QLineEdit(host.get());
    once->setTextMargins(0, 0, 0, 0);
    once->setAlignment(box->alignment());
    once->setFont(box->font());
    once->setPalette(box->palette());
    once->setGeometry(10, 40, 64, 20);
    once->show();
    ShowHost(*host);
    QVERIFY(QTest::qWaitForWindowActive(host.get()));
    once->setFocus();  // no caret in the box yet
    box->setText(text);
    once->setText(text);

    const int edge = EditBox::kEdgeHeight;
    const QRect inside = box->rect().marginsRemoved(QMargins(edge, edge, edge, edge));
    const QImage struck = box->grab().toImage();
    const QImage single = once->grab().toImage();
    const auto isRed = [](const QImage& image, int x, int y) {
      return QColor(image.pixel(x, y)) == QColor(Qt::red);
    };
    QStringList wrong;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      // From the second column: the first may hold the strike of a glyph that
      // the edge cuts off.
      for (int x = inside.left() + 1; x <= inside.right(); ++x) {
        const bool wanted = isRed(single, x, y) || isRed(single, x - 1, y);
        if (isRed(struck, x, y) != wanted) wrong << QStringLiteral("(%1, %2)").arg(x).arg(y);
      }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.mid(0, 8).join(", ")));
    const InkRuns runs = CountInkRuns(struck, inside, Qt::red);
    QVERIFY(runs.total > 10);
    QCOMPARE(runs.onePixel, 0);

    box->setFocus();
    const QImage withCaret = box->grab().toImage();
    std::set<int> caretColumns;
    const QRect line = inside.adjusted(1, 1, -1, -1);  // the style's focus frame reaches in
    for (int y = line.top(); y <= line.bottom(); ++y) {
      for (int x = line.left(); x <= line.right(); ++x) {
        if (withCaret.pixel(x, y) != struck.pixel(x, y)) caretColumns.insert(x);
      }
    }
    QCOMPARE(caretColumns.size(), std::size_t(1));

    // In a colour of its own, told from the white of the box.
    const QColor selectedText(0xFF, 0xFF, 0x00);
    QPalette colours = box->palette();
    colours.setColor(QPalette::HighlightedText, selectedText);
    box->setPalette(colours);
    box->selectAll();
    const InkRuns selected = CountInkRuns(box->grab().toImage(), inside, selectedText);
    QVERIFY(selected.total > 10);
    QCOMPARE(selected.onePixel, 0);
  }

  // Line breaks in a caption draw as nothing: the caption with them paints
  // exactly like the one without.
  void labelsDrawOneLine_data() {
    QTest::addColumn<ControlKind>("kind");
    QTest::newRow("label") << ControlKind::Label;
    QTest::newRow("transparent label") << ControlKind::TransparentLabel;
  }
  void labelsDrawOneLine() {
    QFETCH(ControlKind, kind);
    auto host = Host();
    ControlRecord record = Record(kind, "透明标签5", QRect(0, 0, 79, 20));
    record.textColour = 0xFF0000;
    record.background = 0xFFFFFF;
    record.caption = "B、材料单价：\r\n\r\n";
    // Both labels can lie at the same place because grab() paints one widget by itself, and the
    // host is never shown.
    QWidget* broken = CreateControl(record, host.get());
    record.caption = "B、材料单价：";
    QWidget* plain = CreateControl(record, host.get());
    const QImage withBreaks = broken->grab().toImage();
    QCOMPARE(withBreaks, plain->grab().toImage());

    // One line, vertically centred: the ink stays within one line of the font
    // around the middle.
    const std::set<int> rows = InkRows(withBreaks, IsRedInk);
    // Must come before the next two checks, which dereference the first and last elements of the
    // set.
    QVERIFY(!rows.empty());
    QVERIFY(*rows.rbegin() - *rows.begin() < QFontMetrics(broken->font()).height());
    // 10 is the middle of the 20-pixel label. The 2 pixels of slack allow for glyphs that do not
    // fill their line evenly above and below.
    QVERIFY(std::abs((*rows.begin() + *rows.rbegin()) / 2 - 10) <= 2);
  }

  // The default GUI font draws crisp, as the 宋体 control fonts do: a caption
  // shows only its text colour and what lies behind it, no grey fringes.
  void defaultFontCaptionsHaveNoFringes_data() {
    QTest::addColumn<ControlKind>("kind");
    QTest::addColumn<QColor>("behind");
    // The second column is what must show between the strokes: the label paints its own white
    // background, the transparent one lets the host through.
    QTest::newRow("label") << ControlKind::Label << QColor(Qt::white);
    QTest::newRow("transparent label") << ControlKind::TransparentLabel << kHostColour;
  }
  void defaultFontCaptionsHaveNoFringes() {
    QFETCH(ControlKind, kind);
    QFETCH(QColor, behind);
    auto host = Host();
    ControlRecord record = Record(kind, "标签1", QRect(20, 20, 80, 16));
    record.textColour = 0x000000;
    record.background = 0xFFFFFF;
    record.caption = "屏  长：";
    QWidget* label = Shown(CreateControl(record, host.get()));
    QCOMPARE(label->font(), QApplication::font());
    ShowHost(*host);

    // Taken from the screen and not by grab(), so that the host's pixels behind a transparent
    // label are in the picture.
    const QImage image = OnScreen(*host).copy(label->geometry());
    QStringList strays;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
        // Smoothed text would leave blends of the two colours, so any third colour counts as a
        // stray. They are collected with their positions, and the first five go into the failure
        // message.
        if (pixel != 0x000000 && pixel != (behind.rgb() & 0xFFFFFF)) {
          strays << QStringLiteral("#%1 at (%2, %3)")
                        .arg(pixel, 6, 16, QLatin1Char('0'))
                        .arg(x)
                        .arg(y);
        }
      }
    }
    QVERIFY2(strays.isEmpty(), qPrintable(strays.mid(0, 5).join(", ")));
    // A label that drew nothing would have no strays either, so some text pixels are required.
    QVERIFY(CountPixels(image, image.rect(), 0xFF000000) > 20);  // the text itself
  }

  void transparentLabelShowsWhatLiesBehind() {
    auto host = Host();
    ControlRecord record = Record(ControlKind::TransparentLabel, "提示", QRect(20, 20, 200, 16));
    record.textColour = 0xFFFFFF;
    record.caption = "电源带单元板数量按常规计算，仅供参考，实际工程中可酌情增减";
    auto* label = qobject_cast<CaptionLabel*>(Shown(CreateControl(record, host.get())));
    QVERIFY(!label->autoFillBackground());
    ShowHost(*host);

    const QRect area = label->geometry();
    const QImage before = OnScreen(*host);
    QVERIFY(InkRows(before.copy(area), IsWhiteInk).size() > 8);  // the text
    // The label's corner, where no glyph reaches, shows the host's colour and not a fill of the
    // label's own.
    QCOMPARE(before.pixel(area.topLeft()) & 0xFFFFFF, kHostColour.rgb() & 0xFFFFFF);
    // Cut at its edges: nothing of the long caption beyond its right edge.
    QVERIFY(InkRows(before.copy(area.right() + 1, area.top(), 150, 16), IsWhiteInk).empty());

    // The old text goes when the caption changes.
    label->setCaption(QString());
    QCOMPARE(label->caption(), QString());
    // Retries until the repaint has reached the screen, as it need not have happened when
    // setCaption returns.
    QTRY_VERIFY(InkRows(OnScreen(*host).copy(area), IsWhiteInk).empty());
    // Exact count: all 200 * 16 = 3200 pixels must be back to the host's colour, so faint remains
    // of the text that IsWhiteInk would miss also fail.
    QCOMPARE(CountPixels(OnScreen(*host), area, kHostColour.rgb()), area.width() * area.height());
  }

  void groupBoxFillsItsRectAndHoldsControlsFromItsCorner() {
    auto host = Host();
    ControlRecord group = Record(ControlKind::GroupBox, "分组框3", QRect(12, 20, 300, 120));
    group.caption = "请选择模组及边框类型";
    group.textColour = 0x0000FF;
    group.background = 0xFFFFFF;
    group.font = Song(14, true);
    QWidget* box = Shown(CreateControl(group, host.get()));
    // A plain frame, so that only the box's own fill shows inside it.
    QCommonStyle plainStyle;
    box->setStyle(&plainStyle);
    ControlRecord inner = Record(ControlKind::SeparatorBar, "分隔条", QRect(0, 0, 50, 1));
    QWidget* child = Shown(CreateControl(inner, box));
    // Positions inside a group box count from its outer corner, not from below its title or inside
    // its frame: a child at (0, 0) lands on the box's own (12, 20).
    QCOMPARE(child->mapTo(host.get(), QPoint(0, 0)), QPoint(12, 20));

    const QImage image = box->grab().toImage();
    QCOMPARE(image.pixel(150, 60) & 0xFFFFFF, 0xFFFFFFu);
    // Column 299 is the last of the 300.
    QCOMPARE(image.pixel(299, 60) & 0xFFFFFF, 0xFFFFFFu);  // white out to its edge
    // White paper is high in blue too, so the limit on red is what singles out the title.
    const std::set<int> titleRows =
        InkRows(image.copy(0, 0, 300, 24), [](QRgb p) { return qBlue(p) > 160 && qRed(p) < 90; });
    QVERIFY(titleRows.size() > 8);  // the blue title at the top
    // Its colours stay its own: the separator inside paints as everywhere.
    QCOMPARE(child->palette().color(QPalette::Dark), host->palette().color(QPalette::Dark));
  }

  void dropDownListHoldsItsItemsInOrder() {
    auto host = Host();
    ControlRecord record = Record(ControlKind::DropDownList, "组合框2", QRect(117, 70, 107, 22));
    // The sizes are deliberately out of order, 35mm after 50mm, so a list that sorted its items
    // would fail below.
    record.items = {"40mm", "45mm", "50mm", "35mm", "30mm"};
    record.textColour = 0xFF0000;
    record.background = 0xFFFFFF;
    record.font = Song(14, false);
    auto* list = qobject_cast<DropDownList*>(Shown(CreateControl(record, host.get())));
    QVERIFY(list);
    QVERIFY(!list->isEditable());
    QVERIFY(!list->lineEdit());
    // The first item is selected from the start, without any call to select it.
    QCOMPARE(list->currentIndex(), 0);
    QCOMPARE(list->currentText(), QStringLiteral("40mm"));
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    QCOMPARE(items, (QStringList{"40mm", "45mm", "50mm", "35mm", "30mm"}));
    // The recorded height of 22 is not used; position and width are.
    QCOMPARE(list->geometry(), QRect(117, 70, 107, list->sizeHint().height()));
    QCOMPARE(list->palette().color(QPalette::Active, QPalette::Text), QColor(Qt::red));
  }

  void dropDownListDropsWithin160Pixels() {
    auto host = Host();
    const ControlRecord record = ModuleList();
    auto* list = qobject_cast<DropDownList*>(Shown(CreateControl(record, host.get())));
    ShowHost(*host);
    list->showPopup();
    QWidget* popup = list->view()->window();
    QTRY_VERIFY(popup->isVisible());
    const QPoint top = list->mapToGlobal(QPoint(0, 0));
    QCOMPARE(popup->geometry().top(), top.y() + list->height());
    QVERIFY(popup->geometry().bottom() < top.y() + DropDownList::kCreatedHeight);
    QVERIFY(list->view()->verticalScrollBar()->isVisible());

    QAbstractItemView* view = list->view();
    const int row = view->visualRect(list->model()->index(0, 0)).height();
    list->hidePopup();
    QCOMPARE(view->font(), list->font());
    list->setItemDelegate(new QStyledItemDelegate(list));
    const int standard = view->sizeHintForRow(0);
    QVERIFY(standard >= QFontMetrics(list->font()).height());
    QCOMPARE(row, standard + 1);
  }

  // A box near the bottom of the screen has no room below it: its list rises
  // from the box's top edge instead, at its full height.
  void dropDownListRisesWhenTheScreenHasNoRoomBelow() {
    auto host = Host();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    host->move(screen.left() + 100, screen.bottom() - 100);
    const ControlRecord record = ModuleList();
    auto* list = qobject_cast<DropDownList*>(Shown(CreateControl(record, host.get())));
    ShowHost(*host);
    const QPoint top = list->mapToGlobal(QPoint(0, 0));
    QVERIFY(top.y() + DropDownList::kCreatedHeight > screen.bottom());  // no room below
    list->showPopup();
    QWidget* popup = list->view()->window();
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(popup->geometry().bottom(), top.y() - 1);
    QCOMPARE(popup->height(), DropDownList::kCreatedHeight - list->height());
    list->hidePopup();
  }

  void separatorBarIsOneShadowLine() {
    auto host = Host();
    QWidget* bar = CreateControl(
        Record(ControlKind::SeparatorBar, "分隔条1", QRect(12, 60, 395, 1)), host.get());
    const QImage image = bar->grab().toImage();
    QCOMPARE(image.size(), QSize(395, 1));
    const QRgb shadow = bar->palette().color(QPalette::Dark).rgb();
    // The bar is a single row, so 395 matching pixels mean that nothing but the shadow colour is
    // drawn.
    QCOMPARE(CountPixels(image, image.rect(), shadow), 395);
    QCOMPARE(bar->cursor().shape(), Qt::SplitVCursor);
  }

  void separatorBarDragShowsAGuideAndMovesNothing() {
    auto host = Host();
    auto* bar = qobject_cast<SeparatorBar*>(Shown(CreateControl(
        Record(ControlKind::SeparatorBar, "分隔条2", QRect(12, 60, 300, 1)), host.get())));
    QWidget* neighbour = Shown(
        CreateControl(Record(ControlKind::Label, "标签", QRect(12, 100, 80, 16)), host.get()));
    ShowHost(*host);

    // The drag is measured from the pressed point. Moving to y 30 puts the guide at 60 + 30 = 90,
    // and the 10 pixels sideways change nothing: the guide keeps the bar's x and size.
    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(40, 0));
    QVERIFY(bar->hasFocus());
    QTest::mouseMove(bar, QPoint(50, 30));
    QWidget* guide = bar->guideLine();
    QVERIFY(guide && guide->isVisible());
    QCOMPARE(guide->geometry(), QRect(12, 90, 300, 1));
    // Inverted: the host's colour turned over along the guide.
    QCOMPARE(OnScreen(*host).pixel(100, 90) & 0xFFFFFF, Inverted(kHostColour) & 0xFFFFFF);
    QTest::mouseMove(bar, QPoint(50, 1000));  // held inside the parent
    // 60 + 1000 would lie far below the host, so the guide stops at its last row, 300 - 1 = 299.
    QCOMPARE(guide->y(), host->height() - 1);

    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(50, 1000));
    // guideLine() is null once the drag has ended, so the pointer taken earlier is not used past
    // this point.
    QVERIFY(!bar->guideLine());
    QCOMPARE(bar->geometry(), QRect(12, 60, 300, 1));
    QCOMPARE(neighbour->geometry(), QRect(12, 100, 80, 16));
    // Read from the screen, this shows that the inverted line was erased and not left behind.
    QCOMPARE(OnScreen(*host).pixel(100, 90) & 0xFFFFFF, kHostColour.rgb() & 0xFFFFFF);
  }

  // Esc ends the drag and goes no further: the window's own Esc handling
  // (closing it) never sees it.
  void escCancelsTheDrag() {
    auto host = Host();
    auto* bar = qobject_cast<SeparatorBar*>(Shown(CreateControl(
        Record(ControlKind::SeparatorBar, "分隔条3", QRect(12, 60, 300, 1)), host.get())));
    ShowHost(*host);
    // Counts Esc presses and lets them pass. A filter on the bar runs ahead of the bar's own
    // handlers, so a count of 0 means that the key was stopped before it got even that far.
    struct EscWatcher : QObject {
      int seen = 0;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
          ++seen;
        }
        return false;
      }
    } window;
    bar->installEventFilter(&window);

    QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(40, 0));
    QTest::mouseMove(bar, QPoint(40, 20));
    QVERIFY(bar->dragging());
    QTest::keyClick(bar, Qt::Key_Escape);
    QVERIFY(!bar->dragging());
    QCOMPARE(window.seen, 0);
    // The button is still down after Esc, so its release arrives with no drag under way and must
    // not move the bar.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(40, 20));
    QCOMPARE(bar->geometry(), QRect(12, 60, 300, 1));

    QTest::keyClick(bar, Qt::Key_Escape);  // no drag: Esc goes on as usual
    // This also shows that the watcher works, which gives the 0 above its meaning.
    QCOMPARE(window.seen, 1);
  }

  // Last, since the look stays on once switched on.
  void underTheXpLook() {
    auto host = Host();
    ControlRecord record = Record(ControlKind::DropDownList, "组合框1", QRect(117, 40, 107, 22));
    record.items = {"P10单色"};
    record.font = Song(14, false);
    // Created before the switch, so the check that follows is about a live control taking on the
    // new look.
    auto* list = qobject_cast<DropDownList*>(Shown(CreateControl(record, host.get())));
    SwitchOnXpLook();
    // A list created before the look takes the closed height of the look.
    QCOMPARE(list->geometry(), QRect(117, 40, 107, list->sizeHint().height()));
    // Builds a new edit box, this time under the look, whose frame must not cut into the line of
    // text either.
    CheckWholeLineShows();
  }
};

// Supplies a main() that creates the QApplication and runs the slots. The .moc file after it is
// needed because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(ControlsTest)
#include "controls_test.moc"
