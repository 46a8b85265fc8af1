#include "Unit_Application.h"

#include "Unit_Database.h"
#include "Unit_Func_Msg.h"

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv)
{
}

void ShowGeneralError(const QString &text)
{
  ShowMsg(text, mtError, msError, mbOK);
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
  try {
    return QApplication::notify(receiver, event);
  } catch (const DatabaseError &e) {
    ShowGeneralError(e.Message());
  } catch (const std::exception &e) {
    ShowGeneralError(QString::fromUtf8(e.what()));
  }
  return false;
}
