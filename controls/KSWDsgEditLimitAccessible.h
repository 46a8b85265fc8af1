#pragma once
// What assistive technology sees of a one-line edit with a length limit: Qt's own interface for
// line edits sets inserted or replaced text directly, past the edit's validator. This one gives
// the same text and caret information, and every change it makes goes through the limit.

#include <QAccessibleWidget>

class QLineEdit;

class TKSWLimitedEditAccessible : public QAccessibleWidget,
                                  public QAccessibleTextInterface,
                                  public QAccessibleEditableTextInterface {
public:
  explicit TKSWLimitedEditAccessible(QLineEdit *edit);

  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString &text) override;
  QAccessible::State state() const override;
  void *interface_cast(QAccessible::InterfaceType t) override;

  // QAccessibleTextInterface
  void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint &point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int *startOffset, int *endOffset) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString &text) override;
  void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
  QLineEdit *Edit() const;
  // Sets the edit's whole text as its validator lets it in.
  void SetValue(QString text);
};

// The program's edits and every line edit with a length limit answer with the interface above.
void InstallLimitedEditAccessibility();
