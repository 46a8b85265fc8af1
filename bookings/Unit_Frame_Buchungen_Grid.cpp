/*
 * Sets up the bookings grid over the model with its own delegate. The delegate lets the base
 * delegate draw each cell first. It then repaints non-empty spSoll and spHaben cells whose row
 * kind is 1 to 4, using a fill from ArtFarbeStark or ArtFarbeHell and the amount right-aligned,
 * cut from the left by BetragText when it is too wide. The number column starts fixed at 45
 * pixels, and NrSpalteAnpassen widens it through NrSpaltenBreite after every model reset or row
 * insert.
 */
#include "Unit_Frame_Buchungen_Grid.h"

#include "Unit_Buchungen_Model.h"

#include <QHeaderView>
#include <QPainter>

#include <algorithm>

TBuchungenDelegate::TBuchungenDelegate(const TBuchungenModel *model, TKSWDsgStringGrid *grid)
  : TKSWDsgStringGridDelegate(grid), FModel(model)
{
}

void TBuchungenDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
  TKSWDsgStringGridDelegate::paint(p, option, index);
  const int col = index.column();
  if (col != spSoll && col != spHaben)
    return;
  const int row = index.row();
  const QString text = FModel->Zelle(row, col);
  const int art = FModel->Art(row);
  // Empty cells, other kinds and locked states keep the base delegate's look; an unset IsLocked
  // counts as not locked.
  if (text.isEmpty() || art < 1 || art > 4 || (IsLocked && IsLocked()))
    return;
  // Saving and restoring keeps this font and pen from reaching the next cell the base delegate
  // draws.
  p->save();
  const QRect r = option.rect;
  p->fillRect(r, IsSelected(option) ? ArtFarbeStark(art) : ArtFarbeHell(art));
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(10);
  p->setFont(f);
  p->setPen(Qt::black);
  const QRect textRect = r.adjusted(2, 1, -2, -2);
  p->drawText(textRect, int(Qt::AlignRight | Qt::AlignVCenter) | Qt::TextSingleLine,
              BetragText(p->fontMetrics(), text, textRect.width()));
  p->restore();
}

QString TBuchungenDelegate::BetragText(const QFontMetrics &fm, const QString &text, int width)
{
  // A text exactly as wide as the rect stays whole; eliding runs only when it would overflow.
  return fm.horizontalAdvance(text) <= width ? text : fm.elidedText(text, Qt::ElideLeft, width);
}

TBuchungenGrid::TBuchungenGrid(TBuchungenModel *model, QWidget *parent) : TKSWDsgStringGrid(parent)
{
  setModel(model);
  FDelegate = new TBuchungenDelegate(model, this);
  SetDelegate(FDelegate);
  SetListViewStyle(dsFlat);
  SetDrawMods(true);
  SetFixedCols({spNr});
  SetTitleHeight(36);
  horizontalHeader()->setSectionResizeMode(spNr, QHeaderView::Fixed);
  setColumnWidth(spNr, 45);
  // The numbers are the rows' positions: the column grows with the list.
  connect(model, &QAbstractItemModel::modelReset, this, &TBuchungenGrid::NrSpalteAnpassen);
  connect(model, &QAbstractItemModel::rowsInserted, this, &TBuchungenGrid::NrSpalteAnpassen);
}

int TBuchungenGrid::NrSpaltenBreite(const QFontMetrics &fm, int hoechsteNr)
{
  // Digits share one width in the grid's font; the text stands 2 px inside the cell on each side.
  const QString widest(QString::number(std::max(1, hoechsteNr)).size(), QLatin1Char('0'));
  // Example: highest number 1234 gives "0000"; with 7 px digits that is 28 + 4 + 4 = 36, so 45
  // wins; 999999 gives 42 + 8 = 50. max(1, …) lets an empty model, which passes -1, count as one
  // digit.
  return std::max(45, fm.horizontalAdvance(widest) + 2 * 2 + 4);
}

void TBuchungenGrid::NrSpalteAnpassen()
{
  const int w = NrSpaltenBreite(QFontMetrics(font()), model()->rowCount() - 1);
  // The width is set only when it differs, which avoids a relayout on every insert.
  if (columnWidth(spNr) != w)
    setColumnWidth(spNr, w);
}
