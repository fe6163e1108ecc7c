#include "ide/editor/find/files/notices.h"

#include <chrono>

namespace uxo::files {

void NoticeQueue::set_wake(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_ = std::move(wake);
}

void NoticeQueue::push(Notice n) {
  std::unique_lock lock(mutex_);
  const size_t w = n.weight();
  const auto has_room = [&] { return closed_ || queue_.empty() || queued_ + w <= kBound; };
  if (!has_room()) {
    // A host waiting for a fuller batch gets this one now.
    ++room_waiters_;
    if (ready_waiters_ > 0) ready_.notify_all();
    room_.wait(lock, has_room);
    --room_waiters_;
  }
  if (closed_) return;
  const bool was_empty = queue_.empty();
  queued_ += w;
  if (n.kind != Notice::Kind::kHits && n.kind != Notice::Kind::kHit) ++finals_;
  queue_.push_back(std::move(n));
  if (ready_waiters_ > 0 && batch_ready()) ready_.notify_all();
  // Under the lock, so a host that clears its wake is never called after.
  if (was_empty && wake_) wake_();
}

void NoticeQueue::Hit(const std::string& path, uint32_t line, const std::string& text) {
  push({Notice::Kind::kHit, path, text, line, true, {}});
}

void NoticeQueue::Hits(const FileHits& hits) { push({Notice::Kind::kHits, {}, {}, 0, true, hits}); }

void NoticeQueue::TakeHits(FileHits&& hits) { push({Notice::Kind::kHits, {}, {}, 0, true, std::move(hits)}); }

void NoticeQueue::Done(const std::optional<std::string>& result, uint32_t count) {
  push({Notice::Kind::kDone, result.value_or(std::string()), {}, count, result.has_value(), {}});
}

void NoticeQueue::Message(const std::string& text) { push({Notice::Kind::kMessage, {}, text, 0, false, {}}); }

size_t NoticeQueue::Drain(Sink& target) {
  size_t handed = 0;
  for (;;) {
    Notice n;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty() || closed_) return handed;
      n = std::move(queue_.front());
      queue_.pop_front();
      queued_ -= n.weight();
      if (n.kind != Notice::Kind::kHits && n.kind != Notice::Kind::kHit) --finals_;
      if (room_waiters_ > 0) room_.notify_all();
    }
    // Outside the lock: the target may show a box and run events meanwhile.
    ++handed;
    switch (n.kind) {
      case Notice::Kind::kHit:
        target.Hit(n.path, n.number, n.text);
        break;
      case Notice::Kind::kHits:
        target.Hits(n.hits);
        break;
      case Notice::Kind::kDone:
        target.Done(n.has_path ? std::optional<std::string>(n.path) : std::nullopt, n.number);
        break;
      case Notice::Kind::kMessage:
        target.Message(n.text);
        break;
    }
  }
}

bool NoticeQueue::Wait(int ms) {
  std::unique_lock lock(mutex_);
  // Hits are waited for until a batch of them is queued, or the time is
  // up: a waiting host is not woken for every file.
  ++ready_waiters_;
  ready_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return closed_ || batch_ready(); });
  --ready_waiters_;
  return !queue_.empty();
}

void NoticeQueue::Close() {
  std::lock_guard lock(mutex_);
  closed_ = true;
  queue_.clear();
  queued_ = 0;
  finals_ = 0;
  wake_ = nullptr;
  room_.notify_all();
  ready_.notify_all();
}

SearchSlot::~SearchSlot() { Stop(); }

bool SearchSlot::Start(const void* owner, std::shared_ptr<Params> params, std::shared_ptr<NoticeQueue> queue) {
  std::lock_guard lock(mutex_);
  if (running_) return false;
  if (worker_.joinable()) worker_.join();  // the last one has ended
  running_ = true;
  owner_ = owner;
  params_ = params;
  queue_ = queue;
  worker_ = std::thread([this, params, queue] {
    // The search is over before its end is told: a host that starts the
    // next one on the end notice must find the slot free.
    struct Ending : Sink {
      SearchSlot& slot;
      Sink& to;
      Ending(SearchSlot& s, Sink& t) : slot(s), to(t) {}
      void Hit(const std::string& p, uint32_t l, const std::string& t) override { to.Hit(p, l, t); }
      void Hits(const FileHits& hits) override { to.Hits(hits); }
      void TakeHits(FileHits&& hits) override { to.TakeHits(std::move(hits)); }
      void Message(const std::string& t) override { to.Message(t); }
      void Done(const std::optional<std::string>& r, uint32_t n) override {
        slot.owner_ = nullptr;
        slot.running_ = false;
        to.Done(r, n);
      }
    } ending(*this, *queue);
    Run(*params, &ending);
  });
  return true;
}

bool SearchSlot::Abort() {
  std::lock_guard lock(mutex_);
  if (!running_ || !params_) return false;
  params_->running = false;
  return true;
}

void SearchSlot::OwnerGone(const void* owner) {
  std::lock_guard lock(mutex_);
  if (!running_ || owner_ != owner) return;
  if (params_) params_->running = false;
  if (queue_) queue_->Close();
}

void SearchSlot::Stop() {
  std::lock_guard lock(mutex_);
  if (params_) params_->running = false;
  if (queue_) queue_->Close();
  if (worker_.joinable()) worker_.join();
}

}  // namespace uxo::files
