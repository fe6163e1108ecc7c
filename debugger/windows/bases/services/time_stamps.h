// Time stamps of the debug windows, in local time, and the one
// measurement start they share.
#pragma once

#include <cstdint>
#include <string>

struct DebLocalTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// The clock the stamps read; null for the system's. Tests set one.
using DebClock = DebLocalTime (*)();
void DebSetClock(DebClock clock);

// "hh:mm:ss.mmm", and the time becomes the measurement start.
void DebFormatTimeOfDay(std::string& out);
// The time since the start: "%d.%03d", or with with_time the time of day
// first, "hh:mm:ss.mmm - %5d.%03d".
void DebFormatElapsed(std::string& out, int with_time);
void DebFormatTimeNow(std::string& out);
// "yyyy/mm/dd", the year with all its digits.
void DebFormatDateNow(std::string& out);
