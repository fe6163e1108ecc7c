#include "common/omf/name_pool.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::string text(size_t n, char c) { return std::string(n, c); }

const char* copy(omf::NamePool& pool, const std::string& s) {
  return pool.copy(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// Every copy keeps its bytes and terminator while the pool grows through
// blocks of every size, names longer than a block among them.
TEST(NamePool, CopiesStayWholeAcrossBlocks) {
  omf::NamePool pool;
  std::vector<std::pair<const char*, std::string>> copies;
  for (size_t i = 0; i < 40000; ++i) {
    std::string s = text(i % 300, static_cast<char>('a' + i % 26));
    if (i % 5000 == 1234) s = text(100000 + i, 'L');  // longer than the first blocks
    if (i == 30000) s = text(size_t{5} << 20, 'H');   // longer than the largest block
    copies.emplace_back(copy(pool, s), s);
  }
  omf::NamePool moved = std::move(pool);
  for (const auto& [at, s] : copies) ASSERT_EQ(std::string(at), s);
}

// A long name gets a block of its own and the block being filled keeps
// its room: the names on either side of it share one block.
TEST(NamePool, ALongNameLeavesTheBlockBeingFilled) {
  omf::NamePool pool;
  const char* a = copy(pool, "a");
  copy(pool, text(200000, 'L'));
  const char* b = copy(pool, "b");
  EXPECT_EQ(pool.blocks(), 2u);
  EXPECT_EQ(b, a + 2);
  pool.clear();
  EXPECT_EQ(pool.blocks(), 0u);
  EXPECT_STREQ(copy(pool, "again"), "again");
}

}  // namespace
