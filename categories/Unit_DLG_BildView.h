#pragma once
// The picture viewer: the stored picture at its own size, its description, copy to the clipboard.

#include <QDialog>
#include <QImage>

class Database;
class QLabel;
class QPushButton;
class QWidget;
class TKSWDsgEdit;

class TDLG_BildView : public QDialog {
  Q_OBJECT
public:
  TDLG_BildView(QWidget *AOwner, Database *aSQLConnection, const QString &aBildID,
                const QString &aBeschreibung, const QImage &aBild);

  QString GetBeschreibung() const;
  void SpeichereBeschreibung();

  QLabel *Image_Bild;
  QWidget *Panel_Bottom;
  TKSWDsgEdit *Edit_Beschreibung;
  QPushButton *Button_Save;
  QPushButton *Button_Copy;
  QPushButton *Button_Help;
  QPushButton *Button_Close;

private:
  Database *FSQLConnection;
  QString FBildID;
  QImage FBild;

  void Button_CopyClick();
};
