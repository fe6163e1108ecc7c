// The emulator's event tables and slot kinds, the run mode and the
// sequencer over the fake emulator, and what the simulator answers
// without a target call.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/breaks/break_table.h"
#include "debugger/engine/breaks/guard_areas.h"
#include "debugger/engine/breaks/performance_triggers.h"
#include "debugger/engine/target/optional_features.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

class Analysis : public ::testing::Test {
 protected:
  void open(int32_t debug_type, int32_t model, int32_t fpga = 0) {
    fake::reset_engine();
    fake::target().debug_type = debug_type;
    fake::target().monitor_id = model;
    fake::target().fpga = fpga;
    fake::bind();
    ASSERT_EQ(anl_tables_init(1), 0);
    fake::target().log.clear();
  }
  void TearDown() override {
    evtab_alloc(0);
    fake::reset_engine();
  }
  static evbrk_record event_break(uint32_t code, uint32_t data) {
    evbrk_record r{};
    r.code_address = {code, 0, 0};
    r.data_address = {data, 0, 0};
    r.addr_mask = 0xFFFFFFFF;
    r.access = 3;
    return r;
  }
  static trtrg_record trigger(uint32_t at) {
    trtrg_record r{};
    r.part = 1;
    r.trig_valid = 1;
    r.address = {at, 0, 0};
    return r;
  }
};

TEST_F(Analysis, AllKindsShareTheFourSlotsOfModel336) {
  open(0, 336);
  EXPECT_EQ(evt_max_kind1(), 4);
  for (uint32_t i = 0; i < 3; ++i) {
    const evbrk_record b = event_break(0xFF8000 + 0x10 * i, 0x100 + 2 * i);
    ASSERT_EQ(evt_set_kind1(&b), 0);
  }
  const trtrg_record t = trigger(0xFF9000);
  ASSERT_EQ(trtrg_set(&t), 0);
  // An event break takes the code and the data event of its number.
  EXPECT_EQ(fake::calls("EvtSet"), "EvtSet(1,FF8000); EvtSetData(1,000100); EvtSet(2,FF8010); EvtSetData(2,000102); "
                                   "EvtSet(3,FF8020); EvtSetData(3,000104); EvtSet(4,FF9000)");
  const evbrk_record fifth = event_break(0xFF8100, 0x200);
  EXPECT_EQ(evt_set_kind1(&fifth), -1);
  EXPECT_EQ(err_number_at(0), 295u);
  err_clear();
  // A trigger again at its address replaces the old one.
  ASSERT_EQ(trtrg_set(&t), 0);
  EXPECT_EQ(trtrg_count(), 1);
  trtrg_record found{};
  ASSERT_EQ(trtrg_find(0xFF9000, &found), 0);
  EXPECT_EQ(found.state, 1);
  EXPECT_EQ(found.trig_valid, 1);
  // Cancelling a break frees both its events.
  const evbrk_record second = event_break(0xFF8010, 0x102);
  fake::target().log.clear();
  ASSERT_EQ(evt_cancel_kind1(&second), 0);
  EXPECT_EQ(fake::calls("EvtCancel"), "EvtCancel(2); EvtCancelData(2)");
  EXPECT_EQ(evt_count_kind1(), 2);
  EXPECT_EQ(evt_free_count_kind1(), 1);
  const evbrk_record unknown = event_break(0xFF8500, 0x100);
  EXPECT_EQ(evt_cancel_kind1(&unknown), -1);
  EXPECT_EQ(err_number_at(0), 296u);
}

TEST_F(Analysis, ADisabledEventIsNotSentAgainAfterAModeChange) {
  open(0, 328);
  const evbrk_record on = event_break(0xFF8000, 0x100), off = event_break(0xFF8010, 0x102);
  ASSERT_EQ(evt_set_kind1(&on), 0);
  ASSERT_EQ(evt_set_kind1(&off), 0);
  ASSERT_EQ(evt_disable_kind1(&off), 0);
  ASSERT_EQ(evt_mode_change(1), 0);
  ASSERT_EQ(evt_mode_change(0), 0);
  fake::target().log.clear();
  ASSERT_EQ(evt_mode_change(1), 0);
  ASSERT_EQ(evt_mode_change(0), 0);
  EXPECT_EQ(fake::calls("EvtSet("), "EvtSet(1,FF8000)");
  EXPECT_EQ(fake::calls("EvtSetData"), "EvtSetData(1,000100)");
  evbrk_record listed[8];
  ASSERT_EQ(evt_list_kind1(8, listed), 0);
  EXPECT_EQ(listed[1].state, -1);
  EXPECT_EQ(listed[1].code_address.address, 0xFF8010u);
}

TEST_F(Analysis, SetRunModeOnModel328DropsEveryTrigger) {
  open(0, 328, 1);
  const trtrg_record a = trigger(0xFF9000), b = trigger(0xFF9100);
  ASSERT_EQ(trtrg_set(&a), 0);
  ASSERT_EQ(trtrg_set(&b), 0);
  ASSERT_EQ(trtrg_count(), 2);
  ASSERT_EQ(run_set_mode(1), 0);
  EXPECT_EQ(trtrg_count(), 0);
  trtrg_record none[2];
  EXPECT_EQ(trtrg_list(2, none), -1);
  // The trace delays are back at their defaults.
  ASSERT_EQ(trc_set_delay(0, 5), 0);
  ASSERT_EQ(trc_set_multi_size(7), 0);
  fake::target().log.clear();
  ASSERT_EQ(run_set_mode(0), 0);
  int delay = -1;
  uint32_t size = 0;
  trc_get_delay(0, &delay);
  trc_get_multi_size(&size);
  EXPECT_EQ(delay, 0);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(trc_get_delay2(), 1);
  EXPECT_EQ(fake::calls("TrcSetTrcDelay"), "TrcSetTrcDelay(0,0)");
}

TEST_F(Analysis, Model336HasOneDataTraceArea) {
  open(0, 336);
  deb_addr a{};
  uint32_t mask = 0, access = 0;
  ASSERT_EQ(trc_get_data_area(0, &a, &mask, &access), 0);
  EXPECT_EQ(access, 7u);
  EXPECT_EQ(mask, 0xFFFFFFFFu);
  ASSERT_EQ(trc_apply_single(), 0);
  EXPECT_EQ(fake::calls("TrcSetTraceFilter"), "TrcSetTraceFilter(0)");
  fake::target().log.clear();
  ASSERT_EQ(trc_set_area_code(1), 0);
  EXPECT_EQ(fake::calls("TrcSetTraceFilter"), "TrcSetTraceFilter(0); TrcSetTraceFilter(1)");
  EXPECT_EQ(trc_clear_data_area(2), -1);
  EXPECT_EQ(err_number_at(0), 6u);
}

TEST_F(Analysis, PerformanceEventsByNumber) {
  open(0, 328);
  evt_record code{};
  code.number = 2;
  code.enable = 1;
  code.addr_valid = 1;
  code.address = {0xFF8000, 0, 0};
  ASSERT_EQ(pfmevt_set(&code, nullptr), 0);
  evt_record c{}, d{};
  int parts = 0;
  ASSERT_EQ(pfmevt_get(2, &c, &d, &parts), 0);
  EXPECT_EQ(parts, 1);
  EXPECT_EQ(c.address.address, 0xFF8000u);
  EXPECT_EQ(pfmevt_get(9, &c, &d, &parts), 3);
  // Disabled, the event goes back to the emulator with its enable word 0.
  const int numbers[] = {2};
  ASSERT_EQ(pfmevt_disable_list(1, numbers), 0);
  fake::target().log.clear();
  ASSERT_EQ(evtab_apply_b(), 0);
  EXPECT_EQ(fake::calls("EvtSet"), "EvtSet(2,FF8000)");
  evt_record none{};
  EXPECT_EQ(pfmevt_cancel_rec(&none, nullptr), -1);
  EXPECT_EQ(err_number_at(0), 296u);
  err_clear();
  ASSERT_EQ(pfmevt_cancel_list(0, nullptr), 0);
  EXPECT_EQ(pfmevt_get(2, &c, &d, &parts), 3);
}

TEST_F(Analysis, ADataWatchTriggerIsAPairOnlyWithTheFpgaBit) {
  for (int32_t fpga : {0, 1}) {
    open(0, 328, fpga);
    trtrg4_record r{};
    r.trig_valid = 1;
    r.code_address = {0xFF8000, 0, 0};
    r.data_address = {0x100, 0, 0};
    r.addr_mask = 0xFFFFFFFF;
    r.access = 2;
    ASSERT_EQ(trtrg_set_kind4(&r), 0);
    uint32_t ident = 0;
    int parts = 0;
    ASSERT_EQ(trtrg_slot_info_kind4(1, &ident, &parts), 0);
    EXPECT_EQ(ident, 0xFF8000u);
    EXPECT_EQ(parts, fpga ? 3 : 2) << fpga;
    EXPECT_EQ(trtrg_count_kind4(), 1);
    evtab_alloc(0);
  }
}

TEST_F(Analysis, TheSequencerAndTheRunModeOnTheSimulatorCallNoTarget) {
  open(1, 0);
  int count = 7;
  seq_set_record transitions[8];
  EXPECT_EQ(seq_read_level(1, &count, transitions), 0);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(run_is_normal(), 1);
  EXPECT_EQ(fake::calls(), "");
  // An emulator whose mode read fails reads as normal.
  fake::target().debug_type = 0;
  fake::bind({"Wvdi16EnvReadRunMode"});
  EXPECT_EQ(run_is_normal(), 1);
}

TEST_F(Analysis, SequencerLevelsLatchesAndTimes) {
  open(0, 1);
  seq_clear_changed();
  EXPECT_EQ(seq_set_level(1, 9, 1, 2, 1), -1);
  EXPECT_EQ(err_number_at(0), 1032u);
  EXPECT_EQ(seq_get_changed(), 1);
  char text[32];
  int overflow = 0;
  const seq_time t{0xFFFF, 5};
  ASSERT_EQ(seq_fmt_latch_time(&t, &overflow, text, sizeof text), 0);
  EXPECT_EQ(overflow, 1);
  EXPECT_STREQ(text, "** overflow **");
  seq_time a{1, 0}, b{0, 1};
  seq_time_diff(&b, &a);
  EXPECT_EQ(b.high, 0u);
  EXPECT_EQ(b.low, 0xFFFFFFFFu);
  EXPECT_EQ(a.low, 1u);
  // A time past the counter's end spans no time to another.
  for (bool overflowed_first : {true, false}) {
    seq_time over{0xFFFF, 7}, latched{0, 99};
    if (overflowed_first) seq_time_diff(&over, &latched);
    else seq_time_diff(&latched, &over);
    const seq_time& span = overflowed_first ? over : latched;
    ASSERT_EQ(seq_fmt_latch_time(&span, &overflow, text, sizeof text), 0);
    EXPECT_STREQ(text, "** overflow **");
  }
  char unit[8];
  timer_scale_unit_text(5, unit, sizeof unit);
  EXPECT_STREQ(unit, "100ns");
}

// The reset of a session's start in the order of its steps: on model
// 336 the performance triggers and the guarded areas listed go, the
// set-up's frequency selects the wait again, and the power-on debug mode
// is sent 0 unless the emulator lacks it.
TEST_F(Analysis, SessionStartResetsInOrderOnModel336) {
  open(0, 336);
  const deb_addr start{0xFF8000, 0, 0}, end{0xFF8010, 0, 0};
  ASSERT_EQ(trg_pfm_set(0, &start, &end), 0);
  const GuardArea guard{{0x1000, 0, 0}, 0x10FF, 3};
  ASSERT_EQ(guard_set_area(&guard), 0);
  target_settings_state().setup_clock = 40;
  target_settings_state().power_on = 2;
  fake::target().log.clear();
  EXPECT_EQ(anl_session_init(), 0);
  const std::string order[] = {"EnvSetTrigMode(0)", "BreakMapInitialize()", "EnvSetRunMode(0)", "SeqSetDelay(0)",
                               "TrcInit()",        "EvtSetMode(0)",        "SetPowerONDebugMode(0)",
                               "PfmClear()",          "SetTimerScale(0)",
                               "MemInitAccessBusWidth2()", "CancelPfm",   "EnvSetResource(0)",
                               "EnvSetExtPin(0)",  "SetAutoWait(1)",      "CancelHard(6,000000,0,0)"};
  const std::vector<std::string>& log = fake::target().log;
  size_t at = 0;
  for (const std::string& step : order) {
    while (at < log.size() && log[at].compare(0, step.size(), step) != 0) ++at;
    ASSERT_LT(at, log.size()) << step << " missing or out of order in " << fake::calls();
  }
  EXPECT_EQ(fake::calls("CPUSet"), "");  // a newer model keeps its probe clock and speed
  EXPECT_EQ(fake::calls("MemInitRealtimeMonMap"), "");
  EXPECT_EQ(trg_pfm_get(0, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(guard_area_count(), 0);
  EXPECT_EQ(target_settings_state().setup_clock, 40);

  // Unavailable power-on debugging is left alone; an older model has its
  // probe clock and speed reset and no performance triggers to cancel.
  target_settings_state().power_on = -1;
  fake::target().monitor_id = 1;
  fake::target().log.clear();
  anl_session_init();
  EXPECT_EQ(fake::calls("SetPowerONDebugMode"), "");
  EXPECT_EQ(fake::calls("CPUSet"), "CPUSetClockExternalProbe(0); CPUSetICESpeed(0)");
  EXPECT_EQ(fake::calls("SetAutoWait"), "");

  // The end on model 336: coverage released with the map information,
  // the performance triggers cancelled, the tables and the chip's option
  // table freed.
  fake::target().monitor_id = 336;
  ASSERT_EQ(trg_pfm_set(0, &start, &end), 0);
  opt_table_init(2);
  fake::target().log.clear();
  EXPECT_EQ(anl_session_exit(), 0);
  EXPECT_EQ(fake::calls("MapInitMapInfo"), "MapInitMapInfo()");
  EXPECT_EQ(fake::calls("MemInitAccessBusWidth("), "MemInitAccessBusWidth()");
  EXPECT_EQ(fake::calls("CancelPfm"), "CancelPfm(0,0)");
  EXPECT_TRUE(opt_table_state().rows.empty());
  EXPECT_EQ(trtrg_count(), -1);
}

// On model 328 the real-time monitor map is initialised and the coverage
// memory switched on; the simulator gets no emulator step.
TEST_F(Analysis, SessionStartByKindAndModel) {
  open(0, 328);
  EXPECT_EQ(anl_session_init(), 0);
  EXPECT_EQ(fake::calls("MemInitRealtimeMonMap"), "MemInitRealtimeMonMap()");
  EXPECT_EQ(fake::calls("EnvSetCovMemMode"), "EnvSetCovMemMode(1)");
  // The performance mode, not the event mode: the emulator stays in
  // event mode 0.
  EXPECT_EQ(fake::calls("PfmSetMode"), "PfmSetMode(2)");
  EXPECT_EQ(fake::target().event_mode, 0);
  open(1, 0);
  EXPECT_EQ(anl_session_init(), 0);
  for (const char* emulator_only : {"EnvSetRunMode", "EnvSetTrigMode", "BreakMap", "SeqSetDelay", "TrcInit", "EvtSetMode", "Pfm", "CPUSet"})
    EXPECT_EQ(fake::calls(emulator_only), "") << emulator_only;
  EXPECT_EQ(fake::calls("TrcSetControl"), "TrcSetControl(0)");
  EXPECT_EQ(fake::calls("SetTimerScale"), "SetTimerScale(0)");
  EXPECT_EQ(fake::calls("EnvSetCovMemMode"), "EnvSetCovMemMode(0)");
  // The end: coverage released with the map information, tables freed.
  fake::target().log.clear();
  EXPECT_EQ(anl_session_exit(), 0);
  EXPECT_EQ(fake::calls("MapInitMapInfo"), "");  // the fake simulator has no coverage memory
}

// A break whose data event the emulator refuses takes its code event
// back and leaves the slot free; in multi-trace mode the operations work
// on a table of their own; a short list gives the first entries in slot
// order.
TEST_F(Analysis, SlotKindsOnTheActiveTableAndTheirFailures) {
  open(0, 328);
  fake::target().refused_data_event = 1;
  const evbrk_record refused = event_break(0xFF8000, 0x100);
  EXPECT_EQ(evt_set_kind1(&refused), -1);
  EXPECT_EQ(fake::calls("EvtCancel("), "EvtCancel(1)");
  EXPECT_TRUE(fake::target().code_events.empty());
  EXPECT_EQ(evt_count_kind1(), 0);
  EXPECT_EQ(evt_free_count_kind1(), 8);
  fake::target().refused_data_event = 0;

  for (uint32_t i = 0; i < 3; ++i) {
    const trtrg_record t = trigger(0xFF9000 + 0x100 * i);
    ASSERT_EQ(trtrg_set(&t), 0);
  }
  trtrg_record two[2];
  ASSERT_EQ(trtrg_list(2, two), 0);
  EXPECT_EQ(two[0].address.address, 0xFF9000u);
  EXPECT_EQ(two[1].address.address, 0xFF9100u);
  fake::target().event_mode = 1;
  EXPECT_EQ(trtrg_count(), 0);
  const trtrg_record multi = trigger(0xFFA000);
  ASSERT_EQ(trtrg_set(&multi), 0);
  uint32_t ident = 0;
  int parts = 0;
  ASSERT_EQ(trtrg_slot_info(1, &ident, &parts), 0);
  EXPECT_EQ(ident, 0xFFA000u);
  fake::target().event_mode = 0;
  EXPECT_EQ(trtrg_count(), 3);
  EXPECT_EQ(trtrg_find(0xFFA000, two), -1);
  const trtrg_record unknown = trigger(0xFFB000);
  EXPECT_EQ(trtrg_disable(&unknown), -1);
  EXPECT_EQ(err_number_at(0), 296u);
}

// The built-ins' event numbers: the slot of the active table that holds
// the sequencer event at an address, and the slot of a trace trigger by
// its number, only on the emulator of model 328.
TEST_F(Analysis, EventNumbersOfSequencerEventsAndTraceTriggers) {
  open(0, 328);
  auto sequencer_event = [](uint32_t at) {
    seqevt_record r{};
    r.state = 1;
    r.part = 1;
    r.pass_count = 1;
    r.address = {at, 0, 0};
    return r;
  };
  const trtrg_record first = trigger(0xFF9000), second = trigger(0xFF9100);
  ASSERT_EQ(trtrg_set(&first), 0);  // slot 1
  const seqevt_record a = sequencer_event(0xFF8000), b = sequencer_event(0xFF8010);
  ASSERT_EQ(seqevt_set(&a), 0);  // slot 2
  ASSERT_EQ(seqevt_set(&b), 0);  // slot 3
  ASSERT_EQ(trtrg_set(&second), 0);  // slot 4
  EXPECT_EQ(brk_event_number(0xFF8000), 2);
  EXPECT_EQ(brk_event_number(0xFF8010), 3);
  EXPECT_EQ(brk_event_number(0xFF9000), 0);  // a trigger is no sequencer event
  EXPECT_EQ(brk_event_number(0xFF8020), 0);
  EXPECT_EQ(trigger_event_number(1), 1);
  EXPECT_EQ(trigger_event_number(4), 4);
  EXPECT_EQ(trigger_event_number(2), 0);  // slot 2 holds a sequencer event
  ASSERT_EQ(trtrg_cancel(&first), 0);
  EXPECT_EQ(trigger_event_number(1), 0);
  EXPECT_EQ(trigger_event_number(4), 4);

  // Event mode 1 looks in the multi-trace table, which holds its own.
  fake::target().event_mode = 1;
  EXPECT_EQ(brk_event_number(0xFF8000), 0);
  EXPECT_EQ(trigger_event_number(4), 0);
  ASSERT_EQ(seqevt_set(&b), 0);
  EXPECT_EQ(brk_event_number(0xFF8010), 1);
  fake::target().event_mode_unreadable = true;
  EXPECT_EQ(brk_event_number(0xFF8010), -1);
  EXPECT_EQ(trigger_event_number(4), 0);
  fake::target().event_mode_unreadable = false;
  fake::target().event_mode = 0;
  EXPECT_EQ(brk_event_number(0xFF8010), 3);

  // No other target numbers events for them.
  for (const auto& [type, model] : {std::pair{0, 336}, std::pair{0, 320}, std::pair{1, 328}, std::pair{2, 328}}) {
    fake::target().debug_type = type;
    fake::target().monitor_id = model;
    fake::bind();
    EXPECT_EQ(brk_event_number(0xFF8010), -1) << type << " " << model;
    EXPECT_EQ(trigger_event_number(4), -1) << type << " " << model;
  }
}

// The trace filter by event mode and model: in mode 0 the area's own
// access and address, in multi-trace mode with the FPGA bit a neutral
// filter while the caller's address is kept without mask or access; a
// refused filter keeps the old area. The control word is kept per mode
// on model 328 and answered as tracing on; performance mode keeps none.
TEST_F(Analysis, TraceSettingsByEventModeAndModel) {
  open(0, 328, 1);
  const deb_addr first{0x1000, 0, 0}, second{0x2000, 0, 0};
  fake::target().filters.clear();
  ASSERT_EQ(trc_set_data_area(0, &first, 0xFF00, 0x83), 0);
  EXPECT_EQ(fake::target().filters.back(), (std::vector<uint32_t>{0, 1, 1, 1, 0, 1, 0x1000, 0, 0, 0xFF00}));
  fake::target().event_mode = 1;
  ASSERT_EQ(trc_set_data_area(1, &second, 0xF0, 3), 0);
  EXPECT_EQ(fake::target().filters.back(), (std::vector<uint32_t>{1, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
  deb_addr a{};
  uint32_t mask = 1, access = 1;
  ASSERT_EQ(trc_get_data_area(1, &a, &mask, &access), 0);
  EXPECT_EQ(a.address, 0x2000u);
  EXPECT_EQ(mask, 0u);
  EXPECT_EQ(access, 0u);
  fake::target().filter_answer = 7;
  EXPECT_EQ(trc_set_data_area(1, &first, 0, 3), 7);
  ASSERT_EQ(trc_get_data_area(1, &a, &mask, &access), 0);
  EXPECT_EQ(a.address, 0x2000u);
  fake::target().filter_answer = 0;

  // Multi-trace: tracing off; single trace: on.
  ASSERT_EQ(trc_save_control(1), 0);
  fake::target().event_mode = 0;
  ASSERT_EQ(trc_set_enabled(1), 0);
  int on = -1;
  ASSERT_EQ(trc_get_control(&on), 0);
  EXPECT_EQ(on, 1);
  fake::target().event_mode = 2;
  EXPECT_EQ(trc_save_control(1), 0);
  EXPECT_EQ(trc_get_control(&on), -1);
  int full = 0;
  EXPECT_EQ(trc_get_saved_full_trace_mode(&full), -1);
  fake::target().event_mode = 1;
  ASSERT_EQ(trc_get_control(&on), 0);
  EXPECT_EQ(on, 0);
  fake::target().log.clear();
  fake::target().filters.clear();
  ASSERT_EQ(trc_apply_multi(), 0);
  EXPECT_EQ(fake::calls("TrcSetControl"), "TrcSetControl(1)");
  EXPECT_EQ(fake::target().filters.front(), (std::vector<uint32_t>{0, 1, 1, 1, 0, 0, 0, 0, 0, 0xFFFFFFFF}));
  fake::target().log.clear();
  fake::target().filters.clear();
  ASSERT_EQ(trc_apply_single(), 0);
  EXPECT_EQ(fake::calls("TrcSetControl"), "TrcSetControl(0)");
  ASSERT_EQ(fake::target().filters.size(), 2u);
  EXPECT_EQ(fake::target().filters[0], (std::vector<uint32_t>{0, 1, 1, 1, 0, 1, 0x1000, 0, 0, 0xFF00}));
  fake::target().filters.clear();
  ASSERT_EQ(trc_apply_off(), 0);
  EXPECT_EQ(fake::target().filters.back(), (std::vector<uint32_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0xFFFFFFFF}));

  // One set on model 320: the stored word itself.
  open(0, 320);
  fake::target().event_mode = 1;
  ASSERT_EQ(trc_set_enabled(1), 0);
  fake::target().event_mode = 0;
  ASSERT_EQ(trc_get_control(&on), 0);
  EXPECT_EQ(on, 0);
}

}  // namespace
