// Trace triggers and the multi-trace per model, event mode and
// capability bit, and the refusal of every analysis command on the
// simulator.
#include <string>

#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/commands/analysis/analysis_handlers.h"
#include "debugger/engine/commands/families.h"
#include "debugger/engine/commands/handler_map.h"
#include "debugger/engine/commands/permissions.h"
#include "debugger/engine/commands/tests/analysis_fixture.h"
#include "debugger/engine/errors.h"

namespace {

using anltest::AnalysisCommands;
using anltest::Emulator;
// 0x200 is 512, none of the model codes 320, 328 and 336, so cases with it show what the commands
// do on a model outside those three.
inline constexpr int32_t kBase = 0x200;

TEST_F(AnalysisCommands, Model336TraceTriggersAreNumberedEvents) {
  open({336});
  EXPECT_EQ(run("SHOW TRACETRIGGER"), 0u);
  EXPECT_EQ(joined(), "Not found\n");
  // /ENDTRACE is refused on this model, and so is /READ, which passes further down once /DATA
  // stands beside it.
  EXPECT_EQ(run("SET TRACETRIGGER /ENDTRACE 1000"), 2u);
  EXPECT_EQ(run("SET TRACETRIGGER /READ 1000"), 2u);
  EXPECT_EQ(run("SET TRACETRIGGER 1000, 2, d=5"), 6u);
  ASSERT_EQ(run("SET TRACETRIGGER /DATA /READ 1000,3"), 0u);
  const EventRecord& e = last_event();
  EXPECT_EQ(e.pass_count, 3);
  EXPECT_EQ(e.access, 1u);
  EXPECT_EQ(e.data_size, 3);
  EXPECT_EQ(fake::target().last_event[39], 1u);  // the bus master: CPU
  lines().clear();
  ASSERT_EQ(run("SHOW TRACETRIGGER 5"), 0u);
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(lines()[0], "  no. en/dis  trace-ctrl  address  adr-mask pass-count    data d_mask size access detect  symbol");
  EXPECT_EQ(lines()[1], "    5 enable  Start       001000   FFFFFF       3(    0)  ---- ----   free Read   CPU     ");
  // A second trigger at the same address replaces the first.
  ASSERT_EQ(run("SET TRACETRIGGER /DISABLETRACE 2000"), 0u);
  // Clearing the log here keeps the first setting at 2000 out of it. The repeat must cancel event
  // 1 and set the same number again, not take a second event for one address.
  fake::target().log.clear();
  ASSERT_EQ(run("SET TRACETRIGGER 2000"), 0u);
  EXPECT_EQ(fake::calls("Evt"), "EvtCancel(1); EvtSet(1,002000)");
  ASSERT_EQ(run("CANCEL TRACETRIGGER /ALL"), 0u);
  // The log still holds the cancel made by the replacement, so the first EvtCancel(1) is not from
  // /ALL. /ALL adds EvtCancel(1) for address 2000 and EvtCancelData(1) for the trigger listed as
  // 5: the listing and the target number data triggers differently.
  EXPECT_EQ(fake::calls("EvtCancel"), "EvtCancel(1); EvtCancel(1); EvtCancelData(1)");
  for (int32_t m : {320, kBase}) {
    open({m});
    // Error 1 is about the command name, not a qualifier: on these models the trace trigger
    // commands are not known at all.
    EXPECT_EQ(run("SET TRACETRIGGER 1000"), 1u) << m;
    EXPECT_EQ(run("CANCEL TRACETRIGGER /ALL"), 1u) << m;
  }
}

TEST_F(AnalysisCommands, Model328TraceActionsByCapabilityAndEventMode) {
  open({328});
  EXPECT_EQ(run("SET TRACETRIGGER /ENDTRACE FF8000"), 2u);
  EXPECT_EQ(run("SET TRACETRIGGER /DATA 200"), 2u);
  ASSERT_EQ(run("SET TRACETRIGGER /DISABLETRACE FF8000"), 0u);
  // The address 200 is compared under the mask FFFF00 and the value 12 as a word, which the row
  // below shows as data 0012 with mask FFFF.
  ASSERT_EQ(run("SET TRACETRIGGER /WRITE /WORD 200&=FFFF00, d=12"), 0u);
  lines().clear();
  ASSERT_EQ(run("SHOW TRACETRIGGER"), 0u);
  ASSERT_EQ(lines().size(), 3u);
  EXPECT_EQ(lines()[1], "    1 disable     FF8000   ------    ---- ----   ---- Code  ");
  EXPECT_EQ(lines()[2], "    2 enable      000200   FFFF00    0012 FFFF   word Write ");
  // Opening again drops the two triggers, as the later count of one header and one row shows. With
  // these settings a plain trigger means end and /ENABLETRACE is refused.
  open({328, 1, 1});
  EXPECT_EQ(run("SET TRACETRIGGER /ENABLETRACE FF8000"), 2u);
  ASSERT_EQ(run("SET TRACETRIGGER FF8000"), 0u);
  lines().clear();
  ASSERT_EQ(run("SHOW TRACETRIGGER"), 0u);
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(lines()[1].substr(6, 12), "end         ");
  lines().clear();
  EXPECT_EQ(run("CANCEL TRACETRIGGER /DATAWATCH 9"), 0u);
  EXPECT_EQ(joined(), "Not found\n");
  open({328, 1, 2});
  EXPECT_EQ(run("SHOW TRACETRIGGER"), 1034u);
}

TEST_F(AnalysisCommands, MultiTraceSizeSetsTheBlockAndItsDelays) {
  open({336, 1, 1});
  // 300 is not a size the command takes (6), a missing size is too few parameters (5), and /BREAK
  // with a value is a syntax error (3).
  EXPECT_EQ(run("SET MULTITRACE /SIZE 300"), 6u);
  EXPECT_EQ(run("SET MULTITRACE /SIZE"), 5u);
  EXPECT_EQ(run("SET MULTITRACE /BREAK 5"), 3u);
  fake::target().log.clear();
  ASSERT_EQ(run("SET MULTITRACE /SIZE 512"), 0u);
  // The size goes to the target as the code 2, not as 512, and both delays follow it. The 128
  // blocks shown for 512 frames make 65536 frames together.
  EXPECT_EQ(fake::calls("TrcSet"), "TrcSetMultiTraceSize(2); TrcSetTrcDelay(16,1); TrcSetTrcDelay(0,0)");
  ASSERT_EQ(run("SHOW MULTITRACE /SIZE"), 0u);
  EXPECT_EQ(joined(), "frame size : 512\nblock number : 128\n");
  open({336, 1, 0});
  EXPECT_EQ(run("SET MULTITRACE /SIZE 512"), 1034u);
  open({336, 0, 1});
  EXPECT_EQ(run("ENABLE MULTITRACE"), 299u);
  open({kBase, 0, 1});
  EXPECT_EQ(run("SET MULTITRACE /SIZE 512"), 2u);
  EXPECT_EQ(run("SET MULTITRACE /STOP"), 2u);
  EXPECT_EQ(run("SHOW MULTITRACE /SIZE"), 2u);
}

TEST_F(AnalysisCommands, MultiTraceListsABlockAndGoesOnWithTheNext) {
  open({328, 0, 1});
  fake::target().trace_status[1] = 1;
  fake::target().trace_status[7] = 4;  // four blocks of 128 frames
  ASSERT_EQ(run("SHOW MULTITRACE 3"), 0u);
  const std::string reads = fake::calls("TrcReadMulti");
  EXPECT_EQ(reads.substr(0, 18), "TrcReadMulti(3,1);");
  EXPECT_EQ(reads.substr(reads.size() - 19), "TrcReadMulti(3,128)");
  // 127 separators mean 128 calls, one for each frame of block 3.
  EXPECT_EQ(std::count(reads.begin(), reads.end(), ';'), 127);
  fake::target().log.clear();
  ASSERT_EQ(run("SHOW MULTITRACE"), 0u);
  // Without a number the command goes on after block 3, the last one listed, so its first read is
  // in block 4.
  EXPECT_EQ(fake::calls("TrcReadMulti").substr(0, 17), "TrcReadMulti(4,1)");
  EXPECT_EQ(run("SHOW MULTITRACE 3, 9"), 6u);
  EXPECT_EQ(run("SHOW MULTITRACE /GLOBAL 0..0"), 6u);
  EXPECT_EQ(run("SHOW MULTITRACE /INSTRUCTION 1"), 287u);
  fake::target().log.clear();
  ASSERT_EQ(run("SHOW MULTITRACE 2, -2..4"), 0u);
  const std::string part = fake::calls("TrcReadMulti");
  // Signed frame numbers are turned into positions in the block: -2 is read as 6, and the seven
  // frames from -2 to 4 leave six separators.
  EXPECT_EQ(part.substr(0, 18), "TrcReadMulti(2,6);");
  EXPECT_EQ(std::count(part.begin(), part.end(), ';'), 6);
}

TEST_F(AnalysisCommands, MultiTraceStatusCountsBlocksOfTheModel) {
  open({328, 0, 1});
  fake::target().trace_status[1] = 1;
  // Four blocks of 128 frames give the 512 in the last line of the status.
  fake::target().trace_status[7] = 4;
  ASSERT_EQ(run("SHOW MULTITRACE /STATUS"), 0u);
  EXPECT_EQ(joined(),
            "en/dis      = disable\n"
            "buffer full = no break/trace no stop\n"
            "sampling    = end\n"
            "block no.   =      1 to     4\n"
            "frame no.   =      1 to   512\n");
}

TEST_F(AnalysisCommands, SearchWithoutTheCapabilityBitSearchesNothing) {
  open({kBase, 0, 1});
  fake::target().trace_status[1] = 1;
  fake::target().trace_status[7] = 2;
  EXPECT_EQ(run("SEARCH MULTITRACE /WRITE /CODE 100"), 3u);
  ASSERT_EQ(run("SEARCH MULTITRACE 100"), 0u);
  EXPECT_EQ(joined(), "Not found\n");
  // An empty log shows that the message came without asking the target.
  EXPECT_EQ(fake::calls("TrcSearch"), "");
}

TEST_F(AnalysisCommands, EveryAnalysisCommandIsRefusedOnTheSimulator) {
  fake::reset_engine();
  fake::target().debug_type = 1;
  fake::bind();
  for (const CommandHandlerRow& row : analysis_command_handlers()) {
    // Errors gather until cleared, so without this err_number_at(0) would still give the first
    // command's error.
    err_clear();
    EXPECT_NE(cmd_check_permission(row.code, 0, 1), 0) << row.code;
    EXPECT_EQ(err_count() ? err_number_at(0) : 0u, 287u) << row.code;
    EXPECT_EQ(cmd_handler_for(row.code), row.handler) << row.code;
  }
  // The count keeps the loop from passing on a shortened table; adding or removing a handler means
  // changing it.
  EXPECT_EQ(analysis_command_handlers().size(), 37u);
}

// Without a target bound the permission check lets every command pass and
// every export answers 0 without writing: no handler may read what was
// never written or walk past its tables.
TEST_F(AnalysisCommands, WithoutATargetNoCommandReadsPastItsRecords) {
  const char* lines_run[] = {
      "SET EVENT 1, 100",       "SHOW EVENT",           "CANCEL EVENT 1",          "SET SEQUENCE 1, 2",
      "SHOW SEQUENCE",          "CANCEL SEQUENCE 1, 2", "ENABLE SEQUENCE",         "SET DELAY 5",
      "SHOW DELAY",             "SHOW TRIGGER",         "SET TRACETRIGGER 1000",   "SHOW TRACETRIGGER",
      "SET DATATRACEAREA 1, 1000", "SHOW DATATRACEAREA", "SET RAMCHECK 1000",      "SHOW RAMCHECK",
      "SET MULTITRACE /SIZE 512", "SHOW MULTITRACE 3",   "SEARCH MULTITRACE 100",   "SHOW PERFORMANCE /TIME 1",
      "SET PERFORMANCE",        "CLEAR PERFORMANCE",
  };
  for (const char* line : lines_run) {
    // No fake::bind follows the reset, which is what leaves the command without a target.
    // Resetting for each line also keeps a SET from feeding the SHOW after it.
    fake::reset_engine();
    evtab_alloc(0);
    lines().clear();
    run(line);
    EXPECT_NE(result(), 0xFFFF) << line;  // the handler was reached
  }
}

}  // namespace
