#pragma once
// A small borderless window that tells the user to wait; the code that shows it destroys it.

#include <QWidget>

class QLabel;

class TForm_MessageWait : public QWidget {
  Q_OBJECT
public:
  TForm_MessageWait(QWidget *AOwner, const QString &aCaption, const QString &aMessage);
  // Shows the window centred on its owner and paints it at once.
  void ShowNow();

  QLabel *Label_Caption = nullptr;
  QLabel *Label_Message = nullptr;
};
