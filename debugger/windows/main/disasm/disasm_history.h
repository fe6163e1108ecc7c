// The start addresses of the lines the disassembly window has shown, in
// display order. Instructions have no fixed length and the window never
// decodes backwards, so scrolling up walks this list. An address 0 after
// the first entry marks a wrap past the end of the address space.
#pragma once

#include <cstdint>
#include <cstddef>
#include <deque>

class DisasmHistory {
 public:
  static constexpr int kLimit = 512;
  static constexpr uint32_t kWrapped = 0xFFFFFF;

  // The first position of the address, -1 when none; a wrap entry counts
  // only with accept_zero.
  int Find(uint32_t address, bool accept_zero = false) const;
  // Records the address at the position: a different entry there cuts
  // the rest off; past the end the oldest goes once the list is full.
  // The position used.
  int Record(int position, uint32_t address);
  // The entry before the first wrap entry (when that is not the first),
  // else the last; false when empty.
  bool LastValid(uint32_t* out) const;
  bool IsWrap(int position) const { return position > 0 && entries_[static_cast<std::size_t>(position)] == 0; }
  uint32_t at(int position) const { return entries_[static_cast<std::size_t>(position)]; }
  int size() const { return static_cast<int>(entries_.size()); }
  bool empty() const { return entries_.empty(); }
  void Clear() { entries_.clear(); }

 private:
  std::deque<uint32_t> entries_;
};
