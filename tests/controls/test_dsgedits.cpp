// The flat-look edits: border, focus colour, mask text and its check, memo limit, label place.

#include "KSWDatePickerEdit.h"
#include "KSWDsgComboBox.h"
#include "KSWDsgEdit.h"
#include "KSWDsgLabeledEdit.h"
#include "KSWDsgMaskEdit.h"
#include "KSWDsgMemo.h"
#include "TestSupport.h"

#include <QLabel>
#include <QTest>
#include <functional>

namespace {

const QColor Border(0x9FAEC2);
const QColor Focus(0xECF5FC);

QImage Grab(QWidget *w)
{
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A pixel of the empty background just inside the border, clear of text and buttons.
QColor Background(QWidget *w)
{
  return Grab(w).pixelColor(3, w->height() - 3);
}

using TMaker = std::function<QWidget *(QWidget *)>;

}  // namespace

Q_DECLARE_METATYPE(TMaker)

class TestDsgEdits : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  void borderAndFocusColour_data()
  {
    QTest::addColumn<TMaker>("make");
    QTest::newRow("edit") << TMaker([](QWidget *p) { return new TKSWDsgEdit(p); });
    QTest::newRow("labelled edit") << TMaker([](QWidget *p) { return new TKSWDsgLabeledEdit(p); });
    QTest::newRow("mask edit") << TMaker([](QWidget *p) {
      auto *e = new TKSWDsgMaskEdit(p);
      e->SetEditMask(QStringLiteral("##.##.####"));
      return e;
    });
    QTest::newRow("date field") << TMaker([](QWidget *p) { return new TKSWDatePickerEdit(p); });
    QTest::newRow("combo box") << TMaker([](QWidget *p) { return new TKSWDsgComboBox(p); });
    QTest::newRow("editable combo box") << TMaker([](QWidget *p) {
      auto *c = new TKSWDsgComboBox(p);
      c->setEditable(true);
      return c;
    });
  }
  void borderAndFocusColour()
  {
    QFETCH(TMaker, make);
    QWidget window;
    QWidget *control = make(&window);
    control->setGeometry(10, 30, 140, 24);
    auto *other = new TKSWDsgEdit(&window);
    other->setGeometry(10, 70, 140, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());

    QImage image = Grab(control);
    QCOMPARE(image.pixelColor(0, 0), Border);
    QCOMPARE(image.pixelColor(control->width() - 1, control->height() / 2), Border);
    QCOMPARE(image.pixelColor(control->width() / 2, control->height() - 1), Border);
    QCOMPARE(Background(control), QColor(Qt::white));

    control->setFocus();
    QTRY_VERIFY(control->hasFocus());
    QCOMPARE(Background(control), Focus);
    QCOMPARE(Grab(control).pixelColor(0, 0), Border);

    other->setFocus();
    QTRY_VERIFY(!control->hasFocus());
    QCOMPARE(Background(control), QColor(Qt::white));
  }

  void leavingAlwaysTurnsWhite()
  {
    QWidget window;
    auto *edit = new TKSWDsgEdit(&window);
    auto *other = new TKSWDsgEdit(&window);
    other->move(0, 40);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, QColor(0xFFFFC0));
    edit->setPalette(pal);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(edit->BackColor(), QColor(Qt::white));

    // Without the focus colour the edit stays white while focused.
    edit->SetShowFocusColor(false);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QCOMPARE(Background(edit), QColor(Qt::white));
  }

  void maskText()
  {
    TKSWDsgMaskEdit edit;
    edit.SetEditMask(QStringLiteral("##.##.####"));
    QCOMPARE(edit.Text(), QStringLiteral("  .  .    "));
    edit.SetText(QStringLiteral("01.05.2008"));
    QCOMPARE(edit.Text(), QStringLiteral("01.05.2008"));
    edit.clear();
    QCOMPARE(edit.Text(), QStringLiteral("  .  .    "));
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QTest::keyClicks(&edit, QStringLiteral("0105"));
    QCOMPARE(edit.Text(), QStringLiteral("01.05.    "));
  }

  void maskCheckOnLeaving_data()
  {
    QTest::addColumn<bool>("showError");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("messages");
    const QStringList error{QStringLiteral("Falsche Eingabe!")};
    // "9" asks for a digit in every place.
    QTest::newRow("half typed, with error box") << true << "1205" << "  .  .    " << error;
    QTest::newRow("half typed, silent") << false << "1205" << "  .  .    " << QStringList();
    QTest::newRow("complete") << true << "12052024" << "12.05.2024" << QStringList();
  }
  void maskCheckOnLeaving()
  {
    QFETCH(bool, showError);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QStringList, messages);
    TMsgRecorder recorder;
    QWidget window;
    auto *edit = new TKSWDsgMaskEdit(&window);
    edit->SetEditMask(QStringLiteral("99.99.9999"));
    edit->SetShowError(showError);
    auto *other = new TKSWDsgEdit(&window);
    other->move(0, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, typed);
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(edit->Text(), after);
    QCOMPARE(recorder.Texts(), messages);
    if (!messages.isEmpty())
      QCOMPARE(recorder.Messages.first().DlgType, mtError);
  }

  void memoLimitAndBorder()
  {
    TKSWDsgMemo memo;
    memo.resize(160, 60);
    memo.SetMaxLength(10);
    memo.show();
    QVERIFY(QTest::qWaitForWindowActive(&memo));
    QTest::keyClicks(&memo, QStringLiteral("abcdefghijKLM"));
    QCOMPARE(memo.Text(), QStringLiteral("abcdefghij"));
    // A paste in the middle is cut to what still fits; the rest of the text stays.
    memo.SetMaxLength(12);
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(3);
    memo.setTextCursor(cursor);
    memo.insertPlainText(QStringLiteral("XYZ"));
    QCOMPARE(memo.Text(), QStringLiteral("abcXYdefghij"));

    const QImage image = Grab(&memo);
    QCOMPARE(image.pixelColor(0, 0), Border);
    QCOMPARE(image.pixelColor(memo.width() - 1, 30), Border);
    QCOMPARE(image.pixelColor(80, memo.height() - 1), Border);
  }

  void labelFollowsEdit()
  {
    QWidget window;
    auto *edit = new TKSWDsgLabeledEdit(&window);
    edit->EditLabel()->setText(QStringLiteral("Bezeichnung:"));
    edit->setGeometry(20, 40, 150, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel *label = edit->EditLabel();
    QCOMPARE(label->parentWidget(), &window);
    QVERIFY(label->isVisible());
    QCOMPARE(label->x(), 20);
    QCOMPARE(label->geometry().bottom() + 1 + 3, 40);
    edit->move(60, 80);
    QCOMPARE(label->x(), 60);
    QCOMPARE(label->geometry().bottom() + 1 + 3, 80);
    edit->SetLabelPosition(lpLeft);
    QCOMPARE(label->geometry().right() + 1 + 3, 60);
    edit->hide();
    QVERIFY(!label->isVisible());
    QCOMPARE(label->buddy(), edit);
  }
};

QTEST_MAIN(TestDsgEdits)
#include "test_dsgedits.moc"
