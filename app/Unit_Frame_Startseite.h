#pragma once
// The start page: the first view after start, offering a new or an existing asset book.

#include "KSW_ViewFrame.h"

#include <functional>

class TFrame_Startseite : public TViewFrame {
  Q_OBJECT
public:
  explicit TFrame_Startseite(QWidget *AOwner);
  void LadeStartseite();
  std::function<void(QObject *Sender, TExtClickMode mode)> OnExtClickEvent;
};
