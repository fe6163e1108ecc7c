/*
 * Enters s_generator_pending in the generator table for the 72 rules listed here, among them the
 * whole stretch from 21 to 80.
 */
#include "toolchain/cc/co/s_generators.h"

namespace cc {

// Stand-in until the operation generators are built.
void register_operation_generators(GeneratorTable& table) {
  constexpr int kRules[] = {5,  6,  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,  32,  33,  34,  35,  36,
                            37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49,  50,  51,  52,  53,  54,
                            55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67,  68,  69,  70,  71,  72,
                            73, 74, 75, 76, 77, 78, 79, 80, 106, 107, 112, 113, 114, 115, 126, 127, 128, 129};
  // The rule number less one is the element, so a 0 in the list would wrap to a huge index once
  // cast to size_t.
  for (int r : kRules) table[static_cast<size_t>(r - 1)] = s_generator_pending;
}

}  // namespace cc
