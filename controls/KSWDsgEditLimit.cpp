#include "KSWDsgEditLimit.h"

#include "KSWDsgEditLimitAccessible.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <limits>

TKSWEditLimit::TKSWEditLimit(QLineEdit *edit, int limit)
  : QValidator(edit), FEdit(edit), FLimit(limit), FErlaubt(std::max(limit, int(edit->text().size()))),
    FVorher(int(edit->text().size()))
{
  edit->installEventFilter(this);
}

void TKSWEditLimit::Install(QLineEdit *edit, int limit)
{
  // QLineEdit's own limit cuts every text it is given, also the program's.
  edit->setMaxLength(std::numeric_limits<int>::max());
  if (auto *old = qobject_cast<TKSWEditLimit *>(const_cast<QValidator *>(edit->validator()))) {
    edit->setValidator(nullptr);
    edit->removeEventFilter(old);
    delete old;
  }
  InstallLimitedEditAccessibility();
  if (limit <= 0)
    return;
  edit->setValidator(new TKSWEditLimit(edit, limit));
  // An interface made before the limit came (Qt asks for one while widgets are built) would let
  // assistive input past it: the next question gets the limited one.
  QAccessibleInterface *access = QAccessible::queryAccessibleInterface(edit);
  if (access && !dynamic_cast<TKSWLimitedEditAccessible *>(access))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(access));
}

int TKSWEditLimit::Of(const QLineEdit *edit)
{
  const auto *limit = qobject_cast<const TKSWEditLimit *>(edit->validator());
  return limit ? limit->FLimit : 0;
}

QValidator::State TKSWEditLimit::validate(QString &input, int &pos) const
{
  const int length = int(input.size());
  // The edit checks the text it holds. A text it does not hold yet is one an outside caller is
  // about to set (the accessibility interface of a screen reader or dictation checks the whole
  // new text, then sets it as the program would): it gets the limit of typing.
  const QString held = FEdit->text();
  if (input != held) {
    if (length > FErlaubt) {
      // What the new text shares with the old at both ends stays; the new middle is cut.
      qsizetype pre = 0;
      while (pre < held.size() && pre < input.size() && held.at(pre) == input.at(pre))
        ++pre;
      qsizetype suf = 0;
      while (suf < held.size() - pre && suf < input.size() - pre
             && held.at(held.size() - 1 - suf) == input.at(input.size() - 1 - suf))
        ++suf;
      const qsizetype room = FErlaubt - pre - suf;
      if (room >= 0)
        input = input.left(pre) + input.mid(pre, room) + input.right(suf);
      else
        input.truncate(FErlaubt);
      pos = std::min(pos, FErlaubt);
    }
    return Acceptable;
  }
  // QLineEdit::setText starts a fresh undo history, so an unmodified edit holds what the program
  // gave it (or the user undid back to that).
  if (!FEdit->isModified()) {
    FErlaubt = std::max(FLimit, length);
    FVorher = length;
    return Acceptable;
  }
  if (length <= FErlaubt) {
    FVorher = length;
    return Acceptable;
  }
  // A full field takes nothing more; refusing keeps the undo history as it was.
  if (FVorher >= FErlaubt)
    return Invalid;
  // What was just inserted ends at the cursor: its end is dropped in one step.
  const int excess = length - FErlaubt;
  const int start = std::max(0, pos - excess);
  input.remove(start, excess);
  pos = start;
  FVorher = int(input.size());
  return Acceptable;
}

void TKSWEditLimit::Paste()
{
  if (FEdit->isReadOnly())
    return;
  const QString clip = QGuiApplication::clipboard()->text();
  const int room = FErlaubt - int(FEdit->text().size()) + int(FEdit->selectedText().size());
  if (clip.isEmpty() || room <= 0)
    return;
  FEdit->insert(clip.left(room));
}

bool TKSWEditLimit::eventFilter(QObject *watched, QEvent *event)
{
  if (watched == FEdit && event->type() == QEvent::KeyPress
      && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
    Paste();
    return true;
  }
  return QValidator::eventFilter(watched, event);
}
