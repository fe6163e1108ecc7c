/*
 * Formats local time and elapsed time for the debug windows from one replaceable clock.
 * DebFormatTimeOfDay stores the start that DebFormatElapsed subtracts, so it has to run first;
 * until then elapsed time counts from midnight.
 */
#include "debugger/windows/bases/services/time_stamps.h"

#include <sys/time.h>

#include <cstdio>
#include <ctime>

namespace {

DebLocalTime system_clock() {
  struct timeval tv {};
  gettimeofday(&tv, nullptr);
  struct tm local {};
  localtime_r(&tv.tv_sec, &local);
  // struct tm counts years from 1900 and months from 0; microseconds are cut, not rounded, to
  // milliseconds.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
          static_cast<int>(tv.tv_usec / 1000)};
}

DebClock g_clock = system_clock;
int64_t g_start_ms = 0;

constexpr int64_t kDayMs = 24LL * 3600 * 1000;

int64_t ms_of_day(const DebLocalTime& t) {
  return t.hour * 3600000LL + t.minute * 60000LL + t.second * 1000LL + t.millisecond;
}

std::string time_text(const DebLocalTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d.%03d", t.hour, t.minute, t.second, t.millisecond);
  return text;
}

}  // namespace

void DebSetClock(DebClock clock) { g_clock = clock ? clock : system_clock; }

void DebFormatTimeOfDay(std::string& out) {
  DebLocalTime now = g_clock();
  g_start_ms = ms_of_day(now);
  out = time_text(now);
}

void DebFormatElapsed(std::string& out, int with_time) {
  DebLocalTime now = g_clock();
  // Only times of day are compared. From 23:59:59.500 (86399500) to 00:00:01.250 (1250) gives
  // -86398250, and adding a day makes 1750, shown as "1.750". A span of 24 hours or more loses its
  // whole days.
  int64_t elapsed = ms_of_day(now) - g_start_ms;
  // A measurement across midnight: the day the clock started again.
  if (elapsed < 0) elapsed += kDayMs;
  char text[64];
  int seconds = static_cast<int>(elapsed / 1000), ms = static_cast<int>(elapsed % 1000);
  if (with_time)
    std::snprintf(text, sizeof text, "%s - %5d.%03d", time_text(now).c_str(), seconds, ms);
  else
    std::snprintf(text, sizeof text, "%d.%03d", seconds, ms);
  out = text;
}

void DebFormatTimeNow(std::string& out) { out = time_text(g_clock()); }

void DebFormatDateNow(std::string& out) {
  DebLocalTime now = g_clock();
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", now.year, now.month, now.day);
  out = text;
}
