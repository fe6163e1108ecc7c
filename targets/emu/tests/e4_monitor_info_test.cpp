// The EQ7098 model's monitor information.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "targets/emu/e4/monitor_info.h"

namespace {

using namespace emu::e4;

TEST(E4MonitorInfo, FlagBytes) {
  struct Case {
    uint8_t a, b;
    bool probe1, probe2, trace, chip;
  };
  const Case cases[] = {
      {0x00, 0xFF, false, false, false, true},  // A bit 1 clear: chip 5
      {0x02, 0xFF, false, false, false, false},  // A bit 1 set, B bit 6 set: left
      {0x02, 0xBF, false, false, false, true},   // B bit 6 clear
      {0x02, 0xF8, true, true, true, false},
      {0x02, 0x46, true, false, false, false},
  };
  for (const Case& c : cases) {
    const MonitorFlags f = monitor_flags(c.a, c.b);
    EXPECT_EQ(f.first_probe, c.probe1) << int(c.a) << " " << int(c.b);
    EXPECT_EQ(f.second_probe, c.probe2) << int(c.b);
    EXPECT_EQ(f.external_trace_board, c.trace) << int(c.b);
    EXPECT_EQ(f.set_chip, c.chip) << int(c.a) << " " << int(c.b);
  }
}

TEST(E4MonitorInfo, RecordFromTheReplyNeverPastWhatCame) {
  auto record = std::make_unique<emu::MonInfoRecord>();
  record->word_a = 7;
  record->fpga_info = 0x33;
  const uint8_t reply[] = {2, 10, 3, 0xA1, 0xA2, 0xB1, 0xB2, 0xB3, 0xB4, 0x02, 0xFF, 5, 'E', 'Q', '7', '0', '9'};
  const MonitorFlags f = monitor_information(reply, sizeof reply, *record);
  EXPECT_FALSE(f.set_chip);
  EXPECT_EQ(record->major, 2);
  EXPECT_EQ(record->minor, 10);
  EXPECT_EQ(record->third, 3);
  EXPECT_EQ(record->monitor_bytes[1], 0xA2);
  EXPECT_EQ(record->reserved3[3], 0xB4);
  EXPECT_EQ(record->word_a, 0);
  EXPECT_EQ(record->fpga_info, 0x33);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(record->text), record->text_length), "EQ709");
  // A text length promising more than came takes what came.
  EXPECT_EQ((monitor_information(reply, sizeof reply - 2, *record), record->text_length), 3);
}

}  // namespace
