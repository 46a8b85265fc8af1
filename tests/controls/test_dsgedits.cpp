// The flat-look edits: border, focus colour, mask text and its check, length limits, label place.

#include "KSWDatePickerEdit.h"
#include "KSWDsgComboBox.h"
#include "KSWDsgEdit.h"
#include "KSWDsgEditLimit.h"
#include "KSWDsgLabeledEdit.h"
#include "KSWDsgMaskEdit.h"
#include "KSWDsgMemo.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTextCursor>
#include <QTest>
#include <functional>

namespace {

// The border colour every test here expects on the outermost pixels of a drawn control, compared
// exactly, so any change of shade in the painting fails these tests.
const QColor Border(0x9FAEC2);
// The background expected while a control that shows the focus colour holds focus; without focus
// the same pixel is expected to be plain white.
const QColor Focus(0xECF5FC);

QImage Grab(QWidget *w)
{
  // Converting to RGB32 makes pixelColor return opaque colours whatever format the grab came in,
  // so exact comparisons with QColor values hold.
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A pixel of the empty background just inside the border, clear of text and buttons.
QColor Background(QWidget *w)
{
  // For the 24-pixel-high controls used below this reads pixel (3, 21), two rows above the bottom
  // border line and three columns in from the left one.
  return Grab(w).pixelColor(3, w->height() - 3);
}

using TMaker = std::function<QWidget *(QWidget *)>;

}  // namespace

// Lets QFETCH carry a std::function through the data table; addColumn<TMaker> needs the type
// registered with the meta-type system.
Q_DECLARE_METATYPE(TMaker)

class TestDsgEdits : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { UsePrivateHome(); }

  // Each row builds one kind of control under the given parent. The mask row needs a mask set
  // first, and the combo box appears twice, plain and editable, so the border and focus colours
  // are checked in both states.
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
    // Made as a child of window, the control and the second edit are freed when window goes out of
    // scope at the end of each row.
    QWidget *control = make(&window);
    control->setGeometry(10, 30, 140, 24);
    // A second edit holds focus so the control under test can be seen unfocused first and then
    // lose focus again at the end.
    auto *other = new TKSWDsgEdit(&window);
    other->setGeometry(10, 70, 140, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    // Focus changes arrive through events, so each move is waited for with QTRY_VERIFY before any
    // pixel is read.
    QTRY_VERIFY(other->hasFocus());

    QImage image = Grab(control);
    // With the 140 by 24 geometry the three border checks read (0, 0), (139, 12) and (70, 23): the
    // top-left corner, the right edge and the bottom edge.
    QCOMPARE(image.pixelColor(0, 0), Border);
    QCOMPARE(image.pixelColor(control->width() - 1, control->height() / 2), Border);
    QCOMPARE(image.pixelColor(control->width() / 2, control->height() - 1), Border);
    QCOMPARE(Background(control), QColor(Qt::white));

    control->setFocus();
    QTRY_VERIFY(control->hasFocus());
    QCOMPARE(Background(control), Focus);
    // The border must keep its colour while only the inner background changes.
    QCOMPARE(Grab(control).pixelColor(0, 0), Border);

    // Moving focus away again must bring back white, not leave the focus colour behind.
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
    // A pale base colour is set in the palette before showing, so the check below shows that
    // losing focus paints white rather than going back to the palette's Base.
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
    // With the focus colour off, the grabbed background is white even while focused, not the
    // palette colour set above.
    QCOMPARE(Background(edit), QColor(Qt::white));
  }

  void maskText()
  {
    TKSWDsgMaskEdit edit;
    edit.SetEditMask(QStringLiteral("##.##.####"));
    // An empty mask gives back all ten places, with spaces where nothing was typed and the literal
    // dots kept, not an empty string.
    QCOMPARE(edit.Text(), QStringLiteral("  .  .    "));
    edit.SetText(QStringLiteral("01.05.2008"));
    QCOMPARE(edit.Text(), QStringLiteral("01.05.2008"));
    // clear() goes back to the blank mask, the same text as right after SetEditMask.
    edit.clear();
    QCOMPARE(edit.Text(), QStringLiteral("  .  .    "));
    // Shown and active so the typed keys reach the edit as they would for a user.
    edit.show();
    QVERIFY(QTest::qWaitForWindowActive(&edit));
    QTest::keyClicks(&edit, QStringLiteral("0105"));
    // Typing "0105" fills day and month; the cursor steps over the literal dot by itself, and the
    // year stays blank.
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
    // All eight digits fill the mask, so the text is kept with its dots and no message is raised.
    QTest::newRow("complete") << true << "12052024" << "12.05.2024" << QStringList();
  }
  void maskCheckOnLeaving()
  {
    QFETCH(bool, showError);
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(QStringList, messages);
    // The recorder exists before focus moves, so any message raised on leaving is in it when
    // compared.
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
    // Leaving the edit is what runs the mask check; the comparisons wait until other really has
    // focus.
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QCOMPARE(edit->Text(), after);
    QCOMPARE(recorder.Texts(), messages);
    // The dialog type is checked only in the row that expects a message, as the other rows record
    // none.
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
    // Of the thirteen typed characters only the first ten fit the limit of 10.
    QCOMPARE(memo.Text(), QStringLiteral("abcdefghij"));
    // A paste in the middle is cut to what still fits; the rest of the text stays.
    memo.SetMaxLength(12);
    // Raising the limit to 12 leaves room for two more: "XYZ" pasted at position 3 gives "abc" +
    // "XY" + "defghij", twelve characters, and "Z" is dropped.
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(3);
    memo.setTextCursor(cursor);
    QGuiApplication::clipboard()->setText(QStringLiteral("XYZ"));
    QTest::keySequence(&memo, QKeySequence::Paste);
    QCOMPARE(memo.Text(), QStringLiteral("abcXYdefghij"));

    const QImage image = Grab(&memo);
    // The border is read at (0, 0), at the right edge at height 30 and at the bottom edge at x 80
    // of the 160 by 60 memo.
    QCOMPARE(image.pixelColor(0, 0), Border);
    QCOMPARE(image.pixelColor(memo.width() - 1, 30), Border);
    QCOMPARE(image.pixelColor(80, memo.height() - 1), Border);
  }

  // A stored text longer than the limit (written by another program) is shown whole and read
  // back unchanged; the limit only keeps typing from making the text longer.
  void limitAppliesToTypingOnly_data()
  {
    QTest::addColumn<TMaker>("make");
    QTest::newRow("edit") << TMaker([](QWidget *p) {
      auto *e = new TKSWDsgEdit(p);
      e->SetMaxLength(10);
      return e;
    });
    QTest::newRow("labelled edit") << TMaker([](QWidget *p) {
      auto *e = new TKSWDsgLabeledEdit(p);
      e->SetMaxLength(10);
      return e;
    });
    QTest::newRow("line edit of an editable combo box") << TMaker([](QWidget *p) {
      auto *c = new TKSWDsgComboBox(p);
      c->setEditable(true);
      // For the combo box the limit is put straight on its line edit, and that line edit is
      // returned, so every row hands back a QLineEdit.
      TKSWEditLimit::Install(c->lineEdit(), 10);
      return c->lineEdit();
    });
  }
  void limitAppliesToTypingOnly()
  {
    QFETCH(TMaker, make);
    QWidget window;
    // The same QLineEdit calls drive all three rows.
    auto *edit = qobject_cast<QLineEdit *>(make(&window));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    // Twenty 'x' plus "\"ende\"" make 26 characters, well over the limit of 10, with quotes
    // inside.
    const QString stored = QString(20, 'x') + QStringLiteral("\"ende\"");
    edit->setText(stored);
    QCOMPARE(edit->text(), stored);
    // At 26 characters the text is already past the limit, so both typed letters are refused.
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QCOMPARE(edit->text(), stored);
    // Shortened by the user, it may be typed back to its stored length, not beyond.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QStringLiteral("ab"));
    QCOMPARE(edit->text(), stored.left(stored.size() - 1) + QLatin1Char('a'));
    // Emptied and undone: the whole stored text comes back.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QVERIFY(edit->text().isEmpty());
    // After deleting everything, one undo must restore all 26 characters; the size check fails if
    // the limit of 10 cut the restored text.
    edit->undo();
    QCOMPARE(edit->text().size(), stored.size());
    // A new text from the program brings the limit back.
    edit->setText(QString());
    QTest::keyClicks(edit, QStringLiteral("0123456789ABC"));
    QCOMPARE(edit->text(), QStringLiteral("0123456789"));
  }

  // A pasted book is cut to what fits, in one step, at the cursor; one undo takes it back.
  void hugePasteIsCutAtOnce_data()
  {
    QTest::addColumn<bool>("memo");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("undoable");
    QTest::newRow("edit, Ctrl+V") << false << true << true;
    // The context menu's command: QLineEdit drops its undo history when a check cuts its text.
    QTest::newRow("edit, paste command") << false << false << false;
    QTest::newRow("memo, Ctrl+V") << true << true << true;
    QTest::newRow("memo, paste command") << true << false << true;
  }
  void hugePasteIsCutAtOnce()
  {
    QFETCH(bool, memo);
    QFETCH(bool, byKey);
    QFETCH(bool, undoable);
    QWidget window;
    TKSWDsgEdit *edit = nullptr;
    TKSWDsgMemo *text = nullptr;
    QWidget *target;
    // Both controls start as "abc" with limit 10 and the cursor at 1, between 'a' and 'b', which
    // leaves room for seven pasted characters.
    if (memo) {
      text = new TKSWDsgMemo(&window);
      text->SetMaxLength(10);
      text->SetText(QStringLiteral("abc"));
      QTextCursor cursor = text->textCursor();
      cursor.setPosition(1);
      text->setTextCursor(cursor);
      target = text;
    } else {
      edit = new TKSWDsgEdit(&window);
      edit->SetMaxLength(10);
      edit->setText(QStringLiteral("abc"));
      edit->setCursorPosition(1);
      target = edit;
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    target->setFocus();
    // A clipboard of a million characters, far beyond the limit.
    QGuiApplication::clipboard()->setText(QString(1000000, QLatin1Char('y')));
    if (byKey)
      QTest::keySequence(target, QKeySequence::Paste);
    else if (memo)
      text->paste();
    else
      edit->paste();
    // "a", then seven 'y', then "bc": ten characters, with the text around the cursor kept.
    const QString expected = QStringLiteral("ayyyyyyybc");
    QCOMPARE(memo ? text->Text() : edit->text(), expected);
    // The row that expects no undo ends here, since its undo history is gone.
    if (!undoable)
      return;
    if (memo)
      text->undo();
    else
      edit->undo();
    // A single undo gives back "abc", so the paste went in as one edit step.
    QCOMPARE(memo ? text->Text() : edit->text(), QStringLiteral("abc"));
  }

  // A screen reader or dictation brings text through the accessibility interface: the limit of
  // typing holds there too, and what stood around the new text stays.
  void assistiveInputKeepsTheLimit_data()
  {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("expected");
    const QString y10(10, QLatin1Char('y'));
    for (const char *control : {"edit", "combo", "memo"}) {
      // Setting the value replaces the whole text, so the result is the first ten characters of
      // the flood.
      QTest::addRow("%s, set value", control) << control << "value" << y10;
      // Inserting at 1 keeps "a" and "bc" around the flood, leaving room for seven 'y'.
      QTest::addRow("%s, insert", control) << control << "insert" << QStringLiteral("ayyyyyyybc");
      // Replacing the range from 1 to 2 drops "b", so "a" and "c" stay and eight 'y' fit between
      // them.
      QTest::addRow("%s, replace", control) << control << "replace" << QStringLiteral("ayyyyyyyyc");
    }
  }
  void assistiveInputKeepsTheLimit()
  {
    QFETCH(QString, control);
    QFETCH(QString, way);
    QFETCH(QString, expected);
    QWidget window;
    QWidget *target;
    std::function<QString()> text;
    if (control == QLatin1String("memo")) {
      auto *memo = new TKSWDsgMemo(&window);
      memo->SetMaxLength(10);
      memo->SetText(QStringLiteral("abc"));
      target = memo;
      text = [memo] { return memo->Text(); };
    } else if (control == QLatin1String("combo")) {
      auto *combo = new TKSWDsgComboBox(&window);
      combo->setEditable(true);
      // As in the data rows above, the combo box's limit is put on its line edit, and its text is
      // read back through currentText.
      TKSWEditLimit::Install(combo->lineEdit(), 10);
      combo->setEditText(QStringLiteral("abc"));
      target = combo->lineEdit();
      text = [combo] { return combo->currentText(); };
    } else {
      auto *edit = new TKSWDsgEdit(&window);
      edit->SetMaxLength(10);
      edit->setText(QStringLiteral("abc"));
      target = edit;
      text = [edit] { return edit->text(); };
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The interface is queried on the widget that holds the text, which for the combo box is its
    // line edit.
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(target);
    QVERIFY(access);
    const QString flood(100000, QLatin1Char('y'));
    if (way == QLatin1String("value")) {
      access->setText(QAccessible::Value, flood);
    } else {
      QAccessibleEditableTextInterface *editable = access->editableTextInterface();
      QVERIFY(editable);
      if (way == QLatin1String("insert"))
        editable->insertText(1, flood);
      else
        editable->replaceText(1, 2, flood);
    }
    QCOMPARE(text(), expected);
    // The interface must also report the cut length, not the length that was sent.
    QCOMPARE(access->textInterface()->characterCount(), int(expected.size()));
  }

  void memoKeepsStoredTextExactly()
  {
    TKSWDsgMemo memo;
    // With this on, each line break counts as two characters toward the limit.
    memo.SetLineBreakAsTwo(true);
    memo.SetMaxLength(10);
    memo.show();
    QVERIFY(QTest::qWaitForWindowActive(&memo));
    // Windows line ends and a text longer than the limit, as another program wrote them.
    const QString stored = QStringLiteral("Zeile 1\r\nZeile 2\r\nZeile 3");
    memo.SetText(stored);
    QCOMPARE(memo.Text(), stored);
    // "Zeile 1", "Zeile 2" and "Zeile 3" are 21 characters; counting the two breaks as two each
    // gives 25.
    QCOMPARE(memo.Length(memo.toPlainText()), 25);
    // At 25 characters against a limit of 10 the typed "x" is refused, and Text still gives the
    // stored "\r\n" line ends.
    QTest::keyClicks(&memo, QStringLiteral("x"));
    QCOMPARE(memo.Text(), stored);
    // Changed by the user, the memo gives what it shows.
    memo.moveCursor(QTextCursor::End);
    QTest::keyClick(&memo, Qt::Key_Backspace);
    // Once the user has changed the text, Text gives it with "\n" line ends, not the stored
    // "\r\n".
    QCOMPARE(memo.Text(), QStringLiteral("Zeile 1\nZeile 2\nZeile "));
    // Emptied, only the limit is left: a line break takes two of its ten characters.
    memo.selectAll();
    QTest::keyClick(&memo, Qt::Key_Delete);
    // Seven digits, then a Return counting 2, make 9; the second Return would make 11 and is
    // refused, and "9" brings the count to exactly 10.
    QTest::keyClicks(&memo, QStringLiteral("1234567"));
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClick(&memo, Qt::Key_Return);
    QTest::keyClicks(&memo, QStringLiteral("9"));
    QCOMPARE(memo.Text(), QStringLiteral("1234567\n9"));
  }

  void labelFollowsEdit()
  {
    QWidget window;
    auto *edit = new TKSWDsgLabeledEdit(&window);
    // The label text is set before the geometry, so the label has its size by the time it is
    // placed.
    edit->EditLabel()->setText(QStringLiteral("Bezeichnung:"));
    edit->setGeometry(20, 40, 150, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel *label = edit->EditLabel();
    // The label's parent is the edit's parent, not the edit, so it is drawn outside the edit.
    QCOMPARE(label->parentWidget(), &window);
    QVERIFY(label->isVisible());
    QCOMPARE(label->x(), 20);
    // bottom() + 1 is the first row under the label; a gap of three pixels more reaches the edit's
    // top at 40.
    QCOMPARE(label->geometry().bottom() + 1 + 3, 40);
    edit->move(60, 80);
    // Moving the edit carries the label along with the same gap, without a new layout call.
    QCOMPARE(label->x(), 60);
    QCOMPARE(label->geometry().bottom() + 1 + 3, 80);
    edit->SetLabelPosition(lpLeft);
    // To the left, the label's right edge plus one plus the same three-pixel gap meets the edit's
    // x of 60.
    QCOMPARE(label->geometry().right() + 1 + 3, 60);
    edit->hide();
    QVERIFY(!label->isVisible());
    // The edit is the label's buddy, so the label's shortcut focuses the edit.
    QCOMPARE(label->buddy(), edit);
  }
};

QTEST_MAIN(TestDsgEdits)
#include "test_dsgedits.moc"
