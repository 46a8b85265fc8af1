#include "KSW_ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QWidget>

namespace {
// Set while a deferred icon asks its style: a style that builds one icon from another through the
// proxy then gets real icons, not another deferral.
thread_local int ResolvingIcons = 0;

// Stands for one standard icon of a style and asks the style for it on the first real question.
class TDeferredIconEngine : public QIconEngine {
public:
  TDeferredIconEngine(const QStyle *style, QStyle::StandardPixmap which, const QStyleOption *option,
                      const QWidget *widget)
    : FStyle(const_cast<QStyle *>(style)), FWhich(which), FWidget(const_cast<QWidget *>(widget)),
      FWidgetGiven(widget != nullptr)
  {
    if (option) {
      FOption = *option;
      // It may be gone when the icon is first drawn; styles use it only for animations.
      FOption.styleObject = nullptr;
      FOptionGiven = true;
    }
  }

  // QIcon has already aligned the rectangle and, for pixmaps, turned the size into device pixels. The
  // real icon is asked at a ratio of 1 so that it takes them as they are, and painting is done as
  // Qt's own icon engines do it: the pixmap for the rectangle, drawn into it.
  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
  {
    const QPaintDevice *device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }
  QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
  {
    return Real().isNull() ? QSize() : pixmap(size, mode, state).size();
  }
  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
  {
    return Real().pixmap(size, 1.0, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
  {
    return Real().availableSizes(mode, state);
  }
  QString iconName() override { return Real().name(); }
  bool isNull() override { return Real().isNull(); }
  QString key() const override { return QStringLiteral("tallivo-deferred-standard-icon"); }
  QIconEngine *clone() const override
  {
    auto *copy = new TDeferredIconEngine(FStyle, FWhich, FOptionGiven ? &FOption : nullptr, FWidget);
    copy->FWidgetGiven = FWidgetGiven;
    copy->FReal = FReal;
    copy->FResolved = FResolved;
    return copy;
  }

private:
  QIcon &Real()
  {
    if (!FResolved) {
      FResolved = true;
      // A widget that is gone by now no longer decides anything; the style's general icon serves.
      const QWidget *widget = FWidgetGiven ? FWidget.data() : nullptr;
      const QStyle *style = FStyle ? FStyle.data() : QApplication::style();
      if (style) {
        ++ResolvingIcons;
        FReal = style->standardIcon(FWhich, FOptionGiven ? &FOption : nullptr, widget);
        --ResolvingIcons;
      }
    }
    return FReal;
  }

  // Both only watched, never changed; QPointer takes no const types.
  QPointer<QStyle> FStyle;
  QStyle::StandardPixmap FWhich;
  QPointer<QWidget> FWidget;
  bool FWidgetGiven;
  QStyleOption FOption;
  bool FOptionGiven = false;
  bool FResolved = false;
  QIcon FReal;
};
}  // namespace

TProgramStyle::TProgramStyle() = default;

QIcon TProgramStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
  // A plain option is kept as a copy; a richer one lives only as long as the call, so such a request
  // is answered at once.
  if ((option && option->type != QStyleOption::SO_Default) || ResolvingIcons > 0)
    return QProxyStyle::standardIcon(standardIcon, option, widget);
  return QIcon(new TDeferredIconEngine(baseStyle(), standardIcon, option, widget));
}

void InstallProgramStyle()
{
  QApplication::setStyle(new TProgramStyle);
}
