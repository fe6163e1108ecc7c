#include "ide/editor/text/record_chain.h"

#include <cstring>
#include <new>

namespace uxo {

bool RecordChain::make(size_t capacity) {
  // Not zero-filled: only the terminator is ever read before it is written,
  // so a large stack costs no memory until records fill it.
  std::unique_ptr<uint8_t[]> area(new (std::nothrow) uint8_t[capacity + 1]);
  if (!area) return false;
  area_ = std::move(area);
  capacity_ = capacity;
  used_ = 0;
  starts_.clear();
  std::memset(area_.get(), 0, capacity < kTerminator ? capacity + 1 : kTerminator);
  return true;
}

uint32_t RecordChain::size_at(size_t offset) const {
  uint32_t v;
  std::memcpy(&v, area_.get() + offset, sizeof v);
  return v;
}

void RecordChain::put_u32(size_t at, uint32_t v) {
  if (at + sizeof v <= capacity_ + 1) std::memcpy(area_.get() + at, &v, sizeof v);
}

size_t RecordChain::ChainMeasure(size_t limit, size_t* last_counted) const {
  size_t total = 0;
  size_t last_start = 0;
  for (size_t start : starts_) {
    const size_t end = start + size_at(start);
    if (limit != kNone && end > limit) break;
    total = end;
    last_start = start;
  }
  if (last_counted) *last_counted = last_start;
  return total;
}

void RecordChain::drop_front(size_t records) {
  if (records == 0) return;
  const size_t cut = records < starts_.size() ? starts_[records] : used_;
  std::memmove(area_.get(), area_.get() + cut, used_ - cut);
  used_ -= cut;
  starts_.erase(starts_.begin(), starts_.begin() + static_cast<std::ptrdiff_t>(records));
  for (size_t& s : starts_) s -= cut;
  put_u32(used_, 0);
}

size_t RecordChain::PushRecord(size_t size, bool* dropped) {
  if (dropped) *dropped = false;
  if (!area_ || size + kTerminator > capacity_ || size < sizeof(uint32_t)) return kNone;
  size_t drop = 0;
  size_t freed = 0;
  while (used_ - freed + size + kTerminator > capacity_) {
    const size_t next = drop + 1 < starts_.size() ? starts_[drop + 1] : used_;
    freed = next;
    ++drop;
  }
  if (drop > 0) {
    drop_front(drop);
    if (dropped) *dropped = true;
  }
  const size_t at = used_;
  put_u32(at, static_cast<uint32_t>(size));
  used_ += size;
  starts_.push_back(at);
  put_u32(used_, 0);
  return at;
}

bool RecordChain::ResizeLast(size_t size, bool* dropped) {
  if (dropped) *dropped = false;
  if (starts_.empty() || size + kTerminator > capacity_) return false;
  const size_t others = starts_.back();
  if (others + size + kTerminator > capacity_) {
    size_t drop = 0;
    while (drop + 1 < starts_.size() && others - starts_[drop + 1] + size + kTerminator > capacity_) ++drop;
    ++drop;
    if (drop >= starts_.size()) return false;
    drop_front(drop);
    if (dropped) *dropped = true;
  }
  const size_t at = starts_.back();
  used_ = at + size;
  put_u32(at, static_cast<uint32_t>(size));
  put_u32(used_, 0);
  return true;
}

void RecordChain::ChainCopyNewest(RecordChain& to, bool* dropped) const {
  const size_t room = to.capacity_ < kTerminator ? kTerminator : to.capacity_;
  size_t first = starts_.size();
  while (first > 0 && used_ - starts_[first - 1] + kTerminator <= room) --first;
  if (dropped) *dropped = first > 0;
  to.used_ = 0;
  to.starts_.clear();
  if (first < starts_.size()) {
    const size_t from = starts_[first];
    to.used_ = used_ - from;
    std::memcpy(to.area_.get(), area_.get() + from, to.used_);
    for (size_t i = first; i < starts_.size(); ++i) to.starts_.push_back(starts_[i] - from);
  }
  to.put_u32(to.used_, 0);
}

void RecordChain::PopLast() {
  if (starts_.empty()) return;
  const size_t at = starts_.back();
  std::memset(area_.get() + at, 0, used_ - at);
  used_ = at;
  starts_.pop_back();
  put_u32(used_, 0);
}

void RecordChain::Clear() {
  if (!area_) return;
  std::memset(area_.get(), 0, used_);
  used_ = 0;
  starts_.clear();
  put_u32(0, 0);
}

}  // namespace uxo
