/*
 * Declares the information box with its child widgets as public members. Each member is null until
 * the constructor creates it, and paintEvent is overridden to draw the background picture.
 */
#pragma once
// The information dialog: version, licence link and the maker's addresses.

#include <QDialog>

class QLabel;
class QPushButton;
class TKSWLinkLabel;
class TKSWMailLabel;
class TKSWUrlLabel;

class TDLG_Info : public QDialog {
  Q_OBJECT
public:
  explicit TDLG_Info(QWidget *AOwner);

  QLabel *Label_Version = nullptr;
  QLabel *Label3 = nullptr;
  QLabel *Label6 = nullptr;
  TKSWLinkLabel *KSWLinkLabel1 = nullptr;
  QLabel *Label4 = nullptr;
  QLabel *Label5 = nullptr;
  TKSWMailLabel *MailLabel = nullptr;
  TKSWUrlLabel *UrlLabel = nullptr;
  QPushButton *Button_OK = nullptr;

protected:
  void paintEvent(QPaintEvent *event) override;
};
