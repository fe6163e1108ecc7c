// The link's records (sections, pieces, symbols, modules) in chunks whose
// places never move, so that the pointers between them hold: a std::deque
// of records this large allocates a block for every one or two of them.
// The first chunk is sized from what the inputs hold (reserve), later ones
// double; a large chunk lies on huge pages (platform/huge_blocks.h), whose
// faults fill it 2 MiB at a time. Records are made in order and all go
// together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/huge_blocks.h"

namespace lnk {

template <class T>
class RecordArena {
 public:
  RecordArena() = default;
  RecordArena(const RecordArena&) = delete;
  RecordArena& operator=(const RecordArena&) = delete;
  ~RecordArena() { clear(); }

  // Walks chunk by chunk.
  template <class Arena, class E>
  class Iterator {
   public:
    Iterator(Arena* a, size_t i) : a_(a), i_(i) {}
    E& operator*() const { return a_->chunks_[c_].items[k_]; }
    E* operator->() const { return &a_->chunks_[c_].items[k_]; }
    Iterator& operator++() {
      ++i_;
      if (++k_ == a_->chunks_[c_].capacity) {
        ++c_;
        k_ = 0;
      }
      return *this;
    }
    bool operator==(const Iterator& o) const { return i_ == o.i_; }
    bool operator!=(const Iterator& o) const { return i_ != o.i_; }

   private:
    Arena* a_;
    size_t i_;
    size_t c_ = 0, k_ = 0;  // begin() only: end() is compared, never read
  };
  using iterator = Iterator<RecordArena, T>;
  using const_iterator = Iterator<const RecordArena, const T>;

  // Room for n records in the first chunk, when none is made yet.
  void reserve(size_t n) {
    if (chunks_.empty() && n > first_) first_ = n;
  }

  template <class... Args>
  T& emplace_back(Args&&... args) {
    if (chunks_.empty() || used_ == chunks_.back().capacity) {
      const size_t capacity = chunks_.empty() ? first_ : chunks_.back().capacity * 2;
      chunks_.push_back(Chunk{allocate(capacity), capacity, starts_total()});
      used_ = 0;
    }
    T* at = new (chunks_.back().items + used_) T(std::forward<Args>(args)...);
    ++used_;
    ++size_;
    return *at;
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& back() { return chunks_.back().items[used_ - 1]; }
  const T& back() const { return chunks_.back().items[used_ - 1]; }
  T& front() { return chunks_.front().items[0]; }
  const T& front() const { return chunks_.front().items[0]; }

  T& operator[](size_t i) { return *locate(i); }
  const T& operator[](size_t i) const { return *locate(i); }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size_}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

  void clear() {
    for (size_t c = 0; c < chunks_.size(); ++c) {
      const size_t n = c + 1 == chunks_.size() ? used_ : chunks_[c].capacity;
      for (size_t i = 0; i < n; ++i) chunks_[c].items[i].~T();
      plat::free_zeroed(chunks_[c].items, chunks_[c].capacity * sizeof(T));
    }
    chunks_.clear();
    used_ = size_ = 0;
  }

 private:
  struct Chunk {
    T* items;
    size_t capacity;
    size_t start;  // the index of its first record
  };

  static_assert(alignof(T) <= alignof(std::max_align_t));
  static T* allocate(size_t capacity) {
    if (capacity > SIZE_MAX / sizeof(T)) throw std::bad_alloc();
    return static_cast<T*>(plat::allocate_zeroed_or_throw(capacity * sizeof(T)));
  }

  size_t starts_total() const { return chunks_.empty() ? 0 : chunks_.back().start + chunks_.back().capacity; }

  // Chunks double, so there are few: the last one that starts at or
  // before i holds it.
  T* locate(size_t i) const {
    size_t c = chunks_.size() - 1;
    while (chunks_[c].start > i) --c;
    return chunks_[c].items + (i - chunks_[c].start);
  }

  std::vector<Chunk> chunks_;
  size_t first_ = 256;
  size_t used_ = 0;  // records made in the last chunk
  size_t size_ = 0;
};

}  // namespace lnk
