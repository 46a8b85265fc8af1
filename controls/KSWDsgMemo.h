#pragma once
// A multi-line plain-text edit in the program's flat look: a one-pixel coloured border.

#include <QColor>
#include <QPlainTextEdit>

class TKSWDsgMemo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit TKSWDsgMemo(QWidget *parent = nullptr);

  QColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(const QColor &color);
  // Most characters the memo takes; 0 means no limit.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int length);
  QString Text() const { return toPlainText(); }
  void SetText(const QString &text) { setPlainText(text); }

protected:
  bool event(QEvent *event) override;

private:
  void LimitLength();

  QColor FBorderColor{0x9FAEC2};
  int FMaxLength = 0;
  bool FLimiting = false;
  int FLastChangeEnd = 0;
};
