#pragma once
// A flat-look edit with a caption label that travels with it. The label is a sibling placed
// beside the edit (above by default), as in a form with fixed positions.

#include "KSWDsgEdit.h"

#include <QLabel>
#include <QPointer>

enum TLabelPosition { lpAbove, lpBelow, lpLeft, lpRight };

class TKSWDsgLabeledEdit : public TKSWDsgEdit {
  Q_OBJECT
public:
  explicit TKSWDsgLabeledEdit(QWidget *parent = nullptr);
  ~TKSWDsgLabeledEdit() override;

  QLabel *EditLabel() const { return FLabel; }
  TLabelPosition LabelPosition() const { return FLabelPosition; }
  void SetLabelPosition(TLabelPosition position);
  int LabelSpacing() const { return FLabelSpacing; }
  void SetLabelSpacing(int spacing);
  // Places the label again (also done on every move, resize and show of the edit).
  void PlaceLabel();

protected:
  bool event(QEvent *event) override;

private:
  QPointer<QLabel> FLabel;
  TLabelPosition FLabelPosition = lpAbove;
  int FLabelSpacing = 3;
};
