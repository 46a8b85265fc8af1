/*
 * Keeps a bar along one edge of its parent and switches the parent between a collapsed size and
 * its former size on each click. Setters store a value and mostly call Realign, which moves an
 * event filter to the current parent, fixes the bar's thickness and, when no layout of the parent
 * holds the bar, places the bar against the parent's rect. DoClick chooses between collapse and
 * restore from the parent's current extent, hides or shows the parent's other children, and uses
 * SetParentExtent to pin or release the parent's size and to adjust a QSplitter around it.
 * paintEvent draws the gradient strip, a direction arrow, an optional rotated caption and edge
 * lines in the colours of FColors.
 */
#include "KSWSnapLine.h"

#include "KSWSnapLineAccessible.h"

#include <QAccessible>
#include <QEvent>
#include <QLayout>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QSplitter>

namespace {

// Searches nested layouts depth first, so a bar placed in a sub-layout of the parent's layout
// still counts as laid out; only layout items are followed, not the children of other widgets.
bool LayoutContains(const QLayout *layout, const QWidget *widget)
{
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem *item = layout->itemAt(i);
    if (item->widget() == widget)
      return true;
    if (item->layout() && LayoutContains(item->layout(), widget))
      return true;
  }
  return false;
}

// Fills r with a gradient from c1 to c2, top to bottom when vertical and left to right otherwise.
// The 0.5 offsets put the end points on the centres of the first and last row or column, and equal
// colours give a plain fill.
void FillGradient(QPainter &p, const QRect &r, const QColor &c1, const QColor &c2, bool vertical)
{
  // An empty rectangle has no length for the gradient, so nothing is drawn.
  if (r.isEmpty())
    return;
  QLinearGradient g = vertical ? QLinearGradient(0, r.top() + 0.5, 0, r.bottom() + 0.5)
                               : QLinearGradient(r.left() + 0.5, 0, r.right() + 0.5, 0);
  g.setColorAt(0, c1);
  g.setColorAt(1, c2);
  p.fillRect(r, c1 == c2 ? QBrush(c1) : QBrush(g));
}

} // namespace

// Registers the accessibility factory (once per process) before anything can query the widget,
// sets a 10 pt font whose height later sizes the caption room, and asks for hover handling for the
// hover colours. The final Realign covers a parent passed in here.
TKSWSnapLine::TKSWSnapLine(QWidget *AOwner)
  : QWidget(AOwner), FSnappedHint(QStringLiteral("Ausklappen")), FUnSnappedHint(QStringLiteral("Einklappen"))
{
  InstallSnapLineAccessibility();
  QFont f;
  f.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  f.setPointSize(10);
  setFont(f);
  setAttribute(Qt::WA_Hover);
  UpdateHint();
  Realign();
}

TKSWSnapLine::~TKSWSnapLine()
{
  // Removes the filter from the last watched parent, so that parent no longer sends its events to
  // this object.
  if (FWatchedParent)
    FWatchedParent->removeEventFilter(this);
}

void TKSWSnapLine::SetAlignSnap(TSnapAlign value)
{
  if (value != alTop && value != alBottom && value != alLeft && value != alRight)
    value = alLeft;
  FAlignSnap = value;
  // Realign swaps the fixed dimension: a left bar 8 wide becomes a top bar 8 high.
  Realign();
  update();
}

void TKSWSnapLine::SetSnapSize(int value)
{
  FSnapSize = qMax(6, value);
  Realign();
  update();
}

void TKSWSnapLine::SetEdgeSize(int value)
{
  // Only read by DoClick at the next collapse, so nothing needs to be relaid out or repainted now.
  FEdgeSize = qMax(0, value);
}

void TKSWSnapLine::SetCaption(const QString &value)
{
  FCaption = value;
  update();
  // The accessible name can come from the caption (see TKSWSnapLineAccessible::text), so assistive
  // tools are told it changed.
  QAccessibleEvent event(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void TKSWSnapLine::SetShowCaption(bool value)
{
  FShowCaption = value;
  // Showing the caption adds its height plus 4 to the thickness, so the size limits and the
  // geometry have to be redone.
  Realign();
  update();
}

void TKSWSnapLine::SetShowLeftLine(bool value) { FShowLeftLine = value, update(); }
void TKSWSnapLine::SetShowRightLine(bool value) { FShowRightLine = value, update(); }
void TKSWSnapLine::SetShowTopLine(bool value) { FShowTopLine = value, update(); }
void TKSWSnapLine::SetShowBottomLine(bool value) { FShowBottomLine = value, update(); }

void TKSWSnapLine::SetSnapColors(const TSnapLineColors &value)
{
  FColors = value;
  update();
}

void TKSWSnapLine::SetSnapStyle(TSnapLineStyle value)
{
  // Overwrites all nine colours with the style's set, which discards colours that were set one by
  // one through SetSnapColors.
  FColors.SetStyle(value);
  update();
}

void TKSWSnapLine::SetHoverEffect(bool value)
{
  FHoverEffect = value;
  update();
}

void TKSWSnapLine::SetSnappedHint(const QString &value)
{
  FSnappedHint = value;
  UpdateHint();
}

void TKSWSnapLine::SetUnSnappedHint(const QString &value)
{
  FUnSnappedHint = value;
  UpdateHint();
}

void TKSWSnapLine::UpdateHint()
{
  // Called after each toggle and after each hint change, so the tool tip always matches IsSnapped.
  setToolTip(CurrentHint());
}

int TKSWSnapLine::CaptionHeight() const
{
  // Line height of the widget's font. With FShowCaption it adds to the bar's thickness and to the
  // collapsed size in DoClick.
  return QFontMetrics(font()).height();
}

int TKSWSnapLine::BarThickness() const
{
  // Example: SnapSize 8 and a font height of 16 with the caption shown give 8 + 16 + 4 = 28.
  return FSnapSize + (FShowCaption ? CaptionHeight() + 4 : 0);
}

QSize TKSWSnapLine::sizeHint() const
{
  // The length along the edge is a nominal 100. Realign fixes only the thickness, so that
  // direction stays free.
  return AlongTopOrBottom() ? QSize(100, BarThickness()) : QSize(BarThickness(), 100);
}

bool TKSWSnapLine::InParentLayout() const
{
  const QWidget *parent = parentWidget();
  // True only when the bar sits somewhere in the parent's layout tree, not merely when the parent
  // has a layout.
  return parent && parent->layout() && LayoutContains(parent->layout(), this);
}

// Runs on parent, font, alignment, snap size and caption changes. It fixes the thickness through
// the minimum and maximum size and positions the bar itself only when no layout does.
void TKSWSnapLine::Realign()
{
  QWidget *parent = parentWidget();
  // The filter is moved here rather than in the constructor, so it follows reparenting, which
  // reaches Realign through changeEvent.
  if (parent != FWatchedParent) {
    if (FWatchedParent)
      FWatchedParent->removeEventFilter(this);
    FWatchedParent = parent;
    if (parent)
      parent->installEventFilter(this);
  }
  const int thickness = BarThickness();
  if (AlongTopOrBottom()) {
    // Fixed in one direction and free in the other, so a layout can stretch the bar only along its
    // edge.
    setMinimumSize(0, thickness);
    setMaximumSize(QWIDGETSIZE_MAX, thickness);
  } else {
    setMinimumSize(thickness, 0);
    setMaximumSize(thickness, QWIDGETSIZE_MAX);
  }
  // Tells a containing layout that the size hint and the limits have changed.
  updateGeometry();
  // Inside a layout the layout places the bar; otherwise it keeps itself at its edge.
  if (!parent || InParentLayout())
    return;
  // Uses the parent's own rect, so the bar spans the whole edge. Example: in a 300x200 parent an
  // alBottom bar of thickness 8 gets (0, 192, 300, 8).
  const QRect r = parent->rect();
  switch (FAlignSnap) {
  case alTop:
    setGeometry(0, 0, r.width(), thickness);
    break;
  case alBottom:
    setGeometry(0, r.height() - thickness, r.width(), thickness);
    break;
  case alRight:
    setGeometry(r.width() - thickness, 0, thickness, r.height());
    break;
  default:
    setGeometry(0, 0, thickness, r.height());
    break;
  }
}

bool TKSWSnapLine::eventFilter(QObject *watched, QEvent *event)
{
  // A parent whose layout does not hold the bar never moves the bar on resize, so the bar places
  // itself again. The event is passed on and not consumed.
  if (watched == FWatchedParent && event->type() == QEvent::Resize)
    Realign();
  return QWidget::eventFilter(watched, event);
}

void TKSWSnapLine::changeEvent(QEvent *event)
{
  // A new parent needs the filter moved and new geometry; a new font changes the caption height
  // and therefore the thickness.
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::FontChange)
    Realign();
  QWidget::changeEvent(event);
}

// Size of the parent across the bar: height for top and bottom bars, width for left and right
// bars. It needs a parent; DoClick checks for one before calling.
int TKSWSnapLine::ParentExtent() const
{
  const QWidget *parent = parentWidget();
  return AlongTopOrBottom() ? parent->height() : parent->width();
}

// Collapsing saves the parent's own limits once and then fixes its size; restoring puts those
// limits back. Repeated collapses without a restore keep the first saved limits. A restore with
// nothing saved only resizes. Reached only from DoClick, after the parent has been checked.
void TKSWSnapLine::SetParentExtent(int value, bool collapsing)
{
  QWidget *parent = parentWidget();
  const bool vertical = AlongTopOrBottom();
  if (collapsing) {
    // A panel managed by a layout is held at the collapsed size; its own limits come back on restore.
    if (!FConstraintsSaved) {
      FSavedMinimum = vertical ? parent->minimumHeight() : parent->minimumWidth();
      FSavedMaximum = vertical ? parent->maximumHeight() : parent->maximumWidth();
      FConstraintsSaved = true;
    }
    if (vertical)
      parent->setFixedHeight(value);
    else
      parent->setFixedWidth(value);
  } else if (FConstraintsSaved) {
    FConstraintsSaved = false;
    if (vertical) {
      parent->setMinimumHeight(FSavedMinimum);
      parent->setMaximumHeight(FSavedMaximum);
    } else {
      parent->setMinimumWidth(FSavedMinimum);
      parent->setMaximumWidth(FSavedMaximum);
    }
  }
  // The resize also covers parents outside any layout, where changing the limits alone would move
  // nothing.
  if (vertical)
    parent->resize(parent->width(), value);
  else
    parent->resize(value, parent->height());
  // A QSplitter sets its panes' sizes itself, so the difference goes to a neighbour: the next
  // pane, or the previous one for the last pane. Example: sizes {200, 300} and collapsing pane 0
  // to 12 give {12, 488}; restoring to 200 gives {200, 300}. qMax keeps the neighbour from going
  // negative.
  if (auto *splitter = qobject_cast<QSplitter *>(parent->parentWidget())) {
    const int index = splitter->indexOf(parent);
    QList<int> sizes = splitter->sizes();
    if (index >= 0 && sizes.size() > 1) {
      const int neighbour = index + 1 < sizes.size() ? index + 1 : index - 1;
      sizes[neighbour] = qMax(0, sizes[neighbour] + sizes[index] - value);
      sizes[index] = value;
      splitter->setSizes(sizes);
    }
  }
}

void TKSWSnapLine::DoClick()
{
  // Puts the bar above its siblings in the parent, so overlapping children do not draw over it.
  raise();
  if (!parentWidget())
    return;
  // The choice rests on the parent's current extent, not on FIsSnapped. Example: SnapSize 8,
  // EdgeSize 0, caption height 16 and a parent 250 wide: 250 > 24, so FOldSize becomes 250 and the
  // parent goes to 24. At the next click 24 is not above 24, so 250 is restored.
  const int S = ParentExtent();
  const int K = FShowCaption ? CaptionHeight() : 0;
  // An edge larger than what the collapse would leave of the parent is dropped for good, so such a
  // parent can still collapse (otherwise every click would restore it).
  if (S - FSnapSize - K < FEdgeSize)
    FEdgeSize = 0;
  if (S > FSnapSize + FEdgeSize + K) {
    FOldSize = S;
    if (FEdgeSize == 0)
      HideNeighbours();
    SetParentExtent(FSnapSize + FEdgeSize + K, true);
    FIsSnapped = true;
  } else {
    // A restore also happens when something else has shrunk the parent to the collapsed size or
    // less. FOldSize then holds the size from the last collapse, or 100 if there has been none.
    ShowNeighbours();
    SetParentExtent(FOldSize, false);
    FIsSnapped = false;
  }
  UpdateHint();
  update();
  // Both flags mark the expanded and collapsed states as changed, so assistive tools read them
  // again from TKSWSnapLineAccessible::state.
  QAccessible::State changed;
  changed.expanded = changed.collapsed = true;
  QAccessibleStateChangeEvent event(this, changed);
  QAccessible::updateAccessibility(&event);
  // Fired after the state, the hint and the accessibility event are all up to date.
  if (OnChange)
    OnChange(this);
}

void TKSWSnapLine::HideNeighbours()
{
  // Content that cannot shrink to the collapsed size would otherwise keep part of it and push the
  // bar half out of its parent. With an edge kept visible the content stays.
  FHiddenNeighbours.clear();
  // Only direct children are looked at. Children that are already hidden are skipped, so a restore
  // does not show what was hidden before. Top-level windows parented here are left alone.
  for (QObject *child : parentWidget()->children()) {
    auto *w = qobject_cast<QWidget *>(child);
    if (!w || w == this || w->isWindow() || !w->isVisibleTo(parentWidget()))
      continue;
    FHiddenNeighbours << w;
    w->hide();
  }
}

void TKSWSnapLine::ShowNeighbours()
{
  // A QPointer turns null when its child has been deleted in the meantime; such entries are
  // skipped.
  for (const QPointer<QWidget> &w : std::as_const(FHiddenNeighbours))
    if (w)
      w->show();
  FHiddenNeighbours.clear();
}

void TKSWSnapLine::enterEvent(QEnterEvent *event)
{
  FMouseOver = true;
  update();
  QWidget::enterEvent(event);
}

void TKSWSnapLine::leaveEvent(QEvent *event)
{
  FMouseOver = false;
  // Leaving also cancels a press, so coming back and releasing inside the bar does not count as a
  // click.
  FPressed = false;
  update();
  QWidget::leaveEvent(event);
}

void TKSWSnapLine::mousePressEvent(QMouseEvent *event)
{
  // Remembers whether the left button went down on the bar; a press with any other button clears
  // the flag.
  FPressed = event->button() == Qt::LeftButton;
  QWidget::mousePressEvent(event);
}

void TKSWSnapLine::mouseReleaseEvent(QMouseEvent *event)
{
  // A click needs a left press on the bar followed by a left release inside it. Every other
  // release goes to the base class.
  const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  FPressed = false;
  if (click)
    DoClick();
  else
    QWidget::mouseReleaseEvent(event);
}

void TKSWSnapLine::paintEvent(QPaintEvent *)
{
  QPainter p(this);
  const int w = width(), h = height();
  // Hover colours are used only when the mouse is over the bar and HoverEffect is on.
  const bool hover = FMouseOver && FHoverEffect;

  // The strip: SnapSize wide along the aligned edge.
  QRect strip;
  switch (FAlignSnap) {
  case alTop: strip = QRect(0, 0, w, FSnapSize); break;
  case alBottom: strip = QRect(0, h - FSnapSize, w, FSnapSize); break;
  case alRight: strip = QRect(w - FSnapSize, 0, FSnapSize, h); break;
  default: strip = QRect(0, 0, FSnapSize, h); break;
  }
  FillGradient(p, strip, hover ? FColors.HoverStartColor : FColors.StartColor,
               hover ? FColors.HoverEndColor : FColors.EndColor, AlongTopOrBottom());

  // The arrow is drawn only with a parent, since only then does DoClick do anything.
  if (parentWidget()) {
    int cx, cy;
    if (AlongTopOrBottom()) {
      cx = w / 2;
      cy = strip.top() + FSnapSize / 2;
    } else {
      cx = strip.left() + FSnapSize / 2;
      cy = h / 2;
    }
    enum { Up, Down, Left, Right } direction;
    // While open the arrow points away from the bar's edge, and while collapsed it points towards
    // it; for alLeft that is Right while open and Left while collapsed.
    switch (FAlignSnap) {
    case alTop: direction = FIsSnapped ? Up : Down; break;
    case alBottom: direction = FIsSnapped ? Down : Up; break;
    case alRight: direction = FIsSnapped ? Right : Left; break;
    default: direction = FIsSnapped ? Left : Right; break;
    }
    QPolygon arrow;
    switch (direction) {
    // Each arrow is a triangle 8 pixels across and 4 deep, centred on the strip at (cx, cy).
    case Up: arrow << QPoint(cx - 4, cy + 2) << QPoint(cx, cy - 2) << QPoint(cx + 4, cy + 2); break;
    case Down: arrow << QPoint(cx - 4, cy - 2) << QPoint(cx + 4, cy - 2) << QPoint(cx, cy + 2); break;
    case Left: arrow << QPoint(cx + 2, cy - 4) << QPoint(cx - 2, cy) << QPoint(cx + 2, cy + 4); break;
    case Right: arrow << QPoint(cx - 2, cy - 4) << QPoint(cx + 2, cy) << QPoint(cx - 2, cy + 4); break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(hover ? FColors.ArrowHoverColor : FColors.ArrowColor);
    p.drawPolygon(arrow);
  }

  if (FShowCaption) {
    // The area beside the strip, which the caption takes up.
    QRect rest;
    switch (FAlignSnap) {
    case alTop: rest = QRect(0, FSnapSize, w, h - FSnapSize); break;
    case alBottom: rest = QRect(0, 0, w, h - FSnapSize); break;
    case alRight: rest = QRect(0, 0, w - FSnapSize, h); break;
    default: rest = QRect(FSnapSize, 0, w - FSnapSize, h); break;
    }
    p.fillRect(rest, FColors.CaptionBackColor);
    p.setPen(FColors.FontColor);
    p.setFont(font());
    const QFontMetrics fm(font());
    const int tw = fm.horizontalAdvance(FCaption);
    if (AlongTopOrBottom()) {
      p.drawText(rest, Qt::AlignCenter | Qt::TextSingleLine, FCaption);
    } else if (FAlignSnap == alLeft) {
      // Reads top to bottom, its top towards the right edge.
      p.save();
      // After the translation and the 90 degree turn, x runs down the widget, so a caption of
      // width tw starting at h/2 - tw/2 is centred vertically. Its top sits 2 pixels inside the
      // right edge.
      p.translate(w - 2, h / 2 - tw / 2);
      p.rotate(90);
      p.drawText(QRect(0, 0, tw, fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FCaption);
      p.restore();
    } else {
      // Reads bottom to top, its top towards the left edge.
      p.save();
      // After the -90 degree turn, x runs up the widget, so the caption starts at h/2 + tw/2 and
      // is centred vertically. Its top sits 2 pixels inside the left edge.
      p.translate(2, h / 2 + tw / 2);
      p.rotate(-90);
      p.drawText(QRect(0, 0, tw, fm.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, FCaption);
      p.restore();
    }
  }

  // The 1-pixel lines are drawn last, over both the strip and the caption area.
  if (FShowLeftLine)
    p.fillRect(QRect(0, 0, 1, h), FColors.LineColor);
  if (FShowRightLine)
    p.fillRect(QRect(w - 1, 0, 1, h), FColors.LineColor);
  if (FShowTopLine)
    p.fillRect(QRect(0, 0, w, 1), FColors.LineColor);
  if (FShowBottomLine)
    p.fillRect(QRect(0, h - 1, w, 1), FColors.LineColor);
}
