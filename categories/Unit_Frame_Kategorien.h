#pragma once
// The categories view: category tree, details, pictures and documents of the chosen kind.

#include "KSW_ViewFrame.h"

class TFrame_Kategorien : public TViewFrame {
  Q_OBJECT
public:
  explicit TFrame_Kategorien(QWidget *AOwner);
  void SetKategorieArt(TKategorieArt art);
  void OnKeyClicked(TFrameKeyTyp AKeyTyp) override;
  int HelpContext() const override { return 1002; }
};
