/*
 * Decodes the monitor's reply into a MonInfoRecord and its two flag bytes into booleans.
 * monitor_information reads the numbered bytes through Reply, where a byte past the received
 * length gives 0 instead of a read beyond the buffer, and hands bytes 10 and 11 to monitor_flags.
 */
#include "targets/emu/e4/monitor_info.h"

#include <algorithm>
#include <cstring>

namespace emu::e4 {
namespace {

// Reply bytes by their number (1 is the first after the status byte);
// what did not come reads 0.
struct Reply {
  const uint8_t* data;
  int length;
  uint8_t at(int n) const { return n >= 1 && n <= length ? data[n - 1] : 0; }
};

}  // namespace

MonitorFlags monitor_flags(uint8_t a, uint8_t b) {
  MonitorFlags f;
  f.first_probe = (b & 0x01) == 0;
  f.second_probe = (b & 0x02) == 0;
  f.external_trace_board = (b & 0x04) == 0;
  f.set_chip = (a & 0x02) == 0 || (b & 0x40) == 0;
  return f;
}

MonitorFlags monitor_information(const uint8_t* data, int length, MonInfoRecord& record) {
  const Reply r{data, length};
  record.major = r.at(1);
  record.minor = r.at(2);
  record.third = r.at(3);
  for (int i = 0; i < 2; ++i) record.monitor_bytes[i] = r.at(4 + i);
  for (int i = 0; i < 4; ++i) record.reserved3[i] = r.at(6 + i);
  record.word_a = record.word_b = 0;
  // The text starts at data[12], so length - 12 bytes of it came; a shorter reply makes that
  // negative and the clamp gives 0.
  const int n = std::clamp(std::min<int>(r.at(12), length - 12), 0, static_cast<int>(sizeof record.text));
  record.text_length = static_cast<uint8_t>(n);
  if (n > 0) std::memcpy(record.text, data + 12, static_cast<size_t>(n));
  return monitor_flags(r.at(10), r.at(11));
}

}  // namespace emu::e4
