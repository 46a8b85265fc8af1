#pragma once
// A multi-line plain-text edit in the program's flat look: a one-pixel coloured border.
//
// Its length limit applies to what the user types, pastes or drops; a text the program sets
// (a stored value) is shown whole, however long, and comes back unchanged from Text() as long as
// the user has not changed it.

#include <QColor>
#include <QPlainTextEdit>

class TKSWDsgMemo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit TKSWDsgMemo(QWidget *parent = nullptr);

  QColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(const QColor &color);
  // Most characters the user can bring the text to; 0 means no limit.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int length);
  // Whether a line break counts as two characters (carriage return and line feed) for the limit.
  bool LineBreakAsTwo() const { return FLineBreakAsTwo; }
  void SetLineBreakAsTwo(bool on) { FLineBreakAsTwo = on; }
  // Length of a text as the limit counts it.
  int Length(const QString &text) const;

  // The text the program set, exactly (line ends and all), until the user changes it.
  QString Text() const;
  void SetText(const QString &text);

protected:
  bool event(QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void inputMethodEvent(QInputMethodEvent *event) override;
  void insertFromMimeData(const QMimeData *source) override;

private:
  // Characters that can still go in, in place of the selection.
  int Room() const;
  // The longest start of the text that fits into the room.
  QString Fit(const QString &text, int room) const;
  // Text that came in by another way than the keys, the clipboard or a drop (the accessibility
  // interface sets or inserts text directly): what goes beyond the limit is taken out again.
  void CutToLimit();

  QColor FBorderColor{0x9FAEC2};
  int FMaxLength = 0;
  bool FLineBreakAsTwo = false;
  int FErlaubt = 0;   // the limit, or the length of a longer text the program set
  QString FGesetzt;   // the text the program set, as given
  QString FGezeigt;   // that text as the memo shows it
  bool FSetzend = false;  // SetText is at work
  int FAenderungEnde = -1;  // end of the text the last change put in
};
