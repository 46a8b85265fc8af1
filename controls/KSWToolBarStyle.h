#pragma once
// The look of TKSWToolBar: background with its frame lines, separators, gradient buttons, grey icons for
// disabled buttons and captions under the icons (beside them when a fixed button height leaves no room
// below). Everything else is left to the base style.

#include "KSWMenuDesigner.h"

#include <QProxyStyle>

class QStyleOptionToolButton;

class TKSWToolBarStyle : public QProxyStyle {
  Q_OBJECT
public:
  TKSWToolBarStyle();

  TMenuColors Colors;
  bool ShowTopLine = false;
  bool ShowBottomLine = true;
  int ButtonWidth = 0;    // least button width; 0: as the contents need
  int ButtonHeight = 0;   // button height; 0: as the contents need

  // The caption font: the given font, at most 10 pt, regular.
  static QFont CaptionFont(const QFont &font);

  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                          const QWidget *widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                   const QWidget *widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                         const QWidget *widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr) const override;

private:
  void DrawButtonPanel(const QStyleOptionToolButton *button, QPainter *p) const;
  void DrawButtonLabel(const QStyleOptionToolButton *button, QPainter *p) const;
  bool ShowsCaption(const QStyleOptionToolButton *button) const;
  bool CaptionBeside(const QStyleOptionToolButton *button) const;
};
