#pragma once
// The column assignment for a CSV file of a layout the program does not know: which column holds
// the date, the text, the purpose and the amount (or Soll and Haben). Set once, kept for that layout.

#include "Unit_Import_Daten.h"

#include <QDialog>

class QComboBox;

class TDLG_Spalten : public QDialog {
  Q_OBJECT
public:
  TDLG_Spalten(QWidget *parent, const TImportDatei &datei);
  // Valid after the dialog was accepted.
  TSpaltenZuordnung Zuordnung() const;
  void UebernehmenClick();
  // The boxes in the order Datum, Text, Verwendungszweck, Betrag, Soll, Haben, S/H.
  const QList<QComboBox *> &Felder() const { return FFelder; }

private:
  int FSpalten = 0;
  QList<QComboBox *> FFelder;
};
