#pragma once
// The reports view: the asset report of one kind and period.

#include "KSW_ViewFrame.h"

class TFrame_Berichte : public TViewFrame {
  Q_OBJECT
public:
  explicit TFrame_Berichte(QWidget *AOwner);
  void LadeBericht();
  void OnKeyClicked(TFrameKeyTyp AKeyTyp) override;
  int HelpContext() const override { return 1004; }
};
