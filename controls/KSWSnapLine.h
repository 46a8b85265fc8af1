#pragma once
// A thin bar along one edge of its parent panel: a click collapses the panel to the bar, the next click
// gives the panel its former size back.

#include "KSWSnapLineColors.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// Edge of the parent along which the bar lies.
enum TSnapAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };

class TKSWSnapLine : public QWidget {
  Q_OBJECT
public:
  explicit TKSWSnapLine(QWidget *AOwner = nullptr);
  ~TKSWSnapLine() override;

  TSnapAlign AlignSnap() const { return FAlignSnap; }
  void SetAlignSnap(TSnapAlign value);   // values other than top/bottom/left/right become alLeft
  int SnapSize() const { return FSnapSize; }
  void SetSnapSize(int value);           // at least 6
  int EdgeSize() const { return FEdgeSize; }
  void SetEdgeSize(int value);
  QString Caption() const { return FCaption; }
  void SetCaption(const QString &value);
  bool ShowCaption() const { return FShowCaption; }
  void SetShowCaption(bool value);
  bool ShowLeftLine() const { return FShowLeftLine; }
  void SetShowLeftLine(bool value);
  bool ShowRightLine() const { return FShowRightLine; }
  void SetShowRightLine(bool value);
  bool ShowTopLine() const { return FShowTopLine; }
  void SetShowTopLine(bool value);
  bool ShowBottomLine() const { return FShowBottomLine; }
  void SetShowBottomLine(bool value);
  const TSnapLineColors &SnapColors() const { return FColors; }
  void SetSnapColors(const TSnapLineColors &value);
  TSnapLineStyle SnapStyle() const { return FColors.Style; }
  void SetSnapStyle(TSnapLineStyle value);
  bool HoverEffect() const { return FHoverEffect; }
  void SetHoverEffect(bool value);
  QString SnappedHint() const { return FSnappedHint; }
  void SetSnappedHint(const QString &value);
  QString UnSnappedHint() const { return FUnSnappedHint; }
  void SetUnSnappedHint(const QString &value);
  bool IsSnapped() const { return FIsSnapped; }
  // The hint of the current state.
  QString CurrentHint() const { return FIsSnapped ? FSnappedHint : FUnSnappedHint; }
  bool MouseOver() const { return FMouseOver; }

  // Collapses or restores the parent, as a click does.
  void DoClick();
  // After each collapse or restore.
  std::function<void(TKSWSnapLine *)> OnChange;

  // Thickness of the bar: SnapSize, plus the caption's room when shown.
  int BarThickness() const;
  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent *event) override;
  void enterEvent(QEnterEvent *event) override;
  void leaveEvent(QEvent *event) override;
  void mousePressEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void changeEvent(QEvent *event) override;

private:
  bool AlongTopOrBottom() const { return FAlignSnap == alTop || FAlignSnap == alBottom; }
  int CaptionHeight() const;
  int ParentExtent() const;
  void SetParentExtent(int value, bool collapsing);
  bool InParentLayout() const;
  void Realign();
  void UpdateHint();
  // The parent's other children, hidden while it is collapsed so that its layout gives the whole
  // collapsed size to the bar; shown again on restore.
  void HideNeighbours();
  void ShowNeighbours();

  TSnapAlign FAlignSnap = alLeft;
  int FSnapSize = 8;
  int FEdgeSize = 0;
  QString FCaption;
  bool FShowCaption = false;
  bool FShowLeftLine = false, FShowRightLine = false, FShowTopLine = false, FShowBottomLine = false;
  TSnapLineColors FColors;
  bool FHoverEffect = true;
  QString FSnappedHint;
  QString FUnSnappedHint;
  bool FIsSnapped = false;
  bool FMouseOver = false;
  bool FPressed = false;
  int FOldSize = 100;            // the parent's size before the last collapse
  bool FConstraintsSaved = false;
  int FSavedMinimum = 0, FSavedMaximum = QWIDGETSIZE_MAX;
  QWidget *FWatchedParent = nullptr;
  QList<QPointer<QWidget>> FHiddenNeighbours;
};
