// The names made straight in a folder while a test run lasts, one a line
// on the file given, as they come: a name two runs both make there is a
// fixed one, on which two users, or two runs at once, clash (tests make
// their folders with mkdtemp, tests/scratch.h). A line "#overflow" says
// that the system dropped names the program could not take in time.
//
//   temp_names OUTPUT FOLDER
//
// It has begun to watch when OUTPUT exists, and ends on SIGTERM or SIGINT.
#include <poll.h>
#include <sys/inotify.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: temp_names OUTPUT FOLDER\n");
    return 2;
  }
  // The stop signals come as reads of their own, polled with the folder's
  // events: a flag tested before a blocking read loses a signal that comes
  // between the test and the read, and the run that waits for this
  // program's end then waits for ever (no name comes once the tests end).
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGINT);
  if (sigprocmask(SIG_BLOCK, &stops, nullptr) != 0) return 2;
  const int signal_fd = signalfd(-1, &stops, SFD_CLOEXEC);
  const int fd = inotify_init1(IN_CLOEXEC);
  if (signal_fd < 0 || fd < 0 || inotify_add_watch(fd, argv[2], IN_CREATE | IN_MOVED_TO) < 0) {
    std::fprintf(stderr, "temp_names: %s cannot be watched: %s\n", argv[2], std::strerror(errno));
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::fprintf(stderr, "temp_names: %s cannot be written: %s\n", argv[1], std::strerror(errno));
    return 2;
  }
  alignas(inotify_event) char buffer[64 * 1024];
  for (;;) {
    pollfd ends[2] = {{fd, POLLIN, 0}, {signal_fd, POLLIN, 0}};
    if (poll(ends, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    // The names that came before the stop are taken first.
    if (ends[0].revents != 0) {
      const ssize_t n = read(fd, buffer, sizeof buffer);
      if (n == 0 || (n < 0 && errno != EINTR)) break;
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->mask & IN_Q_OVERFLOW) std::fputs("#overflow\n", out);
        if (event->len > 0) std::fprintf(out, "%s\n", event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
      std::fflush(out);
    }
    if (ends[1].revents != 0) break;
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
