#pragma once
// The document dialog: name, linked file and whether a copy of the file is kept in the asset book.

#include <QDialog>

class Database;
class QLabel;
class QPushButton;
class TKSWDsgLabeledEdit;
class TVistaQuadCheckBox;

class TDLG_Dokument : public QDialog {
  Q_OBJECT
public:
  TDLG_Dokument(QWidget *AOwner, Database *aSQLConnection, const QString &aDokumentID, const QString &aKategorieID);

  QString GetDokumentID() const { return FDokumentID; }
  void LadeDaten();
  // Writes the row and the stored copy (or clears it) as one; false when nothing was written. A
  // file that cannot be read is reported and the row saved as a link.
  bool SpeichereDaten();

  TKSWDsgLabeledEdit *Edit_Bezeichnung;
  TKSWDsgLabeledEdit *Edit_Datei;
  QPushButton *Button_Datei;
  TVistaQuadCheckBox *CheckBox_SaveBLOB;
  QLabel *Label_SaveBLOB;
  QPushButton *Button_Help;
  QPushButton *Button_OK;
  QPushButton *Button_Cancel;

private:
  Database *FSQLConnection;
  QString FKategorieID;
  QString FDokumentID;

  void Button_DateiClick();
  void Button_OKClick();
  void Edit_DateiChange();
};
