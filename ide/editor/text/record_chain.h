// A byte area of fixed capacity holding a sequence of records, each
// beginning with its total size as a little-endian 32-bit value, the
// sequence ended by a 32-bit 0; the oldest record comes first. The undo
// and redo stacks are two of them, so their capacity is counted in the
// bytes of their records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace uxo {

class RecordChain {
 public:
  static constexpr size_t kTerminator = 4;
  static constexpr size_t kNone = static_cast<size_t>(-1);

  // An area of capacity + 1 bytes; false from make when it cannot be had.
  RecordChain() = default;
  bool make(size_t capacity);

  size_t capacity() const { return capacity_; }
  size_t used() const { return used_; }
  size_t count() const { return starts_.size() - first_; }
  bool empty() const { return count() == 0; }
  // The oldest record's first byte: offsets count from here.
  uint8_t* data() { return area_.get() + head_; }
  const uint8_t* data() const { return area_.get() + head_; }

  // The offset of the index-th record (oldest first).
  size_t start_of(size_t index) const { return starts_[first_ + index] - head_; }
  uint32_t size_at(size_t offset) const;
  // The newest record, or kNone.
  size_t last() const { return empty() ? kNone : starts_.back() - head_; }

  // The bytes of the records from the first up to, not including, the
  // first that would end beyond limit (kNone: all); last_counted gets the
  // start of the last record counted (0 when none).
  size_t ChainMeasure(size_t limit, size_t* last_counted) const;

  // Room for a new record of size bytes at the end: kNone when size plus
  // the terminator passes the capacity; otherwise the oldest records go
  // until it fits (dropped tells whether any went). The record's size
  // field and the terminator after it are written.
  size_t PushRecord(size_t size, bool* dropped);

  // Grows or shrinks the newest record to size bytes (its tail moves with
  // the end), dropping the oldest others when the area is too small;
  // false, nothing changed, when even alone it would not fit.
  bool ResizeLast(size_t size, bool* dropped);

  // The newest records that fit into to's capacity, oldest of them first.
  void ChainCopyNewest(RecordChain& to, bool* dropped) const;

  // Removes the newest record, zeroing its bytes.
  void PopLast();
  // An empty chain: the used bytes zeroed.
  void Clear();

 private:
  void drop_front(size_t records);
  void put_u32(size_t at, uint32_t v);

  // The oldest records go by moving where the chain begins, head_ bytes
  // into the area; the live bytes move back to its start only once the
  // head passes the slack_ bytes the area holds beyond the capacity, so
  // a full chain taking one record a step does not move every byte of it
  // at every step.
  std::unique_ptr<uint8_t[]> area_;
  size_t capacity_ = 0;
  size_t slack_ = 0;
  size_t head_ = 0;
  size_t used_ = 0;  // from the head
  // Record offsets in the area, so the newest is found at once; the
  // first_ of them are the dropped ones not yet taken out.
  std::vector<size_t> starts_;
  size_t first_ = 0;
};

}  // namespace uxo
