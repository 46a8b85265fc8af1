#pragma once
// The booking grid: the program's styled string grid over TBuchungenModel in the flat style, with the
// title row 36 pixels high, the number column drawn as a fixed column and the amount cells in their
// kind's colour.

#include "KSWDsgStringGrid.h"
#include "KSWDsgStringGridDelegate.h"

#include <QFontMetrics>
#include <functional>

class TBuchungenModel;

// Draws the grid's cells in its style, then a filled amount cell on top in the booking kind's colour.
class TBuchungenDelegate : public TKSWDsgStringGridDelegate {
  Q_OBJECT
public:
  TBuchungenDelegate(const TBuchungenModel *model, TKSWDsgStringGrid *grid);
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  // While true the amount cells are drawn without their kind colours (the view fills its controls).
  std::function<bool()> IsLocked;
  // An amount as its cell shows it: whole when it fits, else its right end after "…", so that a cut
  // 250.000,00 never reads as 50.000,00.
  static QString BetragText(const QFontMetrics &fm, const QString &text, int width);

private:
  const TBuchungenModel *FModel;
};

class TBuchungenGrid : public TKSWDsgStringGrid {
  Q_OBJECT
public:
  explicit TBuchungenGrid(TBuchungenModel *model, QWidget *parent = nullptr);

  TBuchungenDelegate *Delegate() const { return FDelegate; }
  // Width of the "Nr" column: 45 pixels, more when the highest number needs it.
  static int NrSpaltenBreite(const QFontMetrics &fm, int hoechsteNr);

private:
  void NrSpalteAnpassen();
  TBuchungenDelegate *FDelegate;
};
