#pragma once
// The zoom buttons every page view shares: four zoom states, of which the chosen one stays down,
// and two zoom steps, after which none is down.

class QAction;
class TPrintPreview;

struct TZoomButtons {
  QAction *PageWidth, *PageHeight, *PageWhole, *ZoomOrg, *ZoomIn, *ZoomOut;
};

void ConnectZoomButtons(const TZoomButtons &b, TPrintPreview *preview);
// Shows exactly this state button down (none for nullptr).
void SetZoomButtonDown(const TZoomButtons &b, QAction *down);
