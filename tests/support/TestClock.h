#pragma once
// A fixed "today" for tests of anything that reads the program's clock.

#include "Unit_Func_Msg.h"

#include <QDateTime>

// Sets the program's clock to noon of a fixed day for the life of the object.
class TFixedClock {
public:
  explicit TFixedClock(const QDate &day) { SetClock([day]() { return QDateTime(day, QTime(12, 0)); }); }
  ~TFixedClock() { SetClock(TClock()); }
  TFixedClock(const TFixedClock &) = delete;
  TFixedClock &operator=(const TFixedClock &) = delete;
};
