/*
 * Checks the list dialog TDLG_Liste against a fresh TTestBook: entries are added, edited, moved
 * and deleted in the dialog, and the book's list changes only when Speichern is pressed.
 * TInputAnswers takes the place of the input box, feeding queued answers and recording each
 * request, and TMsgRecorder answers the yes/no questions. Commands are called directly, clicked or
 * sent as keys. Timer1Timer is called by hand wherever a check depends on the buttons' enabled
 * state. The last test reaches the dialog through BearbeiteListe, with WhenModal acting on it once
 * it is shown modally.
 */
#include "TestBook.h"
#include "KSWDsgListBox.h"
#include "TestModal.h"
#include "TestSupport.h"
#include "Unit_DLG_Liste.h"
#include "Unit_Func_Listen.h"

#include <QDialog>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

namespace {
// Answers the input box with the queued texts (an empty queue cancels).
class TInputAnswers {
public:
  // Installs the handler for the life of the object. Each request is appended before the queue is
  // looked at, so a cancelled box still shows up in Requests.
  TInputAnswers()
  {
    SetInputHandler([this](const TInputRequest &r, QString &value) {
      Requests.append(r);
      // A false return is what the dialog gets back when the box is cancelled, so answers must be
      // queued before each command that asks.
      if (Answers.isEmpty())
        return false;
      value = Answers.takeFirst();
      return true;
    });
  }
  // The lambda captures this, so the handler is replaced before the object goes away and a later
  // input box cannot reach a destroyed recorder.
  ~TInputAnswers() { SetInputHandler(TInputHandler()); }
  QStringList Answers;
  QList<TInputRequest> Requests;
};
}  // namespace

class TestDlgListe : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { UsePrivateHome(); }

  // The dialog starts from the stored Miete and Strom, and every change is checked against the
  // dialog first and the book second.
  void commandsChangeOnlyTheDialogUntilSaved()
  {
    TTestBook b;
    SpeichereListe(b.Db, kaAusgaben, {"Miete", "Strom"});
    TMsgRecorder msgs;
    TInputAnswers input;
    TDLG_Liste dlg(nullptr, QStringLiteral("Buchungstexte - Ausgaben"), &b.Db, kaAusgaben);
    dlg.show();
    QCOMPARE(dlg.Eintraege(), (QStringList{"Miete", "Strom"}));
    // One answer per Add below: the leading blanks of the first are kept as typed, the second
    // matches Miete except for case, and the third holds only blanks.
    input.Answers << "  Wasser" << "miete" << "   ";
    dlg.Button_AddClick();
    dlg.Button_AddClick();  // differs only in case: dropped
    dlg.Button_AddClick();  // blanks only: dropped
    QCOMPARE(dlg.Eintraege(), (QStringList{"Miete", "Strom", "  Wasser"}));
    QCOMPARE(input.Requests.first().Caption, QStringLiteral("Hinzufügen"));
    QCOMPARE(input.Requests.first().Prompt, QStringLiteral("Neuer Eintrag:"));
    // The list's first focus makes its first entry current without selecting it; adding keeps it unselected.
    dlg.ListBox_Liste->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    // With row 0 current but unselected, adding Gas leaves no entry selected, so GewaehlterEintrag
    // reports -1.
    input.Answers << "Gas";
    dlg.Button_AddClick();
    QCOMPARE(dlg.GewaehlterEintrag(), -1);
    QVERIFY(dlg.ListBox_Liste->selectedItems().isEmpty());
    // Removes Gas (row 3) straight from the list widget, which hands the item over, so the checks
    // below start from three entries.
    delete dlg.ListBox_Liste->takeItem(3);

    dlg.ListBox_Liste->setCurrentRow(0);
    // The timer sets the buttons from the selected row: row 0 can move down but not up.
    dlg.Timer1Timer();
    QVERIFY(!dlg.Button_Up->isEnabled());
    QVERIFY(dlg.Button_Down->isEnabled());
    // Moving down swaps rows 0 and 1 and keeps the moved Miete current, now at row 1.
    dlg.Button_DownClick();
    QCOMPARE(dlg.Eintraege(), (QStringList{"Strom", "Miete", "  Wasser"}));
    QCOMPARE(dlg.ListBox_Liste->currentRow(), 1);
    input.Answers << "Strom";
    dlg.Button_EditClick();  // editing into a duplicate is allowed
    QCOMPARE(dlg.Eintraege(), (QStringList{"Strom", "Strom", "  Wasser"}));
    // The edit box was prefilled with the entry being edited, Miete, before it became Strom.
    QCOMPARE(input.Requests.last().Default, QStringLiteral("Miete"));
    dlg.ListBox_Liste->setCurrentRow(2);
    dlg.Timer1Timer();
    QVERIFY(!dlg.Button_Down->isEnabled());
    QTest::qWait(0);
    // A picture of the dialog is saved only when TALLIVO_SHOTS names a folder.
    const QString shots = qEnvironmentVariable("TALLIVO_SHOTS");
    if (!shots.isEmpty())
      dlg.grab().save(shots + QStringLiteral("/bookings_listdialog.png"));
    // The first delete is answered No and changes nothing. The second is answered Yes and removes
    // the selected row 2, leaving no selection.
    msgs.Answers << mbNo << mbYes;
    dlg.Button_DeleteClick();
    QCOMPARE(dlg.Eintraege().size(), 3);
    dlg.Button_DeleteClick();
    QCOMPARE(msgs.Texts().last(), QStringLiteral("Soll der gewählte Eintrag entfernt werden?"));
    QCOMPARE(dlg.Eintraege(), (QStringList{"Strom", "Strom"}));
    QCOMPARE(dlg.ListBox_Liste->selectedItems().size(), 0);

    // Until Speichern, the book still holds the list it started with.
    QStringList stored;
    LadeListe(b.Db, kaAusgaben, stored);
    QCOMPARE(stored, (QStringList{"Miete", "Strom"}));
    // Saving writes the dialog's entries, duplicate included, and accepts the dialog.
    dlg.Button_SaveClick();
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    LadeListe(b.Db, kaAusgaben, stored);
    QCOMPARE(stored, (QStringList{"Strom", "Strom"}));
  }

  // The commands (and Enter and Delete in the list) ask for a selected entry when they run, not
  // what the buttons showed at the timer's last look: an entry that is current but no longer
  // selected is left alone.
  // Enter acts on the focused control; only "Speichern" itself saves.
  void enterActsOnTheFocusedControl_data()
  {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("asked");   // caption of the input box Enter opens
    QTest::addColumn<int>("result");      // -1: the dialog stays open
    QTest::addColumn<QString>("stored");
    // Enter on the list edits the selected Miete, and Enter on Hinzufügen opens the add box.
    // Neither closes the dialog, so the stored text stays at the single Miete.
    QTest::newRow("list") << "list" << "Bearbeiten" << -1 << "Miete\r\n";
    QTest::newRow("Hinzufügen") << "add" << "Hinzufügen" << -1 << "Miete\r\n";
    QTest::newRow("Abbrechen") << "cancel" << "" << int(QDialog::Rejected) << "Miete\r\n";
    // Only Speichern writes Gas. The stored text holds each entry followed by CR LF.
    QTest::newRow("Speichern") << "save" << "" << int(QDialog::Accepted) << "Miete\r\nGas\r\n";
  }
  void enterActsOnTheFocusedControl()
  {
    QFETCH(QString, control);
    QFETCH(QString, asked);
    QFETCH(int, result);
    QFETCH(QString, stored);
    TTestBook b;
    SpeichereListe(b.Db, kaAusgaben, {"Miete"});
    TMsgRecorder msgs;
    TInputAnswers input;
    TDLG_Liste dlg(nullptr, QStringLiteral("Buchungstexte - Ausgaben"), &b.Db, kaAusgaben);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    input.Answers << "Gas";
    // A real click adds Gas, so the dialog holds Miete and Gas. Its request is cleared so that
    // only the request Enter makes is counted.
    QTest::mouseClick(dlg.Button_Add, Qt::LeftButton);
    input.Requests.clear();
    // Selecting row 0 and running the timer makes an edit of the first entry possible.
    dlg.ListBox_Liste->setCurrentRow(0);
    dlg.Timer1Timer();
    QWidget *target = control == QLatin1String("list")     ? static_cast<QWidget *>(dlg.ListBox_Liste)
                      : control == QLatin1String("add")    ? static_cast<QWidget *>(dlg.Button_Add)
                      : control == QLatin1String("cancel") ? static_cast<QWidget *>(dlg.Button_Cancel)
                                                           : static_cast<QWidget *>(dlg.Button_Save);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(input.Requests.size(), asked.isEmpty() ? 0 : 1);
    if (!asked.isEmpty())
      QCOMPARE(input.Requests.first().Caption, asked);
    // A non-negative result means the dialog closed with that result.
    QCOMPARE(dlg.isVisible(), result < 0);
    if (result >= 0)
      QCOMPARE(dlg.result(), result);
    // The row is read from the book itself, so only a save can change it.
    QCOMPARE(b.Wert("SELECT Namen FROM tab_listen WHERE Art=4"), stored);
  }

  void commandsNeedASelectedEntry_data()
  {
    QTest::addColumn<QString>("command");
    QTest::newRow("Entf") << "delete";
    QTest::newRow("Enter") << "edit";
    QTest::newRow("up") << "up";
    QTest::newRow("down") << "down";
  }
  // Each command must leave an entry alone that is current but not selected.
  void commandsNeedASelectedEntry()
  {
    QFETCH(QString, command);
    TTestBook b;
    SpeichereListe(b.Db, kaAktiva, {"Zins", "Dividende", "Miete"});
    TMsgRecorder msgs;
    TInputAnswers input;
    input.Answers << "geändert";
    TDLG_Liste dlg(nullptr, QString(), &b.Db, kaAktiva);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.ListBox_Liste->setCurrentRow(1);
    // Running the timer while row 1 is selected enables the buttons, so the commands below are not
    // stopped by a disabled button.
    dlg.Timer1Timer();
    QVERIFY(dlg.Button_Delete->isEnabled());
    // Clearing the selection keeps row 1 current but leaves nothing selected.
    dlg.ListBox_Liste->clearSelection();
    QCOMPARE(dlg.ListBox_Liste->currentRow(), 1);
    if (command == QLatin1String("delete"))
      QTest::keyClick(dlg.ListBox_Liste, Qt::Key_Delete);
    else if (command == QLatin1String("edit"))
      QTest::keyClick(dlg.ListBox_Liste, Qt::Key_Return);
    else
      (command == QLatin1String("up") ? dlg.Button_Up : dlg.Button_Down)->click();
    // No entry moved or changed, no question was asked and no input box opened.
    QCOMPARE(dlg.Eintraege(), (QStringList{"Zins", "Dividende", "Miete"}));
    QVERIFY(msgs.Messages.isEmpty());
    QVERIFY(input.Requests.isEmpty());
  }

  void editListOnlyReloadsAfterSave_data()
  {
    QTest::addColumn<bool>("save");
    QTest::newRow("save") << true;
    QTest::newRow("cancel") << false;
  }
  // BearbeiteListe opens the dialog modally for a kind and hands the result back through the list
  // it is given.
  void editListOnlyReloadsAfterSave()
  {
    QFETCH(bool, save);
    TTestBook b;
    TInputAnswers input;
    input.Answers << "Gehalt";
    QStringList list{"bisher"};
    QString title;
    // WhenModal runs the lambda on the dialog that BearbeiteListe opens: it takes the title, adds
    // Gehalt from the queued answer, then saves or cancels.
    WhenModal<TDLG_Liste>([save, &title](TDLG_Liste *dlg) {
      title = dlg->windowTitle();
      dlg->Button_AddClick();
      (save ? dlg->Button_Save : dlg->Button_Cancel)->click();
    });
    const bool saved = BearbeiteListe(b.Db, kaEinnahmen, list);
    // The title is built from the kind passed in, here kaEinnahmen.
    QCOMPARE(title, QStringLiteral("Buchungstexte - Einnahmen"));
    QCOMPARE(saved, save);
    // After a save the caller's list holds only Gehalt, not bisher, so the dialog did not start
    // from the list passed in. A cancel leaves the list as given.
    QCOMPARE(list, save ? QStringList{"Gehalt"} : QStringList{"bisher"});
    // For kaNone the call reports false.
    QVERIFY(!BearbeiteListe(b.Db, kaNone, list));
  }
};

QTEST_MAIN(TestDlgListe)
#include "test_dlgliste.moc"
