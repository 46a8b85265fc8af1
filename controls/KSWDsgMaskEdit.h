#pragma once
// A masked edit in the program's flat look. The mask uses Qt's notation ("##.##.####" is a date);
// empty places read as blanks, so an empty date reads "  .  .    ".

#include "KSWDsgEdit.h"

class TKSWDsgMaskEdit : public TKSWDsgEdit {
  Q_OBJECT
public:
  explicit TKSWDsgMaskEdit(QWidget *parent = nullptr);

  QString EditMask() const { return FEditMask; }
  void SetEditMask(const QString &mask);
  // Beep and "Falsche Eingabe!" when the text does not fit the mask on leaving.
  bool ShowError() const { return FShowError; }
  void SetShowError(bool on) { FShowError = on; }

  // With a mask: every place of the mask, blanks for places not filled in.
  QString Text() const override;

protected:
  void focusOutEvent(QFocusEvent *event) override;

private:
  QString FEditMask;
  bool FShowError = true;
};
