/*
 * Fills the table of pending diagnostics to its limit of sixteen, then checks that a flush hands
 * them over in order and empties it.
 */
#include "toolchain/asm/pp/pending.h"

#include <gtest/gtest.h>

namespace {

using qasm::pp::PendingDiagnostic;
using qasm::pp::PendingTable;

TEST(PendingTable, SeventeenthIsDroppedAndFlushKeepsOrder) {
  PendingTable t;
  for (int i = 0; i < 16; ++i)
    EXPECT_TRUE(t.record(100 + i, msg::kError, static_cast<uint16_t>(i),
                         i % 2 ? std::optional<std::string>(std::to_string(i))
                               : std::nullopt));
  EXPECT_FALSE(t.record(200, msg::kFatal, 99, "lost"));
  ASSERT_EQ(t.entries().size(), 16u);
  EXPECT_EQ(t.entries().back().key, 15);

  std::vector<uint16_t> seen;
  t.flush([&](const PendingDiagnostic& d) {
    seen.push_back(d.key);
    EXPECT_EQ(d.line, 100 + d.key);
    EXPECT_EQ(d.detail.has_value(), d.key % 2 == 1);
  });
  ASSERT_EQ(seen.size(), 16u);
  for (uint16_t i = 0; i < 16; ++i) EXPECT_EQ(seen[i], i);
  EXPECT_TRUE(t.entries().empty());
  EXPECT_TRUE(t.record(1, msg::kWarning, 7, std::nullopt));  // room again
}

}  // namespace
