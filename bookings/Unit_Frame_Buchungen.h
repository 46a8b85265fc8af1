#pragma once
// The bookings view: period choice, booking list, editor and totals.

#include "KSW_ViewFrame.h"

class TFrame_Buchungen : public TViewFrame {
  Q_OBJECT
public:
  explicit TFrame_Buchungen(QWidget *AOwner);
  void LadeBuchungsListen();
  void LadeBuchungen();
  void UpdateAuswertung();
  void OnKeyClicked(TFrameKeyTyp AKeyTyp) override;
  int HelpContext() const override { return 1003; }
};
