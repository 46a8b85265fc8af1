/*
 * Declares the category dialog, whose constructor takes the kind and the mode that decide which
 * IDs it keeps and whether it loads stored texts. After the dialog closes, callers read the
 * resulting category and subcategory IDs and the entered name and description through the public
 * getters.
 */
#pragma once
// The category editor: a new main category or subcategory, or the name and description of an
// existing one.

#include "Unit_Var.h"

#include <QDialog>

class Database;
class QLabel;
class QPushButton;
class TKSWDsgLabeledEdit;
class TKSWDsgMemo;

class TDLG_Kategorie : public QDialog {
  Q_OBJECT
public:
  TDLG_Kategorie(QWidget *AOwner, Database *aSQLConnection, TKategorieArt aKategorieArt,
                 TKategorieMode aKategorieMode, const QString &aKategorieID, const QString &aUnterkatID);

  QString GetKategorieID() const { return FKategorieID; }
  QString GetUnterkatID() const { return FUnterkatID; }
  QString GetBezeichnung() const;
  QString GetBeschreibung() const;
  void LadeDaten();
  // Returns false only when no ID could be created for the entry.
  bool SpeichereDaten();

  TKSWDsgLabeledEdit *Edit_Bezeichnung;
  QLabel *Label_Beschreibung;
  QLabel *Label_Beschreibung_Count;
  TKSWDsgMemo *Memo_Beschreibung;
  QPushButton *Button_Help;
  QPushButton *Button_OK;
  QPushButton *Button_Cancel;

private:
  Database *FSQLConnection;
  TKategorieArt FKategorieArt;
  TKategorieMode FKategorieMode;
  QString FKategorieID;
  QString FUnterkatID;

  void Memo_BeschreibungChange();
  void Button_OKClick();
};
