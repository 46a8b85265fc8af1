/*
 * Paints a caption panel from a gradient, optional edge lines, a picture, a caption and a
 * right-aligned date, week and time text, and keeps its size and accessibility data in step with
 * them. Every setter stores its field and then either repaints with update() or, where text or
 * picture width can change, goes through Changed(), which also recomputes the size under AutoSize.
 * Switching on date, time or week starts a one-second timer. Tick compares the current info text
 * with FShownInfo, the text paintEvent last drew, and repaints only when they differ. Screen
 * readers reach the panel through a factory that the first constructor installs.
 */
#include "VistaGradPanel.h"

#include "KSW_Utils.h"
#include "Unit_Func_Msg.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBitmap>
#include <QPainter>

namespace {

// Accessible view that reports the panel as static text; its name and value come from the panel's
// caption and info text.
class TVistaGradPanelAccessible : public QAccessibleWidget {
public:
  explicit TVistaGradPanelAccessible(QWidget *w)
    : QAccessibleWidget(w, QAccessible::StaticText)
  {
  }
  QString text(QAccessible::Text t) const override
  {
    const auto *panel = static_cast<const TVistaGradPanel *>(widget());
    // An accessible name set on the widget wins; only an empty one falls back to the caption.
    if (t == QAccessible::Name) {
      const QString name = QAccessibleWidget::text(t);
      return name.isEmpty() ? panel->Caption() : name;
    }
    // Trimmed because InfoText puts two spaces before the week and time parts: with only the time
    // shown, the raw text is "  09:05 Uhr".
    if (t == QAccessible::Value)
      return panel->InfoText().trimmed();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface *PanelAccessibleFactory(const QString &className, QObject *object)
{
  // Returning nullptr for any other class lets Qt go on to its other factories.
  if (className == QLatin1String("TVistaGradPanel") && object && object->isWidgetType())
    return new TVistaGradPanelAccessible(static_cast<QWidget *>(object));
  return nullptr;
}

}  // namespace

TVistaGradPanel::TVistaGradPanel(QWidget *parent)
  : QWidget(parent)
{
  // A function-local static is initialised once, so only the first panel installs the factory, not
  // every instance.
  static const bool factoryInstalled = (QAccessible::installFactory(PanelAccessibleFactory), true);
  Q_UNUSED(factoryInstalled);
  QFont f(QStringLiteral("MS Sans Serif"));
  f.setPointSize(9);
  f.setBold(true);
  setFont(f);
  resize(100, 18);
  // Only the interval is set here; UpdateTimer starts the timer once a date, time or week part is
  // switched on.
  FTimer.setInterval(1000);
  connect(&FTimer, &QTimer::timeout, this, &TVistaGradPanel::Tick);
}

void TVistaGradPanel::SetCaption(const QString &caption)
{
  FCaption = caption;
  Changed();
  // The event is built only while an assistive tool is listening.
  if (QAccessible::isActive()) {
    QAccessibleEvent ev(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&ev);
  }
}

void TVistaGradPanel::SetShowCaption(bool on) { FShowCaption = on; Changed(); }
void TVistaGradPanel::SetFontColor(const QColor &color) { FFontColor = color; update(); }
void TVistaGradPanel::SetGradStyle(TGradStyle style) { FGradStyle = style; update(); }
void TVistaGradPanel::SetGradOrientation(TGradOrientation orientation) { FGradOrientation = orientation; update(); }
void TVistaGradPanel::SetOrientation(TOrientation orientation) { FOrientation = orientation; update(); }
void TVistaGradPanel::SetStartColor(const QColor &color) { FStartColor = color; update(); }
void TVistaGradPanel::SetEndColor(const QColor &color) { FEndColor = color; update(); }
void TVistaGradPanel::SetLineColor(const QColor &color) { FLineColor = color; update(); }
void TVistaGradPanel::SetLeftLine(bool on) { FLeftLine = on; update(); }
void TVistaGradPanel::SetRightLine(bool on) { FRightLine = on; update(); }
void TVistaGradPanel::SetTopLine(bool on) { FTopLine = on; update(); }
void TVistaGradPanel::SetButtomLine(bool on) { FButtomLine = on; update(); }
void TVistaGradPanel::SetWordBreak(bool on) { FWordBreak = on; update(); }

void TVistaGradPanel::SetAutoSize(bool on)
{
  FAutoSize = on;
  // Fixed on both axes, so a layout keeps the size hint; with AutoSize off, Preferred lets the
  // layout stretch or shrink the panel.
  setSizePolicy(on ? QSizePolicy::Fixed : QSizePolicy::Preferred, on ? QSizePolicy::Fixed : QSizePolicy::Preferred);
  Changed();
}

void TVistaGradPanel::SetPicIdle(const QPixmap &picture)
{
  FPicIdle = picture;
  // A picture with its own alpha channel is used as it is. Any other picture gets a mask from its
  // corner colour. A null picture skips this and counts as zero size.
  if (!FPicIdle.isNull() && !FPicIdle.hasAlphaChannel()) {
    // Transparent by the colour of the top-left pixel.
    const QColor corner = FPicIdle.toImage().pixelColor(0, 0);
    FPicIdle.setMask(FPicIdle.createMaskFromColor(corner, Qt::MaskInColor));
  }
  Changed();
}

void TVistaGradPanel::SetShowDate(bool on) { FShowDate = on; UpdateTimer(); Changed(); }
void TVistaGradPanel::SetShowTime(bool on) { FShowTime = on; UpdateTimer(); Changed(); }
void TVistaGradPanel::SetShowKW(bool on) { FShowKW = on; UpdateTimer(); Changed(); }

void TVistaGradPanel::UpdateTimer()
{
  // Any one of the three parts keeps the timer running. The isActive check stops each setter from
  // restarting it and shifting its phase.
  if (FShowDate || FShowTime || FShowKW) {
    if (!FTimer.isActive())
      FTimer.start();
  } else {
    FTimer.stop();
  }
}

void TVistaGradPanel::Tick()
{
  // Repaint only when the shown date or minute has changed.
  if (InfoText() != FShownInfo) {
    Changed();
    // The value-change event carries the new info text.
    if (QAccessible::isActive()) {
      QAccessibleValueChangeEvent ev(this, InfoText());
      QAccessible::updateAccessibility(&ev);
    }
  }
}

void TVistaGradPanel::Changed()
{
  // Without AutoSize the size is left to the owner or layout, so only a repaint is needed.
  if (FAutoSize) {
    updateGeometry();
    // Inside a layout, updateGeometry is enough for the layout to ask for sizeHint again; a
    // free-standing panel, or one whose parent has no layout, resizes itself.
    if (!parentWidget() || !parentWidget()->layout())
      resize(sizeHint());
  }
  update();
}

void TVistaGradPanel::StyleColors(QColor &start, QColor &end, QColor &line) const
{
  struct Set {
    QRgb start, end, line;
  };
  static const Set sets[] = {
    {0xDCEAFF, 0xB1D3FF, 0x4B5E7C},  // gsBLUE
    {0xEFE8CC, 0xF6CE6E, 0x4B5E7C},  // gsYELLOW
    {0xDCEFDF, 0x9BD2A4, 0x4B5E7C},  // gsGREEN
    {0xFADEDE, 0xF5BCBC, 0x4B5E7C},  // gsRED
    {0xE6E2DD, 0xCDC8BE, 0x4B5E7C},  // gsGRAY
    {0xEBECEE, 0xCBCDD3, 0x9FA9AF},  // gsSILVER
    {0xD8E8EB, 0xADCAD3, 0x959796},  // gsSAPHIR
    {0x6F9DD9, 0x3370C1, 0x4B5E7C},  // gsDARKBLUE
    {0xE69858, 0xD66920, 0x4B5E7C},  // gsORANGE
    {0x52A1BF, 0x206D9E, 0x4B5E7C},  // gsDARKGREEN
    {0x939496, 0x666666, 0x4B5E7C},  // gsDARKGRAY
  };
  // Styles from gsBLUE up to but not including gsDEFAULT index the table by enum value, so the
  // rows must stay in enum order. gsDEFAULT and any later value use the panel's own StartColor,
  // EndColor and LineColor.
  if (FGradStyle >= gsBLUE && FGradStyle < gsDEFAULT) {
    const Set &s = sets[FGradStyle];
    start = QColor(s.start);
    end = QColor(s.end);
    line = QColor(s.line);
  } else {
    start = FStartColor;
    end = FEndColor;
    line = FLineColor;
  }
}

// Each part after the date begins with two spaces, so week and time without a date give "  (N. KW)
// hh:mm Uhr". The time is zero-padded: 9:05 becomes "09:05".
QString TVistaGradPanel::InfoText(const QDateTime &now, bool date, bool kw, bool time)
{
  QString text;
  if (date)
    text += GermanLongDate(now.date());
  if (kw)
    text += QStringLiteral("  (") + QString::number(IsoWeek(now.date())) + QStringLiteral(". KW)");
  if (time)
    text += QStringLiteral("  ") + now.time().toString(QStringLiteral("hh:mm")) + QStringLiteral(" Uhr");
  return text;
}

QString TVistaGradPanel::InfoText() const
{
  // All parts off gives empty text without calling Now().
  if (!FShowDate && !FShowKW && !FShowTime)
    return QString();
  return InfoText(Now(), FShowDate, FShowKW, FShowTime);
}

QSize TVistaGradPanel::sizeHint() const
{
  // Matches the 100 x 18 size set in the constructor.
  if (!FAutoSize)
    return QSize(100, 18);
  const QFontMetrics fm(font());
  const int picW = FPicIdle.isNull() ? 0 : FPicIdle.width();
  const int picH = FPicIdle.isNull() ? 0 : FPicIdle.height();
  int textW = fm.horizontalAdvance(InfoText());
  if (FShowCaption)
    textW += fm.horizontalAdvance(FCaption);
  const int h = qMax(fm.height(), picH) + 4;
  // Padding is 10 px without a picture and 16 px with one. Text 80 px wide and a 16 x 16 picture
  // give 80 + 16 + 16 = 112 px wide and max(font height, 16) + 4 high.
  const int w = textW + picW + (FPicIdle.isNull() ? 10 : 16);
  return QSize(w, h);
}

QSize TVistaGradPanel::minimumSizeHint() const
{
  // Under AutoSize a layout may not shrink the panel below its content; otherwise it may shrink it
  // to nothing.
  return FAutoSize ? sizeHint() : QSize(0, 0);
}

void TVistaGradPanel::changeEvent(QEvent *e)
{
  // A new font changes text widths, so the AutoSize size is recomputed.
  if (e->type() == QEvent::FontChange)
    Changed();
  QWidget::changeEvent(e);
}

void TVistaGradPanel::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  const QRect r = rect();
  QColor start, end, line;
  StyleColors(start, end, line);
  // The right-to-left and bottom-to-top cases swap the start and end colours rather than reversing
  // the axis.
  switch (FGradOrientation) {
  case goLeftToRigth: DrawGradient(&p, r, start, end, Qt::Horizontal); break;
  case goRightToLeft: DrawGradient(&p, r, end, start, Qt::Horizontal); break;
  case goTopToBottom: DrawGradient(&p, r, start, end, Qt::Vertical); break;
  case goBottomToTop: DrawGradient(&p, r, end, start, Qt::Vertical); break;
  }
  p.setPen(QPen(line, 1));
  if (FLeftLine)
    p.drawLine(r.topLeft(), r.bottomLeft());
  if (FRightLine)
    p.drawLine(r.topRight(), r.bottomRight());
  if (FTopLine)
    p.drawLine(r.topLeft(), r.topRight());
  if (FButtomLine)
    p.drawLine(r.bottomLeft(), r.bottomRight());

  // The picture sits 3 px from the left, centred vertically; a picture taller than the panel gets
  // a negative y.
  if (!FPicIdle.isNull())
    p.drawPixmap(3, (r.height() - FPicIdle.height()) / 2, FPicIdle);

  p.setFont(font());
  p.setPen(FFontColor);
  const QString info = InfoText();
  // Remembering the drawn text lets Tick skip repaints while the minute is unchanged.
  FShownInfo = info;
  if (!info.isEmpty())
    p.drawText(r.adjusted(0, 0, -4, 0), int(Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine), info);
  if (FShowCaption && !FCaption.isEmpty()) {
    const int left = FPicIdle.isNull() ? 4 : FPicIdle.width() + 6;
    // A QRect built from two corners includes both, so the right edge is width - 5 and the bottom
    // is height - 3. On a 100 x 18 panel without a picture this covers x 4..95 and y 2..15.
    const QRect captionRect(QPoint(left, 2), QPoint(r.width() - 4 - 1, r.height() - 2 - 1));
    int flags = Qt::AlignVCenter;
    flags |= FOrientation == oCenter ? Qt::AlignHCenter : (FOrientation == oRight ? Qt::AlignRight : Qt::AlignLeft);
    // The caption wraps only with WordBreak; otherwise it stays on one line.
    flags |= FWordBreak ? Qt::TextWordWrap : Qt::TextSingleLine;
    p.drawText(captionRect, flags, FCaption);
  }
}
