// What the core asks of the RAM-checker window around a logged GO: the
// log started before the run (the GO does not start when that fails), its
// header when the run starts, an append every monitoring period while
// logging is active and its end after the run. The window's kind object
// implements it; a host without the window has no log.
#pragma once

class CRamCheckLogKind {
 public:
  virtual ~CRamCheckLogKind() = default;
  // 1 and the period in milliseconds while the window follows a RAM
  // checker that is on; 0 otherwise.
  virtual int GetMonitoringPeriod(int& milliseconds) = 0;
  // 1 when the GO may start.
  virtual int StartLog() = 0;
  virtual int WriteLogHeader() = 0;
  virtual int UpdateLog() = 0;
  virtual int StopLog() = 0;
};
