#include "tools/dbgrun/scripted/script.h"

#include <gtest/gtest.h>

namespace scripted {
namespace {

TEST(ScriptedEmulatorScript, RecordsAnswerInTurnAndTheLastStays) {
  Script s;
  parse_script("# the trace\nWvdiEnvGetMonitorID 336\nWvdi16TrcReadStatus 0 0=0,1,0,0x10 push=1281\n"
               "Wvdi16TrcReadStatus -1\nlog Wvdi16Trc WvdiEnvSet\n",
               s);
  EXPECT_EQ(s.fault, "");
  ASSERT_EQ(s.records["Wvdi16TrcReadStatus"].size(), 2u);
  const Record& first = s.records["Wvdi16TrcReadStatus"][0];
  EXPECT_EQ(first.result, 0);
  EXPECT_EQ(first.writes.at(0), (std::vector<int64_t>{0, 1, 0, 16}));
  EXPECT_EQ(first.push, 1281u);
  EXPECT_EQ(s.records["Wvdi16TrcReadStatus"][1].result, -1);
  EXPECT_EQ(s.log_prefixes, (std::vector<std::string>{"Wvdi16Trc", "WvdiEnvSet"}));
}

TEST(ScriptedEmulatorScript, AnUnreadableLineIsNamedAndSkipped) {
  for (const char* bad : {"WvdiEnvGetMonitorID x", "WvdiEnvGetMonitorID", "Wvdi16TrcRead 0 9=1", "Wvdi16TrcRead 0 0=1,y"}) {
    Script s;
    parse_script(std::string("WvdiEnvGetChip 64\n") + bad + "\n", s);
    EXPECT_EQ(s.fault, std::string("line 2 cannot be read: ") + bad) << bad;
    EXPECT_EQ(s.records.size(), 1u) << bad;
  }
}

}  // namespace
}  // namespace scripted
