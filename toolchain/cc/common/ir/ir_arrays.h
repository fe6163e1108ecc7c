// The array descriptor of a variable: its dimensions' bounds, sizes and
// strides.
#pragma once

#include <cstdint>

#include "toolchain/cc/common/ir/ir_blocks.h"

namespace cc {

// Bounds, kind 27: n (lower, upper) pairs; an upper bound of none is the
// unknown-bound marker.
struct UldRec {
  IrRecord h;
  uint32_t count;
  struct Pair {
    CntRec* lower;
    CntRec* upper;
  };
  Pair* pairs() { return reinterpret_cast<Pair*>(this + 1); }
  const Pair* pairs() const { return reinterpret_cast<const Pair*>(this + 1); }
};
// Strides, kind 29, n entries.
struct SfdRec {
  IrRecord h;
  uint32_t count;
  CntRec** entries() { return reinterpret_cast<CntRec**>(this + 1); }
};
// Sizes, kind 28, n entries.
struct SzdRec {
  IrRecord h;
  uint16_t count;
  CntRec** entries() { return reinterpret_cast<CntRec**>(this + 1); }
};
// Array descriptor, kind 26.
struct ArdRec {
  IrRecord h;
  uint32_t dimensions;
  UldRec* bounds;
  SzdRec* sizes;
  SfdRec* strides;
  TedRec* element;
  CntRec* size;  // the declared size in bytes, when known
};

}  // namespace cc
