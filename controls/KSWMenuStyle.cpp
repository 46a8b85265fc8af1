/*
 * A proxy style that draws pop-up menus and menu bars in the colours held in Colors. Attach sets
 * it as the style of a widget and of every sub-menu reached through its actions. An event filter
 * attaches sub-menus that appear later. sizeFromContents and pixelMetric fix the geometry;
 * drawPrimitive and drawControl route panels, frames, items and bar items to the Draw helpers, and
 * all other elements go to the base style. An item whose action has a status tip gets it as a
 * second line under its caption, with the action found by matching captions. Changing Colors
 * repaints nothing by itself; RepaintAttached and RemeasureAttached push changes to every live
 * attached widget.
 */
#include "KSWMenuStyle.h"

#include "KSWMenuAccessible.h"
#include "KSWMenuPaint.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionMenuItem>

namespace {

constexpr int kGutter = 26;        // width of the icon gutter; its line lies at this x
constexpr int kTextLeft = 37;      // caption and hint start here
// Right margin of the caption, shortcut and hint rectangles.
constexpr int kTextRightGap = 4;
constexpr int kExtraWidth = 34;    // added to the measured text width
// The system adds the width of a check mark (minus one) to every owner-drawn item; without it the
// caption, which starts at 37, would not fit into its own width.
constexpr int kCheckMarkWidth = 15;
// Separator size hint: 10 wide, 4 high.
constexpr int kSeparatorWidth = 10;
constexpr int kSeparatorHeight = 4;

// Rectangle from left/top/right/bottom with exclusive right and bottom edges.
QRect Ltrb(int l, int t, int r, int b) { return QRect(l, t, qMax(0, r - l), qMax(0, b - t)); }

// The text before the first tab, or the whole text when there is none.
QString CaptionOf(const QString &text) { return text.section(QLatin1Char('\t'), 0, 0); }
QString ShortcutOf(const QString &text)
{
  // "Open\tCtrl+O" yields "Ctrl+O"; without a tab there is no shortcut.
  const int tab = text.indexOf(QLatin1Char('\t'));
  return tab < 0 ? QString() : text.mid(tab + 1);
}

} // namespace

TKSWMenuStyle::TKSWMenuStyle() : Colors(MenuSchemeColors(mdBLUE)), FFont(KSWMenuDefaultFont())
{
  // Called on every construction; the function itself registers only once.
  InstallMenuAccessibility();
}

TKSWMenuStyle::~TKSWMenuStyle()
{
  DetachAll();
}

void TKSWMenuStyle::Attach(QWidget *widget)
{
  // The duplicate check also stops the recursion when a sub-menu is reachable from more than one
  // action.
  if (!widget || FWidgets.contains(widget))
    return;
  FWidgets.append(widget);
  widget->setStyle(this);
  widget->setFont(FFont);
  widget->installEventFilter(this);
  for (QAction *action : widget->actions())
    if (QMenu *menu = action->menu())
      Attach(menu);
}

void TKSWMenuStyle::Detach(QWidget *widget)
{
  if (!widget)
    return;
  // Sub-menus are detached first, even when widget itself was never attached.
  for (QAction *action : widget->actions())
    if (QMenu *menu = action->menu())
      Detach(menu);
  // A widget that was not attached keeps its style and filters.
  if (!FWidgets.removeAll(widget))
    return;
  widget->removeEventFilter(this);
  // Only resets a style that is still this one; null returns the widget to the application style.
  if (widget->style() == this)
    widget->setStyle(nullptr);
}

void TKSWMenuStyle::DetachAll()
{
  // Works on a copy and clears the list first; destroyed widgets show up as null pointers and are
  // skipped. Sub-menus need no recursion because Attach added each of them to the list.
  const auto widgets = FWidgets;
  FWidgets.clear();
  for (const QPointer<QWidget> &widget : widgets) {
    if (!widget)
      continue;
    widget->removeEventFilter(this);
    if (widget->style() == this)
      widget->setStyle(nullptr);
  }
}

QList<QWidget *> TKSWMenuStyle::AttachedWidgets() const
{
  QList<QWidget *> result;
  for (const QPointer<QWidget> &widget : FWidgets)
    if (widget)
      result.append(widget);
  return result;
}

void TKSWMenuStyle::SetMenuFont(const QFont &font)
{
  // The font is stored with the fallback chain, so widgets attached later get the same font.
  FFont = KSWWithFallbacks(font);
  for (QWidget *widget : AttachedWidgets())
    widget->setFont(FFont);
}

void TKSWMenuStyle::RepaintAttached()
{
  for (QWidget *widget : AttachedWidgets())
    widget->update();
}

void TKSWMenuStyle::RemeasureAttached()
{
  for (QWidget *widget : AttachedWidgets()) {
    // StyleChange makes each menu and menu bar lay out its items again through sizeFromContents;
    // updateGeometry then has its layout ask again for its size.
    QEvent event(QEvent::StyleChange);
    QCoreApplication::sendEvent(widget, &event);
    widget->updateGeometry();
  }
}

bool TKSWMenuStyle::eventFilter(QObject *watched, QEvent *event)
{
  // ActionChanged catches a menu that is set on an action after it was added; both event types
  // carry a QActionEvent, so the cast holds.
  if (event->type() == QEvent::ActionAdded || event->type() == QEvent::ActionChanged) {
    if (QMenu *menu = static_cast<QActionEvent *>(event)->action()->menu())
      Attach(menu);
  }
  // The event is always passed on, so the filter never consumes it.
  return QProxyStyle::eventFilter(watched, event);
}

QString TKSWMenuStyle::ItemHint(const QAction *action)
{
  return action ? action->statusTip() : QString();
}

// A hint of only whitespace counts as none, so the item keeps its single-line height.
QString TKSWMenuStyle::VisibleHint(const QAction *action) const
{
  if (!ShowItemHint)
    return QString();
  const QString hint = ItemHint(action);
  return hint.trimmed().isEmpty() ? QString() : hint;
}

QFont TKSWMenuStyle::HintFont(const QFont &menuFont) const
{
  QFont font = menuFont;
  font.setBold(false);
  // One unit smaller in whatever the font is sized in: 13 px becomes 12 px and 9 pt becomes 8 pt,
  // never below 1.
  if (SmallSizeHint) {
    if (font.pixelSize() > 0)
      font.setPixelSize(qMax(1, font.pixelSize() - 1));
    else
      font.setPointSizeF(qMax(1.0, font.pointSizeF() - 1));
  }
  return font;
}

const QAction *TKSWMenuStyle::FindAction(const QStyleOptionMenuItem *item, const QWidget *widget,
                                         bool byPosition) const
{
  const auto *menu = qobject_cast<const QMenu *>(widget);
  if (!menu)
    return nullptr;
  const QString caption = CaptionOf(item->text);
  // The action under the item's centre is taken only if its caption matches; otherwise the search
  // by caption runs.
  if (byPosition) {
    const QAction *action = menu->actionAt(item->rect.center());
    if (action && CaptionOf(action->text()) == caption)
      return action;
  }
  // While measuring the option carries no item position; the caption identifies the item.
  for (const QAction *action : menu->actions())
    if (!action->isSeparator() && CaptionOf(action->text()) == caption)
      return action;
  return nullptr;
}

int TKSWMenuStyle::TextFlags() const
{
  // Mnemonic underlines are shown or hidden as the base style decides.
  const bool underline = baseStyle()->styleHint(SH_UnderlineShortcut);
  return Qt::TextSingleLine | Qt::AlignVCenter | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
}

QSize TKSWMenuStyle::ItemSize(const QFont &font, const QString &caption, bool hasShortcut,
                              const QString &hint) const
{
  // The caption is always measured bold because DrawItem may draw it bold; the width then covers
  // both cases.
  QFont bold = font;
  bold.setBold(true);
  const QFontMetrics fm(bold);
  int w = fm.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, caption).width();
  // The shortcut's own width is added by the menu for its shortcut column.
  if (hasShortcut)
    w += 8;
  int hh = 0;
  if (!hint.trimmed().isEmpty()) {
    const QFontMetrics hfm(HintFont(font));
    w = qMax(w, hfm.horizontalAdvance(hint));
    hh = hfm.height();
  }
  // Example: a caption 60 px wide with a shortcut and no hint gives 60 + 8 + 34 + 15 = 117 px.
  // With a 16 px line height the item is 24 px high, and a hint adds one hint line to that.
  return QSize(w + kExtraWidth + kCheckMarkWidth, fm.height() + hh + 8);
}

QSize TKSWMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                      const QWidget *widget) const
{
  const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
  if (type == CT_MenuItem && item) {
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
      return QSize(kSeparatorWidth, kSeparatorHeight);
    // Measuring options carry no item rectangle, so the action is looked up by caption only.
    const QAction *action = FindAction(item, widget, false);
    return ItemSize(item->font, CaptionOf(item->text), !ShortcutOf(item->text).isEmpty(), VisibleHint(action));
  }
  if (type == CT_MenuBarItem && item) {
    QFont font = item->font;
    font.setBold(false);
    const QFontMetrics fm(font);
    const int w = fm.boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, item->text).width();
    // The 6 px left and 4 px right insets match the text rectangle in DrawBarItem; 6 px more keep
    // neighbouring captions apart.
    return QSize(w + 6 + 4 + 6, fm.height() + 6);
  }
  return QProxyStyle::sizeFromContents(type, option, size, widget);
}

int TKSWMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
  switch (metric) {
  // One pixel, matching the single ring PE_FrameMenu draws.
  case PM_MenuPanelWidth:
    return 1;
  case PM_MenuHMargin:
    return 0;
  case PM_MenuVMargin:
    return 2;
  // Menu bar items sit flush against each other and the bar's edges.
  case PM_MenuBarPanelWidth:
  case PM_MenuBarItemSpacing:
  case PM_MenuBarHMargin:
  case PM_MenuBarVMargin:
    return 0;
  case PM_SmallIconSize:
    // Menus use 16 px icons, the size of the check box drawn in the same place; other widgets get
    // the base style's size.
    if (qobject_cast<const QMenu *>(widget))
      return 16;
    break;
  default:
    break;
  }
  return QProxyStyle::pixelMetric(metric, option, widget);
}

void TKSWMenuStyle::DrawMenuBackground(const QRect &r, QPainter *p) const
{
  // The gutter runs through the menu's margins too, so it reads as one band beside the items.
  const int x0 = r.left() + pixelMetric(PM_MenuPanelWidth) + pixelMetric(PM_MenuHMargin);
  p->fillRect(r, Colors.ItemBackColor);
  p->fillRect(Ltrb(r.left(), r.top(), x0 + kGutter, r.bottom() + 1), Colors.GutterColor);
  p->fillRect(QRect(x0 + kGutter, r.top(), 1, r.height()), Colors.LineColor);
}

void TKSWMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
  switch (element) {
  case PE_PanelMenu:
    DrawMenuBackground(option->rect, painter);
    return;
  case PE_FrameMenu: {
    const QRect r = option->rect;
    const int fw = pixelMetric(PM_MenuPanelWidth);
    // Draws fw nested one-pixel rings; with a panel width of 1 that is a single ring along the
    // outer edge.
    for (int i = 0; i < fw; ++i) {
      const QRect f = r.adjusted(i, i, -i, -i);
      painter->fillRect(QRect(f.left(), f.top(), f.width(), 1), Colors.MenuFrameColor);
      painter->fillRect(QRect(f.left(), f.bottom(), f.width(), 1), Colors.MenuFrameColor);
      painter->fillRect(QRect(f.left(), f.top(), 1, f.height()), Colors.MenuFrameColor);
      painter->fillRect(QRect(f.right(), f.top(), 1, f.height()), Colors.MenuFrameColor);
    }
    return;
  }
  case PE_PanelMenuBar:
    painter->fillRect(option->rect, Colors.MenuBackColor);
    return;
  default:
    break;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TKSWMenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                const QWidget *widget) const
{
  const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
  switch (element) {
  case CE_MenuItem:
    if (item) {
      painter->save();
      DrawItem(item, painter, widget);
      painter->restore();
      return;
    }
    break;
  case CE_MenuEmptyArea:
    DrawMenuBackground(option->rect, painter);
    return;
  case CE_MenuBarItem:
    if (item) {
      painter->save();
      DrawBarItem(item, painter);
      painter->restore();
      return;
    }
    break;
  case CE_MenuBarEmptyArea:
    painter->fillRect(option->rect, Colors.MenuBackColor);
    return;
  default:
    break;
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void TKSWMenuStyle::DrawSeparator(const QRect &r, QPainter *p) const
{
  p->fillRect(r, Colors.ItemBackColor);
  p->fillRect(QRect(r.left(), r.top(), kGutter, r.height()), Colors.GutterColor);
  // With a 4 px high separator at top 0 the line lies on row 1; it starts 36 px in, next to the
  // caption column.
  const int y = r.top() + r.height() - 3;
  p->fillRect(Ltrb(r.left() + 36, y, r.right() + 1, y + 1), Colors.LineColor);
  p->fillRect(QRect(r.left() + kGutter, r.top(), 1, r.height()), Colors.LineColor);
}

void TKSWMenuStyle::DrawCheckBox(QPainter *p, int x, int y, bool enabled) const
{
  const QRect box = Ltrb(x, y, x + 16, y + 16);
  // The gradient is clipped to the rounded region so its corner pixels stay unpainted, and the
  // frame then leaves them out too.
  p->setClipRegion(KSWRoundRegion(box));
  // Derived from CheckedColor, 20 units lighter at the top and 20 units darker at the bottom.
  KSWFillVGradient(*p, box, KSWAdjustLuma(Colors.CheckedColor, 20), KSWAdjustLuma(Colors.CheckedColor, -20));
  p->setClipping(false);
  KSWDrawRoundFrame(*p, box, Colors.CheckedFrame);
  // A custom symbol replaces the drawn tick; it is centred in the 16 px box, keyed by its top-left
  // pixel and greyed when the item is disabled.
  if (!CheckedSymbol.isNull()) {
    QImage symbol = KSWTransparentByTopLeft(CheckedSymbol.toImage());
    if (!enabled)
      symbol = KSWGreyImage(symbol);
    const QSize s = symbol.deviceIndependentSize().toSize();
    p->drawImage(QPoint(box.left() + (box.width() - s.width()) / 2, box.top() + (box.height() - s.height()) / 2),
                 symbol);
    return;
  }
  // Two-pixel tick.
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setPen(QPen(Colors.CheckedArrow, 1));
  // The second polyline runs one pixel off the first, so the tick is two pixels thick.
  const QPoint first[] = {{x + 5, y + 9}, {x + 7, y + 11}, {x + 11, y + 4}};
  const QPoint second[] = {{x + 5, y + 8}, {x + 7, y + 12}, {x + 11, y + 4}};
  p->drawPolyline(first, 3);
  p->drawPolyline(second, 3);
}

void TKSWMenuStyle::DrawItem(const QStyleOptionMenuItem *item, QPainter *p, const QWidget *widget) const
{
  const QRect R = item->rect;
  if (item->menuItemType == QStyleOptionMenuItem::Separator) {
    DrawSeparator(R, p);
    return;
  }
  if (item->menuItemType == QStyleOptionMenuItem::EmptyArea) {
    DrawMenuBackground(R, p);
    return;
  }
  const bool enabled = item->state & State_Enabled;
  const bool selected = item->state & State_Selected;
  // Looked up by position because a drawing option carries the item's rectangle.
  const QString hint = VisibleHint(FindAction(item, widget, true));
  const bool hasHint = !hint.isEmpty();
  const int right = R.right() + 1, bottom = R.bottom() + 1;   // exclusive edges

  p->fillRect(Ltrb(R.left(), R.top(), R.left() + kGutter, bottom), Colors.GutterColor);
  p->fillRect(Ltrb(R.left() + kGutter, R.top(), right, bottom), Colors.ItemBackColor);
  p->fillRect(QRect(R.left() + kGutter, R.top(), 1, R.height()), Colors.LineColor);

  // With a hint, the caption fills the upper half and the hint the lower half: a 40 px item at top
  // 0 puts the caption in rows 2-19 and the hint in rows 20-39.
  const int M = R.top() + R.height() / 2;
  if (selected) {
    p->setClipRegion(KSWRoundRegion(R));
    KSWFillVGradient(*p, Ltrb(R.left(), R.top(), right, M), Colors.ItemHoverColor1, Colors.ItemHoverColor2);
    KSWFillVGradient(*p, Ltrb(R.left(), M, right, bottom), Colors.ItemHoverColor3, Colors.ItemHoverColor4);
    p->setClipping(false);
    KSWDrawRoundFrame(*p, Ltrb(R.left(), R.top(), right, bottom - 1), Colors.ItemHoverFrame);
  }

  QFont captionFont = item->font;
  // Bold only when BoldCaption is set and a hint is shown.
  captionFont.setBold(BoldCaption && hasHint);
  p->setFont(captionFont);
  p->setPen(enabled ? Colors.ItemFontColor : Colors.ItemFontDisabled);
  const QRect captionRect = Ltrb(R.left() + kTextLeft, R.top() + 2, right - kTextRightGap, hasHint ? M : bottom);
  p->drawText(captionRect, TextFlags() | Qt::AlignLeft, CaptionOf(item->text));
  const QString shortcut = ShortcutOf(item->text);
  // The shortcut shares the caption rectangle, right-aligned.
  if (!shortcut.isEmpty())
    p->drawText(captionRect, Qt::TextSingleLine | Qt::AlignVCenter | Qt::AlignRight, shortcut);

  if (hasHint) {
    p->setFont(HintFont(item->font));
    p->setPen(enabled ? Colors.ItemHintColor : Colors.ItemFontDisabled);
    p->drawText(Ltrb(R.left() + kTextLeft, M, right - kTextRightGap, bottom),
                Qt::TextSingleLine | Qt::AlignVCenter | Qt::AlignLeft, hint);
  }

  const bool checked = item->checkType != QStyleOptionMenuItem::NotCheckable && item->checked;
  // Icons are left out for exclusive items and for checked items, whose check box takes the same
  // spot at left + 4, top + 2.
  if (!item->icon.isNull() && item->checkType != QStyleOptionMenuItem::Exclusive && !checked) {
    const int size = pixelMetric(PM_SmallIconSize, item, widget);
    QImage image = item->icon.pixmap(QSize(size, size), p->device()->devicePixelRatioF()).toImage();
    image = KSWTransparentByTopLeft(image);
    if (!enabled)
      image = KSWGreyImage(image);
    p->drawImage(QPoint(R.left() + 4, R.top() + 2), image);
  }
  if (checked)
    DrawCheckBox(p, R.left() + 4, R.top() + 2, enabled);

  if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
    // Sub-menu arrow at the right, in the caption colour.
    const int cx = right - 8, cy = R.top() + 2 + captionRect.height() / 2;
    p->setRenderHint(QPainter::Antialiasing, false);
    p->setPen(Qt::NoPen);
    p->setBrush(enabled ? Colors.ItemFontColor : Colors.ItemFontDisabled);
    const QPoint arrow[] = {{cx - 2, cy - 4}, {cx + 2, cy}, {cx - 2, cy + 4}};
    p->drawPolygon(arrow, 3);
  }
}

void TKSWMenuStyle::DrawBarItem(const QStyleOptionMenuItem *item, QPainter *p) const
{
  const QRect R = item->rect;
  // A bar item is highlighted only when enabled and either hovered or open.
  const bool selected = (item->state & State_Enabled) && (item->state & (State_Selected | State_Sunken));
  if (selected) {
    p->setClipRegion(KSWRoundRegion(R));
    KSWFillVGradient(*p, R, Colors.MenuHoverColor1, Colors.MenuHoverColor2);
    p->setClipping(false);
    KSWDrawRoundFrame(*p, R, Colors.MenuHoverFrame);
  } else {
    p->fillRect(R, Colors.MenuBackColor);
  }
  QFont font = item->font;
  font.setBold(false);
  p->setFont(font);
  p->setPen(selected ? Colors.MenuHoverFontColor : Colors.MenuFontColor);
  p->drawText(Ltrb(R.left() + 6, R.top() + 2, R.right() + 1 - 4, R.bottom() + 1), TextFlags() | Qt::AlignLeft,
              item->text);
}
