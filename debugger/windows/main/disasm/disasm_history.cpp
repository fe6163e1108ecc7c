/*
 * Searches the list from its oldest entry and changes it only by cutting its tail, dropping its
 * front or appending.
 */
#include "debugger/windows/main/disasm/disasm_history.h"

int DisasmHistory::Find(uint32_t address, bool accept_zero) const {
  for (int i = 0; i < size(); ++i)
    if (entries_[static_cast<std::size_t>(i)] == address) return address == 0 && i > 0 && !accept_zero ? -1 : i;
  return -1;
}

int DisasmHistory::Record(int position, uint32_t address) {
  if (position < size()) {
    if (entries_[static_cast<std::size_t>(position)] == address) return position;
    // Later lines followed from the replaced entry: with 0x10, 0x12, 0x16, recording 0x14 at 1
    // leaves 0x10, 0x14.
    entries_.erase(entries_.begin() + position, entries_.end());
  } else if (size() >= kLimit) {
    // Dropping the front shifts each position down by one, so callers must go on with the returned
    // position.
    entries_.pop_front();
    position = size();
  }
  entries_.push_back(address);
  return size() - 1;
}

bool DisasmHistory::LastValid(uint32_t* out) const {
  if (entries_.empty()) return false;
  for (int i = 1; i < size(); ++i)
    if (entries_[static_cast<std::size_t>(i)] == 0) {
      *out = entries_[static_cast<std::size_t>(i - 1)];
      return true;
    }
  *out = entries_.back();
  return true;
}
