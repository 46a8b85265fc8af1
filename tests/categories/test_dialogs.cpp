#include "CategoriesFixture.h"
#include "KSWDsgLabeledEdit.h"
#include "KSWDsgMemo.h"
#include "TestSupport.h"
#include "Unit_DLG_Kategorie.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

// The category editor driven as a person does: typing, the counter, saving and its messages.
class TestDialogs : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { UsePrivateHome(); }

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
    book.Kategorie("KT000001", "", 3, "Gehalt", "Monatlich");
    // Whatever is passed, the new modes start without an identifier.
    TDLG_Kategorie dlg(nullptr, &book.Db, kaEinnahmen, TKategorieMode(mode), "KT000001", "KT000009");
    QCOMPARE(dlg.windowTitle(), title);
    QCOMPARE(dlg.GetKategorieID(), id);
    QCOMPARE(dlg.GetUnterkatID(), parent);
    QCOMPARE(dlg.GetBezeichnung(), name);
    QCOMPARE(dlg.Edit_Bezeichnung->maxLength(), 50);
    QCOMPARE(dlg.size(), QSize(417, 282));
    QCOMPARE(dlg.Label_Beschreibung_Count->text(), name.isEmpty() ? QStringLiteral("Noch 255 Zeichen") : QStringLiteral("Noch 246 Zeichen..."));
  }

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
    QTest::keyClicks(dlg.Edit_Bezeichnung, "   ");
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(msgs.Texts(), QStringList{"Bitte geben Sie eine Bezeichnung an!"});
    QCOMPARE(msgs.Messages.at(0).DlgType, mtError);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(book.Count("tab_kategorien"), 0);

    dlg.Edit_Bezeichnung->setText("Versicherung \"Haus\"");
    QTest::keyClicks(dlg.Memo_Beschreibung, "Art");
    QTest::mouseClick(dlg.Button_OK, Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(dlg.GetKategorieID(), QStringLiteral("KT000001"));
    QCOMPARE(book.Db.Value("SELECT Bezeichnung || '|' || Beschreibung || '|' || Art FROM tab_kategorien").toString(),
             QStringLiteral("Versicherung \"Haus\"|Art|4"));
  }

  void failedInsertThenSaveAgain()
  {
    TTestBook book;
    TMsgRecorder msgs;
    book.Db.Exec("CREATE TRIGGER no_insert BEFORE INSERT ON tab_kategorien BEGIN SELECT RAISE(ABORT, 'voll'); END");
    TDLG_Kategorie dlg(nullptr, &book.Db, kaAktiva, kmNewKategorie, "", "");
    dlg.Edit_Bezeichnung->setText("Haus");
    QVERIFY_THROWS_EXCEPTION(DatabaseError, dlg.SpeichereDaten());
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
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(book.Db.Value("SELECT Bezeichnung FROM tab_kategorien").toString(), QStringLiteral("Haus"));
  }
};

QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
