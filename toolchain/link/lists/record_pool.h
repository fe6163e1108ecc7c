// Pools of small records for the list phases: records are handed out
// from blocks of 32 that never move, and the pool is freed as a whole
// when its list ends, so the many tree nodes and reference cells of a
// list cost one allocation every 32 records and no frees of their own.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "toolchain/link/driver/diagnostics.h"

namespace lnk {

template <typename T>
class RecordPool {
 public:
  static constexpr size_t kBlockRecords = 32;

  RecordPool() = default;
  RecordPool(const RecordPool&) = delete;
  RecordPool& operator=(const RecordPool&) = delete;
  RecordPool(RecordPool&&) noexcept = default;
  RecordPool& operator=(RecordPool&&) noexcept = default;

  // A fresh record (value-initialised); null when memory ran out.
  T* try_take() noexcept {
    if (used_ == kBlockRecords) {
      try {
        blocks_.reserve(blocks_.size() + 1);
      } catch (const std::bad_alloc&) {
        return nullptr;
      }
      std::unique_ptr<T[]> block(new (std::nothrow) T[kBlockRecords]());
      if (!block) return nullptr;
      blocks_.push_back(std::move(block));
      used_ = 0;
    }
    return &blocks_.back()[used_++];
  }

  // As try_take, giving message 936 when memory ran out (which ends the run).
  T* take(LinkContext& run) {
    T* record = try_take();
    if (!record) message(run, Msg::kNoMemory);
    return record;
  }

  size_t size() const { return blocks_.empty() ? 0 : (blocks_.size() - 1) * kBlockRecords + used_; }
  size_t blocks() const { return blocks_.size(); }

  void clear() {
    blocks_.clear();
    used_ = kBlockRecords;
  }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  size_t used_ = kBlockRecords;  // of the last block
};

}  // namespace lnk
