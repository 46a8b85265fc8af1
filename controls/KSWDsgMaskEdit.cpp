#include "KSWDsgMaskEdit.h"

#include "Unit_Func_Msg.h"

#include <QApplication>
#include <QFocusEvent>

TKSWDsgMaskEdit::TKSWDsgMaskEdit(QWidget *parent) : TKSWDsgEdit(parent)
{
}

void TKSWDsgMaskEdit::SetEditMask(const QString &mask)
{
  FEditMask = mask;
  // Blank as the fill character, so empty places read as blanks as the program expects.
  setInputMask(mask.isEmpty() ? QString() : mask + QStringLiteral("; "));
}

QString TKSWDsgMaskEdit::Text() const
{
  // text() drops the blanks of a masked edit; the shown text keeps them.
  return FEditMask.isEmpty() ? text() : displayText();
}

void TKSWDsgMaskEdit::focusOutEvent(QFocusEvent *event)
{
  const bool leaving = event->reason() != Qt::PopupFocusReason;
  TKSWDsgEdit::focusOutEvent(event);
  if (!leaving || FEditMask.isEmpty() || hasAcceptableInput())
    return;
  clear();
  if (FShowError) {
    QApplication::beep();
    ShowMsg(QStringLiteral("Falsche Eingabe!"), mtError, msNone, mbOK);
  }
}
