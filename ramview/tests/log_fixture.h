// Logs made byte by byte from the layouts of the debugger's log writer and
// the viewer's reader (not by the viewer's own writer), for the tests.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ramview_test {

struct FixtureChannel {
  uint32_t address = 0;
  uint32_t size_code = 1;  // 0 8-bit, 1 16-bit, 2 32-bit
  std::string name;
};

struct FixtureBlock {
  uint16_t stop_mask = 0;   // bit i: sample i stopped the CPU (extended)
  uint16_t block_word = 0;  // (extended)
  std::array<uint16_t, 16> valid_masks{};  // (extended)
  uint32_t valid_count = 16;
  std::array<uint16_t, 16> word_e{}, word_f{}, lost{}, event{};
  std::array<uint32_t, 16> word_g{};
  // values[channel][sample], as stored in the file's slot
  std::vector<std::array<uint32_t, 16>> values;
};

struct FixtureLog {
  std::array<uint8_t, 4> version{2, 1, 0, 0};
  std::string marker = "RAM CHECKER SAMPLE LOG FORMAT V201";
  uint32_t period = 1000;
  uint32_t start_time = 0;
  uint32_t byte_order = 0;
  uint8_t value_width = 0;
  uint8_t extended = 0;
  uint32_t origin_low = 0, origin_high = 0;
  int32_t header_channels = -1;  // -1: the number of channels below
  std::vector<FixtureChannel> channels;
  std::vector<FixtureBlock> blocks;
};

// A block whose every sample holds data: channel c's sample i holds
// c * 1000 + block * 16 + i.
FixtureBlock counting_block(const FixtureLog& log, int block);
// The log with n counting blocks.
FixtureLog counting_log(int channels, int blocks);

std::string raw_bytes(const FixtureLog& log);
std::string csv_text(const FixtureLog& log);

// Files in a scratch directory of the test.
class Scratch {
 public:
  Scratch();
  ~Scratch();
  std::string path(const std::string& name) const { return dir_ + name; }
  std::string write(const std::string& name, const std::string& bytes) const;
  void append(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;
  bool exists(const std::string& name) const;
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

}  // namespace ramview_test
