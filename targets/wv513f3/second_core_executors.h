// The executors the second core has of its own, by the records they
// serve. The second core's opcode table is the first core's with these
// rows laid over it (and the third core's the second's with its own
// changes): a row names a range of bytes of one map and, for each
// executor variant slot, the second core's routine, or null where the
// slot keeps the first core's routine. The rows of each group of
// executors live beside them; the table builder walks all the groups.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "targets/wv513f3/opcodes.h"

namespace wv513f3 {

struct OwnExecutorRow {
  uint8_t map;
  uint8_t first_byte;
  uint8_t last_byte;  // inclusive
  SimExecutor slot[kVariantCount];  // null: the first core's routine
};

}  // namespace wv513f3
