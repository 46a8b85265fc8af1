/*
 * Shows the stored import rules in a three-column table and lets the person add, change, delete
 * and reorder them. Each command checks the fields, writes to the database at once, sets
 * FGeaendert and then reloads the whole list through Laden, which also picks the row to select.
 * Choosing a row copies its text and category into the fields below (ZeileGewaehlt), and a change
 * of kind refills the category box. The category box carries each KategorieID as item data, so
 * GewaehlteKategorie yields an id, or an empty string while no category is chosen.
 */
#include "Unit_DLG_ImportRegeln.h"

#include "KSW_DialogShell.h"
#include "Unit_Buchungen_Editor.h"
#include "Unit_CommandGuard.h"
#include "Unit_Func_Msg.h"
#include "Unit_HilfeKontext.h"
#include "Unit_Import_Daten.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Each item shows the entry's text and carries its KategorieID as user data, which
// GewaehlteKategorie and findData read back; with a null list the box is left empty.
void FuelleKategorieAuswahl(QComboBox *combo, const TKategorieListe *liste)
{
  combo->clear();
  if (liste)
    for (const TKategorieEintrag &e : liste->Eintraege())
      combo->addItem(e.Text, e.Data.KategorieID);
}

TDLG_ImportRegeln::TDLG_ImportRegeln(QWidget *parent, Database &db, const TKategorieListen &listen)
    : QDialog(parent), FDb(db), FListen(listen)
{
  setWindowTitle(QStringLiteral("Regeln für Kategorie-Vorschläge"));
  SetupFixedDialog(this, QSize(640, 440));

  auto *main = new QVBoxLayout(this);
  auto *erklaerung = new QLabel(QStringLiteral("Enthält der Buchungstext einer importierten Zeile den Text einer Regel, "
                                               "wird deren Kategorie vorgeschlagen, wenn Ihre bisherigen Buchungen "
                                               "keinen Vorschlag ergeben. Die erste passende Regel gilt."),
                                this);
  erklaerung->setTextFormat(Qt::PlainText);
  erklaerung->setWordWrap(true);
  main->addWidget(erklaerung);

  // The table is read-only and allows one row at a time, so currentRow names the single rule that
  // Ändern, Löschen and the move buttons act on; editing happens only in the fields below.
  FTabelle = new QTableWidget(0, 3, this);
  FTabelle->setHorizontalHeaderLabels({QStringLiteral("Text enthält"), QStringLiteral("Buchungsart"), QStringLiteral("Kategorie")});
  FTabelle->verticalHeader()->setVisible(false);
  FTabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
  FTabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
  FTabelle->setSelectionMode(QAbstractItemView::SingleSelection);
  FTabelle->setColumnWidth(0, 260);
  FTabelle->setColumnWidth(1, 90);
  FTabelle->horizontalHeader()->setStretchLastSection(true);
  main->addWidget(FTabelle, 1);

  auto *felder = new QGridLayout;
  FText = new QLineEdit(this);
  FText->setMaxLength(BuchungstextMax);
  FArt = new QComboBox(this);
  FArt->addItems(BuchungsartNamen());
  // The kind box starts at expenses and the category box is filled for that kind by hand, because
  // currentIndexChanged is connected only further down and this first setCurrentIndex refills
  // nothing.
  FArt->setCurrentIndex(KategorieArtToIndex(kaAusgaben));
  FKategorie = new QComboBox(this);
  FKategorie->setMaxVisibleItems(12);
  FuelleKategorien(kaAusgaben);
  felder->addWidget(new QLabel(QStringLiteral("Text enthält:"), this), 0, 0);
  felder->addWidget(FText, 0, 1, 1, 2);
  felder->addWidget(new QLabel(QStringLiteral("Kategorie:"), this), 1, 0);
  felder->addWidget(FArt, 1, 1);
  felder->addWidget(FKategorie, 1, 2);
  felder->setColumnStretch(2, 1);
  main->addLayout(felder);

  auto *knoepfe = new QHBoxLayout;
  auto *hinzu = new QPushButton(QStringLiteral("Hinzufügen"), this);
  auto *aendern = new QPushButton(QStringLiteral("Ändern"), this);
  auto *loeschen = new QPushButton(QStringLiteral("Löschen"), this);
  auto *hoch = new QPushButton(QStringLiteral("Nach oben"), this);
  auto *runter = new QPushButton(QStringLiteral("Nach unten"), this);
  auto *hilfe = new QPushButton(QStringLiteral("Hilfe"), this);
  auto *schliessen = new QPushButton(QStringLiteral("Schließen"), this);
  for (QPushButton *b : {hinzu, aendern, loeschen, hoch, runter})
    knoepfe->addWidget(b);
  knoepfe->addStretch(1);
  knoepfe->addWidget(hilfe);
  knoepfe->addWidget(schliessen);
  main->addLayout(knoepfe);
  // Enter in the text field adds the rule typed there; nowhere else does it close the dialog.
  for (QPushButton *b : {hinzu, aendern, loeschen, hoch, runter, hilfe, schliessen})
    b->setAutoDefault(false);
  connect(FText, &QLineEdit::returnPressed, this, Guarded(this, &TDLG_ImportRegeln::HinzufuegenClick));

  connect(hinzu, &QPushButton::clicked, this, Guarded(this, &TDLG_ImportRegeln::HinzufuegenClick));
  connect(aendern, &QPushButton::clicked, this, Guarded(this, &TDLG_ImportRegeln::AendernClick));
  connect(loeschen, &QPushButton::clicked, this, Guarded(this, &TDLG_ImportRegeln::LoeschenClick));
  // A step of -1 moves the rule up and +1 moves it down; VerschiebenClick ignores a step that
  // would leave the list.
  connect(hoch, &QPushButton::clicked, this, Guarded([this] { VerschiebenClick(-1); }));
  connect(runter, &QPushButton::clicked, this, Guarded([this] { VerschiebenClick(1); }));
  connect(hilfe, &QPushButton::clicked, this, Guarded([] { ShowHelp(hkImport); }));
  // Nothing is pending at close: every command has already written its change, so accept carries
  // no save.
  connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
  connect(FArt, qOverload<int>(&QComboBox::currentIndexChanged), this,
          Guarded([this] { FuelleKategorien(IndexToKategorieArt(FArt->currentIndex())); }));
  connect(FTabelle, &QTableWidget::itemSelectionChanged, this, Guarded(this, &TDLG_ImportRegeln::ZeileGewaehlt));

  // Laden(0) selects the first rule if there is one, but with the table's signals blocked, so the
  // fields stay empty for a new rule.
  Laden(0);
  FText->setFocus();
}

void TDLG_ImportRegeln::Laden(int auswahl)
{
  // The rules are read again after every write, so FRegeln and the table always follow the stored
  // order and RegelIDs.
  FRegeln = LadeImportRegeln(FDb);
  // The blocker also silences selectRow below, so a reload never overwrites the fields through
  // ZeileGewaehlt.
  const QSignalBlocker block(FTabelle);
  FTabelle->setRowCount(int(FRegeln.size()));
  for (int i = 0; i < FRegeln.size(); ++i) {
    const TImportRegel &r = FRegeln.at(i);
    // A rule whose category lies in none of the lists gets kaNone and an empty kind cell; where
    // Liste returns no list, the category cell reads "(Kategorie gelöscht)".
    const TKategorieArt art = ArtVon(r.KategorieID);
    const TKategorieListe *liste = FListen.Liste(art);
    FTabelle->setItem(i, 0, new QTableWidgetItem(r.Text));
    FTabelle->setItem(i, 1, new QTableWidgetItem(art == kaNone ? QString() : BuchungsartNamen().value(KategorieArtToIndex(art))));
    FTabelle->setItem(i, 2, new QTableWidgetItem(liste ? liste->KategorieText(r.KategorieID)
                                                       : QStringLiteral("(Kategorie gelöscht)")));
  }
  // The wanted row is clamped into range: after deleting the last of three rules, Laden(2) sees
  // two rules and selects row 1.
  if (!FRegeln.isEmpty())
    FTabelle->selectRow(std::clamp(auswahl, 0, int(FRegeln.size()) - 1));
}

TKategorieArt TDLG_ImportRegeln::ArtVon(const QString &kategorieID) const
{
  // The first kind in KategorieArten whose list holds the id wins.
  for (TKategorieArt art : KategorieArten)
    if (FListen.Liste(art)->IndexOf(kategorieID) >= 0)
      return art;
  return kaNone;
}

void TDLG_ImportRegeln::FuelleKategorien(TKategorieArt art)
{
  FuelleKategorieAuswahl(FKategorie, FListen.Liste(art));
  // No category is preselected, so GewaehlteKategorie stays empty until one is picked, and
  // PruefeImportRegel then gets an empty id.
  FKategorie->setCurrentIndex(-1);
}

QString TDLG_ImportRegeln::GewaehlteKategorie() const
{
  return FKategorie->currentIndex() < 0 ? QString() : FKategorie->currentData().toString();
}

void TDLG_ImportRegeln::ZeileGewaehlt()
{
  const int row = FTabelle->currentRow();
  if (row < 0 || row >= FRegeln.size())
    return;
  const TImportRegel &r = FRegeln.at(row);
  FText->setText(r.Text);
  const TKategorieArt art = ArtVon(r.KategorieID);
  // The kind is set first, so that a refill loads the right list before findData looks for the id;
  // an id that is not found leaves the box at -1. For kaNone only the text is copied, and kind and
  // category keep their old values.
  if (art != kaNone) {
    FArt->setCurrentIndex(KategorieArtToIndex(art));
    FKategorie->setCurrentIndex(FKategorie->findData(r.KategorieID));
  }
}

void TDLG_ImportRegeln::HinzufuegenClick()
{
  // Any non-empty message from the check stops the command before anything is written.
  const QString fehler = PruefeImportRegel(FText->text(), GewaehlteKategorie());
  if (!fehler.isEmpty()) {
    ShowError(fehler);
    return;
  }
  FuegeImportRegelHinzu(FDb, FText->text(), GewaehlteKategorie());
  FGeaendert = true;
  // Passing the old count selects the new rule: with three rules Laden(3) runs on four, and row 3
  // is the one just added.
  Laden(int(FRegeln.size()));
  // Only the text is cleared, so several rules for the same category can be typed one after
  // another.
  FText->clear();
  FText->setFocus();
}

void TDLG_ImportRegeln::AendernClick()
{
  const int row = FTabelle->currentRow();
  if (row < 0 || row >= FRegeln.size()) {
    ShowInfo(QStringLiteral("Bitte wählen Sie zuerst die Regel, die Sie ändern möchten."));
    return;
  }
  const QString fehler = PruefeImportRegel(FText->text(), GewaehlteKategorie());
  if (!fehler.isEmpty()) {
    ShowError(fehler);
    return;
  }
  // The rule is changed in place by its RegelID, so its position stays the same and Laden(row)
  // keeps it selected.
  AendereImportRegel(FDb, FRegeln.at(row).RegelID, FText->text(), GewaehlteKategorie());
  FGeaendert = true;
  Laden(row);
}

void TDLG_ImportRegeln::LoeschenClick()
{
  const int row = FTabelle->currentRow();
  if (row < 0 || row >= FRegeln.size())
    return;
  if (!AskYesNo(QStringLiteral("Soll die Regel „%1“ gelöscht werden?").arg(FRegeln.at(row).Text)))
    return;
  LoescheImportRegel(FDb, FRegeln.at(row).RegelID);
  FGeaendert = true;
  // The same index now selects the rule that moved up into the gap, or the new last rule when the
  // last one was deleted.
  Laden(row);
}

void TDLG_ImportRegeln::VerschiebenClick(int schritt)
{
  const int row = FTabelle->currentRow();
  const int ziel = row + schritt;
  // Both ends are checked: Nach oben on row 0 gives ziel -1 and does nothing.
  if (row < 0 || row >= FRegeln.size() || ziel < 0 || ziel >= FRegeln.size())
    return;
  // The whole order is written as a list of ids; with [a, b, c], row 2 and a step of -1, move(2,
  // 1) gives [a, c, b].
  QStringList ids;
  for (const TImportRegel &r : FRegeln)
    ids << r.RegelID;
  ids.move(row, ziel);
  OrdneImportRegeln(FDb, ids);
  FGeaendert = true;
  // The selection follows the rule that was moved, so repeated clicks keep moving the same rule.
  Laden(ziel);
}
