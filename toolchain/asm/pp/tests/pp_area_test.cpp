/*
 * Checks how constant-size requests are rounded, packed into blocks and refused at the limits.
 */
#include "toolchain/asm/pp/pp_area.h"

#include <gtest/gtest.h>

namespace qasm::pp {
namespace {

TEST(PpArea, RequestsFillBlocksAndOpenNewOnes) {
  PpArea a;
  EXPECT_TRUE(a.take_const(1));
  EXPECT_EQ(a.blocks(), 1u);
  EXPECT_TRUE(a.take_const(PpArea::kBlockSize - 4)) << "rounded to 4, the rest of the block fits";
  EXPECT_EQ(a.blocks(), 1u);
  // The first two requests took 4 and kBlockSize - 4 bytes, filling the block exactly, so even one
  // byte needs a second.
  EXPECT_TRUE(a.take_const(1));
  EXPECT_EQ(a.blocks(), 2u);
  EXPECT_EQ(a.const_total(), 2 * PpArea::kBlockSize);
}

TEST(PpArea, FailsBeyondTheLastBlockOrTheBlockSize) {
  PpArea a;
  // The refused request must use up no block, or the loop below would fail early.
  EXPECT_FALSE(a.take_const(PpArea::kBlockSize + 1));
  for (uint32_t i = 0; i < PpArea::kMaxBlocks; ++i) ASSERT_TRUE(a.take_const(PpArea::kBlockSize));
  EXPECT_FALSE(a.take_const(4)) << "no block after the last one";
}

}  // namespace
}  // namespace qasm::pp
