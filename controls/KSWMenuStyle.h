#pragma once
// The look of the owner-drawn menus: a proxy style that draws menu items (gutter, bold caption with the
// hint as a second line, check box, separators) and menu-bar items in a menu consumer's colours, and
// leaves everything else to the base style.

#include "KSWMenuDesigner.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>

class QAction;
class QStyleOptionMenuItem;

class TKSWMenuStyle : public QProxyStyle {
  Q_OBJECT
public:
  TKSWMenuStyle();
  ~TKSWMenuStyle() override;

  TMenuColors Colors;
  bool BoldCaption = true;
  bool ShowItemHint = true;
  bool SmallSizeHint = false;
  QPixmap CheckedSymbol;   // drawn in the check box instead of the tick when not empty

  // Gives a menu or menu bar this look, together with every sub-menu it has or gets later.
  void Attach(QWidget *widget);
  void Detach(QWidget *widget);
  void DetachAll();
  QList<QWidget *> AttachedWidgets() const;
  void SetMenuFont(const QFont &font);
  QFont MenuFont() const { return FFont; }
  void RepaintAttached();
  // Item sizes depend on the hint options: makes the attached menus measure their items again.
  void RemeasureAttached();

  // The second line of an item: the action's status tip.
  static QString ItemHint(const QAction *action);
  // Size of a menu item with this font, caption, shortcut text and hint (hint empty: one line).
  QSize ItemSize(const QFont &font, const QString &caption, bool hasShortcut, const QString &hint) const;

  void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                   const QWidget *widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                         const QWidget *widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr) const override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  const QAction *FindAction(const QStyleOptionMenuItem *item, const QWidget *widget, bool byPosition) const;
  QString VisibleHint(const QAction *action) const;
  QFont HintFont(const QFont &menuFont) const;
  void DrawItem(const QStyleOptionMenuItem *item, QPainter *p, const QWidget *widget) const;
  void DrawSeparator(const QRect &r, QPainter *p) const;
  void DrawCheckBox(QPainter *p, int x, int y, bool enabled) const;
  void DrawMenuBackground(const QRect &r, QPainter *p) const;
  void DrawBarItem(const QStyleOptionMenuItem *item, QPainter *p) const;
  int TextFlags() const;

  QList<QPointer<QWidget>> FWidgets;
  QFont FFont;
};
