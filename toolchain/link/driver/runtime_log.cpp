/*
 * Appends timing lines to a log in the current folder, opening and closing it at each call, so the
 * lines of finished phases stay when a later phase stops the run. No phase reports its start: its
 * line runs from the time the call before left in the run's context to now, so the header has to
 * be logged before the first phase. A log that cannot be opened is passed over without a message.
 */
#include "toolchain/link/driver/runtime_log.h"

#include <sys/time.h>

#include <cstdio>
#include <ctime>

namespace lnk {

namespace {

constexpr const char* kLogName = "runtime.res";
constexpr size_t kNameColumns = 14;
constexpr int64_t kMsPerSecond = 1000;

struct Now {
  char stamp[64];  // "YYYY-MM-DD hh:mm:ss.mmm"
  int64_t ms_of_day;
};

Now now() {
  timeval tv{};
  ::gettimeofday(&tv, nullptr);
  std::tm tm{};
  const std::time_t secs = tv.tv_sec;
  ::localtime_r(&secs, &tm);
  const int ms = static_cast<int>(tv.tv_usec / 1000);
  Now n{};
  std::snprintf(n.stamp, sizeof n.stamp, "%04d-%02d-%02d %02d:%02d:%02d.%03d", tm.tm_year + 1900, tm.tm_mon + 1,
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
  // 14:30:05.250 gives 52205 seconds, thus 52205250.
  n.ms_of_day = ((tm.tm_hour * 60 + tm.tm_min) * 60 + tm.tm_sec) * kMsPerSecond + ms;
  return n;
}

// The time of day of a stamp: from its twelfth character on.
const char* time_of_day(const char* stamp) { return stamp + 11; }

}  // namespace

bool logging(const LinkContext& run) { return run.settings.test_mode && run.settings.runtime_log; }

void log_header(LinkContext& run) {
  if (!logging(run)) return;
  const Now n = now();
  run.last_log_time = time_of_day(n.stamp);
  run.last_log_ms = n.ms_of_day;
  std::FILE* f = std::fopen(kLogName, "a");
  if (!f) return;
  std::fprintf(f, "\n%s\n               start        - end           execute time\n", n.stamp);
  std::fclose(f);
}

void log_phase(LinkContext& run, const char* phase) {
  if (!logging(run)) return;
  const Now n = now();
  std::string head = " ";
  head += phase;
  // Cuts a long name as well as padding a short one, so that the times stay in line.
  head.resize(kNameColumns, ' ');
  const std::string previous = run.last_log_time;
  const auto elapsed = static_cast<int>(n.ms_of_day - run.last_log_ms);
  run.last_log_time = time_of_day(n.stamp);
  run.last_log_ms = n.ms_of_day;
  if (std::FILE* f = std::fopen(kLogName, "a")) {
    std::fprintf(f, "%s%s - %s %8d \n", head.c_str(), previous.c_str(), run.last_log_time.c_str(), elapsed);
    std::fclose(f);
  }
  std::printf("%s\n", phase);
}

}  // namespace lnk
