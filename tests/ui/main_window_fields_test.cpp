// The fields a calculation run sees in the main window: every name the
// engine uses is a control of the kind the run takes it for; texts are
// converted between the widgets' Unicode and the run's GBK bytes, lists read
// by index, the note label by its caption.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringEncoder>
#include <QtTest>
#include <string_view>

#include "engine/field_names.h"
#include "tests/ui/window_test_support.h"
#include "ui/controls/caption_label.h"
#include "ui/controls/drop_down_list.h"
#include "ui/controls/edit_box.h"
#include "ui/controls/transparent_label.h"
#include "ui/main_window_layout.h"
#include "ui/window/window.h"
#include "ui/window_fields_adapter.h"

Q_DECLARE_METATYPE(lumenquote::ControlKind)

namespace lumenquote {
namespace {

using namespace field_names;

// Whether `widget` is of the widget class that the layout's kind makes.
bool IsWidgetOfKind(const QWidget* widget, ControlKind kind) {
  switch (kind) {
    case ControlKind::EditBox:
      return qobject_cast<const EditBox*>(widget) != nullptr;
    case ControlKind::DropDownList:
      return qobject_cast<const DropDownList*>(widget) != nullptr;
    case ControlKind::TransparentLabel:
      return qobject_cast<const TransparentLabel*>(widget) != nullptr;
    default:
      return false;
  }
}

}  // namespace

class MainWindowFieldsTest : public QObject {
  Q_OBJECT
 private slots:
  void cleanup() { CloseEveryWindow(); }

  void gbkIsAvailable() { QVERIFY(QStringEncoder("GBK").isValid()); }

  // The adapter answers "" or -1 for a name it does not find, so a field the
  // engine names and the window lacks would quietly calculate with zeros.
  void everyFieldTheEngineNamesIsAControlOfItsKind_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<ControlKind>("kind");
    auto add = [](std::string_view name, ControlKind kind) {
      const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
      QTest::newRow(text.toUtf8().constData()) << text << kind;
    };
    for (std::string_view name : kInputFields) add(name, ControlKind::EditBox);
    for (std::string_view name : kOutputFields) add(name, ControlKind::EditBox);
    for (std::string_view name : kLists) add(name, ControlKind::DropDownList);
    add(kNoteLabel, ControlKind::TransparentLabel);
  }
  void everyFieldTheEngineNamesIsAControlOfItsKind() {
    QFETCH(QString, name);
    QFETCH(ControlKind, kind);
    QVERIFY(LoadWindow(MainWindowLayout()));
    const Window& window = *OpenWindow(MainWindowLayout());
    const QWidget* control = window.control(name.toStdString());
    QVERIFY2(control != nullptr, "no control of that name");
    QVERIFY(window.recordOf(control)->kind == kind);
    QVERIFY(IsWidgetOfKind(control, kind));
  }

  void textsConvertBothWays_data() {
    QTest::addColumn<QString>("unicode");
    QTest::addColumn<QByteArray>("gbk");
    QTest::newRow("ASCII digits") << "12.5abc" << QByteArray("12.5abc");
    QTest::newRow("full-width digit and point")
        << "５．２" << QByteArray("\xa3\xb5\xa3\xae\xa3\xb2");
    QTest::newRow("Chinese") << "长，" << QByteArray("\xb3\xa4\xa3\xac");
    QTest::newRow("empty") << "" << QByteArray();
  }
  void textsConvertBothWays() {
    QFETCH(QString, unicode);
    QFETCH(QByteArray, gbk);
    QCOMPARE(QByteArray::fromStdString(ToGbk(unicode)), gbk);
    QCOMPARE(FromGbk(gbk.toStdString()), unicode);
  }

  // Nothing a user can type or a run can write makes the conversion fail.
  void textsOutsideGbkNeverFail() {
    const std::string emoji = ToGbk(QStringLiteral("5\U0001F600m"));
    QVERIFY(emoji.size() >= 2);
    QCOMPARE(emoji.front(), '5');
    QCOMPARE(emoji.back(), 'm');
    QCOMPARE(FromGbk("7\x81").left(1), "7");  // a lead byte without its second byte
    QCOMPARE(FromGbk("\x81\x20"
                     "8")
                 .right(1),
             "8");  // a pair that is none
  }

  void readsAndWritesTheWindowsControlsByName() {
    QVERIFY(LoadWindow(MainWindowLayout()));
    Window& window = *OpenWindow(MainWindowLayout());
    WindowFieldsAdapter fields(window);

    qobject_cast<QLineEdit*>(window.control(kLength))->setText("５米");
    QCOMPARE(fields.ReadText(kLength), "\xa3\xb5\xc3\xd7");
    QCOMPARE(fields.ReadText(kHeight), "");
    fields.WriteText(kProfit, "-77.12");
    QCOMPARE(qobject_cast<QLineEdit*>(window.control(kProfit))->text(), "-77.12");

    QCOMPARE(fields.SelectedIndex(kModuleTypeList), 0);
    qobject_cast<QComboBox*>(window.control(kFrameSizeList))->setCurrentIndex(3);
    QCOMPARE(fields.SelectedIndex(kFrameSizeList), 3);

    fields.SetCaption(kNoteLabel, "\xb5\xe7\xd4\xb4");
    QCOMPARE(qobject_cast<CaptionLabel*>(window.control(kNoteLabel))->caption(), "电源");

    // Names that are no field of that kind: nothing read, nothing written.
    QCOMPARE(fields.ReadText(kModuleTypeList), "");
    QCOMPARE(fields.ReadText("no such field"), "");
    QCOMPARE(fields.SelectedIndex(kLength), -1);
    fields.WriteText("no such field", "1");
    fields.SetCaption(kLength, "1");
    QCOMPARE(qobject_cast<QLineEdit*>(window.control(kLength))->text(), "５米");

    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A result wider than its box shows its leading digits, not its tail.
  void aLongWrittenTextShowsFromItsStart() {
    QVERIFY(LoadWindow(MainWindowLayout()));
    Window& window = *OpenWindow(MainWindowLayout());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowFieldsAdapter fields(window);
    QWidget* box = window.control(kCost);
    const QRect leading(0, 0, box->width() / 3, box->height());

    fields.WriteText(kCost, "2.0");
    const QImage start = box->grab(leading).toImage();
    fields.WriteText(kCost, "2.011718798001e+015");
    QCOMPARE(box->grab(leading).toImage(), start);

    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace lumenquote

QTEST_MAIN(lumenquote::MainWindowFieldsTest)
#include "main_window_fields_test.moc"
