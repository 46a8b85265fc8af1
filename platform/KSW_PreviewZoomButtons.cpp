/*
 * Wires a page view's zoom actions to a TPrintPreview. The three fit buttons and the 1:1 button
 * set a zoom and stay checked alone. The two step buttons change the zoom by the preview's step
 * and uncheck all four.
 */
#include "KSW_PreviewZoomButtons.h"

#include "KSW_PageSurface.h"
#include "KSW_PrintPreview.h"
#include "Unit_CommandGuard.h"

#include <QAction>

void SetZoomButtonDown(const TZoomButtons &b, QAction *down)
{
  // Only the four state buttons are touched; with nullptr all of them end up unchecked.
  for (QAction *a : {b.PageWidth, b.PageHeight, b.PageWhole, b.ZoomOrg})
    a->setChecked(a == down);
}

void ConnectZoomButtons(const TZoomButtons &b, TPrintPreview *preview)
{
  // The helper connects one fit button to its zoom state, so the three fit buttons share the same
  // handler.
  auto state = [b, preview](QAction *button, TZoomState zoom) {
    QObject::connect(button, &QAction::triggered, preview, Guarded([b, preview, button, zoom]() {
      preview->SetZoomState(zoom);
      SetZoomButtonDown(b, button);
    }));
  };
  state(b.PageWidth, zsFitWidth);
  state(b.PageHeight, zsFitHeight);
  state(b.PageWhole, zsWholePage);
  QObject::connect(b.ZoomOrg, &QAction::triggered, preview, Guarded([b, preview]() {
    preview->SetZoom(100);
    SetZoomButtonDown(b, b.ZoomOrg);
  }));
  QObject::connect(b.ZoomIn, &QAction::triggered, preview, Guarded([b, preview]() {
    preview->SetZoom(preview->Zoom() - preview->ZoomStep());
    SetZoomButtonDown(b, nullptr);
  }));
  QObject::connect(b.ZoomOut, &QAction::triggered, preview, Guarded([b, preview]() {
    preview->SetZoom(preview->Zoom() + preview->ZoomStep());
    SetZoomButtonDown(b, nullptr);
  }));
}
