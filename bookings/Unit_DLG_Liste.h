#pragma once
// The editor of one kind's booking-text list: add, change, move and remove entries, then save the
// list as a whole.

#include "Unit_Buchungsart.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>

class Database;
class TKSWDsgListBox;
class QPushButton;
class QToolButton;

class TDLG_Liste : public QDialog {
  Q_OBJECT
public:
  TDLG_Liste(QWidget *AOwner, const QString &aCaption, Database *aSQLConnection, TKategorieArt aArt);

  QStringList Eintraege() const;
  // Index of the selected entry, -1 when none is selected.
  int GewaehlterEintrag() const;

  void Button_AddClick();
  void Button_EditClick();
  void Button_UpClick();
  void Button_DownClick();
  void Button_DeleteClick();
  void Button_SaveClick();
  void Button_CancelClick();
  void Button_HelpClick();
  void Timer1Timer();

  TKSWDsgListBox *ListBox_Liste;
  QToolButton *Button_Add;
  QToolButton *Button_Edit;
  QToolButton *Button_Up;
  QToolButton *Button_Down;
  QToolButton *Button_Delete;
  QPushButton *Button_Help;
  QPushButton *Button_Save;
  QPushButton *Button_Cancel;
  QTimer Timer1;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void Tauschen(int from, int to);

  Database *FSQLConnection;
  TKategorieArt FArt;
};

// Opens the list editor for kinds 1 to 4; after a save aListe holds the stored list again and the
// result is true. Other kind codes do nothing.
bool BearbeiteListe(Database &aSQLConnection, TKategorieArt aArt, QStringList &aListe);
