// Writes a RAM-checker log for the smoke tests and the benchmarks, from
// the fixture's layouts: channels of 8 bits, 16 bits at an odd address
// and 32 bits, with trigger events, lost data, CPU stops, a short block
// and samples without data.
//   ramview_loggen OUT.srl|OUT.csv [BLOCKS]
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "log_fixture.h"

using ramview_test::FixtureBlock;
using ramview_test::FixtureLog;

namespace {

FixtureLog base() {
  FixtureLog log;
  log.extended = 1;
  log.value_width = 1;
  log.byte_order = 0;
  log.origin_low = 5000;
  log.channels = {{0x1000, 0, "counter"}, {0x1003, 1, "sine"}, {0x1004, 2, "ramp32"}, {0x1001, 0, "flags"}};
  return log;
}

FixtureBlock block(const FixtureLog& log, int64_t b) {
  FixtureBlock blk;
  blk.values.resize(log.channels.size());
  blk.valid_masks.fill(0x000F);
  for (int i = 0; i < 16; ++i) {
    const int64_t n = b * 16 + i;
    const uint32_t counter = static_cast<uint32_t>(n & 0xFF);
    const uint32_t sine = static_cast<uint32_t>(32768 + 30000 * std::sin(static_cast<double>(n) / 23.0));
    // The 16-bit channel at an odd address of a little-endian log holds
    // its bytes exchanged in the slot.
    blk.values[0][i] = counter;
    blk.values[1][i] = ((sine & 0xFF) << 8) | (sine >> 8);
    blk.values[2][i] = static_cast<uint32_t>(n * 2654435761u);
    blk.values[3][i] = static_cast<uint32_t>(((n / 7) & 0xFF) << 8);
    const int64_t m = n % 400;
    if (m == 37 || m == 38) blk.event[i] = 0x0001;
    if (m == 200) blk.event[i] = 0x0100;
    if (m == 300) blk.event[i] = 0x0101;
    if (m >= 50 && m < 56) blk.lost[i] = 0x0002;
    if (m >= 60 && m < 63) blk.lost[i] = 0x0001;
    if (m >= 100 && m < 108) blk.stop_mask |= static_cast<uint16_t>(1u << i);
    if (m >= 130 && m < 136) blk.valid_masks[i] = 0x0007;
  }
  if (b % 25 == 20) blk.valid_count = 5;
  return blk;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: ramview_loggen OUT [BLOCKS]\n");
    return 2;
  }
  const std::string out = argv[1];
  const long blocks = argc > 2 ? std::atol(argv[2]) : 64;
  const bool csv = out.size() > 4 && out.substr(out.size() - 4) == ".csv";
  FixtureLog log = base();
  std::FILE* f = std::fopen(out.c_str(), "wb");
  if (f == nullptr) return 1;
  const std::string head = csv ? ramview_test::csv_text(log) : ramview_test::raw_bytes(log);
  std::fwrite(head.data(), 1, head.size(), f);
  for (long b = 0; b < blocks; ++b) {
    log.blocks = {block(log, b)};
    const std::string all = csv ? ramview_test::csv_text(log) : ramview_test::raw_bytes(log);
    std::fwrite(all.data() + head.size(), 1, all.size() - head.size(), f);
  }
  return std::fclose(f) == 0 ? 0 : 1;
}
