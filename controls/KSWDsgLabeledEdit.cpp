/*
 * Keeps a QLabel beside a flat edit, under the same parent. PlaceLabel positions the label from
 * the edit's geometry and the chosen side. After the edit handles each event, event() repeats the
 * placement and mirrors visibility, enabled state and parent onto the label.
 */
#include "KSWDsgLabeledEdit.h"

#include <QEvent>
#include <QLabel>

TKSWDsgLabeledEdit::TKSWDsgLabeledEdit(QWidget *parent) : TKSWDsgEdit(parent)
{
  FLabel = new QLabel(parentWidget());
  FLabel->setFont(QFont(QStringLiteral("Arial"), 10));
  FLabel->setBuddy(this);
  // The label is shown only when there is a parent to show it in and the edit is not hidden
  // itself.
  FLabel->setVisible(parentWidget() != nullptr && !isHidden());
}

TKSWDsgLabeledEdit::~TKSWDsgLabeledEdit()
{
  // The label belongs to the same parent; it goes with the edit.
  delete FLabel;
}

void TKSWDsgLabeledEdit::SetLabelPosition(TLabelPosition position)
{
  FLabelPosition = position;
  PlaceLabel();
}

void TKSWDsgLabeledEdit::SetLabelSpacing(int spacing)
{
  FLabelSpacing = spacing;
  PlaceLabel();
}

void TKSWDsgLabeledEdit::PlaceLabel()
{
  if (!FLabel)
    return;
  FLabel->adjustSize();
  // Both widgets share a parent, so the edit's geometry is already in the label's coordinates.
  // QRect bottom and right lie one pixel inside the edge, hence the + 1. With the label above, an
  // edit top of 50, a label height of 16 and a spacing of 3 put the label at y 31.
  const QRect r = geometry();
  const QSize s = FLabel->size();
  QPoint pos;
  switch (FLabelPosition) {
  case lpAbove:
    pos = QPoint(r.left(), r.top() - s.height() - FLabelSpacing);
    break;
  case lpBelow:
    pos = QPoint(r.left(), r.bottom() + 1 + FLabelSpacing);
    break;
  case lpLeft:
    pos = QPoint(r.left() - s.width() - FLabelSpacing, r.top() + (r.height() - s.height()) / 2);
    break;
  case lpRight:
    pos = QPoint(r.right() + 1 + FLabelSpacing, r.top() + (r.height() - s.height()) / 2);
    break;
  }
  FLabel->move(pos);
}

bool TKSWDsgLabeledEdit::event(QEvent *event)
{
  // The base class runs first, so a move or resize has already changed the geometry PlaceLabel
  // reads.
  const bool result = TKSWDsgEdit::event(event);
  if (!FLabel)
    return result;
  switch (event->type()) {
  case QEvent::Move:
  case QEvent::Resize:
    PlaceLabel();
    break;
  case QEvent::Show:
    if (FLabel->parentWidget() == parentWidget()) {
      PlaceLabel();
      FLabel->show();
    }
    break;
  case QEvent::Hide:
    FLabel->hide();
    break;
  case QEvent::EnabledChange:
    FLabel->setEnabled(isEnabled());
    break;
  case QEvent::ParentChange:
    // The label follows the edit to its new parent and is shown again only if the edit is visible
    // there.
    FLabel->setParent(parentWidget());
    PlaceLabel();
    if (parentWidget() && !isHidden())
      FLabel->show();
    break;
  default:
    break;
  }
  return result;
}
