#pragma once
// The rows of an import as the dialog's table shows them: check mark, date, text, amount, kind,
// category and state. The model changes only what the person sets (check mark, kind, category) and
// remembers which rows got a category by hand, so a new proposal never replaces one.

#include "Unit_Buchungen_Liste.h"
#include "Unit_Import_Daten.h"

#include <QAbstractTableModel>
#include <QList>
#include <QVector>

class TImportPruefung;

enum TImportSpalte { isHaken = 0, isDatum, isText, isBetrag, isArt, isKategorie, isStatus, isAnzahl };

class TImportTabelle : public QAbstractTableModel {
  Q_OBJECT
public:
  // daten, listen and pruefung stay owned by the caller and must outlive the model.
  TImportTabelle(TImportDaten &daten, const TKategorieListen &listen, QObject *parent = nullptr);
  void SetzePruefung(TImportPruefung *pruefung) { FPruefung = pruefung; }

  int rowCount(const QModelIndex &parent = QModelIndex()) const override;
  int columnCount(const QModelIndex &parent = QModelIndex()) const override;
  QVariant data(const QModelIndex &index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex &index) const override;
  bool setData(const QModelIndex &index, const QVariant &value, int role) override;

  const TImportZeile &Zeile(int row) const { return FDaten.Zeilen.at(row); }
  // A faulty row can never be checked.
  static bool Importierbar(const TImportZeile &z) { return z.Status != TZeilenStatus::Fehlerhaft; }

  // Kind and category for several rows at once; a kind change proposes the category of the new kind
  // unless one is given. Faulty rows are left alone.
  void SetzeArt(const QList<int> &rows, TKategorieArt art);
  void SetzeKategorie(const QList<int> &rows, const QString &kategorieID);
  void SetzeHaken(const QList<int> &rows, bool an);
  // After the rules changed: rows whose category the person did not choose get the new proposal.
  void NeuVorschlagen();

  int Angekreuzt() const;
  int Anzahl(TZeilenStatus status) const;

signals:
  void HakenGeaendert();

private:
  void ArtSetzen(int row, TKategorieArt art);
  void ZeileGeaendert(int row);

  TImportDaten &FDaten;
  const TKategorieListen &FListen;
  TImportPruefung *FPruefung = nullptr;  // its first proposal may read the book
  QVector<bool> FVonHand;  // category chosen by the person
};
