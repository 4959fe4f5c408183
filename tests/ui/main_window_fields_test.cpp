// The fields a calculation run sees in the main window: texts converted
// between the widgets' Unicode and the run's GBK bytes, lists by index, the
// note label by its caption.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QStringEncoder>
#include <QtTest>

#include "ui/controls/caption_label.h"
#include "ui/main_window_layout.h"
#include "ui/window/window.h"
#include "ui/window_fields_adapter.h"

namespace lumenquote {

class MainWindowFieldsTest : public QObject {
  Q_OBJECT
 private slots:
  void gbkIsAvailable() { QVERIFY(QStringEncoder("GBK").isValid()); }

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

    qobject_cast<QLineEdit*>(window.control("长"))->setText("５米");
    QCOMPARE(fields.ReadText("长"), "\xa3\xb5\xc3\xd7");
    QCOMPARE(fields.ReadText("高"), "");
    fields.WriteText("利润", "-77.12");
    QCOMPARE(qobject_cast<QLineEdit*>(window.control("利润"))->text(), "-77.12");

    QCOMPARE(fields.SelectedIndex("组合框1"), 0);
    qobject_cast<QComboBox*>(window.control("组合框2"))->setCurrentIndex(3);
    QCOMPARE(fields.SelectedIndex("组合框2"), 3);

    fields.SetCaption("提示", "\xb5\xe7\xd4\xb4");
    QCOMPARE(qobject_cast<CaptionLabel*>(window.control("提示"))->caption(), "电源");

    // Names that are no field of that kind: nothing read, nothing written.
    QCOMPARE(fields.ReadText("组合框1"), "");
    QCOMPARE(fields.ReadText("no such field"), "");
    QCOMPARE(fields.SelectedIndex("长"), -1);
    fields.WriteText("no such field", "1");
    fields.SetCaption("长", "1");
    QCOMPARE(qobject_cast<QLineEdit*>(window.control("长"))->text(), "５米");

    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // A result wider than its box shows its leading digits, not its tail.
  void aLongWrittenTextShowsFromItsStart() {
    QVERIFY(LoadWindow(MainWindowLayout()));
    Window& window = *OpenWindow(MainWindowLayout());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    WindowFieldsAdapter fields(window);
    QWidget* box = window.control("成本");
    const QRect leading(0, 0, box->width() / 3, box->height());

    fields.WriteText("成本", "2.0");
    const QImage start = box->grab(leading).toImage();
    fields.WriteText("成本", "2.011718798001e+015");
    QCOMPARE(box->grab(leading).toImage(), start);

    window.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace lumenquote

QTEST_MAIN(lumenquote::MainWindowFieldsTest)
#include "main_window_fields_test.moc"
