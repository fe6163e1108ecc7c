/*
 * Reads the clocks and formats times as text. Wall-clock times are broken down in local time,
 * except that output_time lets SOURCE_DATE_EPOCH replace the current time and then uses UTC, so
 * the result depends on neither the moment nor the time zone.
 */
#include "platform/clock.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace plat {

int64_t monotonic_ms() {
  using namespace std::chrono;
  // The steady clock has no fixed starting point, so only differences between two readings mean
  // anything.
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::string ctime_text(std::time_t t) {
  // localtime_r need not look at TZ again once it has been read.
  tzset();
  std::tm tm;
  if (localtime_r(&t, &tm) == nullptr) return std::string();
  return ctime_text(tm);
}

std::string ctime_text(const std::tm& tm) {
  // Both values index the tables below; one out of range gives an empty text.
  if (tm.tm_wday < 0 || tm.tm_wday > 6 || tm.tm_mon < 0 || tm.tm_mon > 11) return std::string();
  // The C library's fixed form, in English whatever the locale.
  static const char kDays[7][4] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char kMonths[12][4] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  char buf[64];
  // The day is padded to three places, which supplies the space before it: 12 gives "Jan 12", 5
  // gives "Jan  5". Unlike ctime's, the text has no newline.
  std::snprintf(buf, sizeof buf, "%.3s %.3s%3d %.2d:%.2d:%.2d %lld", kDays[tm.tm_wday], kMonths[tm.tm_mon], tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<long long>(tm.tm_year) + 1900);
  return buf;
}

namespace {

// The seconds SOURCE_DATE_EPOCH gives, when it gives a usable count.
std::optional<std::time_t> source_date_epoch() {
  const char* text = std::getenv("SOURCE_DATE_EPOCH");
  if (!text || !*text) return std::nullopt;
  // 253402300799 is 9999-12-31 23:59:59 UTC.
  constexpr unsigned long long kLast = 253402300799ull;
  unsigned long long seconds = 0;
  for (const char* c = text; *c; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    seconds = seconds * 10 + static_cast<unsigned>(*c - '0');
    // Checked after every digit, so the next multiplication by ten cannot overflow however long
    // the text is.
    if (seconds > kLast) return std::nullopt;
  }
  return static_cast<std::time_t>(seconds);
}

}  // namespace

std::tm output_time() {
  std::tm tm{};
  if (const std::optional<std::time_t> fixed = source_date_epoch()) {
    gmtime_r(&*fixed, &tm);
    return tm;
  }
  tzset();
  const std::time_t now = std::time(nullptr);
  localtime_r(&now, &tm);
  return tm;
}

bool file_mtime(const std::string& path, std::time_t& out) {
  struct stat st;
  // On failure out keeps its former value.
  if (stat(path.c_str(), &st) != 0) return false;
  out = st.st_mtime;
  return true;
}

void local_time_ms_text(char* text) {
  const auto now = std::chrono::system_clock::now();
  const std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  char whole[48];
  std::snprintf(whole, sizeof whole, "%02d:%02d:%02d.%03d", tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms));
  // Copies exactly the 12 characters of a text such as 09:04:07.005; the caller's buffer must hold
  // 13 bytes.
  std::memcpy(text, whole, 12);
  text[12] = '\0';
}

}  // namespace plat
