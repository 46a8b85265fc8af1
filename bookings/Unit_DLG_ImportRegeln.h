#pragma once
// The rules of the category proposals, "Text enthält … → Kategorie", kept in the book. Each change
// is written at once; the first rule that fits a row wins, so the order can be changed.

#include "Unit_Buchungen_Liste.h"
#include "Unit_Import_Pruefung.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

// Fills a box with the categories of one list (none without a list), as the booking editor offers them.
void FuelleKategorieAuswahl(QComboBox *combo, const TKategorieListe *liste);

class TDLG_ImportRegeln : public QDialog {
  Q_OBJECT
public:
  TDLG_ImportRegeln(QWidget *parent, Database &db, const TKategorieListen &listen);
  // Whether a rule was added, changed, deleted or moved.
  bool Geaendert() const { return FGeaendert; }

  void HinzufuegenClick();
  void AendernClick();
  void LoeschenClick();
  void VerschiebenClick(int schritt);

  QTableWidget *Tabelle() const { return FTabelle; }
  QLineEdit *TextFeld() const { return FText; }
  QComboBox *ArtFeld() const { return FArt; }
  QComboBox *KategorieFeld() const { return FKategorie; }

private:
  void Laden(int auswahl);
  void ZeileGewaehlt();
  void FuelleKategorien(TKategorieArt art);
  TKategorieArt ArtVon(const QString &kategorieID) const;
  QString GewaehlteKategorie() const;

  Database &FDb;
  const TKategorieListen &FListen;
  QList<TImportRegel> FRegeln;
  bool FGeaendert = false;

  QTableWidget *FTabelle;
  QLineEdit *FText;
  QComboBox *FArt;
  QComboBox *FKategorie;
};
