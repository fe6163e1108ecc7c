// The names made straight in a folder while a test run lasts, one a line
// on the file given, as they come: a name two runs both make there is a
// fixed one, on which two users, or two runs at once, clash (tests make
// their folders with mkdtemp, tests/scratch.h). A line "#overflow" says
// that the system dropped names the program could not take in time.
//
//   temp_names OUTPUT FOLDER
//
// It has begun to watch when OUTPUT exists, and ends on SIGTERM or SIGINT.
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "platform/signals.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: temp_names OUTPUT FOLDER\n");
    return 2;
  }
  // The platform's interrupt handlers resume no call, so the read below
  // ends at the signal.
  static volatile std::sig_atomic_t stop = 0;
  plat::SignalSetup signals;
  signals.abort_flag = &stop;
  plat::install_signals(signals);
  const int fd = inotify_init1(IN_CLOEXEC);
  if (fd < 0 || inotify_add_watch(fd, argv[2], IN_CREATE | IN_MOVED_TO) < 0) {
    std::fprintf(stderr, "temp_names: %s cannot be watched: %s\n", argv[2], std::strerror(errno));
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::fprintf(stderr, "temp_names: %s cannot be written: %s\n", argv[1], std::strerror(errno));
    return 2;
  }
  alignas(inotify_event) char buffer[64 * 1024];
  while (!plat::abort_requested()) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->mask & IN_Q_OVERFLOW) std::fputs("#overflow\n", out);
      if (event->len > 0) std::fprintf(out, "%s\n", event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    std::fflush(out);
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
