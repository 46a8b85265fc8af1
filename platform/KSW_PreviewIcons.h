#pragma once
// The pictures of the page views' tool bars (print preview and reports view), drawn in the colours
// of the main tool bar's pictures.

#include <QIcon>

enum class TPreviewIcon { PageWidth, PageHeight, PageWhole, ZoomOrg, ZoomIn, ZoomOut, Print, Save, Help, Close };

// size × size pixels (drawn for 20), with a paler copy for disabled buttons. ZoomIn is
// "Verkleinern" (a minus), ZoomOut "Vergrößern" (a plus), as the buttons are named.
QIcon PreviewIcon(TPreviewIcon which, int size = 20);
