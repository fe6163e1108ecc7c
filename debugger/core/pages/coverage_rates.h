// The load-module page's own snapshot of the coverage map: one block a
// run of touching code ranges, one cell a code byte, read once a refresh,
// and the rates of the page's items counted from it.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "debugger/engine/coverage/coverage.h"

inline constexpr double kNoRate = std::numeric_limits<double>::infinity();

// 0 no measurement; 3 a simulator with its coverage memory on; 2 the
// emulator of monitor 328; 1 any other emulator but 320.
int coverage_capability();

class CoverageSnapshot {
 public:
  struct Block {
    deb_addr start{};
    uint32_t end = 0;  // inclusive
    std::vector<uint8_t> cells;
  };

  // The blocks of the program's code ranges, cells unread; 0, or error
  // 264's result when memory runs out (no blocks then).
  int Build(const std::vector<cov_area>& ranges);
  int BuildFromProgram();
  // Every block's cells from the target; the result of the last read. The
  // snapshot is valid when at least one read succeeded.
  int Read();
  void Clear();

  // Rates in percent: negative when some bytes are not measured,
  // kNoRate when nothing is measured or the snapshot is not valid.
  double RateOfRange(uint32_t from, uint32_t to) const;
  double RateOfRanges(const std::vector<cov_area>& ranges) const;

  bool valid() const { return valid_; }
  void set_valid(bool on) { valid_ = on; }
  const std::vector<Block>& blocks() const { return blocks_; }
  std::vector<Block>& blocks() { return blocks_; }

 private:
  // Measured and executed cells of the range, from the blocks it overlaps
  // (found by binary search).
  void count(uint32_t from, uint32_t to, uint64_t& covered, uint64_t& measured) const;

  std::vector<Block> blocks_;  // by address, never touching
  bool valid_ = false;
};

// " (--%)", " (50.00%)", " (50.00%)*"; empty when the target measures
// nothing (or monitor 328 with its coverage memory off).
std::string coverage_rate_text(double rate);
