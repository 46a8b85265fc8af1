#pragma once
// The booking grid: a table view over TBuchungenModel in the program's flat grid style, with the
// title row as its header, the number column drawn as a fixed column, whole-row selection and a
// gate that lets the owner refuse a move of the selection (unsaved changes). The gate sits in the
// selection model, so every way the current row can move asks it: clicks, arrow keys, Home/End,
// PageUp/PageDown, keyboard search and calls from the program.

#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QFontMetrics>
#include <QTableView>
#include <functional>

class TBuchungenModel;
class TKSWDsgStringGridSelection;

// Colours of the grid (the flat scheme).
namespace BuchungenGridFarben {
const QColor Mods(0xEC, 0xF5, 0xFC);
const QColor Selected(0xCC, 0xDA, 0xEA);
const QColor Focused(0x9B, 0xCB, 0xFF);
const QColor Line(0x7B, 0x8B, 0x91);
const QColor Header1(0xBD, 0xD3, 0xEC);
const QColor Header2(0xBD, 0xD3, 0xEC);
const QColor Header3(0xBD, 0xD2, 0xEC);
const QColor Header4(0xBD, 0xD3, 0xEC);
}  // namespace BuchungenGridFarben

// Draws a title or fixed cell: gradient, frame lines, text with "|" as a line break.
void PaintFixedCell(QPainter *p, const QRect &r, const QString &text, Qt::Alignment align, const QFont &font);

class TBuchungenHeader : public QHeaderView {
  Q_OBJECT
public:
  explicit TBuchungenHeader(QWidget *parent = nullptr);
  QSize sizeHint() const override;

protected:
  void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};

class TBuchungenDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  TBuchungenDelegate(const TBuchungenModel *model, QObject *parent = nullptr);
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
  // While true the amount cells are drawn without their kind colours (the view fills its controls).
  std::function<bool()> IsLocked;

private:
  const TBuchungenModel *FModel;
};

class TBuchungenGrid : public QTableView {
  Q_OBJECT
public:
  explicit TBuchungenGrid(TBuchungenModel *model, QWidget *parent = nullptr);

  // Asked before the current row moves to another row; false keeps it where it is.
  std::function<bool(int row)> AuswahlErlaubt;

  TBuchungenDelegate *Delegate() const { return FDelegate; }
  int CurrentRow() const;
  // Selects the row without asking (the caller has done what is needed).
  void SelectRow(int row);
  // Width of a column, -1 when it is hidden.
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  // Width of the "Nr" column: 45 pixels, more when the highest number needs it.
  static int NrSpaltenBreite(const QFontMetrics &fm, int hoechsteNr);

signals:
  void ZeileGewechselt(int row);

protected:
  void mouseMoveEvent(QMouseEvent *event) override;
  void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
  bool Erlaubt(int row);
  void NrSpalteAnpassen();
  TBuchungenDelegate *FDelegate;
  TKSWDsgStringGridSelection *FSelection;
};
