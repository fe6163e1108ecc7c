#include "toolchain/asm/page_supply.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>

// Older C library headers lack it; a kernel without it says EINVAL.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace qasm::pages {

namespace {

// Huge blocks a run takes before the thread starts.
constexpr unsigned kStartAfterBlocks = 3;
// How far into a page the fill gets before the next page is asked for,
// where the run's peak is near: late enough that little lead is left over
// when an arena stops (asked at seven eighths, a large program ended its
// last phase with a page of lead, 2 MB above the peak without the thread).
constexpr size_t kAskLate = kPage / 16 * 15;
// Elsewhere: at the first byte the fill puts into the page before.
constexpr size_t kAskEarly = 0;
// Read and set by the run's thread only, like the FillWatch books.
size_t g_ask_at = kAskLate;

enum class Slot : uint8_t { kFree, kAsked, kInHand, kReady };

struct Lead {
  uint8_t* page = nullptr;
  Slot state = Slot::kFree;
};

// Never destroyed: the arenas of function-local statics give their blocks
// back during the exit, after every atexit hook registered later has run,
// and they still call forget.
struct Supply {
  std::mutex lock;
  std::condition_variable work;   // the thread waits here for pages
  std::condition_variable done;   // the run waits here for a page in hand
  std::array<Lead, kMaxLead> lead{};
  size_t lead_count = 0;
  size_t most_lead = 0;
  size_t populated = 0;
  unsigned blocks = 0;
  bool running = false;
  bool refused = false;   // never again: a limit, a failed start, or the kernel said no
  bool quit = false;
  pthread_t thread{};
};

Supply& the_supply() {
  static Supply& s = *new Supply;
  return s;
}

// Under a memory limit the run fails at a given allocation; the blocks made
// early, the pages asked for and the thread's stack must not move that point.
bool limited() {
  for (int resource : {RLIMIT_AS, RLIMIT_DATA}) {
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY) return true;
  }
  return false;
}

void drop(Supply& s, Lead& l) {
  l = Lead{};
  --s.lead_count;
}

void* populate_pages(void* arg) {
  Supply& s = *static_cast<Supply*>(arg);
  std::unique_lock<std::mutex> held(s.lock);
  for (;;) {
    s.work.wait(held, [&] {
      return s.quit || std::any_of(s.lead.begin(), s.lead.end(), [](const Lead& l) { return l.state == Slot::kAsked; });
    });
    if (s.quit) return nullptr;
    Lead& l = *std::find_if(s.lead.begin(), s.lead.end(), [](const Lead& e) { return e.state == Slot::kAsked; });
    l.state = Slot::kInHand;
    uint8_t* page = l.page;
    held.unlock();
    const int rc = madvise(page, kPage, MADV_POPULATE_WRITE);
    const int error = rc == 0 ? 0 : errno;
    held.lock();
    // Nothing frees a slot in hand: the fill waits for it in `entered`.
    l.state = Slot::kReady;
    if (rc == 0) ++s.populated;
    if (error == EINVAL || error == EPERM) {
      s.refused = true;
      s.quit = true;
    }
    s.done.notify_all();
  }
}

// With the lock held.
bool start_thread(Supply& s) {
  if (s.running) return true;
  if (s.refused) return false;
  if (limited()) {
    s.refused = true;
    return false;
  }
  // Every signal blocked in the thread: Ctrl-C and the crash signals must
  // reach the run's own thread, whose handlers clean up.
  sigset_t all, old;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &old);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, size_t{64} << 10);
  const bool made = pthread_create(&s.thread, &attr, populate_pages, &s) == 0;
  pthread_attr_destroy(&attr);
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  if (!made) {
    s.refused = true;
    return false;
  }
  s.running = true;
  static const bool stop_at_exit = std::atexit(stop) == 0;
  (void)stop_at_exit;
  return true;
}

// With the lock held: until the thread has no page in hand.
void wait_idle(Supply& s, std::unique_lock<std::mutex>& held) {
  s.done.wait(held, [&] {
    return std::none_of(s.lead.begin(), s.lead.end(), [](const Lead& l) { return l.state == Slot::kInHand; });
  });
}

}  // namespace

bool block_taken() {
  Supply& s = the_supply();
  std::lock_guard<std::mutex> held(s.lock);
  if (s.quit || s.refused) return false;
  if (s.running) return true;
  if (++s.blocks < kStartAfterBlocks) return false;
  return start_thread(s);
}

void entered(const void* page) {
  Supply& s = the_supply();
  std::unique_lock<std::mutex> held(s.lock);
  for (Lead& l : s.lead) {
    if (l.page != page || l.state == Slot::kFree) continue;
    // A page the thread is making is waited for: the rest of its making
    // takes less than the whole, which is what the fill's own fault would
    // cost (the kernel zeroes a second huge page and throws one away).
    if (l.state == Slot::kInHand) s.done.wait(held, [&] { return l.state != Slot::kInHand; });
    if (l.page == page && l.state != Slot::kFree) drop(s, l);
  }
}

void ahead(const void* page) {
  Supply& s = the_supply();
  std::lock_guard<std::mutex> held(s.lock);
  if (!s.running || s.quit) return;
  auto free_slot = std::find_if(s.lead.begin(), s.lead.end(), [](const Lead& l) { return l.state == Slot::kFree; });
  if (free_slot == s.lead.end()) return;
  free_slot->page = static_cast<uint8_t*>(const_cast<void*>(page));
  free_slot->state = Slot::kAsked;
  s.most_lead = std::max(s.most_lead, ++s.lead_count);
  s.work.notify_one();
}

void forget(const void* block, size_t bytes) {
  Supply& s = the_supply();
  std::unique_lock<std::mutex> held(s.lock);
  if (s.lead_count == 0) return;
  wait_idle(s, held);
  const auto* from = static_cast<const uint8_t*>(block);
  for (Lead& l : s.lead) {
    if (l.state != Slot::kFree && l.page >= from && l.page < from + bytes) drop(s, l);
  }
}

void settle() {
  Supply& s = the_supply();
  std::unique_lock<std::mutex> held(s.lock);
  if (s.lead_count == 0) return;
  wait_idle(s, held);
  for (Lead& l : s.lead) {
    if (l.state == Slot::kFree) continue;
    // No byte of the page was handed out: the fill has not reached it.
    madvise(l.page, kPage, MADV_DONTNEED);
    drop(s, l);
  }
}

void start_run() {
  Supply& s = the_supply();
  std::lock_guard<std::mutex> held(s.lock);
  // A thread an earlier run left going serves this one too; one that run
  // stopped may start again, unless it can never run here.
  if (!s.running) s.quit = false;
  s.blocks = 0;
  s.most_lead = s.lead_count;
  s.populated = 0;
}

void ask_early(bool early) { g_ask_at = early ? kAskEarly : kAskLate; }

void stop() {
  Supply& s = the_supply();
  std::unique_lock<std::mutex> held(s.lock);
  s.quit = true;
  if (!s.running) return;
  s.running = false;
  s.work.notify_all();
  held.unlock();
  pthread_join(s.thread, nullptr);
}

Figures figures() {
  Supply& s = the_supply();
  std::lock_guard<std::mutex> held(s.lock);
  return {s.running && !s.quit, s.refused, s.lead_count, s.most_lead, s.populated};
}

void start_now_for_tests() {
  Supply& s = the_supply();
  std::lock_guard<std::mutex> held(s.lock);
  s.blocks = kStartAfterBlocks;
}

void FillWatch::start(uint8_t* block, size_t bytes, bool watched) {
  block_ = block;
  bytes_ = bytes;
  page_ = 0;
  asked_ = 1;
  watched_ = watched;
  want_next_ = false;
  if (watched) entered(block);
  set_mark();
}

void FillWatch::passed(size_t end) {
  if (!watched_ || end == 0) return;
  const size_t page = (end - 1) / kPage;
  for (size_t p = page_ + 1; p <= page; ++p) entered(block_ + p * kPage);
  page_ = std::max(page_, page);
  if (asked_ <= page_ + 1 && end > page_ * kPage + g_ask_at) {
    const size_t next = page_ + 1;
    if (next * kPage < bytes_) ahead(block_ + next * kPage);
    else want_next_ = true;
    asked_ = next + 1;
  }
  set_mark();
}

void FillWatch::set_mark() {
  mark_ = bytes_;
  if (!watched_) return;
  if ((page_ + 1) * kPage < bytes_) mark_ = (page_ + 1) * kPage;
  if (asked_ <= page_ + 1) mark_ = std::min(mark_, page_ * kPage + g_ask_at);
}

}  // namespace qasm::pages
