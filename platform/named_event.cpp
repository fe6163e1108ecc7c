/*
 * Builds a manual-reset event on a named semaphore: a count above zero means signalled, zero means
 * not. Waiters take one count and put it back, so one signal wakes them in turn and stays visible
 * to is_set. The semaphore sits in a reference-counted handle held by the event object and by each
 * watcher thread.
 */
#include "platform/named_event.h"

#include <fcntl.h>
#include <semaphore.h>

#include <atomic>
#include <cerrno>

namespace plat {

namespace {

// A watcher thread may outlive the NamedEvent that started it, so the
// semaphore is shared between them and closed by whichever lets go last.
struct Handle {
  sem_t* sem;
  std::atomic<int> refs{1};
};

Handle* handle_of(void* p) { return static_cast<Handle*>(p); }

void release(Handle* h) {
  if (h->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    sem_close(h->sem);
    delete h;
  }
}

void wait_and_repost(sem_t* sem) {
  while (sem_wait(sem) != 0) {
    if (errno != EINTR) return;
  }
  // Manual reset: waking a waiter must not consume the signal.
  sem_post(sem);
}

}  // namespace

std::string event_semaphore_name(const std::string& event_name) {
  std::string s = "/";
  // Slashes are replaced because POSIX leaves the meaning of a name with further slashes to the
  // implementation; "a/b" becomes "/a_b".
  for (char c : event_name) s += (c == '/' || c == '\\') ? '_' : c;
  return s;
}

NamedEvent::~NamedEvent() { release(handle_of(sem_)); }

std::unique_ptr<NamedEvent> NamedEvent::open(const std::string& name) {
  sem_t* sem = sem_open(event_semaphore_name(name).c_str(), 0);
  if (sem == SEM_FAILED) return nullptr;
  return std::unique_ptr<NamedEvent>(new NamedEvent(new Handle{sem}));
}

std::unique_ptr<NamedEvent> NamedEvent::create(const std::string& name) {
  sem_t* sem = sem_open(event_semaphore_name(name).c_str(), O_CREAT, 0600, 0);
  if (sem == SEM_FAILED) return nullptr;
  return std::unique_ptr<NamedEvent>(new NamedEvent(new Handle{sem}));
}

std::unique_ptr<NamedEvent> NamedEvent::create_new(const std::string& name) {
  sem_t* sem = sem_open(event_semaphore_name(name).c_str(), O_CREAT | O_EXCL, 0600, 0);
  if (sem == SEM_FAILED) return nullptr;
  return std::unique_ptr<NamedEvent>(new NamedEvent(new Handle{sem}));
}

void NamedEvent::unlink(const std::string& name) { sem_unlink(event_semaphore_name(name).c_str()); }

void NamedEvent::set() {
  sem_t* sem = handle_of(sem_)->sem;
  int value = 0;
  // An event already signalled is not posted again, which keeps the count from growing with
  // repeated calls.
  if (sem_getvalue(sem, &value) == 0 && value > 0) return;
  sem_post(sem);
}

void NamedEvent::reset() {
  // Two setters racing may both have posted; drain every count.
  sem_t* sem = handle_of(sem_)->sem;
  // At zero sem_trywait fails with EAGAIN, which ends the loop; an interrupted call is tried
  // again.
  while (sem_trywait(sem) == 0 || errno == EINTR) {
  }
}

bool NamedEvent::is_set() {
  int value = 0;
  return sem_getvalue(handle_of(sem_)->sem, &value) == 0 && value > 0;
}

void NamedEvent::wait() { wait_and_repost(handle_of(sem_)->sem); }

bool NamedEvent::watch(std::function<void()> on_signal) {
  Handle* h = handle_of(sem_);
  // The watcher's reference is taken before the thread starts, so destroying the event at once
  // cannot close the semaphore under it.
  h->refs.fetch_add(1, std::memory_order_relaxed);
  try {
    std::thread([h, fn = std::move(on_signal)] {
      wait_and_repost(h->sem);
      if (fn) fn();
      release(h);
    }).detach();
  } catch (...) {
    // No thread was started to drop that reference, so it is dropped here.
    release(h);
    return false;
  }
  return true;
}

}  // namespace plat

