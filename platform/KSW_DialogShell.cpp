/*
 * Sets up the look of fixed dialogs. FrameFlags turns a frame kind into window flags, and
 * SetupFixedDialog applies those flags, the shell font, a fixed size and a centred place, in that
 * order. SetupDialogLook is the separate route for the print dialogs.
 */
#include "KSW_DialogShell.h"

#include "KSW_ScreenPlacement.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

namespace {
Qt::WindowFlags FrameFlags(TDialogFrame frame)
{
  switch (frame) {
  case TDialogFrame::NoClose:
    return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  case TDialogFrame::Frameless:
    return Qt::Dialog | Qt::FramelessWindowHint;
  case TDialogFrame::Notice:
    return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
  case TDialogFrame::Standard:
    break;
  }
  // Standard, and any value outside the enum, gets a title bar with only a close button.
  return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}
}  // namespace

QFont DialogFont()
{
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(13);
  return font;
}

void SetupDialogLook(QWidget *dialog, const QColor &background)
{
  QFont arial(QStringLiteral("Arial"));
  arial.setPointSize(10);
  dialog->setFont(arial);
  // Without filling the background, the Window colour set below would not be painted.
  dialog->setAutoFillBackground(true);
  QPalette pal = dialog->palette();
  pal.setColor(QPalette::Window, background);
  dialog->setPalette(pal);
}

void SetupFixedDialog(QWidget *dialog, QSize size, TDialogFrame frame)
{
  dialog->setWindowFlags(FrameFlags(frame));
  dialog->setFont(DialogFont());
  dialog->setFixedSize(size);
  CenterOnScreen(dialog);
}
