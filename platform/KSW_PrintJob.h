#pragma once
// Follows one print job from before its first page to after its last: whether the print system
// took it, and what it says of the job right afterwards. Qt's print engine hands the job to CUPS
// and keeps the answer to itself, so a refused job would otherwise pass as printed.

#include <QString>

class TPrintJobWatch {
public:
  // Notes this user's newest job on the printer (asked with the print system's time limit).
  explicit TPrintJobWatch(const QString &printerName);
  // After the printer's painter has ended: empty when the print system took the job and has not
  // already given it up; else the reason for the user.
  QString Failure() const;

private:
  QString FQueue;
  int FLastJob = 0;
};
