/*
 * Draws one ribbon tab and reports left-button presses. Each setter stores its value and calls
 * Changed, which repaints unless a BeginUpdate is still open; EndUpdate repaints once when the
 * last open update closes. The strip sizes and places the tab from GetTabWidth. paintEvent picks
 * the active, hover or inactive colours, draws the gradient and frames, then centres the symbol
 * and caption. Changes to Caption and Active are also announced to assistive technology.
 */
#include "KSWRibbonTab.h"

#include "KSWMenuPaint.h"
#include "KSWRibbonAccessible.h"
#include "KSWRibbonConst.h"

#include <QAccessible>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

TKSWRibbonTab::TKSWRibbonTab(QWidget *AOwner) : QWidget(AOwner)
{
  // Installs the factory before any accessible interface is asked for, so this tab is described by
  // its own interface.
  InstallRibbonAccessibility();
  setAttribute(Qt::WA_Hover);
  resize(60, KSWRibbon::InactiveTabHeight);
}

void TKSWRibbonTab::Changed()
{
  if (FUpdateCount == 0)
    update();
}

void TKSWRibbonTab::SetCaption(const QString &value)
{
  // An unchanged caption returns early, so there is no repaint and no name-change event.
  if (FCaption == value)
    return;
  FCaption = value;
  Changed();
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void TKSWRibbonTab::SetActive(bool value)
{
  if (FActive == value)
    return;
  FActive = value;
  Changed();
  QAccessible::State changed;
  // The event marks only which flag changed; clients read its new value from the interface's
  // state().
  changed.selected = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
}

void TKSWRibbonTab::SetSymbol(const QPixmap &value)
{
  FSymbol = value;
  Changed();
}

void TKSWRibbonTab::SetActiveBold(bool value)
{
  FActiveBold = value;
  Changed();
}

void TKSWRibbonTab::SetMenuFont(const TKSWRibbonFont &value)
{
  FMenuFont = value;
  Changed();
}

void TKSWRibbonTab::SetColors(const TKSWRibbonTabsColors &value)
{
  FColors = value;
  Changed();
}

void TKSWRibbonTab::BeginUpdate()
{
  ++FUpdateCount;
}

void TKSWRibbonTab::EndUpdate()
{
  // The guard stops an EndUpdate without a matching BeginUpdate from making the count negative,
  // and the repaint happens only when the count falls back to zero.
  if (FUpdateCount > 0 && --FUpdateCount == 0)
    update();
}

int TKSWRibbonTab::GetTabWidth() const
{
  // The width is measured in bold whether or not ActiveBold is set; for example, a caption 40 px
  // wide with no symbol gives 40 + 10 + 0 + 4 = 54.
  const QFontMetrics fm(FMenuFont.ToFont(true));
  const int symbolWidth = FSymbol.isNull() ? 0 : qRound(FSymbol.deviceIndependentSize().width());
  return fm.horizontalAdvance(FCaption) + KSWRibbon::TabTextPadding + symbolWidth + KSWRibbon::SymbolGap;
}

void TKSWRibbonTab::enterEvent(QEnterEvent *event)
{
  FMouseOver = true;
  Changed();
  QWidget::enterEvent(event);
}

void TKSWRibbonTab::leaveEvent(QEvent *event)
{
  FMouseOver = false;
  Changed();
  QWidget::leaveEvent(event);
}

void TKSWRibbonTab::mousePressEvent(QMouseEvent *event)
{
  if (event->button() == Qt::LeftButton)
    emit Pressed(this);
  QWidget::mousePressEvent(event);
}

void TKSWRibbonTab::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  const int w = width(), h = height();
  // Active takes precedence over hover, so the active tab keeps its colours when the mouse is over
  // it.
  const bool hover = !FActive && FMouseOver;
  QColor c1, c2, frame, inner, fontColor;
  if (FActive) {
    c1 = FColors.TabActive1, c2 = FColors.TabActive2, frame = FColors.TabFrameActive;
    inner = FColors.TabInnerFrameActive, fontColor = FColors.TabActiveFont;
  } else if (hover) {
    c1 = FColors.TabHover1, c2 = FColors.TabHover2, frame = FColors.TabFrameHover;
    inner = FColors.TabInnerFrameHover, fontColor = FColors.TabHoverFont;
  } else {
    c1 = FColors.TabInactive1, c2 = FColors.TabInactive2, frame = FColors.TabFrameInactive;
    inner = FColors.TabInnerFrameInactive, fontColor = FColors.TabInactiveFont;
  }

  // A vertical gradient that runs from the first colour at the top to the second at the bottom.
  QLinearGradient gradient(0, 0.5, 0, h - 0.5);
  gradient.setColorAt(0, c1);
  gradient.setColorAt(1, c2);
  p.fillRect(rect(), gradient);

  // Outer frame: top, left, right; inner frame one pixel inside.
  p.fillRect(QRect(0, 0, w, 1), frame);
  p.fillRect(QRect(0, 0, 1, h), frame);
  p.fillRect(QRect(w - 1, 0, 1, h), frame);
  p.fillRect(QRect(1, 1, w - 2, 1), inner);
  p.fillRect(QRect(1, 1, 1, h - 1), inner);
  p.fillRect(QRect(w - 2, 1, 1, h - 1), inner);
  // Only the active tab is open towards the page.
  if (!FActive)
    p.fillRect(QRect(0, h - 1, w, 1), FColors.TabFrameActive);

  const QFont font = FMenuFont.ToFont(FActive && FActiveBold);
  const QFontMetrics fm(font);
  const int captionWidth = fm.horizontalAdvance(FCaption);
  const int symbolWidth = FSymbol.isNull() ? 0 : qRound(FSymbol.deviceIndependentSize().width());
  // The symbol, the gap and the caption are centred as one block; for example, with w 60, a
  // caption of 40 and no symbol, x0 = 30 - 44 / 2 = 8, and the caption starts at 8 + 0 + 4 - 1 =
  // 11.
  const int x0 = w / 2 - (captionWidth + symbolWidth + KSWRibbon::SymbolGap) / 2;
  if (!FSymbol.isNull())
    p.drawImage(QPoint(x0, KSWRibbon::SymbolTop), KSWTransparentByTopLeft(FSymbol.toImage()));
  p.setFont(font);
  p.setPen(fontColor);
  const int x = x0 + symbolWidth + KSWRibbon::SymbolGap - 1;
  // Centres the text height in the tab and then moves it up by one pixel.
  const int y = h / 2 - fm.height() / 2 - 1;
  p.drawText(QRect(x, y, captionWidth + 2, fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FCaption);
}
