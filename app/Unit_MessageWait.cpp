/*
 * Shows a borderless notice of fixed 450 by 150 pixels with a caption bar, a wrapped centred
 * message and a bottom strip. ShowNow centres it on the owner's frame, shows and raises it, then
 * forces a paint and one pass of non-input events, so it is visible before the caller starts
 * blocking work.
 */
#include "Unit_MessageWait.h"

#include "KSW_DialogShell.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>

TForm_MessageWait::TForm_MessageWait(QWidget *AOwner, const QString &aCaption, const QString &aMessage)
  : QWidget(AOwner)
{
  SetupFixedDialog(this, QSize(450, 150), TDialogFrame::Notice);
  // Showing without activation leaves keyboard focus in the window that started the work.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setStyleSheet(QStringLiteral("TForm_MessageWait { background: #FFFFFF; border: 1px solid #7EA2CE; }"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(0);
  Label_Caption = new QLabel(aCaption, this);
  Label_Caption->setFixedHeight(24);
  Label_Caption->setAlignment(Qt::AlignCenter);
  Label_Caption->setStyleSheet(QStringLiteral("background: #DFE9F5; color: #00156E; font-weight: bold;"));
  Label_Message = new QLabel(aMessage, this);
  Label_Message->setAlignment(Qt::AlignCenter);
  Label_Message->setWordWrap(true);
  Label_Message->setMargin(8);
  auto *bottom = new QWidget(this);
  bottom->setFixedHeight(10);
  bottom->setStyleSheet(QStringLiteral("background: #DFE9F5;"));
  layout->addWidget(Label_Caption);
  layout->addWidget(Label_Message, 1);
  layout->addWidget(bottom);
}

void TForm_MessageWait::ShowNow()
{
  if (QWidget *owner = parentWidget()) {
    const QRect r = owner->frameGeometry();
    move(r.center() - QPoint(width() / 2, height() / 2));
  }
  show();
  raise();
  repaint();
  // User input is excluded from this pass, so clicks and keys are not handled here and cannot
  // start other commands meanwhile.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}
