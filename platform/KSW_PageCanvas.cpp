#include "KSW_PageCanvas.h"

void TPageCanvas::LineTo(int x, int y)
{
  const QPoint to(x, y);
  DrawLine(FPenPos, to);
  FPenPos = to;
}

void TPageCanvas::RaiseNewPage()
{
  if (OnNewPage)
    OnNewPage(*this);
}
