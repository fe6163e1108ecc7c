// The radix sort of keys against std::sort: key sets that use every digit,
// that share some digits (the passes skipped) and that hold repeats, on
// both sides of the size below which std::sort does the work.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "toolchain/link/layout/key_sort.h"

namespace {

TEST(KeySort, OrdersAsStdSort) {
  struct Case {
    const char* what;
    size_t count;
    uint64_t mask;  // the bits a key may have
    uint64_t base;  // bits every key has
  };
  const Case cases[] = {
      {"all bits", 50000, ~uint64_t{0}, 0},
      {"address over index", 40000, 0x00FFFFFF000FFFFFull, 0},
      {"one digit varies", 30000, 0x0000FFFF00000000ull, 0x1234000000000000ull},
      {"odd digits skipped", 30000, 0xFFFF0000FFFF0000ull, 0x0000111100002222ull},
      {"repeats", 20000, 0x7, 0x55},
      {"few keys", 700, 0x00FFFFFF000FFFFFull, 0},
      {"one key", 1, ~uint64_t{0}, 0},
      {"none", 0, 0, 0},
  };
  std::mt19937_64 random(48);
  for (const Case& c : cases) {
    std::vector<uint64_t> keys(c.count);
    for (uint64_t& k : keys) k = (random() & c.mask) | c.base;
    std::vector<uint64_t> expected = keys;
    std::sort(expected.begin(), expected.end());
    lnk::sort_keys(keys);
    EXPECT_EQ(keys, expected) << c.what;
  }
}

TEST(KeySort, SortedAndReversedInputs) {
  std::vector<uint64_t> up(5000), down(5000);
  for (size_t i = 0; i < up.size(); ++i) {
    up[i] = uint64_t{i * 7} << 32 | i;
    down[up.size() - 1 - i] = up[i];
  }
  std::vector<uint64_t> sorted = up;
  lnk::sort_keys(up);
  lnk::sort_keys(down);
  EXPECT_EQ(up, sorted);
  EXPECT_EQ(down, sorted);
}

}  // namespace
