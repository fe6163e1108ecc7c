/*
 * Makes the program wait at a phase picked through the environment. The request is parsed on the
 * first call of hold_point and kept for the life of the process. Calls for the chosen point are
 * counted, and the one whose number was asked for writes its note line and then polls for a
 * signal; the rest return at once.
 */
#include "platform/phase_hold.h"

#include <errno.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/signals.h"

namespace plat {

namespace {

// In the order of HoldPoint's enumerators, since hold_point compares an enumerator's number with
// an index into this table.
constexpr const char* kPointNames[] = {"input", "temporary", "output", "commit"};
constexpr int kPoints = static_cast<int>(sizeof kPointNames / sizeof kPointNames[0]);

struct Hold {
  int point = -1;  // none asked of this program
  long nth = 0;
  long seconds = 60;
  std::string note;
  std::string program;
};

// What the environment asks, read once: a program passes the points often.
const Hold& asked() {
  static const Hold hold = [] {
    Hold h;
    const char* spec = std::getenv("M513_HOLD");
    if (spec == nullptr || *spec == 0) return h;
    const std::string text = spec;
    const size_t first = text.find(':');
    const size_t second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) return h;
    const std::string program = text.substr(0, first);
    if (program != "*" && program != program_invocation_short_name) return h;
    const std::string point = text.substr(first + 1, second - first - 1);
    char* end = nullptr;
    const long nth = std::strtol(text.c_str() + second + 1, &end, 10);
    // Text without digits parses as 0 and is refused here too; "2x" leaves end at the x. The point
    // stays -1, so nothing is held.
    if (*end != 0 || nth < 1) return h;
    // A name not in the table leaves the point at -1, which equals no HoldPoint.
    for (int i = 0; i < kPoints; ++i)
      if (point == kPointNames[i]) h.point = i;
    h.nth = nth;
    h.program = program_invocation_short_name;
    if (const char* note = std::getenv("M513_HOLD_NOTE")) h.note = note;
    if (const char* for_seconds = std::getenv("M513_HOLD_FOR")) {
      const long s = std::strtol(for_seconds, &end, 10);
      if (*end == 0 && s > 0) h.seconds = s;
    }
    return h;
  }();
  return hold;
}

std::atomic<long> g_reached[kPoints];

void say_held(const Hold& hold, long nth) {
  if (hold.note.empty()) return;
  const int fd = ::open(hold.note.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string line = std::to_string(::getpid()) + " " + hold.program + " " + kPointNames[hold.point] + " " +
                           std::to_string(nth) + "\n";
  write_fully(fd, line.data(), line.size());
  ::close(fd);
}

}  // namespace

void hold_point(HoldPoint point) {
  const Hold& hold = asked();
  const int index = static_cast<int>(point);
  if (hold.point != index) return;
  // fetch_add gives each caller its own number, so of several threads arriving together just one
  // is the N-th.
  const long nth = g_reached[index].fetch_add(1) + 1;
  if (nth != hold.nth) return;
  // Taken before the note, so that a signal sent as soon as it is read is
  // never missed.
  const int signals_before = abort_signal_count();
  say_held(hold, nth);
  // A signal cuts a sleep short, and the next look sees it.
  const struct timespec tick = {0, 2 * 1000 * 1000};
  // A tick is 2 ms, so 500 make a second: the default 60 seconds are 30000 looks.
  for (long waited = 0; waited < hold.seconds * 500; ++waited) {
    if (abort_requested() || abort_signal_count() != signals_before) return;
    ::nanosleep(&tick, nullptr);
  }
}

}  // namespace plat
