#pragma once
// Link label that opens its web address in the desktop's browser when clicked.

#include "KSWLinkLabel.h"

class TKSWUrlLabel : public TKSWLinkLabel {
  Q_OBJECT
public:
  explicit TKSWUrlLabel(QWidget *parent = nullptr);

  QString Url() const { return FUrl; }
  void SetUrl(const QString &url) { FUrl = url; }

protected:
  void Click() override;

private:
  QString FUrl;
};
