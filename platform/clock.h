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

// The local time now as "%02d:%02d:%02d.%03d" (hours to milliseconds)
// into text, which holds 13 bytes at least.
void local_time_ms_text(char* text);

// Modification time of a file; false when it cannot be examined.
bool file_mtime(const std::string& path, std::time_t& out);

}  // namespace plat
