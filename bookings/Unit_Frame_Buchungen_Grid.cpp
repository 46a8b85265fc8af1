#include "Unit_Frame_Buchungen_Grid.h"

#include "KSWDsgStringGridSelection.h"
#include "Unit_Buchungen_Model.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

using namespace BuchungenGridFarben;

namespace {
void FillGradient(QPainter *p, const QRect &r, const QColor &a, const QColor &b)
{
  if (a == b) {
    p->fillRect(r, a);
    return;
  }
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  p->fillRect(r, g);
}

void DrawLines(QPainter *p, const QRect &r, const QString &text, Qt::Alignment align)
{
  const int bar = text.indexOf(QLatin1Char('|'));
  if (bar < 0) {
    p->drawText(r, int(align | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    return;
  }
  const int h = p->fontMetrics().height();
  const int top = r.center().y() - h;
  p->drawText(QRect(r.left(), top, r.width(), h), int(align | Qt::AlignVCenter) | Qt::TextSingleLine, text.left(bar));
  p->drawText(QRect(r.left(), top + h, r.width(), h), int(align | Qt::AlignVCenter) | Qt::TextSingleLine,
              text.mid(bar + 1));
}
}  // namespace

void PaintFixedCell(QPainter *p, const QRect &r, const QString &text, Qt::Alignment align, const QFont &font)
{
  p->save();
  const int third = r.height() / 3;
  FillGradient(p, QRect(r.left(), r.top(), r.width(), third), Header1, Header2);
  FillGradient(p, QRect(r.left(), r.top() + third, r.width(), r.height() - third), Header3, Header4);
  p->setPen(Line);
  p->drawLine(r.bottomLeft(), r.bottomRight());
  p->drawLine(r.topRight(), r.bottomRight());
  p->setFont(font);
  p->setPen(Qt::black);
  DrawLines(p, r.adjusted(2, 2, -2, -2), text, align);
  p->restore();
}

TBuchungenHeader::TBuchungenHeader(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
  setSectionsClickable(false);
  setHighlightSections(false);
  setFixedHeight(36);
}

QSize TBuchungenHeader::sizeHint() const
{
  return QSize(QHeaderView::sizeHint().width(), 36);
}

void TBuchungenHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
  const QString text = model() ? model()->headerData(logicalIndex, Qt::Horizontal, Qt::DisplayRole).toString() : QString();
  const bool right = logicalIndex == 0 || logicalIndex == 5 || logicalIndex == 6;
  PaintFixedCell(painter, rect, text, right ? Qt::AlignRight : Qt::AlignLeft, font());
}

TBuchungenDelegate::TBuchungenDelegate(const TBuchungenModel *model, QObject *parent)
  : QStyledItemDelegate(parent), FModel(model)
{
}

QSize TBuchungenDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
  return QSize(50, 20);
}

void TBuchungenDelegate::paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
  const QRect r = option.rect;
  const int col = index.column();
  const int row = index.row();
  const QString text = FModel->Zelle(row, col);
  const Qt::Alignment align = (col == spNr || col == spSoll || col == spHaben) ? Qt::AlignRight : Qt::AlignLeft;
  if (col == spNr) {
    PaintFixedCell(p, r, text, align, option.font);
    return;
  }
  p->save();
  const bool selected = option.state & QStyle::State_Selected;
  const bool focused = option.state & QStyle::State_HasFocus || (option.widget && option.widget->hasFocus());
  QColor back = Qt::white;
  if (selected)
    back = focused ? Focused : Selected;
  else if (row % 2 == 0)
    back = Mods;  // grid rows count from the title row: the first booking is row 1, an odd row
  p->fillRect(r, back);
  // The kind's colour behind a filled amount cell.
  const int art = FModel->Art(row);
  const bool locked = IsLocked && IsLocked();
  if ((col == spSoll || col == spHaben) && !text.isEmpty() && art >= 1 && art <= 4 && !locked) {
    p->fillRect(r, selected ? ArtFarbeStark(art) : ArtFarbeHell(art));
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    p->setFont(f);
    p->setPen(Qt::black);
    p->drawText(r.adjusted(2, 1, -2, -2), int(Qt::AlignRight | Qt::AlignVCenter) | Qt::TextSingleLine, text);
  } else if (!text.isEmpty()) {
    p->setFont(option.font);
    p->setPen(Qt::black);
    DrawLines(p, r.adjusted(2, 2, -2, -2), text, align);
  }
  p->restore();
}

TBuchungenGrid::TBuchungenGrid(TBuchungenModel *model, QWidget *parent) : QTableView(parent)
{
  setHorizontalHeader(new TBuchungenHeader(this));
  setModel(model);
  QItemSelectionModel *defaultSelection = selectionModel();
  FSelection = new TKSWDsgStringGridSelection(model, this);
  setSelectionModel(FSelection);
  delete defaultSelection;
  FSelection->Gate = [this](const QModelIndex &index) { return Erlaubt(index.row()); };
  FDelegate = new TBuchungenDelegate(model, this);
  setItemDelegate(FDelegate);
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(10);
  setFont(f);
  horizontalHeader()->setFont(f);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(true);
  setGridStyle(Qt::SolidLine);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  setStyleSheet(QStringLiteral("QTableView { gridline-color: #7B8B91; border: 1px solid #9FAEC2; }"));
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(20);
  verticalHeader()->setMinimumSectionSize(20);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  horizontalHeader()->setMinimumSectionSize(5);
  horizontalHeader()->setStretchLastSection(false);
  setColumnWidth(0, 45);
  // The numbers are the rows' positions: the column grows with the list.
  connect(model, &QAbstractItemModel::modelReset, this, &TBuchungenGrid::NrSpalteAnpassen);
  connect(model, &QAbstractItemModel::rowsInserted, this, &TBuchungenGrid::NrSpalteAnpassen);
  // Large lists: rows have one height, columns are sized by the user, never by their contents.
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
}

int TBuchungenGrid::CurrentRow() const
{
  return currentIndex().isValid() ? currentIndex().row() : -1;
}

void TBuchungenGrid::SelectRow(int row)
{
  if (row < 0 || row >= model()->rowCount())
    return;
  const int col = currentIndex().isValid() ? currentIndex().column() : 1;
  setCurrentIndex(model()->index(row, col));
  scrollTo(model()->index(row, col));
}

int TBuchungenGrid::NrSpaltenBreite(const QFontMetrics &fm, int hoechsteNr)
{
  // Digits share one width in the grid's font; the text stands 2 px inside the cell on each side.
  const QString widest(QString::number(std::max(1, hoechsteNr)).size(), QLatin1Char('0'));
  return std::max(45, fm.horizontalAdvance(widest) + 2 * 2 + 4);
}

void TBuchungenGrid::NrSpalteAnpassen()
{
  const int w = NrSpaltenBreite(QFontMetrics(font()), model()->rowCount() - 1);
  if (columnWidth(0) != w)
    setColumnWidth(0, w);
}

int TBuchungenGrid::ColWidth(int col) const
{
  return isColumnHidden(col) ? -1 : columnWidth(col);
}

void TBuchungenGrid::SetColWidth(int col, int width)
{
  if (width < 0) {
    setColumnHidden(col, true);
    return;
  }
  setColumnHidden(col, false);
  setColumnWidth(col, width);
}

bool TBuchungenGrid::Erlaubt(int row)
{
  if (row < 0 || row == CurrentRow() || !AuswahlErlaubt)
    return true;
  return AuswahlErlaubt(row);
}

void TBuchungenGrid::mouseMoveEvent(QMouseEvent *event)
{
  // The grid has no drag: a row change while a button is held would ask its question mid-drag.
  if (event->buttons() != Qt::NoButton) {
    event->accept();
    return;
  }
  QTableView::mouseMoveEvent(event);
}

void TBuchungenGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
  QTableView::currentChanged(current, previous);
  if (current.row() != previous.row() || current.isValid() != previous.isValid())
    emit ZeileGewechselt(current.isValid() ? current.row() : -1);
}
