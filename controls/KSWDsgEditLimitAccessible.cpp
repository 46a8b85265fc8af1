/*
 * Gives assistive technology a view of a line edit in which each change to the value passes
 * through the edit's validator. A factory, registered once, hands this interface out for the
 * program's edits and for plain line edits that carry a limit. deleteText, insertText, replaceText
 * and setText of the value each build the complete new text from the current one and pass it to
 * SetValue. SetValue checks read-only and the validator before setting the text. Reading goes
 * straight to the edit: text, selection, caret and character boxes found from the edit's caret
 * positions.
 */
#include "KSWDsgEditLimitAccessible.h"

#include "KSWDsgEditLimit.h"

#include <QLineEdit>
#include <QValidator>

namespace {
QAccessibleInterface *LimitedEditFactory(const QString &classname, QObject *object)
{
  auto *edit = qobject_cast<QLineEdit *>(object);
  // The interface holds the widget as a QLineEdit, so an object that does not cast to one gets
  // nothing here and Qt tries its other factories.
  if (!edit || !edit->isWidgetType())
    return nullptr;
  // The program's own edits always (a limit may come after the first question); any other line
  // edit while it has a limit (the text field of an editable combo box).
  if (classname == QLatin1String("TKSWDsgEdit")
      || (classname == QLatin1String("QLineEdit") && TKSWEditLimit::Of(edit) > 0))
    return new TKSWLimitedEditAccessible(edit);
  return nullptr;
}
}  // namespace

TKSWLimitedEditAccessible::TKSWLimitedEditAccessible(QLineEdit *edit)
  : QAccessibleWidget(edit, QAccessible::EditableText)
{
}

QLineEdit *TKSWLimitedEditAccessible::Edit() const
{
  // The static_cast holds because the factory only creates this interface for objects that cast to
  // QLineEdit.
  return static_cast<QLineEdit *>(widget());
}

QString TKSWLimitedEditAccessible::text(QAccessible::Text t) const
{
  QString str;
  // Value gives the text as shown: the text itself in Normal mode, one '*' per character in the
  // password modes, and nothing for NoEcho.
  if (t == QAccessible::Value) {
    if (Edit()->echoMode() == QLineEdit::Normal)
      str = Edit()->text();
    else if (Edit()->echoMode() != QLineEdit::NoEcho)
      str = QString(Edit()->text().size(), QLatin1Char('*'));
  }
  // An empty result, including a NoEcho value or an empty text, falls back to the widget's own
  // text of that kind; a missing Description falls back to the placeholder.
  if (str.isEmpty())
    str = QAccessibleWidget::text(t);
  if (str.isEmpty() && t == QAccessible::Description)
    str = Edit()->placeholderText();
  return str;
}

void TKSWLimitedEditAccessible::setText(QAccessible::Text t, const QString &text)
{
  if (t != QAccessible::Value) {
    QAccessibleWidget::setText(t, text);
    return;
  }
  SetValue(text);
}

void TKSWLimitedEditAccessible::SetValue(QString text)
{
  // Read-only edits ignore every value change from assistive technology, so the text stays as the
  // program set it.
  if (Edit()->isReadOnly())
    return;
  // The limit's validator sees a text the edit does not hold yet and cuts it as typing would.
  if (const QValidator *v = Edit()->validator()) {
    // validate may change text; any result but Acceptable (Intermediate or Invalid) leaves the
    // edit untouched.
    int pos = 0;
    if (v->validate(text, pos) != QValidator::Acceptable)
      return;
  }
  Edit()->setText(text);
}

QAccessible::State TKSWLimitedEditAccessible::state() const
{
  QAccessible::State s = QAccessibleWidget::state();
  s.editable = !Edit()->isReadOnly();
  s.readOnly = Edit()->isReadOnly();
  s.selectableText = true;
  // Any echo mode other than Normal counts as a password edit, NoEcho included.
  if (Edit()->echoMode() != QLineEdit::Normal)
    s.passwordEdit = true;
  if (Edit()->hasSelectedText())
    s.selected = true;
  return s;
}

void *TKSWLimitedEditAccessible::interface_cast(QAccessible::InterfaceType t)
{
  // Each pointer is cast to its own base, which gives the right address under the multiple
  // inheritance.
  if (t == QAccessible::TextInterface)
    return static_cast<QAccessibleTextInterface *>(this);
  if (t == QAccessible::EditableTextInterface)
    return static_cast<QAccessibleEditableTextInterface *>(this);
  return QAccessibleWidget::interface_cast(t);
}

// A QLineEdit has at most one selection, so only index 0 gives offsets: "abc" selected from
// position 3 gives 3 to 6. Other indexes, or no selection, give 0 to 0.
void TKSWLimitedEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
  *startOffset = *endOffset = 0;
  if (selectionIndex != 0 || !Edit()->hasSelectedText())
    return;
  *startOffset = Edit()->selectionStart();
  *endOffset = *startOffset + int(Edit()->selectedText().size());
}

int TKSWLimitedEditAccessible::selectionCount() const
{
  return Edit()->hasSelectedText() ? 1 : 0;
}

void TKSWLimitedEditAccessible::addSelection(int startOffset, int endOffset)
{
  // Adding a selection replaces the current one, since the edit holds just one.
  setSelection(0, startOffset, endOffset);
}

void TKSWLimitedEditAccessible::removeSelection(int selectionIndex)
{
  if (selectionIndex == 0)
    Edit()->deselect();
}

void TKSWLimitedEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
  // Offsets become a start and a length: 2 to 5 selects 3 characters from position 2.
  if (selectionIndex == 0)
    Edit()->setSelection(startOffset, endOffset - startOffset);
}

int TKSWLimitedEditAccessible::cursorPosition() const
{
  return Edit()->cursorPosition();
}

void TKSWLimitedEditAccessible::setCursorPosition(int position)
{
  Edit()->setCursorPosition(position);
}

QString TKSWLimitedEditAccessible::text(int startOffset, int endOffset) const
{
  // Masked text is never handed out piecewise, and a reversed range gives an empty string.
  if (startOffset > endOffset || Edit()->echoMode() != QLineEdit::Normal)
    return QString();
  return Edit()->text().mid(startOffset, endOffset - startOffset);
}

int TKSWLimitedEditAccessible::characterCount() const
{
  // The displayed text is empty for NoEcho and masked in the password modes.
  return int(Edit()->displayText().size());
}

QRect TKSWLimitedEditAccessible::characterRect(int offset) const
{
  const QString shown = Edit()->displayText();
  if (offset < 0 || offset >= shown.size())
    return QRect();
  // The edit tells the caret position nearest to a point: the character's middle is where that
  // position turns from offset to offset + 1, whatever the scrolling and the alignment.
  const int y = Edit()->height() / 2;
  // Binary search for the smallest x within the edit's width at which the caret position passes
  // offset. If the caret turns from 4 to 5 at x = 63, lo ends at 63; if no x passes, lo ends at
  // the width.
  int lo = 0, hi = Edit()->width();
  while (lo < hi) {
    const int mid = (lo + hi) / 2;
    if (Edit()->cursorPositionAt(QPoint(mid, y)) > offset)
      hi = mid;
    else
      lo = mid + 1;
  }
  const QFontMetrics fm(Edit()->font());
  const int w = fm.horizontalAdvance(shown.at(offset));
  // The box is one character advance wide, centred on that x, and one font line tall, centred
  // vertically; it is then mapped to screen coordinates.
  const QRect r(lo - w / 2, (Edit()->height() - fm.height()) / 2, w, fm.height());
  return QRect(Edit()->mapToGlobal(r.topLeft()), r.size());
}

int TKSWLimitedEditAccessible::offsetAtPoint(const QPoint &point) const
{
  // The point arrives in screen coordinates and is mapped into the edit before asking for the
  // nearest caret position.
  return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void TKSWLimitedEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
  // Moving the caret to the end first and then to the start scrolls the edit so both ends show
  // where the range fits, leaving the caret at the start.
  Edit()->setCursorPosition(endIndex);
  Edit()->setCursorPosition(startIndex);
}

QString TKSWLimitedEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
  *startOffset = *endOffset = offset;
  // No text attributes are reported; the attribute run is the empty range at offset.
  return QString();
}

void TKSWLimitedEditAccessible::deleteText(int startOffset, int endOffset)
{
  // Each of these edits builds the full new text and hands it to SetValue, so a text the validator
  // rejects leaves the edit as it was. For example, replacing 1 to 3 in "abcd" with "x" tries
  // "axd".
  SetValue(Edit()->text().remove(startOffset, endOffset - startOffset));
}

void TKSWLimitedEditAccessible::insertText(int offset, const QString &text)
{
  SetValue(Edit()->text().insert(offset, text));
}

void TKSWLimitedEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
  SetValue(Edit()->text().replace(startOffset, endOffset - startOffset, text));
}

void InstallLimitedEditAccessibility()
{
  // The function-local static runs the lambda only on the first call, so repeated calls register
  // the factory a single time.
  static const bool installed = [] {
    QAccessible::installFactory(&LimitedEditFactory);
    return true;
  }();
  Q_UNUSED(installed);
}
