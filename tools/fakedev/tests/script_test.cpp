// The stand-ins' reply scripts and fault scenarios as their files say
// them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/fakedev/script.h"

namespace fakedev {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ReplyScriptTest, RepliesInTurnTheLastAgain) {
  ReplyScript s;
  std::string error;
  // The comment line and the empty line at the end must not become replies. The third request for
  // 40 finds the cursor past both of its lines and gets the last again, while 31 has no line and
  // falls to "*".
  ASSERT_TRUE(s.parse("# replies\n40 = 00 01\n40 = 00 AB*3\n* = 00 echo\n\n", &error)) << error;
  EXPECT_EQ(s.reply_to({0x40, 0x00}), (Bytes{0x00, 0x01}));
  EXPECT_EQ(s.reply_to({0x40, 0x00}), (Bytes{0x00, 0xAB, 0xAB, 0xAB}));
  EXPECT_EQ(s.reply_to({0x40, 0x00}), (Bytes{0x00, 0xAB, 0xAB, 0xAB}));
  EXPECT_EQ(s.reply_to({0x31, 0x07, 0x08}), (Bytes{0x00, 0x07, 0x08}));
  ReplyScript none;
  EXPECT_EQ(none.reply_to({0x31}), (Bytes{0x00}));
}

TEST(ReplyScriptTest, LinesItCannotRead) {
  // Each text fails a different check: no '=', a code of more than two digits, a byte that is not
  // hex, a repeat above 65536, and a code that is not hex.
  for (const char* text : {"40 00\n", "4000 = 00\n", "40 = 0G\n", "40 = 00*70000\n", "x = 00\n"}) {
    ReplyScript s;
    std::string error;
    EXPECT_FALSE(s.parse(text, &error)) << text;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(error.rfind("line 1: ", 0), 0u) << error;
  }
}

TEST(ScenarioTest, RequestsByNumberRangeOrAll) {
  Scenario s;
  std::string error;
  // The "*" line stands last so that it takes only the requests the first two leave, here 1 and 6.
  ASSERT_TRUE(s.parse("2 drop\n4-5 delay 30\n* badcheck\n", &error)) << error;
  EXPECT_EQ(s.fault_of(1).kind, FaultKind::kBadCheck);
  EXPECT_EQ(s.fault_of(2).kind, FaultKind::kDrop);
  EXPECT_EQ(s.fault_of(5).kind, FaultKind::kDelay);
  EXPECT_EQ(s.fault_of(5).ms, 30);
  EXPECT_EQ(s.fault_of(6).kind, FaultKind::kBadCheck);
  // In turn: a number below 1, a reversed range, an unknown fault, a delay without its time, and a
  // word that is no number.
  for (const char* text : {"0 drop\n", "3-2 drop\n", "2 burn\n", "2 delay\n", "a drop\n"}) {
    Scenario bad;
    EXPECT_FALSE(bad.parse(text, &error)) << text;
  }
}

TEST(ScenarioTest, IdentityLinesBesideFaults) {
  Scenario s;
  std::string error;
  ASSERT_TRUE(s.parse("emulator-code 320\n2 drop\nmonitor-version 4.12\n", &error)) << error;
  EXPECT_EQ(s.identity().emulator_code, 320);
  EXPECT_EQ(s.identity().major, 4);
  // The minor part is a whole number of its own, so 4.12 gives 12.
  EXPECT_EQ(s.identity().minor, 12);
  EXPECT_FALSE(s.identity().fpga.has_value());
  EXPECT_EQ(s.fault_of(2).kind, FaultKind::kDrop);
  EXPECT_EQ(s.fault_of(1).kind, FaultKind::kNone);
  // Values just above their range, 256 for a byte, stand beside texts that are no number or not a
  // full version.
  for (const char* text : {"emulator-code 70000\n", "emulator-code x\n", "fpga 256\n", "monitor-version 4\n",
                           "monitor-version 4.256\n", "monitor-version 4.0x\n"}) {
    Scenario bad;
    EXPECT_FALSE(bad.parse(text, &error)) << text;
  }
}

TEST(ScenarioTest, AnalysisBuffersInOrder) {
  Scenario s;
  std::string error;
  ASSERT_TRUE(s.parse("trace-frame 12 34 56 00 02 00 00 00 01 00\n1 drop\ntrace-frame 0 0 0 0 1 0 0 0 0 FF\n"
                      "performance-record 64 3001\n",
                      &error))
      << error;
  ASSERT_EQ(s.buffers().frames.size(), 2u);
  EXPECT_EQ(s.buffers().frames[0][2], 0x56);
  EXPECT_EQ(s.buffers().frames[1][9], 0xFF);
  ASSERT_EQ(s.buffers().records.size(), 1u);
  // Buffer values are hex, unlike the identity lines: 64 is 100.
  EXPECT_EQ(s.buffers().records[0].time, 100u);
  EXPECT_EQ(s.buffers().records[0].flags, 0x3001);
  EXPECT_EQ(s.fault_of(1).kind, FaultKind::kDrop);
  // A frame needs exactly ten values of at most FF, and a record needs both of its values, with
  // flags of at most FFFF.
  for (const char* text : {"trace-frame 1 2 3\n", "trace-frame 1 2 3 4 5 6 7 8 9 100\n", "trace-frame 1 2 3 4 5 6 7 8 9 x\n",
                           "performance-record 64\n", "performance-record 64 10000\n"}) {
    Scenario bad;
    EXPECT_FALSE(bad.parse(text, &error)) << text;
  }
}

}  // namespace
}  // namespace fakedev
