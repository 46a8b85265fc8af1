#pragma once
// Owner-drawn list box: 20-pixel rows with gradient bars, alternate rows, lines and a bold selection.

#include "KSWDsgListColors.h"
#include "KSWDsgTypes.h"

#include <QListWidget>

class TKSWDsgListBox : public QListWidget {
  Q_OBJECT
public:
  static constexpr int ItemHeight = 20;

  explicit TKSWDsgListBox(QWidget *parent = nullptr);

  QColor BorderColor() const { return FBorderColor; }
  void SetBorderColor(const QColor &color);
  bool SelBold() const { return FSelBold; }
  void SetSelBold(bool on);
  bool DrawMods() const { return FDrawMods; }
  void SetDrawMods(bool on);
  bool ShowLines() const { return FShowLines; }
  void SetShowLines(bool on);
  TDsgAlign Alignment() const { return FAlignment; }
  void SetAlignment(TDsgAlign align);
  const TListColors &ListColors() const { return FListColors; }
  void SetListColors(const TListColors &colors);
  TDSGStyle ListStyle() const { return FListColors.Style(); }
  // Loads the colour set of the style.
  void SetListStyle(TDSGStyle style);

protected:
  bool event(QEvent *e) override;
  void focusInEvent(QFocusEvent *e) override;
  void focusOutEvent(QFocusEvent *e) override;
  // A selected row also draws the line above its top edge, so that row has to repaint too.
  QRegion visualRegionForSelection(const QItemSelection &selection) const override;

private:
  QColor FBorderColor = QColor(0x9FAEC2);
  bool FSelBold = true;
  bool FDrawMods = true;
  bool FShowLines = true;
  TDsgAlign FAlignment = daLeft;
  TListColors FListColors{dsStandard};
};
