#pragma once
// Shows the busy cursor for its lifetime when a GUI runs; does nothing otherwise.

class TBusyCursor {
public:
  TBusyCursor();
  ~TBusyCursor();
  TBusyCursor(const TBusyCursor &) = delete;
  TBusyCursor &operator=(const TBusyCursor &) = delete;

private:
  bool FActive = false;
};
