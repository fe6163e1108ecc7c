// Clocks and local time.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace plat {

// Milliseconds on a monotonic clock, for phase timings.
int64_t monotonic_ms();

// The C library's time text for t in local time (TZ honoured) without its
// line end, e.g. "Thu Jan  1 09:00:00 1970"; empty when t cannot be
// expressed as a local time.
std::string ctime_text(std::time_t t);
// The same text of a broken-down time; empty when its day or month is
// out of range.
std::string ctime_text(const std::tm& tm);

// The moment a tool stamps into what it writes, broken down: now in local
// time, or, when SOURCE_DATE_EPOCH holds a count of seconds since 1970
// (as a reproducible build sets it), that moment in UTC, so that two
// builds of the same sources make the same bytes wherever and whenever
// they run. A value that is no such count, or one past the year 9999,
// which the outputs' four-digit years cannot hold, is passed over.
std::tm output_time();

// The local time now as "%02d:%02d:%02d.%03d" (hours to milliseconds)
// into text, which holds 13 bytes at least.
void local_time_ms_text(char* text);

// Modification time of a file; false when it cannot be examined.
bool file_mtime(const std::string& path, std::time_t& out);

}  // namespace plat
