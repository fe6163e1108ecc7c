// Sequences edited where the caret is: a vector with a gap that follows
// the edits, so an insertion or removal near the last one costs what it
// moves and not the length of the text; and a table of ascending
// positions over it whose shift after an edit is kept pending from one
// index on and applied only as far as the next edit walks, so typing into
// the first line of a 100 000-line text does not renumber the rest.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace uxo {

template <class T>
class GapVector {
 public:
  size_t size() const { return body_.size() - gap_len_; }
  bool empty() const { return size() == 0; }
  T& operator[](size_t i) { return body_[i < gap_start_ ? i : i + gap_len_]; }
  const T& operator[](size_t i) const { return body_[i < gap_start_ ? i : i + gap_len_]; }

  void insert(size_t i, T value) {
    open_gap(i, 1);
    body_[gap_start_++] = std::move(value);
    --gap_len_;
  }
  void push_back(T value) { insert(size(), std::move(value)); }
  // Removes n elements from i; their slots join the gap, reset so that
  // what they own goes now.
  void erase(size_t i, size_t n = 1) {
    move_gap(i);
    for (size_t k = 0; k < n; ++k) body_[gap_start_ + gap_len_ + k] = T{};
    gap_len_ += n;
  }
  void clear() {
    body_.clear();
    gap_start_ = gap_len_ = 0;
  }
  // Room for n elements in all, as one gap after the last.
  void reserve(size_t n) {
    if (n <= size()) return;
    move_gap(size());
    if (gap_len_ >= n - size()) return;
    const size_t grow = n - size() - gap_len_;
    body_.reserve(body_.size() + grow);
    body_.resize(body_.size() + grow);
    gap_len_ += grow;
  }

 private:
  void move_gap(size_t i) {
    if (i < gap_start_) {
      std::move_backward(body_.begin() + static_cast<std::ptrdiff_t>(i),
                         body_.begin() + static_cast<std::ptrdiff_t>(gap_start_),
                         body_.begin() + static_cast<std::ptrdiff_t>(gap_start_ + gap_len_));
    } else if (i > gap_start_) {
      std::move(body_.begin() + static_cast<std::ptrdiff_t>(gap_start_ + gap_len_),
                body_.begin() + static_cast<std::ptrdiff_t>(i + gap_len_),
                body_.begin() + static_cast<std::ptrdiff_t>(gap_start_));
    }
    gap_start_ = i;
  }
  void open_gap(size_t i, size_t n) {
    move_gap(i);
    if (gap_len_ >= n) return;
    // Grows by half the size at least, so a run of insertions is linear.
    const size_t grow = std::max(n, size() / 2 + 16);
    const size_t old_end = body_.size();
    body_.resize(old_end + grow);
    // The elements after the gap move to the new end; what they leave is gap.
    std::move_backward(body_.begin() + static_cast<std::ptrdiff_t>(gap_start_ + gap_len_),
                       body_.begin() + static_cast<std::ptrdiff_t>(old_end), body_.end());
    gap_len_ += grow;
  }

  std::vector<T> body_;
  size_t gap_start_ = 0;
  size_t gap_len_ = 0;
};

// Ascending 32-bit positions; elements from step_ on carry delta_ still
// to be added.
class StepPositions {
 public:
  size_t size() const { return v_.size(); }
  int32_t get(size_t i) const { return v_[i] + (i >= step_ ? delta_ : 0); }
  void clear() {
    v_.clear();
    step_ = 0;
    delta_ = 0;
  }
  void push_back(int32_t value) { insert(size(), value); }
  void reserve(size_t n) { v_.reserve(n); }
  void insert(size_t i, int32_t value) {
    move_step(i);
    v_.insert(i, value - delta_);
  }
  void erase(size_t i, size_t n = 1) {
    if (n == 0) return;
    move_step(i);
    v_.erase(i, n);
  }
  // Adds delta to every element from index i on.
  void add_from(size_t i, int32_t delta) {
    if (delta == 0) return;
    move_step(i);
    delta_ += delta;
  }
  // The first index whose position is above value (size() when none).
  size_t upper_bound(int32_t value) const {
    size_t lo = 0, hi = size();
    while (lo < hi) {
      const size_t mid = lo + (hi - lo) / 2;
      if (get(mid) <= value) lo = mid + 1;
      else hi = mid;
    }
    return lo;
  }

 private:
  void move_step(size_t i) {
    if (i > size()) i = size();
    if (delta_ == 0) {
      step_ = i;
      return;
    }
    if (i > step_) {
      for (size_t k = step_; k < i; ++k) v_[k] += delta_;
    } else {
      for (size_t k = i; k < step_ && k < size(); ++k) v_[k] -= delta_;
    }
    step_ = i;
  }

  GapVector<int32_t> v_;
  size_t step_ = 0;
  int32_t delta_ = 0;
};

}  // namespace uxo
