// The import as a person uses it from the bookings view: files chosen, rows checked and given
// categories, written, and the last import taken back.

#include "TestBook.h"
#include "TestClock.h"
#include "TestModal.h"
#include "TestSupport.h"
#include "Unit_Buchungen_Model.h"
#include "Unit_DLG_Import.h"
#include "Unit_DLG_ImportRegeln.h"
#include "Unit_DLG_Spalten.h"
#include "Unit_Frame_Buchungen.h"
#include "Unit_Func_CSV.h"
#include "Unit_IniFile.h"
#include "Unit_Import_Tabelle.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>
#include <memory>

namespace {
// An ING export: a new purchase, a duplicate of a stored booking, a salary and an impossible date.
const QString ingCsv = QStringLiteral(
  "Umsatzanzeige;Datei erstellt am: 10.03.2024 12:00\n\nIBAN;DE12 5001 0517 0648 4898 90\nKontoname;Girokonto\n"
  "Bank;ING\nKunde;Erika Mustermann\nZeitraum;01.02.2024 - 10.03.2024\n\n"
  "Buchung;Valuta;Auftraggeber/Empfänger;Buchungstext;Verwendungszweck;Saldo;Währung;Betrag;Währung\n"
  "05.03.2024;05.03.2024;REWE Markt GmbH;Lastschrift;Einkauf Filiale 1234;1.234,56;EUR;-45,99;EUR\n"
  "01.02.2024;01.02.2024;Vermieter AG;Lastschrift;Miete;1.280,55;EUR;-800,00;EUR\n"
  "28.02.2024;28.02.2024;Muster GmbH;Gutschrift;Gehalt Februar;2.080,55;EUR;2.000,00;EUR\n"
  "31.02.2024;31.02.2024;Kaputt;Lastschrift;Unmöglich;0,00;EUR;-1,00;EUR\n");

QPushButton *Button(QWidget *dialog, const QString &text)
{
  for (QPushButton *b : dialog->findChildren<QPushButton *>())
    if (b->text() == text)
      return b;
  return nullptr;
}

QComboBox *Combo(QWidget *dialog, const QString &name)
{
  return dialog->findChild<QComboBox *>(name);
}

// Picks the entry with that text, as a person does with the keyboard.
bool Choose(QComboBox *combo, const QString &text)
{
  const int i = combo ? combo->findText(text) : -1;
  if (i < 0)
    return false;
  combo->setCurrentIndex(i);
  return true;
}

int RowWithText(const TImportTabelle *model, const QString &start)
{
  for (int r = 0; r < model->rowCount(); ++r)
    if (model->Zeile(r).Text.startsWith(start))
      return r;
  return -1;
}
}  // namespace

class TestImport : public QObject {
  Q_OBJECT
  QTemporaryDir dir;
  TProgramValues values;
  TImportVerlauf verlauf;
  std::unique_ptr<TTestBook> book;
  std::unique_ptr<TFrame_Buchungen> frame;
  std::unique_ptr<TMsgRecorder> msgs;
  std::unique_ptr<TFileDialogAnswers> files;
  std::unique_ptr<TFixedClock> clock;

  QString Datei(const QString &name, const QByteArray &inhalt)
  {
    const QString pfad = dir.filePath(name);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
      qFatal("cannot write %s", qPrintable(pfad));
    return pfad;
  }
  int Anzahl() { return book->Wert(QStringLiteral("SELECT COUNT(*) FROM tab_buchungen")).toInt(); }
  // Runs the import command on the files; the dialogs are answered by the watches set before.
  void Importiere(const QString &pfade)
  {
    files->Answers << pfade;
    frame->Timer1Timer();
    QVERIFY(frame->TB_Buchen_Import->isEnabled());
    frame->TB_Buchen_Import->trigger();
    frame->Timer1Timer();
  }

private slots:
  void initTestCase() { UsePrivateHome(); }

  void init()
  {
    verlauf.Vergiss();
    values = TProgramValues();
    values.SettingsFile = dir.filePath(QStringLiteral("Tallivo.ini"));
    QFile::remove(values.SettingsFile);
    values.BuchungenEinstellungen.Ansicht = 0;
    msgs = std::make_unique<TMsgRecorder>();
    files = std::make_unique<TFileDialogAnswers>();
    clock = std::make_unique<TFixedClock>(QDate(2024, 3, 15));
    book = std::make_unique<TTestBook>();
    book->Kategorie("KT000001", "", 1, "Konten");
    book->Kategorie("KT000003", "", 4, "Wohnen");
    book->Kategorie("KT000004", "", 3, "Gehalt");
    book->Kategorie("KT000005", "", 4, "Lebensmittel");
    book->Buchung("BU000001", "KT000005", "2024-01-10", 4, "REWE Markt GmbH, Einkauf Filiale 99", "31.20");
    book->Buchung("BU000002", "KT000003", "2024-02-01", 4, "Vermieter AG, Miete", "800.00");
    frame = std::make_unique<TFrame_Buchungen>(nullptr, values, verlauf);
    frame->resize(1300, 800);
    frame->show();
    frame->Load(book->Db);
  }

  void cleanup()
  {
    frame.reset();
    book.reset();
    clock.reset();
    files.reset();
    msgs.reset();
  }

  // The whole way: rows read and proposed, a category set for marked rows, written, shown in the
  // list, and taken back except for the booking the person edited since.
  void importThenUndo()
  {
    const QString pfad = Datei(QStringLiteral("umsaetze.csv"), ToWindows1252(ingCsv));
    WhenModal<TDLG_Import>([](TDLG_Import *d) {
      TImportTabelle *m = d->Model();
      QCOMPARE(m->rowCount(), 4);
      const int rewe = RowWithText(m, QStringLiteral("REWE"));
      const int miete = RowWithText(m, QStringLiteral("Vermieter"));
      const int gehalt = RowWithText(m, QStringLiteral("Muster"));
      const int kaputt = m->rowCount() - 1;
      QVERIFY(rewe >= 0 && miete >= 0 && gehalt >= 0);
      // Proposed from the earlier purchase; the duplicate and the faulty row start unchecked.
      QCOMPARE(m->Zeile(rewe).KategorieID, QStringLiteral("KT000005"));
      QCOMPARE(m->index(rewe, isKategorie).data().toString(), QStringLiteral("Lebensmittel"));
      QCOMPARE(m->index(rewe, isBetrag).data().toString(), QStringLiteral("-45,99"));
      QVERIFY(m->Zeile(rewe).Ausgewaehlt);
      QCOMPARE(m->index(miete, isStatus).data().toString(), QStringLiteral("bereits im Vermögensbuch"));
      QVERIFY(!m->Zeile(miete).Ausgewaehlt);
      QCOMPARE(m->Zeile(gehalt).Art, kaEinnahmen);
      QVERIFY(m->index(kaputt, isStatus).data().toString().startsWith(QStringLiteral("fehlerhaft")));
      QVERIFY(!(m->flags(m->index(kaputt, isHaken)) & Qt::ItemIsUserCheckable));
      // The file's account and period are listed above the rows.
      auto *dateien = d->findChild<QTableWidget *>();
      QVERIFY(dateien);
      QCOMPARE(dateien->item(0, 1)->text(), QStringLiteral("CSV (ING)"));
      QCOMPARE(dateien->item(0, 2)->text(), QStringLiteral("DE12500105170648489890"));

      // The salary gets its category through the marked-rows boxes.
      d->Tabelle()->selectRow(gehalt);
      QVERIFY(Choose(Combo(d, QStringLiteral("ArtFuerAlle")), QStringLiteral("Einnahme")));
      QVERIFY(Choose(Combo(d, QStringLiteral("KategorieFuerAlle")), QStringLiteral("Gehalt")));
      QTest::mouseClick(Button(d, QStringLiteral("Zuweisen")), Qt::LeftButton);
      QCOMPARE(m->Zeile(gehalt).KategorieID, QStringLiteral("KT000004"));
      QTest::mouseClick(Button(d, QStringLiteral("Importieren")), Qt::LeftButton);
    });
    Importiere(pfad);
    QCOMPARE(Anzahl(), 4);
    QVERIFY(msgs->Texts().contains(QStringLiteral("2 Buchungen wurden importiert.")));
    QCOMPARE(book->Wert(QStringLiteral("SELECT Betrag FROM tab_buchungen WHERE Buchungstext LIKE 'Muster GmbH%'")),
             QStringLiteral("2000.00"));
    // The list shows them without another step.
    QCOMPARE(frame->Model()->BuchungCount(), 4);
    QVERIFY(frame->TB_Buchen_Undo->isVisible());
    QCOMPARE(frame->TB_Buchen_Undo->text(), QStringLiteral("Letzten Import rückgängig machen (2 Buchungen)"));

    // An imported booking edited since is the person's now and stays.
    book->Db.Exec(QStringLiteral("UPDATE tab_buchungen SET Buchungstext='Gehalt Februar (geprüft)' "
                                 "WHERE Buchungstext LIKE 'Muster GmbH%'"));
    msgs->TextAnswers[QStringLiteral("Sollen die 2 Buchungen des letzten Imports wieder entfernt werden?")] = mbYes;
    frame->TB_Buchen_Undo->trigger();
    QCOMPARE(Anzahl(), 3);
    QCOMPARE(book->Wert(QStringLiteral("SELECT COUNT(*) FROM tab_buchungen WHERE Buchungstext LIKE 'REWE%Filiale 1234'")).toInt(), 0);
    QCOMPARE(frame->Model()->BuchungCount(), 3);
    frame->Timer1Timer();
    QVERIFY(!frame->TB_Buchen_Undo->isVisible());
  }

  // A checked row without a category writes nothing and says which row; Abbrechen writes nothing.
  void rowWithoutCategoryAndCancelWriteNothing()
  {
    const QString pfad = Datei(QStringLiteral("umsaetze.csv"), ToWindows1252(ingCsv));
    WhenModal<TDLG_Import>([this](TDLG_Import *d) {
      QTest::mouseClick(Button(d, QStringLiteral("Importieren")), Qt::LeftButton);
      QVERIFY(d->isVisible());
      QCOMPARE(Anzahl(), 2);
      QCOMPARE(msgs->Messages.size(), 1);
      QCOMPARE(msgs->Messages.first().DlgType, mtError);
      QVERIFY2(msgs->Messages.first().Text.contains(QStringLiteral("Zeile")), qPrintable(msgs->Messages.first().Text));
      QTest::mouseClick(Button(d, QStringLiteral("Abbrechen")), Qt::LeftButton);
    });
    Importiere(pfad);
    QCOMPARE(Anzahl(), 2);
    QVERIFY(!frame->TB_Buchen_Undo->isVisible());
  }

  // Kind changed in the row's own box: the category of the old kind cannot stay, the new kind's
  // proposal comes instead. Space turns the check marks of all marked rows.
  void rowKindAndSpaceKey()
  {
    const QString pfad = Datei(QStringLiteral("umsaetze.csv"), ToWindows1252(ingCsv));
    WhenModal<TDLG_Import>([](TDLG_Import *d) {
      TImportTabelle *m = d->Model();
      const int rewe = RowWithText(m, QStringLiteral("REWE"));
      const int gehalt = RowWithText(m, QStringLiteral("Muster"));
      QVERIFY(m->setData(m->index(rewe, isArt), KategorieArtToIndex(kaAktiva), Qt::EditRole));
      QCOMPARE(m->index(rewe, isArt).data().toString(), QStringLiteral("Aktiva"));
      QCOMPARE(m->Zeile(rewe).KategorieID, QString());
      // A category of another kind is refused.
      QVERIFY(!m->setData(m->index(rewe, isKategorie), QStringLiteral("KT000005"), Qt::EditRole));

      d->Tabelle()->setFocus();
      d->Tabelle()->selectRow(rewe);
      d->Tabelle()->selectionModel()->select(m->index(gehalt, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
      QTest::keyClick(d->Tabelle(), Qt::Key_Space);
      QVERIFY(!m->Zeile(rewe).Ausgewaehlt);
      QVERIFY(!m->Zeile(gehalt).Ausgewaehlt);
      QTest::keyClick(d->Tabelle(), Qt::Key_Space);
      QVERIFY(m->Zeile(rewe).Ausgewaehlt);
      QVERIFY(m->Zeile(gehalt).Ausgewaehlt);
      // Enter in the table opens the list of the current cell; it never writes the import.
      d->Tabelle()->setCurrentIndex(m->index(gehalt, isKategorie));
      QTest::keyClick(d->Tabelle(), Qt::Key_Return);
      QVERIFY(d->isVisible());
      auto *liste = d->Tabelle()->viewport()->findChild<QComboBox *>();
      QVERIFY(liste && liste->isVisible());
      QVERIFY(liste->findText(QStringLiteral("Gehalt")) >= 0);
      d->reject();
    });
    Importiere(pfad);
    QCOMPARE(Anzahl(), 2);
  }

  // A rule typed in the dialog is kept in the book and proposes for rows the person left alone;
  // a category chosen by hand stays.
  void ruleProposesForUntouchedRows()
  {
    const QString pfad = Datei(QStringLiteral("umsaetze.csv"),
                               ToWindows1252(QString(ingCsv).replace(QStringLiteral("REWE Markt GmbH"), QStringLiteral("Stadtwerke Süd"))
                                                 .replace(QStringLiteral("Einkauf Filiale 1234"), QStringLiteral("Strom Abschlag"))));
    WhenModal<TDLG_Import>([](TDLG_Import *d) {
      TImportTabelle *m = d->Model();
      const int strom = RowWithText(m, QStringLiteral("Stadtwerke"));
      const int miete = RowWithText(m, QStringLiteral("Vermieter"));
      QCOMPARE(m->Zeile(strom).KategorieID, QString());
      QVERIFY(m->setData(m->index(miete, isKategorie), QStringLiteral("KT000005"), Qt::EditRole));
      WhenModal<TDLG_ImportRegeln>([](TDLG_ImportRegeln *r) {
        QTest::keyClicks(r->TextFeld(), QStringLiteral("stadtwerke"));
        QVERIFY(Choose(r->ArtFeld(), QStringLiteral("Ausgabe")));
        QVERIFY(Choose(r->KategorieFeld(), QStringLiteral("Wohnen")));
        QTest::keyClick(r->TextFeld(), Qt::Key_Return);
        QVERIFY(r->isVisible());
        QCOMPARE(r->Tabelle()->rowCount(), 1);
        QCOMPARE(r->Tabelle()->item(0, 2)->text(), QStringLiteral("Wohnen"));
        QTest::mouseClick(Button(r, QStringLiteral("Schließen")), Qt::LeftButton);
      });
      QTest::mouseClick(Button(d, QStringLiteral("Regeln ...")), Qt::LeftButton);
      QCOMPARE(m->Zeile(strom).KategorieID, QStringLiteral("KT000003"));
      QCOMPARE(m->Zeile(miete).KategorieID, QStringLiteral("KT000005"));
      d->reject();
    });
    Importiere(pfad);
    QCOMPARE(book->Wert(QStringLiteral("SELECT Text || '>' || Kategorie_ID FROM tab_importregeln")),
             QStringLiteral("stadtwerke>KT000003"));
  }

  // A layout the program does not know is assigned once and kept for files with the same header;
  // skipping it leaves nothing to import and says why.
  void unknownLayoutIsAssignedOnce()
  {
    const QString pfad = Datei(QStringLiteral("eigene.csv"),
                               QByteArray("Tag;Wer;Wofuer;Summe\n04.03.2024;Bäckerei;Brötchen;-3,20\n"));
    msgs->Clear();
    WhenModal<TDLG_Spalten>([](TDLG_Spalten *s) { s->reject(); });
    Importiere(pfad);
    QCOMPARE(msgs->Texts(), QStringList{QStringLiteral("In den gewählten Dateien wurden keine Buchungen gefunden.")});

    WhenModal<TDLG_Spalten>([](TDLG_Spalten *s) {
      const QList<QComboBox *> &f = s->Felder();
      QVERIFY(Choose(f.at(0), QStringLiteral("Spalte 1: Tag")));
      QVERIFY(Choose(f.at(1), QStringLiteral("Spalte 2: Wer")));
      QVERIFY(Choose(f.at(2), QStringLiteral("Spalte 3: Wofuer")));
      QVERIFY(Choose(f.at(3), QStringLiteral("(keine)")));
      // Without an amount the assignment cannot read a row: said, and the dialog stays.
      QTest::mouseClick(Button(s, QStringLiteral("Übernehmen")), Qt::LeftButton);
      QVERIFY(s->isVisible());
      QVERIFY(Choose(f.at(3), QStringLiteral("Spalte 4: Summe")));
      QTest::mouseClick(Button(s, QStringLiteral("Übernehmen")), Qt::LeftButton);
    });
    WhenModal<TDLG_Import>([](TDLG_Import *d) {
      QCOMPARE(d->Model()->rowCount(), 1);
      QCOMPARE(d->Model()->Zeile(0).Text, QStringLiteral("Bäckerei, Brötchen"));
      d->reject();
    });
    Importiere(pfad);

    // Next time the same header reads at once.
    WhenModal<TDLG_Import>([](TDLG_Import *d) {
      QCOMPARE(d->Model()->rowCount(), 1);
      d->reject();
    });
    Importiere(pfad);
  }
};

QTEST_MAIN(TestImport)
#include "test_import.moc"
