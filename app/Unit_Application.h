#pragma once
// The application object. Commands catch their own errors (RunCommand); notify() is only the last
// net for an error that escaped one: it is shown like any other and the program goes on.

#include <QApplication>

class TApplication : public QApplication {
  Q_OBJECT
public:
  TApplication(int &argc, char **argv);
  bool notify(QObject *receiver, QEvent *event) override;
};
