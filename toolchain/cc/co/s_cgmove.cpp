/*
 * Enters s_generator_pending in the generator table for the 42 rules listed here.
 */
#include "toolchain/cc/co/s_generators.h"

namespace cc {

// Stand-in until the move generators are built.
void register_move_generators(GeneratorTable& table) {
  // No rule may also be in the lists of register_operation_generators or
  // register_inline_generators, or the later registration would win; the three together cover 1 to
  // 135 once each.
  constexpr int kRules[] = {1,   2,   3,   4,   7,   8,   9,   10,  11,  12,  13,  14,  15,  16,
                            17,  18,  19,  20,  101, 102, 103, 104, 105, 108, 109, 110, 111, 116,
                            117, 118, 119, 120, 121, 122, 123, 124, 130, 131, 132, 133, 134, 135};
  for (int r : kRules) table[static_cast<size_t>(r - 1)] = s_generator_pending;
}

}  // namespace cc
