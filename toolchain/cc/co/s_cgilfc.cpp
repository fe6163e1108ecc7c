/*
 * Enters s_generator_pending for rules 81 to 100 and 125, and answers a request for an inline
 * block copy with an internal error of phase kBe5b.
 */
#include "toolchain/cc/co/co_internal_error.h"
#include "toolchain/cc/co/s_generators.h"

namespace cc {

// Stand-ins until the inline generators are built.
void register_inline_generators(GeneratorTable& table) {
  // Rules count from 1 and the table from 0: rule 81 goes to element 80, rule 100 to element 99.
  for (int r = 81; r <= 100; ++r) table[static_cast<size_t>(r - 1)] = s_generator_pending;
  table[125 - 1] = s_generator_pending;
}

void s_inline_block_copy(CcRun& run, Mdt*, Mdt*, Mdt*, Mdt*) {
  co_internal_error(run, kBe5b, "s_cgilfc", "s_inline_main", 0, "the inline block copy is not built");
}

}  // namespace cc
