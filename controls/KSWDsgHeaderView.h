#pragma once
// Header of the string grid and the list view, drawn as fixed cells in the header colours.

#include "KSWDsgListViewColors.h"

#include <QHeaderView>

class TKSWDsgHeaderView : public QHeaderView {
  Q_OBJECT
public:
  explicit TKSWDsgHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

  void SetColors(const TListViewColors &colors);
  const TListViewColors &Colors() const { return FColors; }
  void SetHeaderFrame(bool on);
  bool HeaderFrame() const { return FHeaderFrame; }
  // Qt::AlignTop (the default) or Qt::AlignVCenter for the section texts.
  void SetTextVAlign(Qt::Alignment align);
  // Whether the area behind the last section continues the header as an empty cell (the default).
  void SetFillEnd(bool on);

  // One fixed cell: the upper part (upperPart of the height) HeaderColor1 -> 2, the rest
  // HeaderColor3 -> 4; with frame a line along the bottom and the right edge in LineColor; the text
  // inside the cell shrunk by 2 pixels, a "|" splitting it into two lines (aligned as DrawSplitText).
  static void PaintCell(QPainter *p, const QRect &r, const QString &text, Qt::Alignment align,
                        const TListViewColors &colors, bool frame, const QFont &font, const QColor &textColor,
                        qreal upperPart = 1.0 / 3.0);

protected:
  void paintEvent(QPaintEvent *e) override;
  void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
  QSize sectionSizeFromContents(int logicalIndex) const override;

private:
  TListViewColors FColors;
  bool FHeaderFrame = true;
  Qt::Alignment FTextVAlign = Qt::AlignTop;
  bool FFillEnd = true;
};
