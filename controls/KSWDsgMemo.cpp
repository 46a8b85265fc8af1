/*
 * Keeps a plain-text edit within a length limit at each way text comes in: keys and input-method
 * commits are checked against Room(), pastes and drops are cut by Fit(), and other insertions are
 * trimmed afterwards by CutToLimit() from textChanged, at the change end recorded from
 * contentsChange. SetText bypasses the limit by widening the allowance to the set text, and Text()
 * hands that text back while the display still matches it.
 */
#include "KSWDsgMemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {
bool IsLineBreak(QChar c)
{
  return c == QLatin1Char('\n') || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}
}  // namespace

TKSWDsgMemo::TKSWDsgMemo(QWidget *parent) : QPlainTextEdit(parent)
{
  setFont(QFont(QStringLiteral("Arial"), 10));
  // A plain one-pixel frame keeps the viewport clear of the border painted over it.
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  QPalette pal = palette();
  pal.setColor(QPalette::Base, Qt::white);
  pal.setColor(QPalette::Text, Qt::black);
  setPalette(pal);
  // Once the text is gone, only the limit is left to allow.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    // An emptied memo drops any allowance that a longer set text raised, so the plain limit
    // applies again.
    if (document()->isEmpty())
      FErlaubt = FMaxLength;
    CutToLimit();
  });
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int pos, int, int added) { FAenderungEnde = pos + added; });
}

void TKSWDsgMemo::CutToLimit()
{
  if (FSetzend || FMaxLength <= 0)
    return;
  int excess = Length(toPlainText()) - FErlaubt;
  if (excess <= 0)
    return;
  // The end of what came in goes, back to the limit.
  const int end = std::clamp(FAenderungEnde, 0, document()->characterCount() - 1);
  // Characters are removed backwards from the end of the last change until the excess is used up;
  // for example, with a limit of 10 and breaks counted as two, a 12-long text whose last inserted
  // character is a break loses just that break.
  int start = end;
  while (excess > 0 && start > 0) {
    --start;
    excess -= FLineBreakAsTwo && IsLineBreak(document()->characterAt(start)) ? 2 : 1;
  }
  QTextCursor c(document());
  c.setPosition(start);
  c.setPosition(end, QTextCursor::KeepAnchor);
  c.removeSelectedText();
}

void TKSWDsgMemo::SetBorderColor(const QColor &color)
{
  FBorderColor = color;
  update();
}

void TKSWDsgMemo::SetMaxLength(int length)
{
  FMaxLength = std::max(0, length);
  // A text already longer than the new limit keeps its length as the allowance, so it is not cut
  // at once.
  FErlaubt = std::max(FMaxLength, Length(toPlainText()));
}

int TKSWDsgMemo::Length(const QString &text) const
{
  if (!FLineBreakAsTwo)
    return int(text.size());
  return int(text.size() + std::count_if(text.cbegin(), text.cend(), IsLineBreak));
}

QString TKSWDsgMemo::Text() const
{
  const QString shown = toPlainText();
  // FGezeigt is compared rather than FGesetzt, because the shown form of a set text can differ
  // from it, for instance in its line ends.
  return shown == FGezeigt ? FGesetzt : shown;
}

void TKSWDsgMemo::SetText(const QString &text)
{
  FSetzend = true;
  setPlainText(text);
  FSetzend = false;
  FGesetzt = text;
  FGezeigt = toPlainText();
  FErlaubt = std::max(FMaxLength, Length(FGezeigt));
}

int TKSWDsgMemo::Room() const
{
  // The selection is added back because what comes in replaces it; for example, limit 10, text 9
  // and 3 selected give room 4.
  return FErlaubt - Length(toPlainText()) + Length(textCursor().selectedText());
}

QString TKSWDsgMemo::Fit(const QString &text, int room) const
{
  int used = 0;
  int n = 0;
  for (const QChar c : text) {
    used += FLineBreakAsTwo && IsLineBreak(c) ? 2 : 1;
    if (used > room)
      break;
    ++n;
  }
  return text.left(n);
}

void TKSWDsgMemo::keyPressEvent(QKeyEvent *event)
{
  if (FMaxLength > 0 && !isReadOnly()) {
    QString typed;
    // Enter counts as a line break; with Ctrl or Meta held, the key is taken as a shortcut and
    // adds no text.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
      typed = QStringLiteral("\n");
    else if (!(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
      for (const QChar c : event->text())
        if (c.isPrint() || (c == QLatin1Char('\t') && !tabChangesFocus()))
          typed += c;
    // A key whose text does not fit is swallowed whole rather than cut.
    if (!typed.isEmpty() && Length(typed) > Room()) {
      event->accept();
      return;
    }
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TKSWDsgMemo::inputMethodEvent(QInputMethodEvent *event)
{
  const QString commit = event->commitString();
  if (FMaxLength > 0 && !commit.isEmpty() && Length(commit) > Room()) {
    // The commit is replaced by its longest fitting start, while the preedit string and attributes
    // pass on unchanged.
    QInputMethodEvent cut(event->preeditString(), event->attributes());
    cut.setCommitString(Fit(commit, Room()), event->replacementStart(), event->replacementLength());
    QPlainTextEdit::inputMethodEvent(&cut);
    event->accept();
    return;
  }
  QPlainTextEdit::inputMethodEvent(event);
}

void TKSWDsgMemo::insertFromMimeData(const QMimeData *source)
{
  if (FMaxLength <= 0 || !source->hasText()) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  QString text = source->text();
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const int room = Room();
  if (Length(text) <= room) {
    QPlainTextEdit::insertFromMimeData(source);
    return;
  }
  // A paste that does not fit is cut in one step, before it reaches the document.
  const QString fit = Fit(text, room);
  if (!fit.isEmpty())
    insertPlainText(fit);
}

bool TKSWDsgMemo::event(QEvent *event)
{
  const bool result = QPlainTextEdit::event(event);
  // The border is drawn after the base paint, so it lies on top of the frame.
  if (event->type() == QEvent::Paint) {
    QPainter p(this);
    p.setPen(FBorderColor);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1);
  }
  return result;
}
