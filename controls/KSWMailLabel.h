#pragma once
// Link label that opens the desktop's mail program with its address when clicked.

#include "KSWLinkLabel.h"

class TKSWMailLabel : public TKSWLinkLabel {
  Q_OBJECT
public:
  explicit TKSWMailLabel(QWidget *parent = nullptr);

  // A "mailto:" address; a plain address gets the prefix when opened.
  QString MailAdress() const { return FMailAdress; }
  void SetMailAdress(const QString &address) { FMailAdress = address; }
  QString MailUrl() const;

protected:
  void Click() override;

private:
  QString FMailAdress;
};
