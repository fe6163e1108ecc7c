// A program assembled for a chip of the first core and linked, stepped on
// the engine instruction by instruction: the counting loop of
// count_loop.asm.
#include <string>

#include "targets/wv513f3/step.h"
#include "targets/wv513f3/tests/assembled_image.h"
#include "targets/wv513f3/tests/engine_fixture.h"

namespace {

using namespace wv513f3;
using LinkedProgram = EngineTest;

TEST_F(LinkedProgram, TheCountingLoopCountsTo10In21InstructionsAnd61Cycles) {
  AssembledImage image;
  std::string why;
  ASSERT_TRUE(read_assembled_image(WV513F3_COUNT_LOOP, image, why)) << why;
  ASSERT_TRUE(image.has_entry);
  ASSERT_EQ(image.entry, image.labels.at("start"));
  map(0xFF0000, 0xFFFFFF, 7);
  for (const auto& [address, b] : image.bytes) poke(address, {b});
  Machine& mm = m();
  mm.cpu.pcb = static_cast<uint8_t>(image.entry >> 16);
  refresh_bank_cache(mm);
  mm.run.current_cell = &cell(image.entry);
  clear_decode_state(mm);
  int steps = 0;
  try {
    for (; steps < 21; ++steps) step_instruction(mm);
  } catch (const RunExit&) {
    FAIL() << "stopped at step " << steps << " with " << std::hex << mm.run.stop_flags;
  }
  EXPECT_EQ(mm.cpu.a & 0xFFFF, 10u);
  EXPECT_EQ(mm.run.instructions, 21u);
  EXPECT_EQ(mm.run.cycles, 1u + 10 * (1 + 5));
  EXPECT_EQ(mm.run.current_cell, &cell(image.labels.at("stop")));
  // The loop's branch both fell through and was taken.
  EXPECT_EQ(cell(image.labels.at("stop") - 4).marks & 0x38, 0x38);
}

}  // namespace
