/*
 * Draws TKSWToolBar as a proxy style: the bar background with optional top and bottom frame lines,
 * two-tone separators, gradient button panels in the colours of Colors, and icons with captions
 * under them or beside them. sizeFromContents and DrawButtonLabel follow the same geometry: the
 * button's bitmap starts one pixel below the button top and is two pixels lower than the button.
 * CaptionBeside decides the layout in both places, so the measured size and the drawing agree. Any
 * element, metric or contents type not handled here goes to the base style.
 */
#include "KSWToolBarStyle.h"

#include "KSWMenuPaint.h"

#include <QPainter>
#include <QStyleOptionToolButton>
#include <QToolButton>

namespace {
constexpr int kSeparatorWidth = 7;
constexpr int kIconTop = 2;         // in the button bitmap, which starts one pixel below the button top
constexpr int kCaptionBottomGap = 2;
constexpr int kHorizontalPadding = 8;
constexpr int kBesideGap = 4;  // between an icon and the caption beside it
}

// Colors starts from the mdBLUE menu scheme; only the two tool bar colours below are replaced.
TKSWToolBarStyle::TKSWToolBarStyle() : Colors(MenuSchemeColors(mdBLUE))
{
  // Until a designer is set the bar shows its own light blue.
  Colors.ToolBarBackColor = QColor(0xBF, 0xDB, 0xFF);
  Colors.ToolBarFrame = QColor(0x6A, 0xAE, 0xDE);
}

// Bold is always removed. A pixel-sized font is capped at 13 px, a point-sized one at 10 pt, and
// smaller sizes are kept; for example a 12 pt font becomes 10 pt.
QFont TKSWToolBarStyle::CaptionFont(const QFont &font)
{
  QFont result = font;
  result.setBold(false);
  if (result.pixelSize() > 0) {
    // 10 pt at the screen's resolution of 96 dots per inch.
    result.setPixelSize(qMin(result.pixelSize(), 13));
  } else if (result.pointSizeF() > 10) {
    result.setPointSizeF(10);
  }
  return result;
}

// A caption counts only when the style is not icon-only and the text is not empty.
bool TKSWToolBarStyle::ShowsCaption(const QStyleOptionToolButton *button) const
{
  return button->toolButtonStyle != Qt::ToolButtonIconOnly && !button->text.isEmpty();
}

bool TKSWToolBarStyle::CaptionBeside(const QStyleOptionToolButton *button) const
{
  // Only a bar that asks for captions beside its icons and fixes a height too low for both
  // under each other.
  if (button->toolButtonStyle != Qt::ToolButtonTextBesideIcon || ButtonHeight <= 0 || !ShowsCaption(button) ||
      button->icon.isNull())
    return false;
  // The test is whether icon and caption stacked need more height than ButtonHeight allows. For
  // example, a 20 px icon and a 15 px font line need 2 + 20 + 2 + 15 + 2 + 2 = 43, so a fixed
  // height of 30 puts the caption beside the icon. The last 2 is the bitmap-to-button difference
  // that sizeFromContents adds.
  const QFontMetrics fm(CaptionFont(button->font));
  return kIconTop + button->iconSize.height() + 2 + fm.height() + kCaptionBottomGap + 2 > ButtonHeight;
}

int TKSWToolBarStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
  // All tool bar spacing, margins, frame, handle and pressed-shift metrics are zero. Buttons
  // therefore touch each other and the bar edges, and a pressed label does not move.
  switch (metric) {
  case PM_ToolBarSeparatorExtent:
    return kSeparatorWidth;
  case PM_ToolBarItemSpacing:
  case PM_ToolBarItemMargin:
  case PM_ToolBarFrameWidth:
  case PM_ToolBarHandleExtent:
  case PM_ButtonShiftHorizontal:
  case PM_ButtonShiftVertical:
    return 0;
  default:
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

QSize TKSWToolBarStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                         const QWidget *widget) const
{
  const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
  // Options that are not tool buttons, and other contents types, keep the base style's size.
  if (type != CT_ToolButton || !button)
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  // A text-only style ignores the icon, both here and in DrawButtonLabel.
  const bool hasIcon = !button->icon.isNull() && button->toolButtonStyle != Qt::ToolButtonTextOnly;
  const QSize icon = hasIcon ? button->iconSize : QSize(0, 0);
  int w = icon.width();
  // Bitmap height: icon at 2, caption with 2 pixels below; the button is two pixels higher.
  int h = kIconTop + icon.height() + 2;
  // Example with a 16x16 icon, a 40 px caption and a 15 px font line, caption under the icon: w =
  // max(16, 40) + 8 = 48 and h = 2 + 16 + 2 + 15 + 2 + 2 = 39. ButtonWidth can only widen this,
  // while ButtonHeight > 0 replaces the height.
  if (CaptionBeside(button)) {
    const QFontMetrics fm(CaptionFont(button->font));
    w += kBesideGap + fm.boundingRect(QRect(), Qt::TextShowMnemonic, button->text).width();
  } else if (ShowsCaption(button)) {
    const QFontMetrics fm(CaptionFont(button->font));
    w = qMax(w, fm.boundingRect(QRect(), Qt::TextShowMnemonic, button->text).width());
    h += fm.height() + kCaptionBottomGap;
  }
  w += kHorizontalPadding;
  // The menu arrow gets its own strip on the right. DrawButtonLabel takes the same width off
  // before centring its content.
  if (button->features & QStyleOptionToolButton::MenuButtonPopup)
    w += QProxyStyle::pixelMetric(PM_MenuButtonIndicator, option, widget);
  h += 2;
  w = qMax(w, ButtonWidth);
  if (ButtonHeight > 0)
    h = ButtonHeight;
  return QSize(w, h);
}

void TKSWToolBarStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                     const QWidget *widget) const
{
  const QRect r = option->rect;
  switch (element) {
  case PE_PanelToolBar:
    // The frame lines lie on the first and last pixel rows of the bar, over the background.
    painter->fillRect(r, Colors.ToolBarBackColor);
    if (ShowTopLine)
      painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), Colors.ToolBarFrame);
    if (ShowBottomLine)
      painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Colors.ToolBarFrame);
    return;
  case PE_IndicatorToolBarSeparator: {
    // Like the buttons, the separator leaves the tool bar's first and last row to its frame lines.
    painter->fillRect(r.adjusted(0, 1, 0, -1), Colors.ToolBarBackColor);
    // On a horizontal bar the separator is a vertical pair of lines, one in the frame colour and
    // one white, at x + 3 and x + 4, three pixels short of the top and bottom. With the separator
    // width of 7 the pair sits in the middle.
    if (option->state & State_Horizontal) {
      const int top = r.top() + 3, bottom = r.top() + r.height() - 3;
      painter->fillRect(QRect(r.left() + 3, top, 1, bottom - top), Colors.ToolBarFrame);
      painter->fillRect(QRect(r.left() + 4, top, 1, bottom - top), Qt::white);
    } else {
      const int left = r.left() + 3, right = r.left() + r.width() - 3;
      painter->fillRect(QRect(left, r.top() + 3, right - left, 1), Colors.ToolBarFrame);
      painter->fillRect(QRect(left, r.top() + 4, right - left, 1), Qt::white);
    }
    return;
  }
  // No handle is drawn. The button frame is drawn by DrawButtonPanel together with the panel.
  case PE_IndicatorToolBarHandle:
  case PE_FrameButtonTool:
    return;
  case PE_PanelButtonTool:
    // A panel without a tool button option falls through to the base style.
    if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
      DrawButtonPanel(button, painter);
      return;
    }
    break;
  default:
    break;
  }
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void TKSWToolBarStyle::DrawButtonPanel(const QStyleOptionToolButton *button, QPainter *p) const
{
  const bool enabled = button->state & State_Enabled;
  // Only a button held down by the mouse shows the down colours; a checked one (the shown view)
  // rests on the plain background.
  const bool pressed = enabled && (button->state & State_Sunken);
  const bool hover = enabled && (button->state & State_MouseOver);
  // A resting button gets the bar colour for all four stops and for the frame, so it blends into
  // the bar.
  QColor c1, c2, c3, c4, frame;
  if (pressed) {
    c1 = Colors.ItemDownColor1, c2 = Colors.ItemDownColor2, c3 = Colors.ItemDownColor3, c4 = Colors.ItemDownColor4;
    frame = Colors.ItemDownFrame;
  } else if (hover) {
    c1 = Colors.ItemHoverColor1, c2 = Colors.ItemHoverColor2, c3 = Colors.ItemHoverColor3;
    c4 = Colors.ItemHoverColor4, frame = Colors.ItemHoverFrame;
  } else {
    c1 = c2 = c3 = c4 = frame = Colors.ToolBarBackColor;
  }
  // The button's bitmap: full width, height - 2, one pixel below the button's top.
  const QRect bitmap(button->rect.left(), button->rect.top() + 1, button->rect.width(), button->rect.height() - 2);
  p->save();
  // The gradient is clipped to the rounded shape. Clipping is switched off before the frame so
  // that the frame's edge pixels are not cut by that region; save and restore give the painter
  // back its old clip.
  p->setClipRegion(KSWRoundRegion(bitmap));
  KSWFillHalfGradients(*p, bitmap, c1, c2, c3, c4);
  p->setClipping(false);
  KSWDrawRoundFrame(*p, bitmap, frame);
  p->restore();
}

void TKSWToolBarStyle::DrawButtonLabel(const QStyleOptionToolButton *button, QPainter *p) const
{
  const bool enabled = button->state & State_Enabled;
  const QRect bitmap(button->rect.left(), button->rect.top() + 1, button->rect.width(), button->rect.height() - 2);
  // contentWidth leaves out the menu arrow strip, so the icon and caption are centred on what
  // remains.
  int contentWidth = bitmap.width();
  if (button->features & QStyleOptionToolButton::MenuButtonPopup)
    contentWidth -= QProxyStyle::pixelMetric(PM_MenuButtonIndicator, button, nullptr);
  const bool hasIcon = !button->icon.isNull() && button->toolButtonStyle != Qt::ToolButtonTextOnly;
  const bool beside = CaptionBeside(button);
  const QFont font = CaptionFont(button->font);
  const QFontMetrics fm(font);
  const int captionWidth = beside ? fm.boundingRect(QRect(), Qt::TextShowMnemonic, button->text).width() : 0;
  // Beside: icon and caption centred together, both centred in the height.
  const int besideLeft = bitmap.left() + (contentWidth - button->iconSize.width() - kBesideGap - captionWidth) / 2;
  if (hasIcon) {
    const qreal dpr = p->device()->devicePixelRatioF();
    // The pixmap is requested at the painter's device pixel ratio. deviceIndependentSize then
    // brings it back to logical pixels for placement.
    QImage image = button->icon.pixmap(button->iconSize, dpr, QIcon::Normal,
                                       (button->state & State_On) ? QIcon::On : QIcon::Off)
                     .toImage();
    // The image passes through KSWTransparentByTopLeft and, for a disabled button, KSWGreyImage
    // before it is drawn.
    image = KSWTransparentByTopLeft(image);
    if (!enabled)
      image = KSWGreyImage(image);
    const QSize s = image.deviceIndependentSize().toSize();
    const QPoint at = beside ? QPoint(besideLeft, bitmap.top() + (bitmap.height() - s.height()) / 2)
                             : QPoint(bitmap.left() + (contentWidth - s.width()) / 2, bitmap.top() + kIconTop);
    p->drawImage(at, image);
  }
  // A button without an icon still gets its text drawn, so it is never blank unless the text
  // itself is empty.
  if (ShowsCaption(button) || !hasIcon) {
    p->setFont(font);
    p->setPen(enabled ? Colors.ItemFontColor : Colors.ItemFontDisabled);
    // Mnemonic underlines follow the base style's hint; otherwise the & marks are hidden, not
    // printed.
    const bool underline = baseStyle()->styleHint(SH_UnderlineShortcut, button);
    const int flags =
      Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine | (underline ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
    if (beside) {
      const int left = besideLeft + button->iconSize.width() + kBesideGap;
      const QRect caption(left, bitmap.top() + (bitmap.height() - fm.height()) / 2, captionWidth, fm.height());
      // Beside the icon, the caption is left-aligned in a box exactly as wide as its measured
      // text.
      p->drawText(caption, (flags & ~Qt::AlignHCenter) | Qt::AlignLeft, button->text);
      return;
    }
    // Under an icon, the caption sits kCaptionBottomGap above the bitmap bottom. Without an icon
    // it is centred vertically.
    const int top = hasIcon ? bitmap.top() + bitmap.height() - fm.height() - kCaptionBottomGap
                            : bitmap.top() + (bitmap.height() - fm.height()) / 2;
    p->drawText(QRect(bitmap.left(), top, contentWidth, fm.height()), flags, button->text);
  }
}

void TKSWToolBarStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                                   const QWidget *widget) const
{
  if (element == CE_ToolBar) {
    // The whole tool bar is painted through the same panel code as PE_PanelToolBar.
    drawPrimitive(PE_PanelToolBar, option, painter, widget);
    return;
  }
  if (element == CE_ToolButtonLabel) {
    if (const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option)) {
      // DrawButtonLabel changes the painter's font and pen; save and restore keep these changes
      // from reaching later drawing.
      painter->save();
      DrawButtonLabel(button, painter);
      painter->restore();
      return;
    }
  }
  QProxyStyle::drawControl(element, option, painter, widget);
}

void TKSWToolBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                          QPainter *painter, const QWidget *widget) const
{
  const auto *button = qstyleoption_cast<const QStyleOptionToolButton *>(option);
  if (control != CC_ToolButton || !button) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // Drawing order is panel, label, menu arrow, then focus rectangle, so each one lies on top of
  // the previous.
  DrawButtonPanel(button, painter);
  DrawButtonLabel(button, painter);
  if (button->features & (QStyleOptionToolButton::MenuButtonPopup | QStyleOptionToolButton::HasMenu)) {
    QStyleOption arrow = *button;
    const int w = QProxyStyle::pixelMetric(PM_MenuButtonIndicator, option, widget);
    // The arrow takes the rightmost PM_MenuButtonIndicator pixels over the full height. Its
    // palette is set to the caption colour so that it matches the text.
    arrow.rect = QRect(button->rect.right() - w, button->rect.top(), w, button->rect.height());
    arrow.palette.setColor(QPalette::ButtonText, Colors.ItemFontColor);
    arrow.palette.setColor(QPalette::WindowText, Colors.ItemFontColor);
    proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
  }
  // A focus rectangle, inset 3 pixels, appears only when the focus came from the keyboard, not
  // after a mouse click.
  if (button->state & State_HasFocus && button->state & State_KeyboardFocusChange) {
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*button);
    focus.rect = button->rect.adjusted(3, 3, -3, -3);
    proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
  }
}
