#pragma once
// The shared test book and a clock the bookings tests can fix.

#include "TestBook.h"
#include "Unit_Func_Msg.h"

#include <QDateTime>
#include <memory>

// Sets the program's clock to a fixed day for the life of the object.
class TFixedClock {
public:
  explicit TFixedClock(const QDate &day) { SetClock([day]() { return QDateTime(day, QTime(12, 0)); }); }
  ~TFixedClock() { SetClock(TClock()); }
};
