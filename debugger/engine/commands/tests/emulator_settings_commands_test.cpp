// The trigger and delays, the data trace areas, the RAM checker and the
// performance measurement, per model, event mode and capability bit.
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/commands/tests/analysis_fixture.h"
#include "debugger/engine/emulator/ram_checker.h"

namespace {

using anltest::AnalysisCommands;
using anltest::Emulator;
inline constexpr int32_t kBase = 0x200;

TEST_F(AnalysisCommands, TriggerModeOnlyOnModels328And336) {
  open({336});
  ASSERT_EQ(run("SET TRIGGER /BREAK"), 0u);
  ASSERT_EQ(run("SHOW TRIGGER"), 0u);
  ASSERT_EQ(run("SET TRIGGER"), 0u);
  ASSERT_EQ(run("SHOW TRIGGER"), 0u);
  EXPECT_EQ(joined(), "trigger = break\ntrigger = no break\n");
  for (int32_t m : {320, kBase}) {
    open({m});
    EXPECT_EQ(run("SET TRIGGER /BREAK"), 1u) << m;
    EXPECT_EQ(run("SHOW TRIGGER"), 1u) << m;
  }
}

TEST_F(AnalysisCommands, DelayLimitsByModelModeAndBlockSize) {
  struct Case {
    Emulator e;
    uint32_t block_size;
    const char* line;
    uint32_t error;
  };
  const Case cases[] = {
      {{kBase}, 0, "SET DELAY 65535", 0},       {{kBase}, 0, "SET DELAY 65536", 6},
      {{336, 1}, 0, "SET DELAY 65534", 0},      {{336, 1}, 0, "SET DELAY 65535", 6},
      {{336, 1}, 0, "SET DELAY /BREAK 5", 2},   {{336, 1}, 0, "SET DELAY", 5},
      {{336, 1, 1}, 0, "SET DELAY 127, 511", 0}, {{336, 1, 1}, 0, "SET DELAY 128, 0", 6},
      {{336, 1, 1}, 0, "SET DELAY 0, 0", 6},     {{336, 1, 1}, 1, "SET DELAY 255, 254", 0},
      {{336, 1, 1}, 1, "SET DELAY 255, 255", 6}, {{336, 1, 1}, 3, "SET DELAY 1023, 63", 6},
      {{336, 1, 2}, 0, "SET DELAY 1", 1050},     {{336}, 0, "SET DELAY 1", 299},
      {{336}, 0, "SHOW DELAY", 299},
  };
  for (const Case& c : cases) {
    open(c.e);
    ASSERT_EQ(trc_set_multi_size(c.block_size), 0);
    EXPECT_EQ(run(c.line), c.error) << c.e.model << "/" << c.e.event_mode << "/" << c.block_size << ": " << c.line;
  }
  open({336, 1, 1});
  ASSERT_EQ(trc_set_multi_size(0), 0);
  fake::target().log.clear();
  ASSERT_EQ(run("SET DELAY 127, 511"), 0u);
  EXPECT_EQ(fake::calls("TrcSetTrcDelay"), "TrcSetTrcDelay(16,127); TrcSetTrcDelay(0,511)");
  ASSERT_EQ(run("SHOW DELAY"), 0u);
  EXPECT_EQ(joined(), "trace delay = 127\nmulti trace delay = 511\n");
}

TEST_F(AnalysisCommands, PlainDelaySetsTheBreakModeFirst) {
  open({kBase});
  EXPECT_EQ(run("SET DELAY /NOBREAK 70000"), 6u);
  EXPECT_EQ(fake::calls("EvtSetBreakMode"), "EvtSetBreakMode(0)");
  ASSERT_EQ(run("SET DELAY /BREAK"), 0u);
  fake::target().seq_delay = 300;
  ASSERT_EQ(run("SHOW DELAY"), 0u);
  EXPECT_EQ(joined(), "delay count = 300\nbreak mode  = break\n");
}

TEST_F(AnalysisCommands, DataTraceAreasByModel) {
  open({328});
  EXPECT_EQ(run("SET DATATRACEAREA /READ 3, 1000"), 6u);
  ASSERT_EQ(run("SET DATATRACEAREA 2, 1000&=FFFF00"), 0u);
  ASSERT_EQ(run("SHOW DATATRACEAREA"), 0u);
  ASSERT_EQ(lines().size(), 3u);
  EXPECT_EQ(lines()[0], "         address  mask     access");
  EXPECT_EQ(lines()[2], "data2  = 001000   FFFF00   read/write");
  lines().clear();
  ASSERT_EQ(run("CANCEL DATATRACEAREA"), 0u);
  ASSERT_EQ(run("SHOW DATATRACEAREA"), 0u);
  EXPECT_EQ(joined(), "         address  mask     access\ndata1  = none\ndata2  = none\n");
  EXPECT_EQ(run("CANCEL DATATRACEAREA /ALL 1"), 3u);
  open({kBase});
  EXPECT_EQ(run("SHOW DATATRACEAREA"), 1u);
}

TEST_F(AnalysisCommands, Model336DataTraceAreaKeepsTheCodeTraceBits) {
  open({336});
  const deb_addr at{0x100, 0, 0};
  ASSERT_EQ(trc_set_data_area(0, &at, 0x1FF, 0x84), 0);  // code trace off, loop compression on
  ASSERT_EQ(run("SET DATATRACEAREA /WRITE 2000..2FFF"), 0u);
  deb_addr address{};
  uint32_t end = 0, access = 0;
  ASSERT_EQ(trc_get_data_area(0, &address, &end, &access), 0);
  EXPECT_EQ(address.address, 0x2000u);
  EXPECT_EQ(end, 0x2FFFu);
  EXPECT_EQ(access, 0x86u);
  ASSERT_EQ(run("SHOW DATATRACEAREA"), 0u);
  EXPECT_EQ(joined(), "         area           access\ndata1  = 002000..002FFF write\n");
  EXPECT_EQ(run("CANCEL DATATRACEAREA 2"), 6u);
}

TEST_F(AnalysisCommands, RamCheckerChannelsLogNameAndRefusals) {
  open({328});
  fake::target().monitor_info1 = 3;
  ASSERT_EQ(run("SET RAMCHECK /CSV log"), 0u);
  EXPECT_EQ(std::string(ramchk_get_log_name()), "log.CSV");
  EXPECT_EQ(ramchk_get_format(), 1);
  ASSERT_EQ(run("SET RAMCHECK /LOGNAME other"), 0u);
  EXPECT_EQ(std::string(ramchk_get_log_name()), "other.SRL");
  EXPECT_EQ(run("SET RAMCHECK /SAMPLING 2"), 6u);
  for (const char* line : {"SET RAMCHECK 1000", "SET RAMCHECK 2000", "SET RAMCHECK /BYTE 1000", "SET RAMCHECK 3000"})
    ASSERT_EQ(run(line), 0u) << line;
  EXPECT_EQ(run("SET RAMCHECK FFFFFF"), 6u);  // a word passing the top of memory
  ASSERT_EQ(run("CANCEL RAMCHECK 2000"), 0u);
  EXPECT_EQ(run("CANCEL RAMCHECK 2000"), 13u);
  lines().clear();
  ASSERT_EQ(run("SHOW RAMCHECK"), 0u);
  EXPECT_EQ(joined(),
            "Logging mode   : disable\n"
            "Logging name   : other.SRL\n"
            "Logging format : MERIDAX\n"
            "ch 0 : 00001000 / byte\n"
            "ch 1 : 00003000 / word\n");
  for (const char* line : {"SET RAMCHECK 4000", "SET RAMCHECK 5000"}) ASSERT_EQ(run(line), 0u) << line;
  EXPECT_EQ(run("SET RAMCHECK 6000"), 295u);
  set_communication(1);
  EXPECT_EQ(run("SHOW RAMCHECK"), 299u);
  set_communication(2);
  fake::target().fpga = 1;
  for (const char* line : {"SET RAMCHECK 1000", "SHOW RAMCHECK", "CANCEL RAMCHECK /ALL", "ENABLE RAMCHECK",
                           "DISABLE RAMCHECK"})
    EXPECT_EQ(run(line), 288u) << line;
}

TEST_F(AnalysisCommands, PerformancePairsTimesAndAreas) {
  open({kBase, 0, 2});
  EXPECT_EQ(run("SHOW PERFORMANCE /TIME 9"), 1032u);
  EXPECT_EQ(run("SHOW PERFORMANCE /TIME 2"), 1032u);  // events 1 and 2 are not set
  ASSERT_EQ(run("SET EVENT 1, 100"), 0u);
  ASSERT_EQ(run("SET EVENT 2, 200"), 0u);
  // 5 units in 2 passes: an average of 2.5 shows as 3.
  uint32_t* t = fake::target().pfm_time;
  t[1] = 4;
  t[3] = 1;
  t[5] = 5;
  t[6] = 2;
  ASSERT_EQ(run("SHOW PERFORMANCE /TIME 2, 0, 10, 2"), 0u);
  ASSERT_GE(lines().size(), 4u);
  EXPECT_EQ(lines()[0], "event    = 1 -> 2         ");
  EXPECT_EQ(lines()[3], "avr time = 3.0");  // in the 100 ns scale the fake reports
  EXPECT_EQ(lines().back(), "            total            |       2 ");
  t[7] = 1;  // the execution-time timer overflowed: a warning beside the results
  EXPECT_EQ(run("SHOW PERFORMANCE /TIME 1"), 5121u);
  EXPECT_EQ(result(), 0);
  EXPECT_EQ(run("SHOW PERFORMANCE /TIME 2, 10, 0, 2"), 6u);
  EXPECT_EQ(run("SHOW PERFORMANCE /TIME 2, 0, 10, 0"), 6u);
  fake::target().log.clear();
  ASSERT_EQ(run("SET PERFORMANCE"), 0u);
  ASSERT_EQ(run("SET PERFORMANCE /NOBREAK"), 0u);
  EXPECT_EQ(fake::calls("PfmSetMode"), "PfmSetMode(2); PfmSetMode(1)");
  EXPECT_EQ(run("SET PERFORMANCE /AREA"), 2u);
  EXPECT_EQ(run("ENABLE PERFORMANCE 1"), 1u);
  open({kBase, 0, 0});
  EXPECT_EQ(run("SHOW PERFORMANCE /STATUS"), 1034u);
  open({320, 0, 2});
  EXPECT_EQ(run("SHOW PERFORMANCE /COUNT"), 287u);
  EXPECT_EQ(lines().size(), 0u);
}

TEST_F(AnalysisCommands, Model336PerformanceAreas) {
  open({336});
  EXPECT_EQ(run("SET PERFORMANCE"), 5u);
  EXPECT_EQ(run("SET PERFORMANCE 1000..1000, 1"), 6u);
  EXPECT_EQ(run("SET PERFORMANCE /BREAK /AREA 1000..1100, 1"), 3u);
  ASSERT_EQ(run("SET PERFORMANCE 1000..10FF, 1"), 0u);
  ASSERT_EQ(run("SHOW PERFORMANCE /AREA"), 0u);
  EXPECT_EQ(joined(), "area address          en/dis\n   1 001000 .. 0010FF enable\n");
  lines().clear();
  ASSERT_EQ(run("CANCEL PERFORMANCE"), 0u);
  ASSERT_EQ(run("SHOW PERFORMANCE /AREA 1"), 0u);
  EXPECT_EQ(joined(), "Not found\n");
}

}  // namespace
