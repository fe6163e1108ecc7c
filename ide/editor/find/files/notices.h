// The worker's hits, end and messages on their way to the GUI thread:
// queued as copies, so the worker never waits for the GUI thread to
// answer one. It waits only while the queue is full, and a closed queue
// (the control gone) drops what it holds and whatever comes after.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "ide/editor/find/files/find_files.h"

namespace uxo::files {

class NoticeQueue : public Sink {
 public:
  // Hits queued at most (a file with more goes in alone).
  static constexpr size_t kBound = 1024;

  // Called on the worker's thread when the queue stops being empty: it
  // must only ask the GUI thread to Drain soon.
  void set_wake(std::function<void()> wake);

  void Hit(const std::string& path, uint32_t line, const std::string& text) override;
  // A file's hits as one notice.
  void Hits(const FileHits& hits) override;
  void TakeHits(FileHits&& hits) override;
  void Done(const std::optional<std::string>& result, uint32_t count) override;
  void Message(const std::string& text) override;

  // On the GUI thread: hands every queued notice to target, in order.
  // Returns how many were handed.
  size_t Drain(Sink& target);
  // Waits up to ms for half the bound of hits, an end or a message; true
  // when a notice is queued.
  bool Wait(int ms);
  void Close();

 private:
  struct Notice {
    enum class Kind { kHit, kHits, kDone, kMessage } kind;
    std::string path, text;
    uint32_t number = 0;
    bool has_path = false;
    FileHits hits;
    size_t weight() const { return kind == Kind::kHits ? hits.count() : 1; }
  };
  void push(Notice n);
  size_t queued_ = 0;  // the weight of what the queue holds
  int room_waiters_ = 0;
  int ready_waiters_ = 0;
  size_t finals_ = 0;  // ends and messages queued
  bool batch_ready() const {
    return !queue_.empty() && (finals_ > 0 || room_waiters_ > 0 || queued_ >= kBound / 2);
  }
  std::mutex mutex_;
  std::condition_variable room_, ready_;
  std::deque<Notice> queue_;
  std::function<void()> wake_;
  bool closed_ = false;
};

// The module's one search: started on a worker thread, aborted, waited
// for. The worker clears running itself when it ends.
class SearchSlot {
 public:
  ~SearchSlot();
  bool running() const { return running_.load(); }
  const void* owner() const { return owner_.load(); }
  // False when a search runs. params must stay alive until it ends (it
  // belongs to the module).
  bool Start(const void* owner, std::shared_ptr<Params> params, std::shared_ptr<NoticeQueue> queue);
  // Sets the search's running to 0; false when none runs.
  bool Abort();
  // Aborts the search when owner started it, dropping its notices.
  void OwnerGone(const void* owner);
  // Aborts and waits for the worker (the module's end).
  void Stop();

 private:
  std::mutex mutex_;
  std::thread worker_;
  std::shared_ptr<Params> params_;
  std::shared_ptr<NoticeQueue> queue_;
  std::atomic<bool> running_{false};
  std::atomic<const void*> owner_{nullptr};
};

}  // namespace uxo::files
