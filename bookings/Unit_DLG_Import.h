#pragma once
// The dialog "Buchungen importieren": what the bank files hold, before anything is written. The
// person checks rows, sets kind and category (per row or for the marked rows), keeps rules, and
// "Importieren" writes the checked rows in one transaction.

#include "Unit_Buchungen_Liste.h"
#include "Unit_Import_Daten.h"

#include <QDialog>
#include <memory>

class Database;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class TImportPruefung;
class TImportTabelle;
class TImportVerlauf;

class TDLG_Import : public QDialog {
  Q_OBJECT
public:
  // daten was read and checked with pruefung; the dialog keeps both until it closes.
  TDLG_Import(QWidget *parent, Database &db, const TKategorieListen &listen, TImportDaten &daten,
              std::unique_ptr<TImportPruefung> pruefung, TImportVerlauf &verlauf);
  ~TDLG_Import() override;

  // How many bookings "Importieren" wrote; 0 before.
  int Geschrieben() const { return FGeschrieben; }

  QTableView *Tabelle() const { return FTabelle; }
  TImportTabelle *Model() const { return FModel; }
  void ImportierenClick();
  void RegelnClick();
  void ZuweisenClick();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QWidget *BaueDateien();
  QList<int> MarkierteZeilen() const;
  void FuelleKategorien(QComboBox *combo, TKategorieArt art) const;
  void ZeigeZaehler();

  Database &FDb;
  const TKategorieListen &FListen;
  TImportDaten &FDaten;
  std::unique_ptr<TImportPruefung> FPruefung;
  TImportVerlauf &FVerlauf;
  int FGeschrieben = 0;

  TImportTabelle *FModel;
  QTableView *FTabelle;
  QComboBox *FArtFuerAlle;
  QComboBox *FKategorieFuerAlle;
  QLabel *FZaehler;
  QPushButton *FImportieren;
};
