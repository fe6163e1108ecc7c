// The SEQUENCE commands of the three sequencers: the base family's
// levels, the sequencer events of model 328 and the transitions of model
// 336, and their refusal on model 320.
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/commands/tests/analysis_fixture.h"

namespace {

using anltest::AnalysisCommands;
using anltest::Emulator;
// The model number open gets here for the base family, whose sequencer has levels, a timer and
// latches.
inline constexpr int32_t kBase = 0x200;

TEST_F(AnalysisCommands, LevelSequencerChecksLevelsEventsCountsAndJumps) {
  struct Case {
    const char* line;
    uint32_t error;
    const char* sent;  // the SeqSet call, "" for none
  };
  // After the first number SeqSet lists level, event, jump level and pass count: "2, 3, 5, j=4"
  // gives 2,3,4,5. A count left out is sent as 1. A level may not jump to itself (1040), and level
  // 9 and event 9 are out of range (1033 and 1032). The timer takes 1 up to 16777215, which is 2
  // to the power of 24 less 1; the value after it is refused.
  const Case cases[] = {
      {"SET SEQUENCE 8, 3", 0, "SeqSet(0,8,3,0,1,0,0)"},
      {"SET SEQUENCE 2, 3, 5, j=4", 0, "SeqSet(0,2,3,4,5,0,0)"},
      {"SET SEQUENCE 2, 3, j=2", 1040, ""},
      {"SET SEQUENCE 9, 3", 1033, ""},
      {"SET SEQUENCE 1, 9", 1032, ""},
      {"SET SEQUENCE 1, 4, 257", 6, ""},
      {"SET SEQUENCE /TIMER 1, 0", 6, ""},
      {"SET SEQUENCE /TIMER 1, 16777215", 0, "SeqSet(0,1,0,2,1,0,0)"},
      {"SET SEQUENCE /LATCH 3, 1, 2", 1035, ""},
      {"SET SEQUENCE /ENDTRACE 1, 2", 287, ""},
      {"SET SEQUENCE /TIMER 1, 16777216", 6, ""},
      {"SET SEQUENCE /DATA 1, 2", 2, ""},
      {"SET SEQUENCE", 5, ""},
      {"ENABLE SEQUENCE 1", 6, ""},
      {"CANCEL SEQUENCE", 5, ""},
  };
  for (const Case& c : cases) {
    // Opened anew for each case, so that the SeqSet calls compared below come from this line alone
    // and no earlier level is still set.
    open({kBase});
    EXPECT_EQ(run(c.line), c.error) << c.line;
    EXPECT_EQ(fake::calls("SeqSet("), c.sent) << c.line;
  }
}

TEST_F(AnalysisCommands, EverySequenceCommandIsUnknownOnModel320) {
  for (const char* line : {"SET SEQUENCE 1, 2", "SHOW SEQUENCE", "CANCEL SEQUENCE", "ENABLE SEQUENCE",
                           "DISABLE SEQUENCE"}) {
    // Error 1 is what an unknown command gives; the other refusals in these tests have numbers of
    // their own.
    open({320});
    EXPECT_EQ(run(line), 1u) << line;
  }
}

TEST_F(AnalysisCommands, Model328ProgramsTheNumberedEventsAndShowsTheirAddresses) {
  open({328});
  // The events are numbered in the order they are set, 1 to 4, and the sequence commands below
  // name them by that number.
  for (const char* line : {"SET EVENT FF8000", "SET EVENT /READ 200", "SET EVENT FF8010", "SET EVENT FF8020"})
    ASSERT_EQ(run(line), 0u) << line;
  // Setting the events is logged too, so the log is emptied before the calls of the sequence
  // itself are compared.
  fake::target().log.clear();
  EXPECT_EQ(run("SET SEQUENCE 2, 9"), 1032u);
  EXPECT_EQ(run("SET SEQUENCE /ENDTRACE 1, 2"), 2u);  // no trace action without the capability bit
  EXPECT_EQ(fake::calls("SeqSet"), "");
  // Events 1 and 2 become levels 1 and 2, and r=4 makes event 4 the restart event. The restart
  // goes to position 0 with a 1 as last number; the second level has a 1 just before it, as the
  // end of the sequence. Event 2 watches data, so its call begins with 0.
  ASSERT_EQ(run("SET SEQUENCE 1, 2, r=4"), 0u);
  EXPECT_EQ(fake::calls("SeqSet"), "SeqSet(1,1,1,0,1,0,0); SeqSet(0,2,2,0,1,1,0); SeqSet(1,0,4,0,1,0,1)");
  // The event left out of the sequence is disabled.
  EXPECT_EQ(evtab_entry_at(3)->state, -1);
  lines().clear();
  // Level 3 has no event and is shown as dashes, while the restart event stands in the last
  // column.
  ASSERT_EQ(run("SHOW SEQUENCE"), 0u);
  EXPECT_EQ(joined(),
            "level1 -> level2 -> level3 -> end  restart\n"
            "FF8000    000200    ------         FF8020 \n");
  EXPECT_EQ(run("SHOW SEQUENCE 1"), 3u);
  EXPECT_EQ(run("CANCEL SEQUENCE 1"), 3u);
  ASSERT_EQ(run("DISABLE SEQUENCE"), 0u);
  // Disabling is stored as -1 and keeps the levels; cancelling brings the level count to 0.
  EXPECT_EQ(seqlvl_active()->enabled, -1);
  ASSERT_EQ(run("CANCEL SEQUENCE /ALL"), 0u);
  EXPECT_EQ(seqlvl_active()->level_count, 0);
  EXPECT_EQ(run("ENABLE SEQUENCE"), 0u);  // nothing left to switch on
  // The command leaves no error, but the handler's result still tells that there was no sequence
  // to enable.
  EXPECT_EQ(result(), -1);
}

TEST_F(AnalysisCommands, Model328TraceActionFollowsTheEventMode) {
  // The third number given to open decides here: with 1 /MULTITRACE is accepted, with 0 it is
  // refused with error 2, and with 2 even a plain sequence fails with 1034.
  open({328, 1, 1});
  for (const char* line : {"SET EVENT FF8000", "SET EVENT FF8010"}) ASSERT_EQ(run(line), 0u) << line;
  ASSERT_EQ(run("SET SEQUENCE /MULTITRACE 1, 2"), 0u);
  EXPECT_EQ(evtab_entry_at(2)->code.trig_action, 2);
  // The action waits as pending until a sequence is programmed; it must be used up, or the next
  // sequence would get it as well.
  EXPECT_EQ(seq_trace_pending_get(), 0);
  lines().clear();
  ASSERT_EQ(run("SHOW SEQUENCE"), 0u);
  // The heading and the address line are followed by a third line, printed here for the trace
  // action.
  ASSERT_EQ(lines().size(), 3u);
  EXPECT_EQ(lines()[2], "Sequence Trigger Hit: Multi Trace Trigger");
  open({328, 1, 0});
  EXPECT_EQ(run("SET SEQUENCE /MULTITRACE 1, 2"), 2u);
  open({328, 1, 2});
  EXPECT_EQ(run("SET SEQUENCE 1, 2"), 1034u);
}

TEST_F(AnalysisCommands, Model336TransitionsAreCodeOrDataEventsNumberedOneToEight) {
  open({336});
  // The two numbers are the states a transition leaves and enters. 0 is shown as START and 7 as
  // END, so 8 lies outside.
  EXPECT_EQ(run("SET SEQUENCE /CODE 0, 8, 1000"), 6u);
  EXPECT_EQ(run("SET SEQUENCE /CODE /READ 0, 7, 1000"), 2u);
  EXPECT_EQ(run("SET SEQUENCE /CODE 0, 7, 1000, 3, d=5"), 6u);
  EXPECT_EQ(run("SET SEQUENCE /TIMER 0, 7, 1000"), 2u);
  ASSERT_EQ(run("SET SEQUENCE /CODE 0, 7, 1000"), 0u);
  EXPECT_EQ(last_event().word0, 1);
  // A data transition takes an address mask, a pass count and a data value; the ! reverses the
  // comparison and comes back as !0012 in the listing.
  ASSERT_EQ(run("SET SEQUENCE /DATA /WRITE /BYTE 2, 3, 2000&=FFFF00, 4, !d=12"), 0u);
  EXPECT_EQ(fake::calls("EvtSet"), "EvtSet(1,001000); EvtSetData(1,002000)");
  lines().clear();
  ASSERT_EQ(run("SHOW SEQUENCE"), 0u);
  // Code and data transitions are listed apart, each under its own heading, which makes four lines
  // for two transitions.
  ASSERT_EQ(lines().size(), 4u);
  const std::string heading =
      "no.  en/dis   from->to     address  a-mask   data   d-mask  size  access      detect   pass-count    trace  symbol";
  EXPECT_EQ(lines()[0], heading);
  EXPECT_EQ(lines()[1], "1    enable  START->END    001000   FFFFFF    ----  ----    free  ----        CPU          1(    0)  ----   ");
  EXPECT_EQ(lines()[2], heading);
  // The first data transition is number 5 although only one code transition is set: the numbers
  // from 5 belong to data events.
  EXPECT_EQ(lines()[3], "5    enable      2->3      002000   FFFF00   !0012  FFFF    byte  write       CPU          4(    0)  ----   ");
  lines().clear();
  ASSERT_EQ(run("SHOW SEQUENCE 5"), 0u);
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(lines()[1].substr(0, 5), "5    ");
  // Number 6 is within one to eight but holds no transition, so it is refused.
  EXPECT_EQ(run("CANCEL SEQUENCE 6"), 6u);
  ASSERT_EQ(run("DISABLE SEQUENCE 5"), 0u);
  EXPECT_EQ(last_event().enabled, 0);
  // Without a number this model cancels both transitions, where the base family answers the same
  // line with error 5.
  ASSERT_EQ(run("CANCEL SEQUENCE"), 0u);
  lines().clear();
  ASSERT_EQ(run("SHOW SEQUENCE"), 0u);
  EXPECT_EQ(joined(), "Not found\n");
}

}  // namespace

namespace {

TEST_F(AnalysisCommands, LevelSequencerDisplays) {
  open({kBase});
  // Level 1 waits for event 3 five times and, with no jump given, goes on to level 2. Level 2
  // holds both a timer that goes back to level 1 and event 4, whose j=0 is shown as the end. Latch
  // 1 measures from level 1 to level 2.
  for (const char* line : {"SET SEQUENCE 1, 3, 5", "SET SEQUENCE /TIMER 2, 100, j=1",
                           "SET SEQUENCE /DISABLETRACE 2, 4, j=0", "SET SEQUENCE /LATCH 1, 1, 2"})
    ASSERT_EQ(run(line), 0u) << line;
  // The time is put straight into the fake target; 50 is shown as 050.0us. Latch 2 is not set, so
  // its time stays blank.
  fake::target().latch_times[1][1] = 50;
  lines().clear();
  ASSERT_EQ(run("SHOW SEQUENCE 1"), 0u);
  ASSERT_EQ(run("SHOW SEQUENCE 3"), 0u);
  ASSERT_EQ(run("SHOW SEQUENCE"), 0u);
  ASSERT_EQ(run("SHOW SEQUENCE /LATCH"), 0u);
  // Level 1, the unset level 3, the whole table with its latch mark, the latches.
  EXPECT_EQ(joined(),
            "level no. = 1\n"
            "event   pass-count           trace-cntl   jmp-level\n"
            "3       5                    enable       2         (Latch 1)\n"
            "Not defined\n"
            "Sequencer is disable\n"
            "   level1   level2   level3   level4   level5   level6   level7   level8\n"
            "1  | |      | |      | |      | |      | |      | |      | |      | |      \n"
            "2  | |      | |      | |      | |      | |      | |      | |      | |      \n"
            "3  |3|#>2   | |      | |      | |      | |      | |      | |      | |      \n"
            "4  | |      |4|->end | |      | |      | |      | |      | |      | |      \n"
            "5  | |      | |      | |      | |      | |      | |      | |      | |      \n"
            "6  | |      | |      | |      | |      | |      | |      | |      | |      \n"
            "7  | |      | |      | |      | |      | |      | |      | |      | |      \n"
            "8  | |      | |      | |      | |      | |      | |      | |      | |      \n"
            "T  | |      |T|->1   | |      | |      | |      | |      | |      | |      \n"
            " Latch 1(1->2) = 0h00m00s000ms050.0us Latch 2( -> ) =                   \n"
            " Latch 1(1->2)      = 0h00m00s000ms050.0us\n"
            " Latch 2( -> )      = \n");
  // Level 9 does not exist, and latch 2 exists but was not set; the two have errors of their own.
  EXPECT_EQ(run("SHOW SEQUENCE 9"), 1033u);
  EXPECT_EQ(run("CANCEL SEQUENCE /LATCH 2"), 1035u);
  EXPECT_EQ(run("CANCEL SEQUENCE /LATCH 1"), 0u);
}

}  // namespace
