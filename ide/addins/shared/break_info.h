// A break point as the add-in modules hand it to the debugger and read it
// back: the debugger's own record, each setter storing its field and
// marking it given in the record's mask word, so the debugger knows which
// fields to use. The debugger writes the stop's program counter past the
// fields the add-ins set, so the holder is the debugger's whole record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string_view>

#include "debugger/core/menu/run_menu.h"

namespace addins {

// The mask bits of the fields.
inline constexpr uint32_t kBrkText = 0x1, kBrkLine = 0x2, kBrkAddress = 0x4, kBrkAccess = 0x8, kBrkCompare = 0x10,
                          kBrkSize = 0x20, kBrkCount = 0x40, kBrkNumber = 0x80, kBrkType = 0x100,
                          kBrkCodeEvent = 0x200, kBrkNegated = 0x400;
inline constexpr int32_t kBrkTypeLine = 1, kBrkTypeFunction = 2, kBrkTypeData = 4, kBrkTypeEvent = 8;

static_assert(sizeof(DebBreakpointRecord) == 324);
static_assert(offsetof(DebBreakpointRecord, operation) == 0 && offsetof(DebBreakpointRecord, flags) == 4 &&
              offsetof(DebBreakpointRecord, text) == 8 && offsetof(DebBreakpointRecord, line) == 268 &&
              offsetof(DebBreakpointRecord, address) == 272 && offsetof(DebBreakpointRecord, access) == 276 &&
              offsetof(DebBreakpointRecord, compare) == 280 && offsetof(DebBreakpointRecord, mask) == 284 &&
              offsetof(DebBreakpointRecord, size) == 288 && offsetof(DebBreakpointRecord, pass_count) == 292 &&
              offsetof(DebBreakpointRecord, number) == 296 && offsetof(DebBreakpointRecord, type) == 300 &&
              offsetof(DebBreakpointRecord, execute_access) == 304 && offsetof(DebBreakpointRecord, pc) == 320);

class CBrkInfo {
 public:
  CBrkInfo() { Clear(); }
  DebBreakpointRecord* Record() { return &record_; }
  const DebBreakpointRecord& record() const { return record_; }
  void Clear() { std::memset(&record_, 0, sizeof record_); }

  void SetOperation(int32_t v) { record_.operation = v; }
  // Cut to the field (a caller keeps location texts shorter).
  void SetText(std::string_view text) {
    const size_t n = std::min(text.size(), sizeof record_.text - 1);
    std::memset(record_.text, 0, sizeof record_.text);
    if (n > 0) std::memcpy(record_.text, text.data(), n);
    record_.flags |= kBrkText;
  }
  void SetLine(int32_t v) { set(record_.line, v, kBrkLine); }
  void SetAccess(int32_t v) { set(record_.access, static_cast<uint32_t>(v), kBrkAccess); }
  void SetCompareValue(int32_t v) { set(record_.compare, static_cast<uint32_t>(v), kBrkCompare); }
  // The debugger's data breaks read this word as their compare mask; the
  // event records read the bit as their negation.
  void SetValueNegated(int32_t v) { set(record_.mask, v != 0 ? 1u : 0u, kBrkNegated); }
  void SetSize(int32_t v) { set(record_.size, static_cast<uint32_t>(v), kBrkSize); }
  void SetCount(int32_t v) { set(record_.pass_count, v, kBrkCount); }
  void SetBreakNumber(int32_t v) { set(record_.number, v, kBrkNumber); }
  void SetType(int32_t v) { set(record_.type, v, kBrkType); }
  void SetCodeEvent(int32_t v) { set(record_.execute_access, v != 0 ? 1 : 0, kBrkCodeEvent); }

 private:
  template <typename T>
  void set(T& field, T value, uint32_t bit) {
    field = value;
    record_.flags |= bit;
  }
  DebBreakpointRecord record_;
};

}  // namespace addins
