// The executors the second core has of its own, by the records they
// serve. The second core's opcode table is the first core's with these
// rows laid over it (and the third core's the second's with its own
// changes): a row names a range of bytes of one map and, for each
// executor variant slot, the second core's routine, or null where the
// slot keeps the first core's routine. The rows of each group of
// executors live beside them; the table builder walks all the groups.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "targets/wv513f3/opcodes.h"

namespace wv513f3 {

// A slot's routine, or null. Whether it names one is a flag of its own:
// a build that keeps its null-pointer checks, as the sanitizers' does,
// cannot compare a function's address with null at compile time, and the
// table builder and the rows' checks ask it there. It reads as the
// routine, compares with nullptr and tests as a bool by the flag.
class OwnRoutine {
 public:
  constexpr OwnRoutine() = default;
  constexpr OwnRoutine(std::nullptr_t) {}
  constexpr OwnRoutine(SimExecutor routine) : routine_(routine), named_(true) {}
  constexpr operator SimExecutor() const { return routine_; }
  constexpr explicit operator bool() const { return named_; }
  constexpr bool operator==(std::nullptr_t) const { return !named_; }

 private:
  SimExecutor routine_ = nullptr;
  bool named_ = false;
};

struct OwnExecutorRow {
  uint8_t map;
  uint8_t first_byte;
  uint8_t last_byte;  // inclusive
  OwnRoutine slot[kVariantCount];  // null: the first core's routine
};

}  // namespace wv513f3
