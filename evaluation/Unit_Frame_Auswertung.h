#pragma once
// The evaluation view: totals and history charts.

#include "KSW_ViewFrame.h"

class TFrame_Auswertung : public TViewFrame {
  Q_OBJECT
public:
  explicit TFrame_Auswertung(QWidget *AOwner);
  void LadeAuswertung();
  void OnKeyClicked(TFrameKeyTyp AKeyTyp) override;
  int HelpContext() const override { return 1005; }
};
