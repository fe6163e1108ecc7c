/*
 * Spreads the search of files over several threads while one thread reports them from the front of
 * a queue. Add queues a task under mutex_; helpers and the adding thread claim tasks by advancing
 * unclaimed_, search them unlocked, then mark them done under the lock. Add and Finish belong to a
 * single thread, because own_reader_ and the reporting have no lock of their own. Finish empties
 * the queue before it closes and joins the helpers, and the destructor runs it if the owner did
 * not.
 */
#include "ide/editor/find/files/search_pool.h"

#include "ide/editor/find/files/walk.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>

namespace uxo::files {

namespace {

unsigned threads_of(unsigned asked) {
  if (asked > 0) return std::min(asked, 64u);
  // The processors this process may run on, not all the machine has.
  cpu_set_t set;
  CPU_ZERO(&set);
  // The call fails where the kernel's mask is larger than cpu_set_t; hardware_concurrency then
  // stands in, and if that gives 0 the clamp makes it 1.
  const int usable = ::sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
  const unsigned machine = usable > 0 ? static_cast<unsigned>(usable) : std::thread::hardware_concurrency();
  return std::clamp(machine, 1u, 64u);
}

}  // namespace

SearchPool::SearchPool(Job& job, unsigned threads) : job_(job) {
  const unsigned n = threads_of(threads);
  // Files handed over ahead of the one reported: enough to keep every
  // thread busy, few enough that their open files and hits stay small.
  window_ = 4 * static_cast<size_t>(n);
  // Starts at 1 because the adding thread searches too: n = 4 gives three helpers and a window of
  // 16. The threads come last, once the members they use are set.
  for (unsigned i = 1; i < n; ++i) helpers_.emplace_back([this] { helper(); });
}

SearchPool::~SearchPool() { Finish(); }

FolderHandle::~FolderHandle() {
  if (fd >= 0) ::close(fd);
}

void SearchPool::search(Task& t, Reader& reader) {
  const int fd = job_.running() ? OpenEntry(t.folder->fd, t.name) : -1;
  // Dropped as soon as the file is open, or the search has stopped, so queued results do not hold
  // folder descriptors.
  t.folder.reset();
  if (fd < 0) {
    // The chunked engine tells of a file it could not open; the whole-file one skips it.
    t.result = job_.params.fast && job_.running() ? ChunkResult::kAccess : ChunkResult::kDone;
    return;
  }
  if (job_.params.fast) t.result = SearchFileChunked(job_, reader, fd, t.hits);
  else SearchFileWhole(job_, reader, fd, t.size, t.hits);
  ::close(fd);
  if (job_.result) job_.FormatResult(t.hits, t.result_lines);
}

void SearchPool::helper() {
  Reader reader;
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    work_.wait(lock, [&] { return closing_ || unclaimed_ < tasks_.size(); });
    --idle_;
    if (unclaimed_ >= tasks_.size()) return;  // closing, nothing left
    // The reference outlives the unlock: the deque holds pointers, and report_ready removes a task
    // only once it is done.
    Task& t = *tasks_[unclaimed_++];
    lock.unlock();
    search(t, reader);
    lock.lock();
    t.done = true;
    if (reporter_waits_) finished_.notify_all();
  }
}

bool SearchPool::take_one(std::unique_lock<std::mutex>& lock) {
  if (unclaimed_ >= tasks_.size()) return false;
  Task& t = *tasks_[unclaimed_++];
  lock.unlock();
  search(t, own_reader_);
  lock.lock();
  // No notify here: the one thread that waits on finished_ is this one.
  t.done = true;
  return true;
}

void SearchPool::report_ready(std::unique_lock<std::mutex>& lock, bool wait) {
  while (!tasks_.empty()) {
    Task* front = tasks_.front().get();
    if (!front->done) {
      if (!wait) return;
      reporter_waits_ = true;
      finished_.wait(lock, [&] { return front->done; });
      reporter_waits_ = false;
    }
    // Waiting covers one file only; after it the caller can go back to searching instead of
    // sleeping.
    wait = false;
    std::unique_ptr<Task> t = std::move(tasks_.front());
    tasks_.pop_front();
    // Indexes shift down with the pop, so both happen under one lock. A done task was claimed, so
    // unclaimed_ is at least 1.
    --unclaimed_;
    // Outside the lock: a sink may wait for room in its queue.
    lock.unlock();
    if (job_.running()) job_.Report(t->hits, t->result_lines, t->result);
    lock.lock();
  }
}

void SearchPool::Add(std::string path, std::shared_ptr<FolderHandle> folder, std::string name, uint64_t size) {
  auto t = std::make_unique<Task>();
  t->hits.path = std::move(path);
  t->folder = std::move(folder);
  t->name = std::move(name);
  t->size = size;
  if (helpers_.empty()) {
    search(*t, own_reader_);
    if (job_.running()) job_.Report(t->hits, t->result_lines, t->result);
    return;
  }
  std::unique_lock lock(mutex_);
  tasks_.push_back(std::move(t));
  // A busy helper needs no signal, since it tests unclaimed_ again before it sleeps.
  if (idle_ > 0) work_.notify_one();
  report_ready(lock, false);
  // With the window full this thread searches too, and sleeps only when other threads have claimed
  // all that is queued. At a window of 16, Add returns with at most 15 tasks held.
  while (tasks_.size() >= window_) {
    if (!take_one(lock)) report_ready(lock, true);
    report_ready(lock, false);
  }
}

void SearchPool::Finish() {
  std::unique_lock lock(mutex_);
  // Lets the destructor follow an explicit Finish without joining twice.
  if (closing_) return;
  while (!tasks_.empty()) {
    if (!take_one(lock)) report_ready(lock, true);
    report_ready(lock, false);
  }
  closing_ = true;
  work_.notify_all();
  lock.unlock();
  for (std::thread& h : helpers_) h.join();
  helpers_.clear();
}

}  // namespace uxo::files
