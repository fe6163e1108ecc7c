// The stand-in's parallel adapter counts whole packets whose check holds
// and passes over everything else.
#include <gtest/gtest.h>

#include <vector>

#include "tools/fakedev/prl_adapter.h"

namespace {

struct Case {
  const char* what;
  std::vector<uint8_t> bytes;
  int counted;
};

TEST(ParallelAdapter, CountsOnlyWholePacketsWithTheirCheck) {
  // In the first case the body is 10 05 once the DLE is undoubled: sum 15, check EA. The empty
  // body carries FF, the right check for a sum of 0, so only its emptiness rejects it.
  const Case cases[] = {
      {"a doubled DLE as the number", {0, 0, 0, 0x10, 0x02, 0x00, 0x10, 0x10, 0x05, 0x10, 0x03, 0xEA}, 1},
      {"two packets and noise between", {0x10, 0x02, 0, 0x00, 0x05, 0x10, 0x03, 0xFA, 0x55, 0x10, 0x02, 0, 0x01, 0x05, 0x10, 0x03, 0xF9}, 2},
      {"a wrong check", {0x10, 0x02, 0x00, 0x00, 0x05, 0x10, 0x03, 0xFB}, 0},
      {"a lone DLE in the body", {0x10, 0x02, 0x00, 0x00, 0x10, 0x05, 0x10, 0x03, 0xFA}, 0},
      {"an empty body", {0x10, 0x02, 0x00, 0x10, 0x03, 0xFF}, 0},
      {"cut short", {0x10, 0x02, 0x00, 0x00, 0x05, 0x10}, 0},
  };
  for (const Case& c : cases) {
    // A new adapter for each case keeps a cut packet's state out of the next; with no reader
    // thread the count is final, so no wait is needed.
    fakedev::ParallelAdapter adapter;
    for (uint8_t b : c.bytes) adapter.feed(b);
    EXPECT_EQ(adapter.take_count(0), c.counted) << c.what;
  }
}

}  // namespace
