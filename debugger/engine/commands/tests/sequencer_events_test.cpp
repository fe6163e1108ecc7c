// The sequencer of model 328 built from sequencer events: what each
// programming sends to the emulator's positions and what the event table
// keeps, over the fake emulator.
#include <gtest/gtest.h>

#include <string>

#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

// Gives each test a fake emulator of model 328 with fresh event tables. open must be called first,
// since the tables are made there and not in a SetUp.
class SequencerEvents : public ::testing::Test {
 protected:
  void open(int32_t fpga = 0, int32_t event_mode = 0) {
    fake::reset_engine();
    fake::target().debug_type = 0;
    fake::target().monitor_id = 328;
    fake::target().fpga = fpga;
    fake::target().event_mode = event_mode;
    fake::bind();
    ASSERT_EQ(anl_tables_init(1), 0);
    // The trace action and its pending and restart marks live outside the tables, so they are put
    // back by hand; a value left by another test would change the records of the next sequence.
    seq_trace_action_set(0);
    seq_trace_pending_set(0);
    seq_trace_restart_set(0);
    fake::target().log.clear();
  }
  void TearDown() override {
    evtab_alloc(0);
    fake::reset_engine();
  }
  static seqevt_record code_event(uint32_t at, int32_t pass = 1) {
    seqevt_record r{};
    r.part = 1;
    r.pass_count = pass;
    r.address = {at, 0, 0};
    return r;
  }
  // Starts from a code event with pass count 2 and turns it into a data event, so the count also
  // tells the two kinds apart in the SeqSet calls.
  static seqevt_record data_event(uint32_t at) {
    seqevt_record r = code_event(at, 2);
    r.part = 2;
    r.addr_mask = 0xFFFFFF;
    r.access = 1;
    return r;
  }
  // An entry has a code and a data half. A data-only entry is read from its data half, any other
  // from its code half; the slot must hold an event.
  static const evt_record& sent(int slot) {
    const evtab_entry* e = evtab_entry_at(slot);
    return e->parts == kPartData ? e->data : e->code;
  }
  // Three levels and a restart event in slots 1 to 4.
  void four_events() {
    // The order fixes the slots: the data event is in slot 2 and the restart event in slot 4, as
    // the tests below assume.
    const seqevt_record events[] = {code_event(0xFF8000, 3), data_event(0x200), code_event(0xFF8010),
                                    code_event(0xFF8020)};
    for (const seqevt_record& r : events) ASSERT_EQ(seqevt_set(&r), 0);
    fake::target().log.clear();
  }
};

TEST_F(SequencerEvents, LevelsThenRestartGoToTheirPositionsAndCarryAPendingActionToTheEnd) {
  open(1);
  four_events();
  seq_trace_action_set(2);
  seq_trace_pending_set(1);
  const int levels[] = {1, 2, 3};
  // Slots 1 to 3 are the levels, 4 is the restart slot and the final 1 enables the sequence. The
  // pass counts 3, 2, 1 and 1 come back as the fifth number of each SeqSet call.
  ASSERT_EQ(seqlvl_program(3, levels, 4, 1), 0);
  // Data-only events go as code_event 0; the last level is marked, the
  // restart event never is.
  EXPECT_EQ(fake::calls("SeqSet"),
            "SeqSet(1,1,1,0,3,0,0); SeqSet(0,2,2,0,2,0,0); SeqSet(1,3,3,0,1,1,0); SeqSet(1,0,4,0,1,0,1)");
  for (int slot = 1; slot <= 4; ++slot) {
    EXPECT_EQ(sent(slot).seq_flag, 1) << slot;
    EXPECT_EQ(sent(slot).enable, 1) << slot;
    EXPECT_EQ(sent(slot).trig_valid, 1) << slot;
    // The records keep the action raised by one: 2 is stored as 3, and in the next test 1 as 2.
    // Reading the level back gives 2 again.
    EXPECT_EQ(sent(slot).trig_action, 3) << slot;
  }
  EXPECT_EQ(seq_trace_pending_get(), 0);
  EXPECT_EQ(seq_trace_restart_get(), 0);
  seqevt_record level{};
  int enabled = 0;
  ASSERT_EQ(seqlvl_read(2, &level, &enabled), 0);
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(level.address.address, 0x200u);
  EXPECT_EQ(level.state, 1);
  EXPECT_EQ(level.trace_action, 2);
}

TEST_F(SequencerEvents, WithoutARestartTheLastLevelEndsThePendingAction) {
  open(1);
  four_events();
  seq_trace_action_set(1);
  seq_trace_pending_set(1);
  const int levels[] = {1, 2};
  // A restart slot of 0 means no restart event. Slots 1 and 2 still get the action, while slot 3,
  // outside the sequence, must not.
  ASSERT_EQ(seqlvl_program(2, levels, 0, 1), 0);
  EXPECT_EQ(sent(1).trig_action, 2);
  EXPECT_EQ(sent(2).trig_action, 2);
  EXPECT_EQ(sent(3).trig_valid, 0);
  EXPECT_EQ(seq_trace_pending_get(), 0);
}

TEST_F(SequencerEvents, CancellingALevelEventSwitchesTheSequenceOffAndForgetsIt) {
  open();
  four_events();
  const int levels[] = {1, 2, 3};
  ASSERT_EQ(seqlvl_program(3, levels, 4, 1), 0);
  fake::target().log.clear();
  // The event is found by its contents, not by its slot; this one is the middle level, and the
  // levels on both sides of it go as well.
  seqevt_record key = data_event(0x200);
  ASSERT_EQ(seqevt_cancel(&key), 0);
  const evtab_seq* q = seqlvl_active();
  EXPECT_EQ(q->enabled, 0);
  EXPECT_EQ(q->level_count, 0);
  EXPECT_EQ(q->restart_slot, 0);
  // The three slots are joined with or, so the result is 0 only if each of them is.
  EXPECT_EQ(q->level_slots[0] | q->level_slots[1] | q->level_slots[2], 0);
  // Searched for and not compared whole, because the log may hold further calls around the
  // clearing of positions 0 and 1.
  EXPECT_NE(fake::calls("SeqSet").find("SeqSet(0,0,0,0,0,0,0); SeqSet(0,1,0,0,0,0,0)"), std::string::npos);
  EXPECT_EQ(sent(1).seq_flag, 0);
  // The event of level 1 is disabled and leaves the sequence, whereas the cancelled one in slot 2
  // has state 0.
  EXPECT_EQ(sent(1).enable, 0);
  EXPECT_EQ(evtab_entry_at(2)->state, 0);
  EXPECT_EQ(seqlvl_enable(1), -1);
}

TEST_F(SequencerEvents, DisablingKeepsTheLevelsAndSwitchingOffDropsThem) {
  open();
  four_events();
  const int levels[] = {1, 3};
  ASSERT_EQ(seqlvl_program(2, levels, 0, 1), 0);
  // -1 disables and keeps the levels, so a later 1 can enable them again; 0 drops them, and after
  // that enabling fails.
  ASSERT_EQ(seqlvl_enable(-1), 0);
  EXPECT_EQ(seqlvl_active()->enabled, -1);
  EXPECT_EQ(sent(1).enable, 0);
  EXPECT_EQ(sent(3).seq_flag, 0);
  seqevt_record level{};
  int enabled = 0;
  ASSERT_EQ(seqlvl_read(1, &level, &enabled), 0);
  EXPECT_EQ(level.state, -1);
  ASSERT_EQ(seqlvl_enable(1), 0);
  EXPECT_EQ(sent(3).enable, 1);
  ASSERT_EQ(seqlvl_enable(0), 0);
  EXPECT_EQ(seqlvl_active()->level_count, 0);
  EXPECT_EQ(seqlvl_enable(1), -1);
}

TEST_F(SequencerEvents, AFifthEventIsRefusedThoughTheTableHasRoom) {
  open();
  four_events();
  // Four free places show that the refusal below comes from the limit of four sequencer events and
  // not from a full table.
  ASSERT_EQ(evtab_free_count(), 4);
  err_clear();
  const seqevt_record fifth = code_event(0xFF9000);
  EXPECT_EQ(seqevt_set(&fifth), -1);
  EXPECT_EQ(err_number_at(0), 295u);
  // The same address replaces its event instead.
  const seqevt_record again = code_event(0xFF8010, 7);
  // Only the pass count differs from the event in slot 3, so no new event is counted and the limit
  // does not apply.
  EXPECT_EQ(seqevt_set(&again), 0);
  EXPECT_EQ(seqevt_count(), 4);
}

TEST_F(SequencerEvents, ALevelWithoutASequencerEventProgramsNothing) {
  open();
  four_events();
  err_clear();
  // Slot 6 is empty. Slot 1 is valid, yet nothing is sent for it either, so the levels are checked
  // before the first call.
  const int levels[] = {1, 6};
  EXPECT_EQ(seqlvl_program(2, levels, 0, 1), -1);
  EXPECT_EQ(err_number_at(0), 296u);
  EXPECT_EQ(fake::calls("SeqSet"), "");
  EXPECT_EQ(seqlvl_active()->enabled, 0);
}

TEST_F(SequencerEvents, TheMultiTraceTableKeepsASequenceOfItsOwn) {
  // Event mode 1 uses the second table: its sequence is filled and that of table 0 stays empty.
  open(0, 1);
  four_events();
  const int levels[] = {1};
  ASSERT_EQ(seqlvl_program(1, levels, 0, 1), 0);
  EXPECT_EQ(event_tables_state().seq[1].level_count, 1);
  EXPECT_EQ(event_tables_state().seq[0].level_count, 0);
}

}  // namespace
