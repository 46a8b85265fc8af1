/*
 * Checks the bookings view TFrame_Buchungen as a shown window: its grid, editor, view options,
 * chart, export and key commands. Before each test, init writes a fresh settings path, fixes the
 * clock, fills a new TTestBook with three categories and three bookings, and opens the frame on
 * it. cleanup releases the frame first, then the book, the clock and the message recorder. Click
 * and Press drive the grid and the buttons with the mouse and run Timer1Timer around each action,
 * because the buttons' enabled state follows that timer. TMsgRecorder answers and records the
 * message boxes, and results are read back from the book with SQL.
 */
#include "TestBook.h"
#include "TestClock.h"
#include "KSWDatePickerEdit.h"
#include "KSWDsgComboBox.h"
#include "KSWDsgLabeledEdit.h"
#include "KSWPeriodPanel.h"
#include "KSWSnapLine.h"
#include "KSW_Chart.h"
#include "TestSupport.h"
#include "Unit_Frame_Buchungen_Grid.h"
#include "Unit_Buchungen_Model.h"
#include "Unit_Frame_Buchungen.h"
#include "Unit_Frame_Buchungen_Ansicht.h"
#include "Unit_Frame_Buchungen_Chart.h"
#include "Unit_IniFile.h"
#include "Unit_UserError.h"
#include "KSW_Printers.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSplitter>
#include <QToolButton>
#include <QtTest>
#include <memory>

namespace {
// Saves a picture of the widget when TALLIVO_SHOTS names a folder (for looking at the view).
void Shot(QWidget *w, const QString &name)
{
  const QString dir = qEnvironmentVariable("TALLIVO_SHOTS");
  if (!dir.isEmpty())
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
}  // namespace

class TestFrame : public QObject {
  Q_OBJECT
  QTemporaryDir settings;
  // Passed to each frame by reference. layoutAndSettingsKept reads back what the frame wrote here
  // when it was destroyed.
  TProgramValues values;
  TImportVerlauf importVerlauf;
  // The test objects are held by pointers so that init and cleanup can rebuild them for every test
  // in a set order.
  std::unique_ptr<TTestBook> book;
  std::unique_ptr<TFrame_Buchungen> frame;
  std::unique_ptr<TMsgRecorder> msgs;
  std::unique_ptr<TFixedClock> clock;

  TBuchungenEditor *ed() { return frame->Editor; }
  TBuchungenModel *model() { return frame->Model(); }
  TBuchungenGrid *grid() { return frame->StringGrid_Buchen; }

  // Builds the frame on the current values, makes it the active window so that focus and keys
  // reach it, then loads the book. The timer is run once so the buttons match the loaded list.
  // Returns false when the window never became active.
  [[nodiscard]] bool Open()
  {
    frame = std::make_unique<TFrame_Buchungen>(nullptr, values, importVerlauf);
    frame->resize(1300, 800);
    frame->show();
    QApplication::setActiveWindow(frame.get());
    if (!QTest::qWaitForWindowActive(frame.get()))
      return false;
    frame->Load(book->Db);
    frame->Timer1Timer();
    return true;
  }
  void Click(int row)
  {
    // Column 2 of the given row, scrolled into view first so that its rectangle lies inside the
    // viewport.
    const QModelIndex i = model()->index(row, 2);
    grid()->scrollTo(i);
    QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(i).center());
    // The timer is run so the buttons follow the newly chosen row.
    frame->Timer1Timer();
  }
  // False when the button is disabled and so could not be pressed.
  [[nodiscard]] bool Press(QAbstractButton *b)
  {
    // The state is refreshed first so the check sees the current row and fields, not the last
    // tick.
    frame->Timer1Timer();
    if (!b->isEnabled())
      return false;
    QTest::mouseClick(b, Qt::LeftButton);
    frame->Timer1Timer();
    return true;
  }
  // The query's single result as text.
  QString Db(const QString &sql) { return book->Wert(sql); }

private slots:
  void initTestCase() { UsePrivateHome(); }

  void init()
  {
    values = TProgramValues();
    values.SettingsFile = settings.filePath(QStringLiteral("Tallivo.ini"));
    // Removes any ini left by an earlier test, so each test starts from the default layout.
    QFile::remove(values.SettingsFile);
    values.BuchungenEinstellungen.Ansicht = 0;
    msgs = std::make_unique<TMsgRecorder>();
    // The fixed day makes the editor's default date known: the entry row shows 15.06.2024.
    clock = std::make_unique<TFixedClock>(QDate(2024, 6, 15));
    book = std::make_unique<TTestBook>();
    // Categories of kind 1 (Konten and its child Girokonto) and of kind 4 (Wohnen).
    book->Kategorie("KT000001", "", 1, "Konten");
    book->Kategorie("KT000002", "KT000001", 1, "Girokonto");
    book->Kategorie("KT000003", "", 4, "Wohnen");
    // Two Aktiva bookings on Girokonto (1500.00 and -200.50) and one Ausgabe of 800 on Wohnen. The
    // Aktiva sum is 1500 - 200.50 = 1299.5.
    book->Buchung("BU000001", "KT000002", "2024-01-05", 1, "Gehalt", "1500.00", "G-1");
    book->Buchung("BU000002", "KT000003", "2024-02-01", 4, "Miete Februar", "800");
    book->Buchung("BU000003", "KT000002", "2024-03-05", 1, "Abbuchung", "-200.50");
    QVERIFY(Open());
  }

  void cleanup()
  {
    frame.reset();
    book.reset();
    clock.reset();
    msgs.reset();
  }

  // The print command opens the preview behind a signal: a failure there ends the command with its
  // message and never leaves the signal, and the view goes on.
  void failingPreviewEndsOnlyThePrintCommand()
  {
    // The printer list handler throws a UserError, and the print command runs into it.
    SetPrinterListHandler([]() -> TPrinterList {
      throw UserError(QStringLiteral("Das Drucksystem konnte nicht gefragt werden."));
    });
    // The guard restores an empty printer list however the test ends, so later tests are not left
    // with the throwing handler.
    const auto none = qScopeGuard([] { SetPrinterListHandler([] { return TPrinterList{}; }); });
    // The failure is expected to be logged with this warning as well as shown as a message.
    QTest::ignoreMessage(QtWarningMsg, "Command failed: Das Drucksystem konnte nicht gefragt werden.");
    emit frame->DruckenAngefordert();
    QCOMPARE(msgs->Texts(), QStringList{QStringLiteral("Das Drucksystem konnte nicht gefragt werden.")});
    frame->Timer1Timer();
    // After the failure the print button is enabled again once the timer has looked.
    QVERIFY(frame->TB_Buchen_Print->isEnabled());
  }

  void loadSelectsEntryRowAndPreparesNewBooking()
  {
    // Three bookings plus the entry row, which is current after loading.
    QCOMPARE(model()->rowCount(), 4);
    QCOMPARE(grid()->CurrentRow(), 3);
    // The category is shown as the path from the top category, joined by colons.
    QCOMPARE(model()->Zelle(0, spKategorie), QStringLiteral("Konten:Girokonto"));
    QCOMPARE(ed()->Edit_Datum->Text(), QStringLiteral("15.06.2024"));
    QCOMPARE(ed()->ComboBox_Buchungsart->currentText(), QStringLiteral("Aktiva"));
    // For Aktiva only the two categories of kind 1 are offered, and none is chosen yet.
    QCOMPARE(ed()->ComboBox_Kategorie->count(), 2);
    QCOMPARE(ed()->ComboBox_Kategorie->currentIndex(), -1);
    QVERIFY(!ed()->FChangeDaten);
    QVERIFY(frame->TB_Buchen_Export->isEnabled());
    QVERIFY(!ed()->Button_Buchung_Delete->isEnabled());
    // 1500.00 - 200.50 = 1299.5.
    QCOMPARE(frame->Summe(kaAktiva), QStringLiteral("1299.5"));
    const QList<TKSWChart::TLegendItem> legend = frame->Panel_Chart->Chart1->LegendItems();
    // The legend has four items, and values are shown with two decimals and the currency sign.
    QCOMPARE(legend.size(), 4);
    QCOMPARE(legend.at(0).Label, QStringLiteral("Aktiva"));
    QCOMPARE(legend.at(0).Value, QStringLiteral("1.299,50 €"));
    Shot(frame.get(), QStringLiteral("bookings_list"));
    Shot(frame->Panel_Chart, QStringLiteral("bookings_chart"));

    // An empty book: the title row and the entry row, nothing to print or export.
    book->Db.Exec("DELETE FROM tab_buchungen");
    frame->LadeBuchungen();
    frame->Timer1Timer();
    // Only the entry row is left in the model.
    QCOMPARE(model()->rowCount(), 1);
    QVERIFY(!frame->TB_Buchen_Print->isEnabled());
    QVERIFY(!frame->TB_Buchen_Export->isEnabled());
  }

  void kindFilterHidesAndRestoresAmountColumn()
  {
    // The width is set first, so the restore can be checked against it.
    grid()->setColumnWidth(spHaben, 90);
    // Index 1 keeps the two Aktiva bookings, which with the entry row gives three rows.
    frame->Panel_Ansicht->ComboBox_Ansicht_Buchungsart->setCurrentIndex(1);
    QCOMPARE(model()->rowCount(), 3);
    // The second amount column is hidden, which ColWidth reports as -1.
    QCOMPARE(grid()->ColWidth(spHaben), -1);
    QCOMPARE(model()->Titel(spSoll), QStringLiteral("Aktiva"));
    QCOMPARE(frame->Panel_Chart->Chart1->LegendItems().size(), 1);
    frame->Panel_Ansicht->ComboBox_Ansicht_Buchungsart->setCurrentIndex(0);
    // Back to all kinds, the column returns with its earlier 90 and its combined title.
    QCOMPARE(grid()->ColWidth(spHaben), 90);
    QCOMPARE(model()->Titel(spHaben), QStringLiteral("Passiva|Ausgabe"));
  }

  void saveNewThenChange()
  {
    ed()->Edit_Datum->SetText(QStringLiteral("05.04.2024"));
    ed()->ComboBox_Buchungstext->setEditText(QStringLiteral("Zins \"neu\""));
    ed()->ComboBox_Kategorie->setCurrentIndex(0);
    ed()->Edit_Betrag->setFocus();
    // The point is refused with the hint below and the x is dropped, so 1.500x leaves 1500.
    QTest::keyClicks(ed()->Edit_Betrag, QStringLiteral("1.500x"));
    QCOMPARE(ed()->Edit_Betrag->text(), QStringLiteral("1500"));
    QCOMPARE(msgs->Texts(), QStringList{"Bitte geben Sie den Betrag ohne Dezimalpunkt ein.\r\n\r\nBeispiel: \"1500,00\""});
    QVERIFY(Press(ed()->Button_Buchung_Save));
    // The quotes in the text are kept, the amount is stored without decimals as typed, and the
    // date is stored as year-month-day.
    QCOMPARE(Db("SELECT Buchungstext||'|'||Betrag||'|'||Datum||'|'||Kategorie_ID FROM tab_buchungen WHERE Buchungs_ID='BU000004'"),
             QStringLiteral("Zins \"neu\"|1500|2024-04-05|KT000001"));
    // Appended at the end, the editor prepared for the next booking.
    QCOMPARE(model()->rowCount(), 5);
    // The new booking is row 3 with number 4, and the entry row moves to 4.
    QCOMPARE(model()->Zelle(3, BetragSpalte(kaAktiva)), QStringLiteral("1.500,00"));
    QCOMPARE(model()->Zelle(3, spNr), QStringLiteral("4"));
    QCOMPARE(grid()->CurrentRow(), 4);
    QCOMPARE(ed()->ComboBox_Buchungstext->currentText(), QString());
    // 1299.5 + 1500 = 2799.5.
    QCOMPARE(frame->Summe(kaAktiva), QStringLiteral("2799.5"));

    Click(1);
    // Row 1 is the Ausgabe of 800, shown in the editor with two decimals.
    QCOMPARE(ed()->Edit_Betrag->text(), QStringLiteral("800,00"));
    Shot(frame.get(), QStringLiteral("bookings_editor"));
    ed()->Edit_Betrag->setText(QStringLiteral("-20,00"));
    QVERIFY(Press(ed()->Button_Buchung_Save));
    // A typed -20,00 is stored with its decimals as -20.00.
    QCOMPARE(Db("SELECT Betrag FROM tab_buchungen WHERE Buchungs_ID='BU000002'"), QStringLiteral("-20.00"));
    QCOMPARE(model()->Zelle(1, spHaben), QStringLiteral("-20,00"));
    // Still four bookings: the save changed an existing row.
    QCOMPARE(Db("SELECT COUNT(*) FROM tab_buchungen"), QStringLiteral("4"));
  }

  void saveAsNewKeepsTheOriginal()
  {
    Click(0);
    ed()->ComboBox_Buchungstext->setEditText(QStringLiteral("Gehalt Juli"));
    QVERIFY(Press(ed()->Button_Buchung_SaveAsNew));
    // The original booking keeps its text, and the copy takes its amount and category.
    QCOMPARE(Db("SELECT Buchungstext FROM tab_buchungen WHERE Buchungs_ID='BU000001'"), QStringLiteral("Gehalt"));
    QCOMPARE(Db("SELECT Buchungstext||Betrag||Kategorie_ID FROM tab_buchungen WHERE Buchungs_ID='BU000004'"),
             QStringLiteral("Gehalt Juli1500.00KT000002"));
    QCOMPARE(model()->Zelle(3, spText), QStringLiteral("Gehalt Juli"));
    QCOMPARE(model()->Zelle(0, spText), QStringLiteral("Gehalt"));
    // After the save the entry row (4) is current again.
    QCOMPARE(grid()->CurrentRow(), 4);
  }

  void deleteSelectsTheFollowingBooking()
  {
    Click(1);
    msgs->Answers << mbYes;
    QVERIFY(Press(ed()->Button_Buchung_Delete));
    QCOMPARE(msgs->Texts().last(), QStringLiteral("Sind Sie sicher, dass die gewählte Buchung gelöscht werden soll?"));
    QCOMPARE(Db("SELECT COUNT(*) FROM tab_buchungen WHERE Buchungs_ID='BU000002'"), QStringLiteral("0"));
    QCOMPARE(model()->rowCount(), 3);
    // Row 1 now holds the former row 2, Abbuchung, which becomes current and fills the editor.
    QCOMPARE(grid()->CurrentRow(), 1);
    QCOMPARE(ed()->ComboBox_Buchungstext->currentText(), QStringLiteral("Abbuchung"));
    QCOMPARE(model()->Zelle(1, spNr), QStringLiteral("3"));  // not renumbered
    // With the only Ausgabe gone, its sum reads 0,00.
    QCOMPARE(frame->Summe(kaAusgaben), QStringLiteral("0,00"));
  }

  void copyAndPasteOntoTheEntryRow()
  {
    Click(1);
    QVERIFY(Press(ed()->Button_Buchung_Copy));
    // Row 3 is the entry row, so the paste fills a new booking.
    Click(3);
    QVERIFY(Press(ed()->Button_Buchung_Paste));
    QCOMPARE(ed()->ComboBox_Buchungsart->currentText(), QStringLiteral("Ausgabe"));
    QCOMPARE(ed()->ComboBox_Buchungstext->currentText(), QStringLiteral("Miete Februar"));
    QCOMPARE(ed()->GewaehlteKategorieID(), QStringLiteral("KT000003"));
    QCOMPARE(ed()->Edit_Betrag->text(), QStringLiteral("800,00"));
    // The paste keeps the entry row's date, the fixed day, instead of the copied booking's date.
    QCOMPARE(ed()->Edit_Datum->Text(), QStringLiteral("15.06.2024"));
    // The pasted fields count as changes, so saving is possible.
    QVERIFY(ed()->Button_Buchung_Save->isEnabled());
  }

  void copiedBookingStaysWithItsBook()
  {
    Click(1);
    QVERIFY(Press(ed()->Button_Buchung_Copy));
    // Another book, as the main window opens it: the same view loads its lists and bookings anew.
    TTestBook other;
    other.Kategorie("KT000001", "", 4, "Auto");
    other.Kategorie("KT000002", "", 4, "Bahn");
    frame->Load(other.Db);
    frame->Timer1Timer();
    // Its category positions would name another category there; the copy is gone.
    QVERIFY(!Press(ed()->Button_Buchung_Paste));
    QVERIFY(!ed()->FChangeDaten);
    // The frame is put back on the fixture's book before other goes out of scope at the end of the
    // function.
    frame->Load(book->Db);
  }

  void changeQuestionBeforeMoving_data()
  {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("betrag");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("stored");
    // answer is the reply to the change question, row the row current afterwards, and stored the
    // amount BU000001 then holds.
    QTest::newRow("No drops and moves") << int(mbNo) << "99" << 2 << "1500.00";
    QTest::newRow("Yes saves and moves") << int(mbYes) << "99" << 2 << "99";
    // Yes with an amount that cannot be saved keeps row 0 and the stored amount.
    QTest::newRow("Yes with invalid amount stays") << int(mbYes) << "12-3" << 0 << "1500.00";
  }
  void changeQuestionBeforeMoving()
  {
    QFETCH(int, answer);
    QFETCH(QString, betrag);
    QFETCH(int, row);
    QFETCH(QString, stored);
    Click(0);
    ed()->Edit_Betrag->setText(betrag);
    msgs->Answers << TMsgButton(answer);
    // Clicking row 2 while row 0 has changes raises the question before the row changes.
    Click(2);
    QCOMPARE(msgs->Texts().first(), QStringLiteral("Sollen die Änderungen jetzt gespeichert werden?"));
    QCOMPARE(grid()->CurrentRow(), row);
    QCOMPARE(Db("SELECT Betrag FROM tab_buchungen WHERE Buchungs_ID='BU000001'"), stored);
    // The booking clicked stays unchanged in every case.
    QCOMPARE(Db("SELECT Betrag FROM tab_buchungen WHERE Buchungs_ID='BU000003'"), QStringLiteral("-200.50"));
    if (row == 0) {
      QCOMPARE(msgs->Texts().at(1), QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\n\n"
                                                    "Fehlerhafte Angabe beim Betrag!\n"));
      // The rejected amount stays in the editor.
      QCOMPARE(ed()->Edit_Betrag->text(), QStringLiteral("12-3"));
      // The failed save keeps the changes pending: the next click asks again, and only "Nein" drops them.
      msgs->Answers << mbNo;
      Click(2);
      QCOMPARE(msgs->Messages.size(), 3);
      QCOMPARE(msgs->Texts().at(2), QStringLiteral("Sollen die Änderungen jetzt gespeichert werden?"));
      QCOMPARE(grid()->CurrentRow(), 2);
      QCOMPARE(Db("SELECT Betrag FROM tab_buchungen WHERE Buchungs_ID='BU000001'"), stored);
    }
  }

  // Every way the current row can change asks first; "Abbrechen" keeps row and changes.
  void everyWayToAnotherRowAsks_data()
  {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("target");
    // Typing A searches the list and lands on row 2.
    QTest::newRow("keyboard search") << "key" << int(Qt::Key_A) << 0 << 2;
    QTest::newRow("arrow up") << "key" << int(Qt::Key_Up) << 0 << 0;
    QTest::newRow("arrow down") << "key" << int(Qt::Key_Down) << 0 << 2;
    QTest::newRow("Ctrl+Home") << "key" << int(Qt::Key_Home) << int(Qt::ControlModifier) << 0;
    // Ctrl+End goes to the entry row, row 3.
    QTest::newRow("Ctrl+End") << "key" << int(Qt::Key_End) << int(Qt::ControlModifier) << 3;
    QTest::newRow("PageUp") << "key" << int(Qt::Key_PageUp) << 0 << 0;
    QTest::newRow("PageDown") << "key" << int(Qt::Key_PageDown) << 0 << 3;
    QTest::newRow("click") << "click" << 0 << 0 << 2;
    // A right click on row 0 also changes the row.
    QTest::newRow("right click") << "right click" << 0 << 0 << 0;
    // The row is changed from code through setCurrentIndex.
    QTest::newRow("program") << "program" << 0 << 0 << 2;
  }
  void everyWayToAnotherRowAsks()
  {
    QFETCH(QString, way);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, target);
    const QString question = QStringLiteral("Sollen die Änderungen jetzt gespeichert werden?");
    // Each way is given the same target index, so every way aims at the same row.
    auto move = [&]() {
      const QModelIndex to = model()->index(target, spText);
      if (way == QLatin1String("key"))
        QTest::keyClick(grid(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
      else if (way == QLatin1String("program"))
        grid()->setCurrentIndex(to);
      else
        QTest::mouseClick(grid()->viewport(), way == QLatin1String("click") ? Qt::LeftButton : Qt::RightButton, {},
                          grid()->visualRect(to).center());
    };
    Click(1);
    // The grid needs focus, or the keys would go to the editor.
    grid()->setFocus();
    ed()->Edit_Betrag->setText(QStringLiteral("99"));
    // TextAnswers answers by question text, here with Abbrechen.
    msgs->TextAnswers[question] = mbCancel;
    move();
    QCOMPARE(msgs->Texts(), QStringList{question});
    // After Abbrechen, row 1 stays current and is the only selected row, and the typed 99 and the
    // pending flag are kept.
    QCOMPARE(grid()->CurrentRow(), 1);
    QCOMPARE(grid()->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(grid()->selectionModel()->selectedRows().first().row(), 1);
    QCOMPARE(ed()->Edit_Betrag->text(), QStringLiteral("99"));
    QVERIFY(ed()->FChangeDaten);

    msgs->TextAnswers[question] = mbNo;
    // Within the keyboard-search interval a second letter would extend the search text.
    if (key == Qt::Key_A)
      QTest::qWait(QApplication::keyboardInputInterval() + 100);
    move();
    QCOMPARE(msgs->Texts().size(), 2);
    QCOMPARE(grid()->CurrentRow(), target);
    // Nein drops the changes, moves to the target and writes nothing.
    QVERIFY(!ed()->FChangeDaten);
    QCOMPARE(Db("SELECT Betrag FROM tab_buchungen WHERE Buchungs_ID='BU000002'"), QStringLiteral("800"));
  }

  // A key command asks whether it can run when it runs, not what the buttons showed at the
  // timer's last look (up to 300 ms earlier).
  void keysWorkBeforeTheButtonsCatchUp_data()
  {
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("result");
    // Strg+S right after typing G-7 into BU000002 stores the receipt.
    QTest::newRow("Strg+S right after typing")
      << int(fkSave) << true << "SELECT Beleg FROM tab_buchungen WHERE Buchungs_ID='BU000002'" << "G-7";
    // Strg+N right after choosing Abbuchung gives a second Abbuchung in the book.
    QTest::newRow("Strg+N right after choosing a booking")
      << int(fkNew) << false << "SELECT COUNT(*) FROM tab_buchungen WHERE Buchungstext='Abbuchung'" << "2";
    // Entf right after choosing Abbuchung removes it once the question is answered Yes.
    QTest::newRow("Entf right after choosing a booking")
      << int(fkDelete) << false << "SELECT COUNT(*) FROM tab_buchungen WHERE Buchungstext='Abbuchung'" << "0";
  }
  void keysWorkBeforeTheButtonsCatchUp()
  {
    QFETCH(int, command);
    QFETCH(bool, typed);
    QFETCH(QString, query);
    QFETCH(QString, result);
    // The delete question is answered by its text, so the other commands are not affected.
    msgs->TextAnswers[QStringLiteral("Sind Sie sicher, dass die gewählte Buchung gelöscht werden soll?")] = mbYes;
    if (typed) {
      Click(1);
      // No timer run after typing, so the buttons do not yet know of the change.
      QTest::keyClicks(ed()->Edit_Beleg, QStringLiteral("G-7"));
    } else {
      // The timer last saw the entry row; the arrow key chooses the last booking.
      grid()->setFocus();
      QTest::keyClick(grid(), Qt::Key_Up);
      QCOMPARE(grid()->CurrentRow(), 2);
    }
    // The command runs with the buttons still showing the earlier state, and must check its own
    // conditions.
    frame->OnKeyClicked(TFrameKeyTyp(command));
    QCOMPARE(Db(query), result);
  }

  // Stored texts longer than the fields take by typing are shown whole and saved unchanged.
  void longStoredTextsSurviveAnEdit()
  {
    // 150 and 45 characters are longer than the text and receipt fields accept when typed.
    const QString text = QString(150, QLatin1Char('T'));
    const QString beleg = QString(45, QLatin1Char('B'));
    book->Buchung("BU000009", "KT000003", "2024-05-01", 4, text, "12", beleg);
    frame->LadeBuchungen();
    Click(3);
    QCOMPARE(ed()->ComboBox_Buchungstext->currentText(), text);
    QCOMPARE(ed()->Edit_Beleg->text(), beleg);
    ed()->Edit_Betrag->setText(QStringLiteral("13"));
    QVERIFY(Press(ed()->Button_Buchung_Save));
    QCOMPARE(Db("SELECT Buchungstext||'|'||Beleg||'|'||Betrag FROM tab_buchungen WHERE Buchungs_ID='BU000009'"),
             text + QLatin1Char('|') + beleg + QStringLiteral("|13"));
    // On the entry row the limits for typing hold again.
    Click(model()->EntryRow());
    QTest::keyClicks(ed()->Edit_Beleg, QString(35, QLatin1Char('x')));
    // Typing on the entry row stops the receipt at 30 characters.
    QCOMPARE(ed()->Edit_Beleg->text().size(), 30);
  }

  // A field left as it was filled writes nothing back: stored values that the editor shows in
  // another form (a rounded amount, today's date for none) stay as they are, also in a copy.
  void untouchedFieldsKeepTheirStoredValues_data()
  {
    QTest::addColumn<QVariant>("datum");
    QTest::addColumn<QVariant>("betrag");
    QTest::newRow("three decimals") << QVariant(QStringLiteral("2024-05-01")) << QVariant(QStringLiteral("12.345"));
    QTest::newRow("no decimals") << QVariant(QStringLiteral("2024-05-01")) << QVariant(QStringLiteral("850"));
    // A real number stored in Betrag, not text.
    QTest::newRow("stored as a number") << QVariant(QStringLiteral("2024-05-01")) << QVariant(12.345);
    // No date stored: the editor shows the fixed day for it.
    QTest::newRow("no date") << QVariant() << QVariant(QStringLiteral("850.00"));
  }

  void untouchedFieldsKeepTheirStoredValues()
  {
    QFETCH(QVariant, datum);
    QFETCH(QVariant, betrag);
    // The row is inserted with bound values so that the date can be NULL and the amount text or
    // real.
    book->Db.Exec(QStringLiteral("INSERT INTO tab_buchungen (Buchungs_ID,Kategorie_ID,Datum,Buchungsart,Buchungstext,"
                                 "Beleg,Betrag) VALUES ('BU000009','KT000002',?,1,'Zins','',?)"),
                  {datum, betrag});
    // quote and typeof record the exact stored form, type included, not only the shown value.
    const QString stored = QStringLiteral("SELECT quote(Datum)||'|'||quote(Betrag)||'|'||typeof(Betrag) FROM tab_buchungen "
                                          "WHERE Buchungs_ID=");
    const QString before = Db(stored + QStringLiteral("'BU000009'"));
    frame->LadeBuchungen();
    Click(model()->FindeBuchung(QStringLiteral("BU000009")));
    QLineEdit *text = ed()->ComboBox_Buchungstext->lineEdit();
    text->setFocus();
    // The cursor goes to the end, so only the text field changes.
    text->end(false);
    QTest::keyClicks(text, QStringLiteral(" Mai"));
    QVERIFY(Press(ed()->Button_Buchung_Save));
    QCOMPARE(Db("SELECT Buchungstext FROM tab_buchungen WHERE Buchungs_ID='BU000009'"), QStringLiteral("Zins Mai"));
    // Date and amount are unchanged in value and in type.
    QCOMPARE(Db(stored + QStringLiteral("'BU000009'")), before);

    // A second change of the same booking still leaves them; the copy takes them as stored.
    ed()->Edit_Beleg->setFocus();
    QTest::keyClicks(ed()->Edit_Beleg, QStringLiteral("K-7"));
    QVERIFY(Press(ed()->Button_Buchung_SaveAsNew));
    QCOMPARE(Db("SELECT Beleg FROM tab_buchungen WHERE Buchungs_ID='BU000010'"), QStringLiteral("K-7"));
    // The copy takes the date exactly as stored.
    QCOMPARE(Db(stored + QStringLiteral("'BU000010'")).section(QLatin1Char('|'), 0, 0), before.section(QLatin1Char('|'), 0, 0));
    // The copy takes the amount as stored, as text.
    QCOMPARE(Db("SELECT Betrag FROM tab_buchungen WHERE Buchungs_ID='BU000010'"), betrag.toString());
    // Saving the copy leaves the original row as it was.
    QCOMPARE(Db(stored + QStringLiteral("'BU000009'")), before);

    // A changed amount is stored as typed.
    Click(model()->FindeBuchung(QStringLiteral("BU000009")));
    ed()->Edit_Betrag->setFocus();
    ed()->Edit_Betrag->selectAll();
    // The old amount is selected and overwritten with 12,3.
    QTest::keyClicks(ed()->Edit_Betrag, QStringLiteral("12,3"));
    QVERIFY(Press(ed()->Button_Buchung_Save));
    // The typed 12,3 is stored as 12.3, while the date still keeps its stored form.
    QCOMPARE(Db("SELECT Betrag FROM tab_buchungen WHERE Buchungs_ID='BU000009'"), QStringLiteral("12.3"));
    QCOMPARE(Db(stored + QStringLiteral("'BU000009'")).section(QLatin1Char('|'), 0, 0), before.section(QLatin1Char('|'), 0, 0));
  }

  // Text from a screen reader or dictation keeps the fields' limits.
  void assistiveTextKeepsTheLimits()
  {
    Click(0);
    const QString flood(100000, QLatin1Char('y'));
    // Both texts of 100000 characters come in through the accessibility interface, not by typing.
    QAccessible::queryAccessibleInterface(ed()->ComboBox_Buchungstext->lineEdit())->setText(QAccessible::Value, flood);
    QAccessible::queryAccessibleInterface(ed()->Edit_Beleg)->editableTextInterface()->insertText(0, flood);
    QVERIFY(Press(ed()->Button_Buchung_Save));
    // The text is cut to 100 characters. The receipt insert at position 0 keeps the stored G-1, so
    // only 30 - 3 = 27 y get in.
    QCOMPARE(Db("SELECT length(Buchungstext)||'|'||Beleg FROM tab_buchungen WHERE Buchungs_ID='BU000001'"),
             QStringLiteral("100|") + QString(27, QLatin1Char('y')) + QStringLiteral("G-1"));
  }

  void currencyUnitShownAsWritten()
  {
    // The unit contains markup, which must be shown as written.
    values.Waehrung = QStringLiteral("<h1>Taler</h1>");
    // The frame is rebuilt, because the unit is read when the frame is built.
    frame.reset();
    QVERIFY(Open());
    QLabel *label = ed()->Label_Waehrung;
    QCOMPARE(label->text(), QStringLiteral("<h1>Taler</h1>"));
    // One line of the label's font, not a heading.
    QCOMPARE(label->sizeHint().height(), QLabel(QStringLiteral("Taler"), label->parentWidget()).sizeHint().height());
  }

  void reloadAsksBeforeTheListMoves_data()
  {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("stored");
    QTest::newRow("Yes saves onto the edited booking") << int(mbYes) << "Miete März";
    QTest::newRow("No drops") << int(mbNo) << "Miete Februar";
  }
  void reloadAsksBeforeTheListMoves()
  {
    QFETCH(int, answer);
    QFETCH(QString, stored);
    Click(1);
    ed()->ComboBox_Buchungstext->setEditText(QStringLiteral("Miete März"));
    msgs->Answers << TMsgButton(answer);
    // Typing into the search starts its delay timer, and SucheAnwenden below does what the timer
    // would do.
    QTest::keyClicks(frame->Panel_Ansicht->Edit_Suche, QStringLiteral("a"));
    frame->Panel_Ansicht->SucheAnwenden();  // the pause in typing
    QCOMPARE(msgs->Texts(), QStringList{"Sollen die Änderungen jetzt gespeichert werden?"});
    QCOMPARE(Db("SELECT Buchungstext FROM tab_buchungen WHERE Buchungs_ID='BU000002'"), stored);
    // Yes saves onto BU000002 itself, so at most one Miete März exists.
    QCOMPARE(Db("SELECT COUNT(*) FROM tab_buchungen WHERE Buchungstext='Miete März'"), QString::number(answer == mbYes));
    // Still three bookings: no new one was made.
    QCOMPARE(Db("SELECT COUNT(*) FROM tab_buchungen"), QStringLiteral("3"));
    QVERIFY(!ed()->FChangeDaten);
    // After the reload the entry row is current, with no changes pending.
    QCOMPARE(grid()->CurrentRow(), model()->EntryRow());
  }

  void reloadWithUnsaveableChangesKeepsTheList()
  {
    Click(1);
    ed()->Edit_Betrag->setText(QStringLiteral(","));
    msgs->Answers << mbYes;
    // Yes is answered, but the comma alone cannot be saved.
    frame->Panel_Ansicht->ComboBox_Ansicht_Buchungsart->setCurrentIndex(4);
    // The kind filter is set back, and list, row and typed amount stay as they were.
    QCOMPARE(frame->Panel_Ansicht->ComboBox_Ansicht_Buchungsart->currentIndex(), 0);
    QCOMPARE(model()->rowCount(), 4);
    QCOMPARE(grid()->CurrentRow(), 1);
    QCOMPARE(ed()->Edit_Betrag->text(), QStringLiteral(","));
  }

  void searchWithQuoteAndWildcards()
  {
    TBuchungenAnsicht *a = frame->Panel_Ansicht;
    QSignalSpy reloads(a, &TBuchungenAnsicht::FilterGeaendert);
    // The quote must not break the search.
    QTest::keyClicks(a->Edit_Suche, QStringLiteral("\"m"));
    // Typing waits for a pause; the last text counts.
    QCOMPARE(reloads.size(), 0);
    QCOMPARE(model()->BuchungCount(), 3);
    QVERIFY(a->SuchTimer()->isActive());
    QTest::keyClick(a->Edit_Suche, Qt::Key_Backspace);
    a->SucheAnwenden();  // what the timer runs
    QCOMPARE(reloads.size(), 1);
    // After the backspace the search is a lone quote, which matches no booking.
    QCOMPARE(model()->BuchungCount(), 0);
    // The underscore matches any single character, so m_ete finds Miete Februar.
    a->Edit_Suche->setText(QStringLiteral("m_ete"));
    a->SucheAnwenden();
    QCOMPARE(model()->BuchungCount(), 1);
    // Only the 800 Ausgabe is listed, so the Aktiva sum is 0,00.
    QCOMPARE(frame->Summe(kaAusgaben), QStringLiteral("800"));
    QCOMPARE(frame->Summe(kaAktiva), QStringLiteral("0,00"));
    // Another filter change serves a pending search at once.
    QTest::keyClicks(a->Edit_Suche, QStringLiteral("x"));
    // Changing the search field applies the pending x at once and stops the timer.
    a->ComboBox_Suche->setCurrentIndex(1);
    QVERIFY(!a->SuchTimer()->isActive());
    QCOMPARE(model()->BuchungCount(), 0);
    a->ComboBox_Suche->setCurrentIndex(0);
    // The timer enables the clear button for the remaining text.
    frame->Timer1Timer();
    QVERIFY(a->Button_Suche_Clear->isEnabled());
    QTest::mouseClick(a->Button_Suche_Clear, Qt::LeftButton);
    // Clearing the search shows all three bookings again.
    QCOMPARE(model()->BuchungCount(), 3);
  }

  void periodByDatesCorrectsAndReloads()
  {
    TKSWPeriodPanel *z = frame->Panel_Ansicht->Zeitraum;
    auto type = [](TKSWDatePickerEdit *e, const QString &digits) {
      // The cursor goes to the start, so the typed digits overwrite the date.
      e->setFocus();
      e->home(false);
      QTest::keyClicks(e, digits);
      e->FinishTyping();  // the pause after the last key
    };
    // The dates are set while the fields are still disabled.
    z->Edit_Zeitraum_Vom->SetText(QStringLiteral("15.01.2024"));
    z->Edit_Zeitraum_Bis->SetText(QStringLiteral("15.01.2024"));
    QVERIFY(!z->Edit_Zeitraum_Vom->isEnabled());
    // Index 5 is the choice that enables the date fields, and the list then holds only the set
    // day, which has no bookings.
    z->ComboBox_Zeitraum->setCurrentIndex(5);
    QVERIFY(z->Edit_Zeitraum_Vom->isEnabled());
    QCOMPARE(model()->BuchungCount(), 0);
    type(z->Edit_Zeitraum_Vom, QStringLiteral("01022024"));
    // The corrected range holds the booking of 2024-02-01.
    QCOMPARE(z->Bis(), QStringLiteral("01.03.2024"));  // "vom" after "bis": corrected
    QCOMPARE(model()->BuchungCount(), 1);
    // A half-typed date changes nothing; the complete one reloads.
    z->Edit_Zeitraum_Bis->clear();
    // 3103 is only half a date.
    type(z->Edit_Zeitraum_Bis, QStringLiteral("3103"));
    QCOMPARE(model()->BuchungCount(), 1);
    type(z->Edit_Zeitraum_Bis, QStringLiteral("31032024"));
    // The range up to 31.03.2024 holds the bookings of 02-01 and 03-05.
    QCOMPARE(model()->BuchungCount(), 2);
    // Index 0 shows all bookings and keeps the typed dates.
    z->ComboBox_Zeitraum->setCurrentIndex(0);
    QCOMPARE(model()->BuchungCount(), 3);
    QCOMPARE(z->Bis(), QStringLiteral("31.03.2024"));
  }

  void typingOverADateGivesTheDateTyped()
  {
    TKSWPeriodPanel *z = frame->Panel_Ansicht->Zeitraum;
    // Index 5 with a ten-day range.
    z->SetWerte(5, QStringLiteral("10.01.2026"), QStringLiteral("20.01.2026"));
    frame->LadeBuchungen();
    QSignalSpy reloads(frame->Panel_Ansicht, &TBuchungenAnsicht::FilterGeaendert);
    TKSWDatePickerEdit *bis = z->Edit_Zeitraum_Bis;
    bis->setFocus();
    bis->home(false);
    // "05" over "bis" reads 05.01.2026, before "vom": a pause there must not correct it.
    QTest::keyClicks(bis, QStringLiteral("05"));
    // A wait longer than the typing pause, with no reload and no correction of the half-typed
    // date.
    QTest::qWait(1500);
    QCOMPARE(reloads.size(), 0);
    QTest::keyClicks(bis, QStringLiteral("022027"));
    // Tab ends the typing: the date is taken as typed, reloads once and focus moves on.
    QTest::keyClick(bis, Qt::Key_Tab);
    QCOMPARE(z->Bis(), QStringLiteral("05.02.2027"));
    QCOMPARE(reloads.size(), 1);
    QVERIFY(!bis->hasFocus());
  }

  // Tab leaves the grid for the view options in their order; the grid's row stays.
  void tabLeavesTheGrid()
  {
    TBuchungenAnsicht *a = frame->Panel_Ansicht;
    TKSWPeriodPanel *z = a->Zeitraum;
    // A date range enables the date fields, so they are part of the Tab order.
    z->SetWerte(5, QStringLiteral("01.01.2024"), QStringLiteral("31.12.2024"));
    Click(0);
    QVERIFY(grid()->hasFocus());
    QList<QWidget *> seen;
    // Each Tab is sent to whatever has focus, as a keyboard would do.
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      seen << QApplication::focusWidget();
    }
    const QList<QWidget *> expected = {z->ComboBox_Zeitraum, z->Edit_Zeitraum_Vom, z->Edit_Zeitraum_Bis,
                                       a->ComboBox_Ansicht_Buchungsart, a->Edit_Suche};
    QCOMPARE(seen, expected);
    QCOMPARE(grid()->CurrentRow(), 0);
  }

  void nrColumnFitsTheHighestNumber_data()
  {
    QTest::addColumn<int>("nr");
    QTest::newRow("one digit") << 9;
    QTest::newRow("six digits") << 100000;
    QTest::newRow("seven digits") << 1000000;
  }
  void nrColumnFitsTheHighestNumber()
  {
    QFETCH(int, nr);
    const QFontMetrics fm(grid()->font());
    const int w = TBuchungenGrid::NrSpaltenBreite(fm, nr);
    // At least 45 pixels, and the number fits with 2 pixels on each side.
    QVERIFY(w >= 45);
    QVERIFY(fm.horizontalAdvance(QString::number(nr)) <= w - 2 * 2);
    // The grid applies it when the list is loaded.
    QCOMPARE(grid()->columnWidth(spNr), TBuchungenGrid::NrSpaltenBreite(fm, model()->BuchungCount()));
  }

  void amountThatDoesNotFitIsMarkedCut()
  {
    // A fixed font, so the widths measured below do not depend on the grid's font.
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    const QFontMetrics fm(f);
    const QString amount = QStringLiteral("250.000,00");
    const int whole = fm.horizontalAdvance(amount);
    // An amount that fits is returned as it is.
    QCOMPARE(TBuchungenDelegate::BetragText(fm, amount, whole), amount);
    // One digit too narrow: the front is replaced by an ellipsis and the decimals are kept.
    const QString cut = TBuchungenDelegate::BetragText(fm, amount, whole - fm.horizontalAdvance(QStringLiteral("2")));
    QVERIFY2(cut.startsWith(QChar(0x2026)) && cut.endsWith(QStringLiteral(",00")), qPrintable(cut));
    QVERIFY(fm.horizontalAdvance(cut) <= whole - fm.horizontalAdvance(QStringLiteral("2")));
  }

  void bookingWithMissingCategoryIsNotMoved()
  {
    // The booking names a category id that the book does not have.
    book->Buchung("BU000009", "KT000077", "2024-05-01", 4, "Verwaist", "5");
    frame->LadeBuchungen();
    Click(3);
    // The category cell is empty, and the editor chooses no category.
    QCOMPARE(model()->Zelle(3, spKategorie), QString());
    QCOMPARE(ed()->ComboBox_Kategorie->currentIndex(), -1);
    ed()->ComboBox_Buchungstext->setEditText(QStringLiteral("geändert"));
    QVERIFY(Press(ed()->Button_Buchung_Save));
    // The save is refused with the category message.
    QCOMPARE(msgs->Texts().last(),
             QStringLiteral("Folgende Angaben fehlen oder sind unvollständig:\n\nEs wurde keine Kategorie gewählt!\n"));
    // The row keeps its category id and text.
    QCOMPARE(Db("SELECT Kategorie_ID||Buchungstext FROM tab_buchungen WHERE Buchungs_ID='BU000009'"),
             QStringLiteral("KT000077Verwaist"));
  }

  void keyCommands()
  {
    Click(1);
    ed()->ComboBox_Buchungstext->setFocus();
    // Delete with focus in the text field does not delete a booking.
    frame->OnKeyClicked(fkDelete);
    QCOMPARE(Db("SELECT COUNT(*) FROM tab_buchungen"), QStringLiteral("3"));
    grid()->setFocus();
    msgs->Answers << mbYes;
    // With the grid focused and Yes answered, Delete removes BU000002.
    frame->OnKeyClicked(fkDelete);
    QCOMPARE(Db("SELECT COUNT(*) FROM tab_buchungen"), QStringLiteral("2"));
    ed()->Edit_Beleg->setText(QStringLiteral("X-9"));
    frame->Timer1Timer();
    // Row 1 is now BU000003, and the save writes the receipt to it.
    frame->OnKeyClicked(fkSave);
    QCOMPARE(Db("SELECT Beleg FROM tab_buchungen WHERE Buchungs_ID='BU000003'"), QStringLiteral("X-9"));
    QVERIFY(!frame->SnapLine_Buchen->IsSnapped());
    // The edit command collapses the editor panel through the snap line.
    frame->OnKeyClicked(fkEdit);
    QVERIFY(frame->SnapLine_Buchen->IsSnapped());
    // The collapsed bar is seen whole, its ten pixels inside the collapsed panel.
    QCoreApplication::processEvents();
    QCOMPARE(frame->Panel_Buchen_Daten->height(), 10);
    QCOMPARE(frame->SnapLine_Buchen->geometry(), QRect(0, 0, frame->Panel_Buchen_Daten->width(), 10));
    Shot(frame.get(), QStringLiteral("buchungen_eingeklappt"));
    // A second edit command shows the editor again.
    frame->OnKeyClicked(fkEdit);
    QVERIFY(ed()->isVisible());
  }

  void leavingWithUnsaveableChanges()
  {
    Click(0);
    ed()->Edit_Betrag->setText(QStringLiteral("1.2.3"));
    msgs->Answers << mbYes;
    // The main window settles changes before it destroys a view; a failed save keeps the view.
    QVERIFY(!frame->ConfirmPendingChanges());
    // Two messages: the question, then the list of faults.
    QCOMPARE(msgs->Texts().size(), 2);
    QCOMPARE(msgs->Texts().at(0), QStringLiteral("Sollen die Änderungen jetzt gespeichert werden?"));
    // Destroying the view asks nothing and writes nothing, whatever is still pending.
    ed()->Edit_Betrag->setText(QStringLiteral("9"));
    QVERIFY(ed()->FChangeDaten);
    // The pending 9 is not written, and no further message appears.
    frame.reset();
    QCOMPARE(msgs->Texts().size(), 2);
    QCOMPARE(Db("SELECT Betrag FROM tab_buchungen WHERE Buchungs_ID='BU000001'"), QStringLiteral("1500.00"));
  }

  void layoutAndSettingsKept()
  {
    frame->Panel_Ansicht->Edit_Suche->setText(QStringLiteral("Geh"));
    grid()->setColumnWidth(spText, 30);
    // A width of 10 is read back as 20.
    grid()->setColumnWidth(spKategorie, 10);
    grid()->setColumnWidth(spBeleg, 150);
    // Index 3 is one of the kind filters, and the view then hides a column.
    frame->Panel_Ansicht->ComboBox_Ansicht_Buchungsart->setCurrentIndex(3);
    // The settings are written when the frame is destroyed.
    frame.reset();
    const TIniFile ini(values.SettingsFile);
    QCOMPARE(ini.ReadInteger("BUCHEN", "Spalte2", 0), 30);
    QCOMPARE(ini.ReadInteger("BUCHEN", "Spalte3", 0), 20);
    QCOMPARE(ini.ReadInteger("BUCHEN", "Spalte6", 0), 65);  // hidden: the remembered width
    QCOMPARE(values.BuchungenEinstellungen.Suche, QStringLiteral("Geh"));
    QCOMPARE(values.BuchungenEinstellungen.Buchungsart, 3);
    // Reopened on the same values, the frame restores the receipt width and the search.
    QVERIFY(Open());
    QCOMPARE(grid()->columnWidth(spText), 200);
    QCOMPARE(grid()->columnWidth(spBeleg), 150);
    QCOMPARE(frame->Panel_Ansicht->Edit_Suche->text(), QStringLiteral("Geh"));
    // The search Geh together with filter 3 leaves no booking.
    QCOMPARE(model()->BuchungCount(), 0);
  }

  void exportWritesTheGrid()
  {
    TFileDialogAnswers files;
    const QString path = settings.filePath(QStringLiteral("liste"));
    // The name is given without an extension, and the export adds .csv.
    files.Answers << path;
    frame->TB_Buchen_Export->trigger();
    QFile f(path + QStringLiteral(".csv"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The split is on LF only, so each line keeps its CR.
    QCOMPARE(lines.size(), 6);
    // Fields are in quotes and separated by semicolons, as the grid shows them; the last field of
    // this booking is empty.
    QCOMPARE(lines.at(1), QByteArray("\"1\";\"05.01.2024\";\"Gehalt\";\"Konten:Girokonto\";\"G-1\";\"1.500,00\";\"\"\r"));
    // The file dialog suggests this name.
    QCOMPARE(files.Requests.first().FileName, QStringLiteral("Tallivo_Buchungen"));
  }
};

QTEST_MAIN(TestFrame)
#include "test_frame.moc"
