// SET, CANCEL, ENABLE, DISABLE and SHOW EVENT on each model and event
// mode: what reaches the emulator and what the listing shows.
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/commands/tests/analysis_fixture.h"

namespace {

using anltest::AnalysisCommands;
using anltest::Emulator;
inline constexpr int32_t kBase = 0x200;  // a model of the base family

// Each case opens its model afresh, so a number taken by one line cannot change the answer to the
// next. The table mixes refusals with one accepted line, /READ /CODE on 3. Error 3 stands for
// qualifiers that do not go together, as in /WRITE /CODE.
TEST_F(AnalysisCommands, SetEventRefusalsByModelAndArguments) {
  struct Case {
    int32_t model;
    const char* line;
    uint32_t error;
  };
  const Case cases[] = {
      {kBase, "SET EVENT 9, 100", 1032},         {kBase, "SET EVENT /WRITE /CODE 3, 100", 3},
      {kBase, "SET EVENT /READ /CODE 3, 100", 0}, {kBase, "SET EVENT /WORD 1, 1001", 6},
      {kBase, "SET EVENT /MODIFY /READ 1, 100", 3}, {kBase, "SET EVENT", 5},
      {320, "SET EVENT 1, 100", 287},            {336, "SET EVENT 1, 100", 287},
      {320, "SHOW EVENT", 287},                  {336, "CANCEL EVENT 1", 287},
      {328, "SET EVENT /MODIFY 100", 2},         {328, "SET EVENT /READ /CODE 100", 2},
      {328, "SET EVENT FF8000, b=2", 4},         {328, "ENABLE EVENT 1", 1034},
  };
  for (const Case& c : cases) {
    open({c.model});
    EXPECT_EQ(run(c.line), c.error) << c.model << ": " << c.line;
    // The names in the log are matched by their beginning, so an empty answer also rules out
    // EvtSetData. A refused line must fail before it sets anything on the emulator.
    if (c.error) {
      EXPECT_EQ(fake::calls("EvtSet"), "") << c.line;
    }
  }
}

TEST_F(AnalysisCommands, DirectEventsCarryTheirMasksAndConditions) {
  open({kBase});
  ASSERT_EQ(run("SET EVENT 2, 1001, d=12, e=5&=F"), 0);
  EXPECT_EQ(fake::calls("EvtSet"), "EvtSet(2,001001)");
  const EventRecord& odd = last_event();
  EXPECT_EQ(odd.data_size, 0);  // an odd address is a byte event
  EXPECT_EQ(odd.data_mask.low, 0xFFu);
  EXPECT_EQ(odd.data.low, 0x12u);
  EXPECT_EQ(odd.address_mask, 0xFFFFFFFFu);
  EXPECT_EQ(odd.has_probe, 1);
  EXPECT_EQ(odd.probe_value, 5);
  EXPECT_EQ(odd.probe_mask, 0xF);
  EXPECT_EQ(odd.access, 4u);
  // The address is the same odd one, but with /MODIFY its mask is FF00 where the direct event
  // above had FF. The mask is filled in although has_data_mask stays 0, so the flag cannot be read
  // as "mask is zero".
  ASSERT_EQ(run("SET EVENT /MODIFY 1, 1001"), 0);
  const EventRecord& modify = last_event();
  EXPECT_EQ(modify.marked, 1);
  EXPECT_EQ(modify.access, 0u);
  EXPECT_EQ(modify.data_mask.low, 0xFF00u);
  EXPECT_EQ(modify.has_address_mask, 0);
  EXPECT_EQ(modify.has_data_mask, 0);
  // Outside the normal run mode only plain code events go.
  fake::target().run_mode = 1;
  EXPECT_EQ(run("SET EVENT /READ 3, 100"), 1041u);
  EXPECT_EQ(run("SET EVENT 3, 100, d=1"), 1041u);
  EXPECT_EQ(run("SET EVENT 3, 100"), 0u);
}

TEST_F(AnalysisCommands, CancelDropsNumbersOutOfRangeAndSaysSo) {
  open({kBase});
  ASSERT_EQ(run("SET EVENT 3, 100"), 0);
  // Emptied so that the calls read below come from CANCEL alone.
  fake::target().log.clear();
  // One bad number does not fail the line: 12 only prints "Not found", while 3 is still cancelled
  // and the result stays 0.
  EXPECT_EQ(run("CANCEL EVENT 3, 12"), 0u);
  EXPECT_EQ(result(), 0);
  EXPECT_EQ(fake::calls("EvtCancel"), "EvtCancel(3)");
  EXPECT_EQ(joined(), "Not found\n");
  EXPECT_EQ(run("CANCEL EVENT /ALL 3"), 3u);
}

TEST_F(AnalysisCommands, Model328SequencerEventsTakeTheLowestFreeSlot) {
  open({328});
  ASSERT_EQ(run("SHOW EVENT"), 0u);
  EXPECT_EQ(joined(), "Not found\n");
  // The size check further down counts a header and one row, so the "Not found" line has to go
  // first.
  lines().clear();
  ASSERT_EQ(run("SET EVENT FF8000, p=3"), 0u);
  ASSERT_EQ(run("SET EVENT /READ /WORD 200&=FFFF00, d=12"), 0u);
  seqevt_record r{};
  // No number was given on either line: the first event went to slot 1 and the second to slot 2.
  ASSERT_EQ(seqevt_get(2, &r), 0);
  EXPECT_EQ(r.part, 2);
  EXPECT_EQ(r.addr_mask, 0xFFFF00u);
  EXPECT_EQ(r.access, 1);
  EXPECT_EQ(r.size, 1);
  EXPECT_EQ(r.data_mask.low, 0xFFFFu);
  ASSERT_EQ(seqevt_get(1, &r), 0);
  EXPECT_EQ(r.pass_count, 3);
  ASSERT_EQ(run("SHOW EVENT 2"), 0u);
  ASSERT_EQ(lines().size(), 2u);
  EXPECT_EQ(lines()[0], "no.  en/dis  address  a-mask     data  d-mask  size  access   pass-count     symbol");
  EXPECT_EQ(lines()[1].substr(0, 4), "2   ");
  // A fifth sequencer event finds no slot though the table has four more.
  ASSERT_EQ(run("SET EVENT FF8010"), 0u);
  // Slots 1 to 4 are now taken, so the next line must fail with 295.
  ASSERT_EQ(run("SET EVENT FF8020"), 0u);
  EXPECT_EQ(run("SET EVENT FF8030"), 295u);
  EXPECT_EQ(run("CANCEL EVENT 6"), 296u);
  // Without a number the command drops every sequencer event, not just the last.
  EXPECT_EQ(run("CANCEL EVENT"), 0u);
  EXPECT_EQ(seqevt_count(), 0);
}

TEST_F(AnalysisCommands, Model328PerformanceEventsNeedTheirNumber) {
  open({328, 0, 2});
  // Without b= there is no number to use, and a pass count is refused even when b= is there; both
  // give 6. A number out of range gives 1032 instead.
  EXPECT_EQ(run("SET EVENT FF8000"), 6u);
  EXPECT_EQ(run("SET EVENT FF8000, p=2, b=1"), 6u);
  EXPECT_EQ(run("SET EVENT FF8000, b=9"), 1032u);
  ASSERT_EQ(run("SET EVENT /WRITE 300, b=4"), 0u);
  EXPECT_EQ(fake::calls("EvtSet"), "EvtSetData(4,000300)");
  evt_record code{}, data{};
  int parts = 0;
  ASSERT_EQ(pfmevt_get(4, &code, &data, &parts), 0);
  EXPECT_EQ(data.access, 2);
  EXPECT_EQ(data.addr_mask, 0xFFFFFFu);
  ASSERT_EQ(run("DISABLE EVENT 4"), 0u);
  // The table is indexed by the event's own number, so event 4 is entry 4. Disabling turns its
  // state to -1.
  EXPECT_EQ(event_tables_state().table[kTablePerformance][4].state, -1);
}

}  // namespace
