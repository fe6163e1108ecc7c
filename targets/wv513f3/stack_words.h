// The common case of the executors whose work is one word pushed on or
// popped from the current stack: the word's cell when its access would
// find nothing to do but the copy and the mark (the stack bank has
// memory, the cell is plain for a word in that direction) and nothing
// the executor would record is traced, data or (where it transfers
// control) branches. Such an executor tests this before it changes
// anything and otherwise goes the long way from its start, push_word or
// pop_word and branch_to (executor_frame.h), reached by a tail call, so
// that the common case keeps nothing across a call.
#pragma once

#include <cstdint>
#include <cstring>

#include "targets/wv513f3/machine.h"

namespace wv513f3 {

enum class StackAccess : uint8_t { kPush, kPop };

// The run state's plain stack cells are never plain while the stack bank
// has no memory or data is traced, and a word's plain bit means it has no
// wait, so that the common case is one bit test (and the branch trace's
// where the executor transfers control) and adds no cycles.
template <StackAccess A, uint32_t Traced>
[[gnu::always_inline]] inline SimMemoryCell* plain_stack_cell(const Machine* m, uint32_t offset) {
  constexpr uint8_t kPlain = A == StackAccess::kPush ? kCellPlainWriteWord : kCellPlainReadWord;
  if constexpr (Traced != 0)
    if (m->run.trace_control & Traced) return nullptr;
  SimMemoryCell* const cell = m->run.plain_stack + offset;
  return (cell->flags & kPlain) ? cell : nullptr;
}

// The word of a plain cell, and the mark its access leaves.
inline uint32_t plain_stack_pop(const Machine* m, SimMemoryCell* cell, uint32_t offset) {
  uint16_t w;
  std::memcpy(&w, m->run.stack.data + offset, 2);
  cell->marks |= kMarkRead;
  return w;
}

inline void plain_stack_push(const Machine* m, SimMemoryCell* cell, uint32_t offset, uint32_t value) {
  const auto w = static_cast<uint16_t>(value);
  cell->marks |= kMarkWritten;
  std::memcpy(m->run.stack.data + offset, &w, 2);
}

}  // namespace wv513f3
