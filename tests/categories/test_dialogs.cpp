/*
 * Drives the category, document and picture dialogs the way a user would and checks what ends up
 * in the database. Each test builds a fresh TTestBook, opens one dialog on its Db, and acts on the
 * dialog's public widgets with QTest key and mouse events, the clipboard or the accessibility
 * interface. TMsgRecorder collects any message boxes raised in the meantime. The first slot points
 * the program's home at a private location, so every later test runs against isolated settings.
 */
#include "CategoriesFixture.h"
#include "KSWDsgLabeledEdit.h"
#include "KSWDsgMemo.h"
#include "TestSupport.h"
#include "Unit_DLG_BildView.h"
#include "Unit_DLG_Dokument.h"
#include "Unit_DLG_Kategorie.h"
#include "Unit_Kategorie_Daten.h"
#include "VistaQuadCheckBox.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

// The category editor driven as a person does: typing, the counter, saving and its messages; and
// the dialogs of this view with stored texts longer than their fields take by typing.
class TestDialogs : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { UsePrivateHome(); }

  // Both new modes expect an empty identifier, name and counter text. The "new sub" row still
  // expects the passed parent. Both edit modes keep the passed identifier and parent and load the
  // stored name "Gehalt".
  void modes_data()
  {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("name");
    QTest::newRow("new main") << int(kmNewKategorie) << "Neue Kategorie | Einnahmen" << "" << "" << "";
    QTest::newRow("new sub") << int(kmNewUnterkat) << "Neue Unterkategorie | Einnahmen" << "" << "KT000001" << "";
    QTest::newRow("edit main") << int(kmEditKategorie) << "Kategorie bearbeiten | Einnahmen" << "KT000001" << "KT000009" << "Gehalt";
    QTest::newRow("edit sub") << int(kmEditUnterkat) << "Unterkategorie bearbeiten | Einnahmen" << "KT000001" << "KT000009" << "Gehalt";
  }

  void modes()
  {
    QFETCH(int, mode);
    QFETCH(QString, title);
    QFETCH(QString, id);
    QFETCH(QString, parent);
    QFETCH(QString, name);
    TTestBook book;
    // Stores "Gehalt" with the nine-character description "Monatlich", so the edit modes show a
    // counter of 255 − 9 = 246.
    book.Kategorie("KT000001", "", 3, "Gehalt", "Monatlich");
    // Whatever is passed, the new modes start without an identifier.
    TDLG_Kategorie dlg(nullptr, &book.Db, kaEinnahmen, TKategorieMode(mode), "KT000001", "KT000009");
    QCOMPARE(dlg.windowTitle(), title);
    QCOMPARE(dlg.GetKategorieID(), id);
    QCOMPARE(dlg.GetUnterkatID(), parent);
    QCOMPARE(dlg.GetBezeichnung(), name);
    QCOMPARE(dlg.Edit_Bezeichnung->MaxLength(), 50);
    QCOMPARE(dlg.size(), QSize(417, 282));
    // With nothing loaded the counter reads "Noch 255 Zeichen" without dots; after loading the
    // description it gains the trailing "...".
    QCOMPARE(dlg.Label_Beschreibung_Count->text(), name.isEmpty() ? QStringLiteral("Noch 255 Zeichen") : QStringLiteral("Noch 246 Zeichen..."));
  }

  // Around the colour threshold: 239 characters leave 16 and the counter stays grey, while 240
  // leave 15 and it turns red. Typing past 255 is refused. In the last row the 253 letters plus a
  // line break counting two reach 255, so the final "b" is dropped and the stored string is 254
  // characters.
  void counterWhileTyping_data()
  {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("length");
    QTest::newRow("239") << QString(239, 'a') << "Noch 16 Zeichen..." << QColor(128, 128, 128) << 239;
    QTest::newRow("240") << QString(240, 'a') << "Noch 15 Zeichen..." << QColor(255, 0, 0) << 240;
    QTest::newRow("255") << QString(255, 'a') << "Keine Eingabe mehr möglich!" << QColor(255, 0, 0) << 255;
    QTest::newRow("more is refused") << QString(270, 'a') << "Keine Eingabe mehr möglich!" << QColor(255, 0, 0) << 255;
    QTest::newRow("line break counts two") << QString(253, 'a') + "\nb" << "Keine Eingabe mehr möglich!" << QColor(255, 0, 0) << 254;
  }

  void counterWhileTyping()
  {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(int, length);
    TTestBook book;
    TDLG_Kategorie dlg(nullptr, &book.Db, kaAktiva, kmNewKategorie, "", "");
    // Sends characters one at a time, with a Return key for each line break, so the limit is
    // applied keystroke by keystroke.
    for (const QChar c : typed) {
      if (c == '\n')
        QTest::keyClick(dlg.Memo_Beschreibung, Qt::Key_Return);
      else
        QTest::keyClicks(dlg.Memo_Beschreibung, QString(c));
    }
    QCOMPARE(dlg.Label_Beschreibung_Count->text(), text);
    QCOMPARE(dlg.Label_Beschreibung_Count->palette().color(QPalette::WindowText), color);
    QCOMPARE(dlg.GetBeschreibung().size(), length);
  }

  void savingAndItsMessages()
  {
    TTestBook book;
    TMsgRecorder msgs;
    TDLG_Kategorie dlg(nullptr, &book.Db, kaAusgaben, kmNewKategorie, "", "");
    // A name of spaces only counts as empty: an error message appears, the dialog stays open
    // (result Rejected) and no row is written.
    QTest::keyClicks(dlg.Edit_Bezeichnung, "   ");
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(msgs.Texts(), QStringList{"Bitte geben Sie eine Bezeichnung an!"});
    QCOMPARE(msgs.Messages.at(0).DlgType, mtError);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(book.Count("tab_kategorien"), 0);

    // The double quotes must reach the database unchanged. The Art value 4 expected below is what
    // a kaAusgaben dialog writes.
    dlg.Edit_Bezeichnung->setText("Versicherung \"Haus\"");
    QTest::keyClicks(dlg.Memo_Beschreibung, "Art");
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.GetKategorieID(), QStringLiteral("KT000001"));
    QCOMPARE(book.Db.Value("SELECT Bezeichnung || '|' || Beschreibung || '|' || Art FROM tab_kategorien").toString(),
             QStringLiteral("Versicherung \"Haus\"|Art|4"));
  }

  // Text from a screen reader or dictation keeps the fields' limits: the stored name and
  // description are no longer than typing allows.
  void assistiveTextKeepsTheLimits()
  {
    TTestBook book;
    TMsgRecorder msgs;
    TDLG_Kategorie dlg(nullptr, &book.Db, kaAusgaben, kmNewKategorie, "", "");
    // Sets 100000 characters at once through the accessibility interfaces rather than the
    // keyboard. The stored lengths must still come out at 50 and KategorieBeschreibungMax.
    const QString flood(100000, QLatin1Char('y'));
    QAccessible::queryAccessibleInterface(dlg.Edit_Bezeichnung)->setText(QAccessible::Value, flood);
    QAccessible::queryAccessibleInterface(dlg.Memo_Beschreibung)->editableTextInterface()->insertText(0, flood);
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(book.Wert("SELECT length(Bezeichnung)||'|'||length(Beschreibung) FROM tab_kategorien"),
             QStringLiteral("50|%1").arg(KategorieBeschreibungMax));
  }

  void failedInsertThenSaveAgain()
  {
    TTestBook book;
    TMsgRecorder msgs;
    // The trigger aborts every insert, so the first save throws DatabaseError.
    book.Db.Exec("CREATE TRIGGER no_insert BEFORE INSERT ON tab_kategorien BEGIN SELECT RAISE(ABORT, 'voll'); END");
    TDLG_Kategorie dlg(nullptr, &book.Db, kaAktiva, kmNewKategorie, "", "");
    dlg.Edit_Bezeichnung->setText("Haus");
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dlg.SpeichereDaten());
    // After the failure the identifier stays empty, so the next OK inserts a new row instead of
    // updating one that was never created.
    QVERIFY(dlg.GetKategorieID().isEmpty());
    book.Db.Exec("DROP TRIGGER no_insert");
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(book.Count("tab_kategorien", "Bezeichnung='Haus'"), 1);
  }

  void editingVanishedRowShowsEmptyFields()
  {
    TTestBook book;
    TMsgRecorder msgs;
    // KT000005 does not exist in the empty book. The fields load empty, OK closes without a
    // message, and no row appears.
    TDLG_Kategorie dlg(nullptr, &book.Db, kaAktiva, kmEditKategorie, "KT000005", "");
    QVERIFY(dlg.GetBezeichnung().isEmpty());
    QVERIFY(dlg.GetBeschreibung().isEmpty());
    dlg.Edit_Bezeichnung->setText("Neu");
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(msgs.Messages.isEmpty());
    QCOMPARE(book.Count("tab_kategorien"), 0);
  }

  void cancelWritesNothing()
  {
    TTestBook book;
    book.Kategorie("KT000001", "", 1, "Haus");
    TDLG_Kategorie dlg(nullptr, &book.Db, kaAktiva, kmEditKategorie, "KT000001", "");
    dlg.Edit_Bezeichnung->setText("Wohnung");
    // Escape rejects the dialog, and the name edited in the field is never written.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(book.Db.Value("SELECT Bezeichnung FROM tab_kategorien").toString(), QStringLiteral("Haus"));
  }
  // A description written by another program (Windows line ends, 2,691 characters) and a name
  // longer than 50 characters are shown whole and saved back unchanged when not touched.
  void storedTextsLongerThanTheLimitsSurviveSaving()
  {
    TTestBook book;
    QString beschreibung;
    // Appends numbered lines with CRLF endings until the text reaches at least 2691 characters,
    // then truncates it to exactly 2691.
    for (int i = 1; beschreibung.size() < 2691; ++i)
      beschreibung += QStringLiteral("Zeile %1 der Beschreibung\r\n").arg(i);
    beschreibung.truncate(2691);
    const QString name = QStringLiteral("Eine Bezeichnung, die ein anderes Programm viel länger geschrieben hat");
    QVERIFY(name.size() > 50);
    book.Kategorie("KT000001", "", 1, name, beschreibung);
    TMsgRecorder msgs;
    TDLG_Kategorie dlg(nullptr, &book.Db, kaAktiva, kmEditKategorie, "KT000001", "");
    // The window has to be shown and active before the key events below reach the fields.
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QCOMPARE(dlg.GetBezeichnung(), name);
    QCOMPARE(dlg.GetBeschreibung(), beschreibung);
    // Loaded text far beyond 255 counted characters puts the counter straight at its final
    // message.
    QCOMPARE(dlg.Label_Beschreibung_Count->text(), QStringLiteral("Keine Eingabe mehr möglich!"));
    // Typing at the end cannot make either text longer.
    QTest::keyClick(dlg.Edit_Bezeichnung, Qt::Key_End);
    QTest::keyClicks(dlg.Edit_Bezeichnung, "x");
    dlg.Memo_Beschreibung->moveCursor(QTextCursor::End);
    QTest::keyClicks(dlg.Memo_Beschreibung, "x");
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(msgs.Messages.isEmpty());
    // Because neither field was changed by the typing, the stored values are compared against the
    // originals.
    QCOMPARE(book.Db.Value("SELECT Bezeichnung FROM tab_kategorien").toString(), name);
    QCOMPARE(book.Db.Value("SELECT Beschreibung FROM tab_kategorien").toString(), beschreibung);
  }

  // A pasted book goes in as far as the 255 characters reach (a line break counting two), at once.
  void hugePasteIntoDescriptionIsCut()
  {
    TTestBook book;
    TDLG_Kategorie dlg(nullptr, &book.Db, kaAktiva, kmNewKategorie, "", "");
    dlg.show();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    dlg.Memo_Beschreibung->setFocus();
    // 333334 repeats give about one million characters on the clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("ab\n").repeated(333334));
    QTest::keySequence(dlg.Memo_Beschreibung, QKeySequence::Paste);
    // Each "ab\n" counts 4, so 63 of them count 252; the next "ab" brings it to 254. A further
    // line break would reach 256, so the cut falls before it, leaving a QString of 191 characters.
    QCOMPARE(dlg.GetBeschreibung(), QStringLiteral("ab\n").repeated(63) + QStringLiteral("ab"));
    QCOMPARE(BeschreibungLaenge(dlg.GetBeschreibung()), 254);
    QCOMPARE(dlg.Label_Beschreibung_Count->text(), QStringLiteral("Noch 1 Zeichen..."));
  }

  void documentDialogKeepsLongNameAndShowsPathAsWritten()
  {
    TTestBook book;
    // The file name holds markup characters. The file is created empty so that the dialog finds it
    // on disk.
    const QString datei = book.Dir.filePath(QStringLiteral("<i>Vertrag & Co.pdf"));
    QFile f(datei);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString name = QString(70, QLatin1Char('D'));
    // The stored name is 70 characters, more than the field's typing limit; it must show in full
    // and be saved back unchanged.
    book.Db.Exec("INSERT INTO tab_dokumente VALUES ('DK000001','KT000001',?,?,NULL)", {name, datei});
    TMsgRecorder msgs;
    TDLG_Dokument dlg(nullptr, &book.Db, "DK000001", "KT000001");
    QCOMPARE(dlg.Edit_Bezeichnung->text(), name);
    // The hint shows the path as it is, not as markup.
    QTextDocument hint;
    // Parsing the tooltip as HTML must give back the path verbatim, which only works if its markup
    // characters were escaped.
    hint.setHtml(dlg.Edit_Datei->toolTip());
    QCOMPARE(hint.toPlainText(), datei);
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(book.Db.Value("SELECT Bezeichnung FROM tab_dokumente").toString(), name);
  }

  // A file that exists but cannot be read (here one whose reading fails at once, also for root):
  // one message, the row saved as a link, the dialog closed.
  void documentDialogSavesUnreadableFileAsLink()
  {
    // Before the dialog is used, the probe confirms that this file opens but that reading it sets
    // an error.
    const QString datei = QStringLiteral("/proc/self/mem");
    QFile probe(datei);
    QVERIFY(probe.open(QIODevice::ReadOnly));
    probe.readAll();
    QVERIFY(probe.error() != QFileDevice::NoError);
    probe.close();
    TTestBook book;
    TMsgRecorder msgs;
    TDLG_Dokument dlg(nullptr, &book.Db, QString(), "KT000001");
    dlg.Edit_Bezeichnung->setFocus();
    QTest::keyClicks(dlg.Edit_Bezeichnung, QStringLiteral("Vertrag"));
    dlg.Edit_Datei->setText(datei);
    // Clicks at a fixed point inside the checkbox, then verifies that the click actually ticked
    // it.
    QTest::mouseClick(dlg.CheckBox_SaveBLOB, Qt::LeftButton, {}, QPoint(6, 6));
    QVERIFY(dlg.CheckBox_SaveBLOB->Checked());
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    // The failed copy yields exactly one message, yet the dialog still accepts and the row is
    // stored with a NULL Dokument.
    QCOMPARE(msgs.Texts(), QStringList{QStringLiteral("Fehler beim Speichern der BLOB Daten.")});
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(book.Wert("SELECT Bezeichnung||'|'||Datei||'|'||quote(Dokument) FROM tab_dokumente"),
             QStringLiteral("Vertrag|/proc/self/mem|NULL"));
  }

  void pictureDescriptionLongerThanTheFieldSurvives()
  {
    TTestBook book;
    const QString beschreibung = QString(150, QLatin1Char('B'));
    book.Db.Exec("INSERT INTO tab_bilder VALUES ('BL000001','KT000001',?,NULL)", {beschreibung});
    // A 150-character description is handed to the picture dialog; pressing Save must store it
    // unshortened.
    TDLG_BildView dlg(nullptr, &book.Db, "BL000001", beschreibung, QImage());
    QCOMPARE(dlg.GetBeschreibung(), beschreibung);
    QTest::mouseClick(dlg.Button_Save, Qt::LeftButton);
    QCOMPARE(book.Db.Value("SELECT Beschreibung FROM tab_bilder").toString(), beschreibung);
  }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
