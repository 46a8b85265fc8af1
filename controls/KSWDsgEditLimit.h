#pragma once
// The length limit of a one-line edit. It applies to what the user types, pastes, drops or sets
// through the accessibility interface; a text the program puts into the edit (a stored value) is
// kept whole, however long it is, so that saving an untouched field writes it back unchanged.

#include <QValidator>

class QLineEdit;

class TKSWEditLimit : public QValidator {
  Q_OBJECT
public:
  // Installs the limit on the edit (0: no limit) and lifts the edit's own cut-off length.
  static void Install(QLineEdit *edit, int limit);
  // The limit installed on the edit, 0 when there is none.
  static int Of(const QLineEdit *edit);

  int Limit() const { return FLimit; }
  State validate(QString &input, int &pos) const override;
  // Pastes the part of the clipboard text that fits, in one step.
  void Paste();

protected:
  // Ctrl+V (and Shift+Ins) go through Paste: QLineEdit records one undo step per pasted
  // character, which takes seconds for a pasted book before the limit could cut it. Other ways
  // in (the context menu, a drop) are cut by validate, more slowly but just as well.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  TKSWEditLimit(QLineEdit *edit, int limit);

  QLineEdit *FEdit;
  int FLimit;
  // A text set by the program may be longer than the limit; typing may bring the field back up
  // to that length, never beyond it or the limit.
  mutable int FErlaubt;
  mutable int FVorher;  // length before the change being checked
};
