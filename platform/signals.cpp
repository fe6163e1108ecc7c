#include "platform/signals.h"

#include <dlfcn.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <mutex>

#include "platform/mapped_input.h"

namespace plat {

namespace {

// The crash handler may only touch what is already in memory, so the crash
// text and the clean-up names live in fixed static buffers.
constexpr size_t kCrashTextMax = 4096;
constexpr size_t kCleanupSlots = 64;
constexpr size_t kCleanupNameMax = 4096;  // including the terminating NUL

volatile std::sig_atomic_t* g_abort_flag = nullptr;
volatile std::sig_atomic_t g_abort_signal = 0;
volatile std::sig_atomic_t g_abort_count = 0;
volatile std::sig_atomic_t g_signal_group = 0;
char g_crash_text[kCrashTextMax];
size_t g_crash_len = 0;

struct CleanupSlot {
  volatile std::sig_atomic_t used;
  char name[kCleanupNameMax];
};
CleanupSlot g_cleanup[kCleanupSlots];
std::mutex g_cleanup_mutex;

// A crash by stack overflow can only be handled on a stack of its own.
alignas(16) char g_alt_stack[64 * 1024];
bool g_alt_stack_set = false;

constexpr int kAbortSignals[] = {SIGINT, SIGTERM, SIGQUIT, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGILL, SIGFPE, SIGBUS};
constexpr int kIgnoredSignals[] = {SIGPIPE, SIGXFSZ};

void on_abort_signal(int sig) {
  const int saved = errno;
  g_abort_signal = sig;
  g_abort_count = g_abort_count + 1;
  if (g_abort_flag != nullptr) *g_abort_flag = 1;
  if (const pid_t group = g_signal_group; group > 0) ::kill(-group, sig);
  errno = saved;
}

[[noreturn]] void on_crash_signal(int sig) {
  write_fully(1, g_crash_text, g_crash_len);
  remove_cleanup_files();
#ifdef M513_FUZZ
  // The process dies of the signal, so that a fuzzer sees the crash.
  signal(sig, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, sig);
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  raise(sig);
#else
  (void)sig;
#endif
  _exit(3);
}

// A bus error is first offered to the input mappings (a file cut short
// under one). Any other goes to the crash handler once install_signals
// has run, else to the action SIGBUS had before the guard.
std::atomic<bool> g_crash_on_bus{false};
std::atomic<bool> g_bus_guarded{false};
struct sigaction g_previous_bus;

void on_bus_signal(int sig, siginfo_t* info, void* context) {
  if (info != nullptr && mend_cut_mapping(info->si_addr)) return;
  if (g_crash_on_bus.load(std::memory_order_relaxed)) on_crash_signal(sig);
  const struct sigaction& prev = g_previous_bus;
  if (prev.sa_flags & SA_SIGINFO) {
    if (prev.sa_sigaction != nullptr) {
      prev.sa_sigaction(sig, info, context);
      return;
    }
  } else if (prev.sa_handler != SIG_DFL && prev.sa_handler != SIG_IGN) {
    prev.sa_handler(sig);
    return;
  }
  // The default action: the access is made again and ends the process.
  signal(sig, SIG_DFL);
}

void install_bus_handler() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_sigaction = on_bus_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_SIGINFO | SA_ONSTACK;
  struct sigaction old;
  sigaction(SIGBUS, &sa, &old);
  if (!g_bus_guarded.exchange(true)) g_previous_bus = old;
}

void install(int sig, void (*handler)(int), int flags) {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  sigaction(sig, &sa, nullptr);
}

// Keeps the crash handler from seeing a half-updated table.
class CrashSignalsBlocked {
 public:
  CrashSignalsBlocked() {
    sigset_t set;
    sigemptyset(&set);
    for (int sig : kCrashSignals) sigaddset(&set, sig);
    pthread_sigmask(SIG_BLOCK, &set, &old_);
  }
  ~CrashSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }

 private:
  sigset_t old_;
};

}  // namespace

void install_signals(const SignalSetup& setup) {
  {
    CrashSignalsBlocked blocked;
    g_crash_len = std::min(setup.crash_text.size(), kCrashTextMax);
    std::memcpy(g_crash_text, setup.crash_text.data(), g_crash_len);
    g_abort_flag = setup.abort_flag;
  }
  if (!g_alt_stack_set) {
    stack_t st;
    std::memset(&st, 0, sizeof st);
    st.ss_sp = g_alt_stack;
    st.ss_size = sizeof g_alt_stack;
    g_alt_stack_set = sigaltstack(&st, nullptr) == 0;
  }
  // Without a flag to raise, an interrupt must still end the tool. With
  // one, no call is resumed after the signal (no SA_RESTART): an open or
  // a read that waits (a FIFO, a terminal) returns, so the tool sees the
  // flag, and Ctrl-C always ends the run.
  for (int sig : kAbortSignals) {
    if (setup.abort_flag != nullptr) {
      install(sig, on_abort_signal, 0);
    } else {
      install(sig, SIG_DFL, 0);
    }
  }
  for (int sig : kCrashSignals)
    if (sig != SIGBUS) install(sig, on_crash_signal, SA_ONSTACK);
  g_crash_on_bus.store(true, std::memory_order_relaxed);
  install_bus_handler();
  // A write into a closed pipe or past the file-size limit fails with
  // EPIPE or EFBIG, which the tool reports and cleans up after, instead of
  // ending it on the spot with its work files left behind.
  for (int sig : kIgnoredSignals) install(sig, SIG_IGN, 0);
}

void guard_bus_errors() {
  if (!g_bus_guarded.load(std::memory_order_acquire)) install_bus_handler();
}

}  // namespace plat

namespace plat {

namespace {

volatile std::sig_atomic_t g_watch_flag = 0;

// The watches under way and what the first took; guarded by the mutex.
struct Watches {
  std::mutex mutex;
  int depth = 0;
  int watched = 0;  // a bit for each interrupt signal taken
  bool flag_set = false, program_flag_set = false;
};
// Never destroyed: a watch may end in another static's destructor.
Watches& watches() {
  static Watches& w = *new Watches;
  return w;
}

volatile std::sig_atomic_t** program_flag_slot() {
  using Slot = volatile std::sig_atomic_t** (*)();
  auto slot = reinterpret_cast<Slot>(::dlsym(RTLD_DEFAULT, "m513_abort_flag_slot"));
  return slot != nullptr ? slot() : nullptr;
}

}  // namespace

StopSignalWatch::StopSignalWatch() {
  Watches& w = watches();
  std::lock_guard<std::mutex> lock(w.mutex);
  if (w.depth++ != 0) return;
  w.watched = 0;
  w.flag_set = w.program_flag_set = false;
  for (size_t i = 0; i < std::size(kAbortSignals); ++i) {
    struct sigaction old;
    if (sigaction(kAbortSignals[i], nullptr, &old) != 0 || (old.sa_flags & SA_SIGINFO) || old.sa_handler != SIG_DFL)
      continue;
    w.watched |= 1 << i;
  }
  if (w.watched == 0) return;
  g_watch_flag = 0;
  if (g_abort_flag == nullptr) {
    g_abort_flag = &g_watch_flag;
    w.flag_set = true;
  }
  // The program's own copy of this layer, and every module's that looks
  // there, sees the same flag.
  if (volatile std::sig_atomic_t** slot = program_flag_slot(); slot != nullptr && *slot == nullptr) {
    *slot = &g_watch_flag;
    w.program_flag_set = true;
  }
  for (size_t i = 0; i < std::size(kAbortSignals); ++i)
    if (w.watched & (1 << i)) install(kAbortSignals[i], on_abort_signal, 0);
}

StopSignalWatch::~StopSignalWatch() {
  Watches& w = watches();
  std::unique_lock<std::mutex> lock(w.mutex);
  if (--w.depth != 0 || w.watched == 0) return;
  for (size_t i = 0; i < std::size(kAbortSignals); ++i)
    if (w.watched & (1 << i)) install(kAbortSignals[i], SIG_DFL, 0);
  w.watched = 0;
  if (w.flag_set) g_abort_flag = nullptr;
  if (w.program_flag_set)
    if (volatile std::sig_atomic_t** slot = program_flag_slot()) *slot = nullptr;
  if (g_watch_flag != 0) {
    g_watch_flag = 0;
    lock.unlock();
    ::raise(last_abort_signal());
  }
}

}  // namespace plat

// Where the program keeps its flag, under a name a program that loads
// modules exports (m513_share_run_inputs in CMake).
extern "C" __attribute__((visibility("default"))) volatile std::sig_atomic_t** m513_abort_flag_slot() {
  return &plat::g_abort_flag;
}

namespace plat {

bool abort_requested() {
  volatile std::sig_atomic_t* flag = g_abort_flag;
  if (flag == nullptr) {
    // A module linked with its own copy of this layer (a target module in
    // a debugger's process) has no flag of its own: the program's
    // interrupt ends the module's waits too.
    using Slot = volatile std::sig_atomic_t** (*)();
    static volatile std::sig_atomic_t** const program = [] {
      auto slot = reinterpret_cast<Slot>(::dlsym(RTLD_DEFAULT, "m513_abort_flag_slot"));
      return slot ? slot() : nullptr;
    }();
    if (program != nullptr && program != &g_abort_flag) flag = *program;
  }
  return flag != nullptr && *flag != 0;
}

int last_abort_signal() {
  const int sig = g_abort_signal;
  return sig != 0 ? sig : SIGINT;
}

int abort_signal_count() { return g_abort_count; }

void pass_signals_to_group(int group) { g_signal_group = group > 0 ? group : 0; }

bool register_cleanup_file(const std::string& path) {
  if (path.empty() || path.size() >= kCleanupNameMax || path.find('\0') != std::string::npos) return false;
  std::lock_guard<std::mutex> lock(g_cleanup_mutex);
  CleanupSlot* free_slot = nullptr;
  for (auto& slot : g_cleanup) {
    if (slot.used) {
      if (path == slot.name) return true;
    } else if (free_slot == nullptr) {
      free_slot = &slot;
    }
  }
  if (free_slot == nullptr) return false;
  std::memcpy(free_slot->name, path.c_str(), path.size() + 1);
  std::atomic_signal_fence(std::memory_order_seq_cst);
  free_slot->used = 1;
  return true;
}

void unregister_cleanup_file(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_cleanup_mutex);
  for (auto& slot : g_cleanup) {
    if (slot.used && path == slot.name) {
      slot.used = 0;
      std::atomic_signal_fence(std::memory_order_seq_cst);
      return;
    }
  }
}

void remove_cleanup_files() {
  for (auto& slot : g_cleanup) {
    if (slot.used) unlink(slot.name);
  }
}

size_t write_fully(int fd, const char* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, data + done, size - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  return done;
}

}  // namespace plat
