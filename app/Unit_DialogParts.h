#pragma once
// Pieces the program's small dialogs share: the blue title strip and the password field look.

#include <QWidget>

class QLabel;
class QLineEdit;

// The 57-pixel strip at the top of a dialog: the program's symbol and a white caption.
class TDialogTitle : public QWidget {
  Q_OBJECT
public:
  TDialogTitle(const QString &caption, QWidget *parent);
  QLabel *Label_Titel = nullptr;

protected:
  void paintEvent(QPaintEvent *event) override;
};

// Masks a password field with "•" at 12 points, or shows it in clear at 10 points.
void SetPasswordVisible(QLineEdit *edit, bool visible);
