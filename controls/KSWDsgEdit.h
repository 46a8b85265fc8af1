#pragma once
// A one-line edit in the program's flat look: a one-pixel coloured border and a coloured
// background while it has the focus.

#include "KSWDsgTypes.h"

#include <QColor>
#include <QLineEdit>

class TKSWDsgEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit TKSWDsgEdit(QWidget *parent = nullptr);

  TDsgAlign Alignment() const { return FAlignment; }
  void SetAlignment(TDsgAlign alignment);
  QColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(const QColor &color);
  QColor FocusColor() const { return FFocusColor; }
  void SetFocusColor(const QColor &color);
  bool ShowFocusColor() const { return FShowFocusColor; }
  void SetShowFocusColor(bool on);
  // The background the edit shows now (white, or the focus colour while focused).
  QColor BackColor() const;
  // Most characters the user can type or paste (0: no limit). Unlike QLineEdit's own limit it
  // never cuts a text the program sets: a stored value longer than the limit stays whole.
  int MaxLength() const;
  void SetMaxLength(int length);

  // The text as the program reads it; a masked edit keeps its blanks and literals.
  virtual QString Text() const { return text(); }
  void SetText(const QString &value) { setText(value); }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;
  void focusInEvent(QFocusEvent *event) override;
  void focusOutEvent(QFocusEvent *event) override;
  void SetBackColor(const QColor &color);

private:
  TDsgAlign FAlignment = daLeft;
  QColor FBorderColor{0x9FAEC2};
  QColor FFocusColor{0xECF5FC};
  bool FShowFocusColor = true;
};
