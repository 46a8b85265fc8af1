#pragma once
// The application object; its notify() is the general error display: an error that no routine
// caught is shown in an error box and the program goes on.

#include <QApplication>

class TApplication : public QApplication {
  Q_OBJECT
public:
  TApplication(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;
};

void ShowGeneralError(const QString &text);
