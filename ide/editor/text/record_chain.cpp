/*
 * Packs sized records end to end in one buffer and makes room for a new one by dropping the
 * oldest. Pushing and resizing first work out how many old records must go, move the head past
 * them, then write the size field and a zero terminator. Offsets handed out count from the head,
 * so a drop makes earlier ones stale. make has to succeed before a record can be added.
 */
#include "ide/editor/text/record_chain.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace uxo {

namespace {
// The slack stops growing with the capacity here: beyond it a move costs
// at most what the capacity is over it for each byte dropped.
constexpr size_t kMostSlack = size_t{64} << 20;
}  // namespace

bool RecordChain::make(size_t capacity) {
  // Not zero-filled: only the terminator is ever read before it is written,
  // so a large stack costs no memory until records fill it. Without room
  // for the slack the chain does without it.
  size_t slack = std::min(capacity, kMostSlack);
  std::unique_ptr<uint8_t[]> area(new (std::nothrow) uint8_t[capacity + slack + 1]);
  if (!area) {
    slack = 0;
    area.reset(new (std::nothrow) uint8_t[capacity + 1]);
  }
  if (!area) return false;
  area_ = std::move(area);
  capacity_ = capacity;
  slack_ = slack;
  head_ = 0;
  used_ = 0;
  starts_.clear();
  first_ = 0;
  std::memset(area_.get(), 0, capacity < kTerminator ? capacity + 1 : kTerminator);
  return true;
}

uint32_t RecordChain::size_at(size_t offset) const {
  uint32_t v;
  std::memcpy(&v, data() + offset, sizeof v);
  return v;
}

// Writes nothing when the four bytes would pass the capacity, so a chain with a tiny area, or
// none, can still be given its terminator.
void RecordChain::put_u32(size_t at, uint32_t v) {
  if (at + sizeof v <= capacity_ + 1) std::memcpy(data() + at, &v, sizeof v);
}

size_t RecordChain::ChainMeasure(size_t limit, size_t* last_counted) const {
  size_t total = 0;
  size_t last_start = 0;
  for (size_t i = 0; i < count(); ++i) {
    const size_t start = start_of(i);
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
  const size_t cut = records < count() ? start_of(records) : used_;
  head_ += cut;
  used_ -= cut;
  first_ += records;
  // With capacity 100 and slack 100, dropping 40-byte records leaves the bytes in place at heads
  // 40 and 80; at 120 the live bytes move to 0 and each remaining start loses 120.
  if (head_ > slack_) {
    std::memmove(area_.get(), area_.get() + head_, used_);
    starts_.erase(starts_.begin(), starts_.begin() + static_cast<std::ptrdiff_t>(first_));
    for (size_t& s : starts_) s -= head_;
    head_ = 0;
    first_ = 0;
  }
  put_u32(used_, 0);
}

size_t RecordChain::PushRecord(size_t size, bool* dropped) {
  if (dropped) *dropped = false;
  if (!area_ || size + kTerminator > capacity_ || size < sizeof(uint32_t)) return kNone;
  size_t drop = 0;
  size_t freed = 0;
  // Counts first, drops once: with capacity 100 and records of 40 and 40, a size of 30 gives 80 +
  // 34, so one goes and the new record lands at 40.
  while (used_ - freed + size + kTerminator > capacity_) {
    const size_t next = drop + 1 < count() ? start_of(drop + 1) : used_;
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
  starts_.push_back(head_ + at);
  put_u32(used_, 0);
  return at;
}

bool RecordChain::ResizeLast(size_t size, bool* dropped) {
  if (dropped) *dropped = false;
  if (empty() || size + kTerminator > capacity_) return false;
  const size_t others = last();
  if (others + size + kTerminator > capacity_) {
    size_t drop = 0;
    while (drop + 1 < count() && others - start_of(drop + 1) + size + kTerminator > capacity_) ++drop;
    ++drop;
    if (drop >= count()) return false;
    drop_front(drop);
    if (dropped) *dropped = true;
  }
  const size_t at = last();
  used_ = at + size;
  put_u32(at, static_cast<uint32_t>(size));
  put_u32(used_, 0);
  return true;
}

void RecordChain::ChainCopyNewest(RecordChain& to, bool* dropped) const {
  const size_t room = to.capacity_ < kTerminator ? kTerminator : to.capacity_;
  // Steps back from the newest: of three 20-byte records and room for 50, two take 44 with the
  // terminator and three would take 64, so the oldest stays behind.
  size_t first = count();
  while (first > 0 && used_ - start_of(first - 1) + kTerminator <= room) --first;
  if (dropped) *dropped = first > 0;
  // to must be another chain: its records are forgotten before this one's are read.
  to.head_ = 0;
  to.used_ = 0;
  to.starts_.clear();
  to.first_ = 0;
  if (first < count()) {
    const size_t from = start_of(first);
    to.used_ = used_ - from;
    std::memcpy(to.area_.get(), data() + from, to.used_);
    for (size_t i = first; i < count(); ++i) to.starts_.push_back(start_of(i) - from);
  }
  to.put_u32(to.used_, 0);
}

void RecordChain::PopLast() {
  if (empty()) return;
  const size_t at = last();
  std::memset(data() + at, 0, used_ - at);
  used_ = at;
  starts_.pop_back();
  put_u32(used_, 0);
}

void RecordChain::Clear() {
  if (!area_) return;
  // Needs the old head, so it comes before the reset. The terminator is then written at 0, where
  // bytes of dropped records may remain.
  std::memset(data(), 0, used_);
  head_ = 0;
  used_ = 0;
  starts_.clear();
  first_ = 0;
  put_u32(0, 0);
}

}  // namespace uxo
