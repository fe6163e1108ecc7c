// e2e_harness: runs a program under conditions an end-to-end case cannot
// make by itself, and reports its exit status as its own (128 + N, with a
// line on standard output, when a signal N killed it).
//
//   e2e_harness STEP ... -- PROGRAM ARG ...
//
// Steps before the start, in order:
//   mkdir PATH             makes PATH and its parents
//   copy FROM TO           copies a file
//   symlink TARGET NAME    makes a symbolic link
//   mkfifo NAME            makes a FIFO
//   limit-as MIB           limits the program's address space (not under
//                          AddressSanitizer, which reserves terabytes)
//   limit-fsize BYTES      limits the size of the files it writes
//   limit-nofile N         limits the number of files it holds open
//   stdout closed|full     the program starts with standard output closed,
//                          or on /dev/full (every write fails: a full disk)
// Steps while it runs, in order:
//   feed FIFO FILE         waits until the program opens FIFO for reading,
//                          writes FILE into it and closes it at once, as
//                          `cat FILE > FIFO` does
//   serve FIFO FILE        the same, but closes it only once the program
//                          holds it open, then waits until the program has
//                          closed it too, so that a later step meets the
//                          program's next open of it
//   interrupt-at-open FIFO waits until the program opens FIFO for reading,
//                          sends it SIGINT and closes the FIFO, so that the
//                          program meets the signal inside a blocking read
//   hold FIFO              waits until the program opens FIFO for reading
//                          and keeps it open, writing nothing, to the end
//   feed-and-hold FIFO FILE
//                          writes FILE into FIFO as feed does, then keeps
//                          it open to the end, so that a read past FILE
//                          blocks (inside a record, when FILE ends in one)
//   interrupt-when-asleep  waits until the program sleeps in a call that a
//                          signal interrupts (a single-threaded program
//                          that waits on nothing else: an open or a read of
//                          a FIFO), then sends it SIGINT
//   interrupt-after-read BYTES MIB
//                          waits until the program has read BYTES, says so
//                          when its peak memory went above MIB, sends SIGINT
//   interrupt-at-memory MIB
//                          waits until the program catches SIGINT and its
//                          resident memory has grown by MIB since (a
//                          program that maps its inputs reads nothing a
//                          byte count would see), sends SIGINT
//   head N                 the program's standard output is a pipe: N lines
//                          of it are copied, then the pipe is closed
// Steps after its end:
//   collect FROM TO        copies a file it wrote (one a case cannot name
//                          itself, in a folder too deep for the case)
//
// The program starts with SIGPIPE, SIGXFSZ and SIGINT at their default
// actions, as from a shell. A program that has not ended 30 seconds after
// its start is killed ("timed out"), whatever step waits for it.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr auto kPoll = std::chrono::milliseconds(1);
constexpr auto kTimeout = std::chrono::seconds(30);

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

struct Harness {
  std::vector<std::vector<std::string>> during;  // the steps while it runs
  std::vector<std::vector<std::string>> after;   // the steps after its end
  std::optional<rlim_t> limit_as;
  std::optional<rlim_t> limit_fsize;
  std::optional<rlim_t> limit_nofile;
  int head_lines = -1;
  std::string stdout_kind;  // "closed" or "full" (the stdout step)
  pid_t child = -1;
  int out_pipe = -1;  // read end of the program's standard output, for head
  std::vector<int> held;  // FIFOs kept open for writing
  std::optional<int> status;
  // The whole run is bounded: past this the program is killed.
  std::chrono::steady_clock::time_point deadline;
  bool timed_out = false;
};

[[noreturn]] void fail(const std::string& text) {
  std::fprintf(stdout, "e2e_harness: %s\n", text.c_str());
  std::exit(125);
}

size_t arity(const std::string& step) {
  static const struct {
    const char* name;
    size_t args;
  } kSteps[] = {{"mkdir", 1},     {"copy", 2},        {"symlink", 2},           {"mkfifo", 1},
                {"limit-as", 1},  {"limit-fsize", 1}, {"limit-nofile", 1}, {"feed", 2},              {"interrupt-at-open", 1},
                {"interrupt-after-read", 2}, {"interrupt-at-memory", 1}, {"head", 1}, {"serve", 2}, {"hold", 1}, {"feed-and-hold", 2}, {"interrupt-when-asleep", 0}, {"collect", 2}, {"stdout", 1}};
  for (const auto& s : kSteps)
    if (step == s.name) return s.args;
  fail("unknown step " + step);
}

void set_up(Harness& h, const std::vector<std::string>& step) {
  const std::string& name = step[0];
  std::error_code ec;
  if (name == "mkdir") {
    std::filesystem::create_directories(step[1], ec);
    if (ec) fail("mkdir " + step[1] + ": " + ec.message());
  } else if (name == "copy") {
    std::filesystem::copy_file(step[1], step[2], std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) fail("copy " + step[1] + ": " + ec.message());
  } else if (name == "symlink") {
    if (symlink(step[1].c_str(), step[2].c_str()) != 0) fail("symlink " + step[2] + ": " + std::strerror(errno));
  } else if (name == "mkfifo") {
    if (mkfifo(step[1].c_str(), 0644) != 0) fail("mkfifo " + step[1] + ": " + std::strerror(errno));
  } else if (name == "limit-as") {
    if (!kAddressSanitizer) h.limit_as = std::strtoull(step[1].c_str(), nullptr, 10) << 20;
  } else if (name == "limit-fsize") {
    h.limit_fsize = std::strtoull(step[1].c_str(), nullptr, 10);
  } else if (name == "limit-nofile") {
    h.limit_nofile = std::strtoull(step[1].c_str(), nullptr, 10);
  } else if (name == "head") {
    h.head_lines = std::atoi(step[1].c_str());
  } else if (name == "stdout") {
    if (step[1] != "closed" && step[1] != "full") fail("stdout takes closed or full");
    h.stdout_kind = step[1];
  } else if (name == "collect") {
    h.after.push_back(step);
  } else {
    h.during.push_back(step);
  }
}

// True once the program has ended (its status kept), or has been killed
// for running past the deadline.
bool ended(Harness& h) {
  if (h.status) return true;
  int st = 0;
  if (waitpid(h.child, &st, WNOHANG) == h.child) {
    h.status = st;
  } else if (std::chrono::steady_clock::now() > h.deadline) {
    kill(h.child, SIGKILL);
    waitpid(h.child, &st, 0);
    h.status = st;
    h.timed_out = true;
  }
  return h.status.has_value();
}

void spawn(Harness& h, char** argv) {
  // Limits are set in this process and inherited: posix_spawn has no
  // attribute for them, and nothing here writes files or grows after it.
  auto limit = [](int resource, std::optional<rlim_t> value) {
    if (!value) return;
    struct rlimit rl = {*value, *value};
    if (setrlimit(resource, &rl) != 0) fail(std::string("setrlimit: ") + std::strerror(errno));
  };
  struct rlimit saved_as, saved_fsize;
  getrlimit(RLIMIT_AS, &saved_as);
  getrlimit(RLIMIT_FSIZE, &saved_fsize);
  limit(RLIMIT_AS, h.limit_as);
  limit(RLIMIT_FSIZE, h.limit_fsize);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : {SIGPIPE, SIGXFSZ, SIGINT}) sigaddset(&defaults, sig);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  int fds[2] = {-1, -1};
  if (h.head_lines >= 0) {
    if (pipe(fds) != 0) fail("pipe");
    // With no line to copy the pipe has no reader from the start: closed
    // after the program's first write, it would let that write succeed.
    if (h.head_lines == 0) {
      close(fds[0]);
      fds[0] = -1;
    }
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    if (fds[0] >= 0) posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
  }
  if (h.stdout_kind == "closed") posix_spawn_file_actions_addclose(&actions, 1);
  if (h.stdout_kind == "full") posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
  // Last, so that the pipe is made under the usual limit; the soft limit
  // alone, so that this process can raise it again.
  struct rlimit saved_nofile;
  getrlimit(RLIMIT_NOFILE, &saved_nofile);
  if (h.limit_nofile) {
    struct rlimit rl = {*h.limit_nofile, saved_nofile.rlim_max};
    if (setrlimit(RLIMIT_NOFILE, &rl) != 0) fail(std::string("setrlimit: ") + std::strerror(errno));
  }
  int rc = posix_spawn(&h.child, argv[0], &actions, &attr, argv, environ);
  setrlimit(RLIMIT_NOFILE, &saved_nofile);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  setrlimit(RLIMIT_AS, &saved_as);
  setrlimit(RLIMIT_FSIZE, &saved_fsize);
  if (rc != 0) fail(std::string("cannot start ") + argv[0] + ": " + std::strerror(rc));
  h.deadline = std::chrono::steady_clock::now() + kTimeout;
  if (h.head_lines >= 0) {
    close(fds[1]);
    h.out_pipe = fds[0];
  }
}

// Opens the FIFO for writing once the program holds it open for reading;
// -1 when the program ended first.
int meet_reader(Harness& h, const std::string& fifo) {
  for (;;) {
    int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
      fcntl(fd, F_SETFL, 0);
      return fd;
    }
    if (errno != ENXIO) fail("open " + fifo + ": " + std::strerror(errno));
    if (ended(h)) return -1;
    std::this_thread::sleep_for(kPoll);
  }
}

std::optional<unsigned long long> proc_field(pid_t pid, const char* file, const char* field) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
  std::string key;
  while (in >> key) {
    unsigned long long v = 0;
    if (key == field && in >> v) return v;
    in.ignore(1 << 20, '\n');
  }
  return std::nullopt;
}

// Whether the program holds the file open (one of its descriptors names it).
bool holds_open(pid_t pid, const struct stat& file) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ec)) {
    struct stat st;
    if (stat(e.path().c_str(), &st) == 0 && st.st_dev == file.st_dev && st.st_ino == file.st_ino) return true;
  }
  return false;
}

enum class FeedEnd { kClose, kServe, kHold };

void feed(Harness& h, const std::string& fifo, const std::string& file, FeedEnd end) {
  std::ifstream in(file, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int fd = meet_reader(h, fifo);
  if (fd < 0) return;
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;  // the reader went away: what it did is the result
    done += static_cast<size_t>(n);
  }
  if (end == FeedEnd::kHold) {
    h.held.push_back(fd);
    return;
  }
  if (end == FeedEnd::kClose) {
    close(fd);
    return;
  }
  // Until the program has read to the end and closed the FIFO, a later
  // step would meet this same reader. Its descriptor shows only once its
  // open has returned, and it cannot close before this end does.
  struct stat st;
  const bool known = stat(fifo.c_str(), &st) == 0;
  while (known && !ended(h) && !holds_open(h.child, st)) std::this_thread::sleep_for(kPoll);
  close(fd);
  while (known && !ended(h) && holds_open(h.child, st)) std::this_thread::sleep_for(kPoll);
}

void interrupt_at_open(Harness& h, const std::string& fifo) {
  int fd = meet_reader(h, fifo);
  if (fd < 0) return;
  // The signal is pending before the close lets a waiting read return.
  kill(h.child, SIGINT);
  close(fd);
}

void hold(Harness& h, const std::string& fifo) {
  int fd = meet_reader(h, fifo);
  if (fd >= 0) h.held.push_back(fd);
}

// The state letter of /proc/PID/stat, after the command in parentheses.
char run_state(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  return close != std::string::npos && close + 2 < text.size() ? text[close + 2] : '?';
}

void interrupt_when_asleep(Harness& h) {
  while (!ended(h) && run_state(h.child) != 'S') std::this_thread::sleep_for(kPoll);
  if (!ended(h)) kill(h.child, SIGINT);
}

void interrupt_after_read(Harness& h, unsigned long long bytes, unsigned long long mib) {
  for (;;) {
    if (ended(h)) return;
    auto read = proc_field(h.child, "io", "rchar:");
    if (read && *read >= bytes) break;
    std::this_thread::sleep_for(kPoll);
  }
  auto peak = proc_field(h.child, "status", "VmHWM:");  // in KiB
  if (peak && *peak > (mib << 10)) std::printf("e2e_harness: peak memory %llu KiB\n", *peak);
  kill(h.child, SIGINT);
}

// Whether the program has a handler for SIGINT (the SigCgt mask of its
// status, in hexadecimal).
bool catches_interrupt(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string key;
  while (in >> key) {
    unsigned long long mask = 0;
    if (key == "SigCgt:" && in >> std::hex >> mask) return (mask >> (SIGINT - 1)) & 1;
    in.ignore(1 << 20, '\n');
  }
  return false;
}

void interrupt_at_memory(Harness& h, unsigned long long mib) {
  std::optional<unsigned long long> start;
  for (;;) {
    if (ended(h)) return;
    auto resident = proc_field(h.child, "status", "VmRSS:");  // in KiB
    if (!start && resident && catches_interrupt(h.child)) start = resident;
    if (start && resident && *resident >= *start + (mib << 10)) break;
    std::this_thread::sleep_for(kPoll);
  }
  kill(h.child, SIGINT);
}

void head(Harness& h) {
  if (h.out_pipe < 0) return;
  int lines = 0;
  char c;
  while (lines < h.head_lines) {
    // Waits for output only while the program runs within its time.
    struct pollfd p = {h.out_pipe, POLLIN, 0};
    if (poll(&p, 1, 1) == 0) {
      if (ended(h)) break;
      continue;
    }
    if (read(h.out_pipe, &c, 1) != 1) break;
    std::fputc(c, stdout);
    if (c == '\n') ++lines;
  }
  close(h.out_pipe);
  std::fflush(stdout);
}

int wait_for_end(Harness& h) {
  while (!ended(h)) std::this_thread::sleep_for(kPoll);
  for (int fd : h.held) close(fd);
  if (h.timed_out) {
    std::printf("e2e_harness: timed out\n");
    return 124;
  }
  if (WIFSIGNALED(*h.status)) {
    std::printf("e2e_harness: killed by signal %d\n", WTERMSIG(*h.status));
    return 128 + WTERMSIG(*h.status);
  }
  return WEXITSTATUS(*h.status);
}

}  // namespace

int main(int argc, char** argv) {
  Harness h;
  int i = 1;
  while (i < argc && std::strcmp(argv[i], "--") != 0) {
    std::vector<std::string> step{argv[i]};
    const size_t n = arity(argv[i]);
    if (i + static_cast<int>(n) >= argc) fail(std::string("step ") + argv[i] + " lacks arguments");
    for (size_t k = 1; k <= n; ++k) step.emplace_back(argv[i + static_cast<int>(k)]);
    set_up(h, step);
    i += static_cast<int>(n) + 1;
  }
  if (i + 1 >= argc) fail("usage: e2e_harness STEP ... -- PROGRAM ARG ...");
  // A reader that went away must show in write's result, not end us.
  signal(SIGPIPE, SIG_IGN);
  spawn(h, argv + i + 1);
  for (const auto& step : h.during) {
    if (step[0] == "feed") feed(h, step[1], step[2], FeedEnd::kClose);
    else if (step[0] == "serve") feed(h, step[1], step[2], FeedEnd::kServe);
    else if (step[0] == "feed-and-hold") feed(h, step[1], step[2], FeedEnd::kHold);
    else if (step[0] == "interrupt-at-open") interrupt_at_open(h, step[1]);
    else if (step[0] == "hold") hold(h, step[1]);
    else if (step[0] == "interrupt-when-asleep") interrupt_when_asleep(h);
    else if (step[0] == "interrupt-at-memory") interrupt_at_memory(h, std::strtoull(step[1].c_str(), nullptr, 10));
    else interrupt_after_read(h, std::strtoull(step[1].c_str(), nullptr, 10), std::strtoull(step[2].c_str(), nullptr, 10));
  }
  if (h.head_lines >= 0) head(h);
  std::fflush(stdout);
  const int code = wait_for_end(h);
  for (const auto& step : h.after) {
    std::error_code ec;
    std::filesystem::copy_file(step[1], step[2], std::filesystem::copy_options::overwrite_existing, ec);
  }
  return code;
}
