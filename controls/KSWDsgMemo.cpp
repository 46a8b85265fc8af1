#include "KSWDsgMemo.h"

#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>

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
  connect(document(), &QTextDocument::contentsChange, this,
          [this](int position, int, int added) { FLastChangeEnd = position + added; });
  connect(this, &QPlainTextEdit::textChanged, this, &TKSWDsgMemo::LimitLength);
}

void TKSWDsgMemo::SetBorderColor(const QColor &color)
{
  FBorderColor = color;
  update();
}

void TKSWDsgMemo::SetMaxLength(int length)
{
  FMaxLength = std::max(0, length);
  FLastChangeEnd = int(toPlainText().size());
  LimitLength();
}

void TKSWDsgMemo::LimitLength()
{
  if (FLimiting || FMaxLength <= 0)
    return;
  const int excess = int(toPlainText().size()) - FMaxLength;
  if (excess <= 0)
    return;
  // Drop the end of what was just typed or pasted, as an edit at its limit takes no more.
  FLimiting = true;
  QTextCursor cursor(document());
  const int end = std::max(excess, std::min<int>(FLastChangeEnd, toPlainText().size()));
  cursor.setPosition(end - excess);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  FLimiting = false;
}

bool TKSWDsgMemo::event(QEvent *event)
{
  const bool result = QPlainTextEdit::event(event);
  if (event->type() == QEvent::Paint) {
    QPainter p(this);
    p.setPen(FBorderColor);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1);
  }
  return result;
}
