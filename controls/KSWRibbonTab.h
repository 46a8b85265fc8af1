#pragma once
// One drawn tab of the ribbon tab strip: active, inactive, or inactive under the mouse.

#include "KSWRibbonFont.h"
#include "KSWRibbonStyles.h"

#include <QPixmap>
#include <QWidget>

class TKSWRibbonTab : public QWidget {
  Q_OBJECT
public:
  explicit TKSWRibbonTab(QWidget *AOwner = nullptr);

  QString Caption() const { return FCaption; }
  void SetCaption(const QString &value);
  bool Active() const { return FActive; }
  void SetActive(bool value);
  QPixmap Symbol() const { return FSymbol; }
  void SetSymbol(const QPixmap &value);
  bool ActiveBold() const { return FActiveBold; }
  void SetActiveBold(bool value);
  const TKSWRibbonFont &MenuFont() const { return FMenuFont; }
  void SetMenuFont(const TKSWRibbonFont &value);
  const TKSWRibbonTabsColors &Colors() const { return FColors; }
  void SetColors(const TKSWRibbonTabsColors &value);
  int ID() const { return FID; }
  void SetID(int value) { FID = value; }
  bool MouseOver() const { return FMouseOver; }

  // Caption width in the menu font, bold, + 10, + symbol width + 4.
  int GetTabWidth() const;
  // Between the two, changes do not repaint.
  void BeginUpdate();
  void EndUpdate();

signals:
  void Pressed(TKSWRibbonTab *tab);

protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;

private:
  void Changed();

  QString FCaption;
  bool FActive = false;
  QPixmap FSymbol;
  bool FActiveBold = false;
  TKSWRibbonFont FMenuFont;
  TKSWRibbonTabsColors FColors;
  int FID = -1;
  bool FMouseOver = false;
  int FUpdateCount = 0;
};
