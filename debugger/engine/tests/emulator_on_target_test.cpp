// The engine's emulator services on the emulator modules of the build,
// over the stand-in emulator: what the engine keeps and sends must be
// what the emulator module holds and reads back.
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/run_mode.h"
#include "debugger/engine/analysis/sequencer.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/coverage/coverage.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/engine/registers/register_cache.h"
#include "debugger/engine/stop/stop_status.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/engine/tests/program_image.h"
#include "debugger/engine/tests/emulator_session.h"

namespace {

class OnEmulator : public ::testing::Test {
 protected:
  void open(const char* module) {
    std::string error;
    ASSERT_TRUE(session_.open(module, kChipLx, error)) << error << " " << err_number_at(0);
    ASSERT_EQ(DebInfoGetDebugType(), 0);
    err_clear();
  }
  void TearDown() override { session_.close(); }
  // The emulator's own record of a code (or data) event: its number, its
  // enable word and its address, or false when it holds none.
  static bool held(int32_t number, bool data, uint32_t* enabled = nullptr, uint32_t* address = nullptr) {
    uint32_t r[64] = {};
    const int32_t got = data ? CallWvdi16EvtReadDataEvent(number, r) : CallWvdi16EvtRead(number, r);
    if (got != 0) return false;
    if (enabled) *enabled = r[2];
    if (address) *address = r[5];
    return r[1] == static_cast<uint32_t>(number);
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
  static constexpr int kChipLx = 1;
  fixture::EmulatorSession session_;
};

// Both members start their analysis cleanly: the emulator holding no
// event answers "none", which is no failure of the reset.
TEST_F(OnEmulator, TheAnalysisResetOfTheSessionStartSucceeds) {
  for (const char* module : {"Wd513e2", "Wd513e3"}) {
    SCOPED_TRACE(module);
    open(module);
    EXPECT_EQ(anl_session_init(), 0) << err_number_at(0);
    EXPECT_EQ(err_count(), 0);
    EXPECT_EQ(run_is_normal(), 1);
    // Model 320 measures coverage on the host alone.
    EXPECT_EQ(anl_coverage_applies(), std::string(module) == "Wd513e2");
    session_.close();
  }
}

// Event breaks and trace triggers take their numbers from the engine's
// table; the emulator holds what the table says, switched and cancelled
// by number, and a change of event mode sends the enabled ones again.
TEST_F(OnEmulator, TheEmulatorHoldsTheEventsOfTheTable) {
  open("Wd513e2");
  const evbrk_record brk = event_break(0xFF8000, 0x0100);
  ASSERT_EQ(evt_set_kind1(&brk), 0) << err_number_at(0);
  const trtrg_record trg = trigger(0xFF9000);
  ASSERT_EQ(trtrg_set(&trg), 0) << err_number_at(0);
  uint32_t enabled = 0, address = 0;
  ASSERT_TRUE(held(1, false, &enabled, &address));
  EXPECT_EQ(address, 0xFF8000u);
  EXPECT_EQ(enabled, 1u);
  ASSERT_TRUE(held(1, true, nullptr, &address));
  EXPECT_EQ(address, 0x0100u);
  ASSERT_TRUE(held(2, false, nullptr, &address));
  EXPECT_EQ(address, 0xFF9000u);
  EXPECT_FALSE(held(2, true));

  ASSERT_EQ(evt_disable_kind1(&brk), 0);
  ASSERT_TRUE(held(1, false, &enabled));
  EXPECT_EQ(enabled, 0u);
  ASSERT_EQ(evt_mode_change(1), 0) << err_number_at(0);
  EXPECT_FALSE(held(2, false));
  ASSERT_EQ(evt_mode_change(0), 0) << err_number_at(0);
  EXPECT_TRUE(held(2, false));
  EXPECT_FALSE(held(1, false));  // disabled: not sent again
  ASSERT_EQ(trtrg_cancel(&trg), 0);
  EXPECT_FALSE(held(2, false));
  EXPECT_EQ(trtrg_count(), 0);
  EXPECT_EQ(evt_count_kind1(), 1);
}

// An event break's data condition reaches the emulator field by field,
// and eight breaks take the emulator's eight pairs.
TEST_F(OnEmulator, EventBreaksReachTheEmulatorFieldByField) {
  open("Wd513e2");
  evbrk_record brk = event_break(0xFF8000, 0x0100);
  brk.addr_mask = 0x00FF;
  brk.size = 1;
  brk.access = 2;
  brk.data_cond = 1;
  brk.negate = 1;
  brk.data = {0, 0x1234, 0};
  brk.data_mask = {0, 0xFF0F, 0};
  ASSERT_EQ(evt_set_kind1(&brk), 0) << err_number_at(0);
  uint32_t r[64] = {};
  ASSERT_EQ(CallWvdi16EvtReadDataEvent(1, r), 0);
  EXPECT_EQ(r[5], 0x0100u);   // address
  EXPECT_EQ(r[8], 0x00FFu);   // address mask
  EXPECT_EQ(r[12], 0x1234u);  // data
  EXPECT_EQ(r[15], 0xFF0Fu);  // data mask
  EXPECT_EQ(r[17], 1u);       // compared
  EXPECT_EQ(r[18], 1u);       // negated
  EXPECT_EQ(r[21], 2u);       // write
  EXPECT_EQ(r[22], 1u);       // word
  evbrk_record listed[8];
  ASSERT_EQ(evt_list_kind1(1, listed), 0);
  EXPECT_EQ(listed[0].data.low, 0x1234u);
  EXPECT_EQ(listed[0].negate, 1);
  // Eight numbers, each a code and a data event in the emulator.
  for (uint32_t i = 1; i < 8; ++i) {
    const evbrk_record more = event_break(0xFF8000 + 0x10 * i, 0x0100 + 2 * i);
    ASSERT_EQ(evt_set_kind1(&more), 0) << i << " " << err_number_at(0);
  }
  for (int32_t n = 1; n <= 8; ++n) EXPECT_TRUE(held(n, false) && held(n, true)) << n;
  const evbrk_record ninth = event_break(0xFF8100, 0x0200);
  EXPECT_EQ(evt_set_kind1(&ninth), -1);
  EXPECT_EQ(err_number_at(0), 295u);
  EXPECT_EQ(evt_count_kind1(), 8);
}

// SET RUNMODE on model 328 makes the tables anew: every event leaves the
// emulator and the engine alike; the real-time monitor areas follow the
// run mode.
TEST_F(OnEmulator, SetRunModeOnModel328CancelsEveryEvent) {
  open("Wd513e2");
  const trtrg_record a = trigger(0xFF9000), b = trigger(0xFF9100);
  ASSERT_EQ(trtrg_set(&a), 0);
  ASSERT_EQ(trtrg_set(&b), 0);
  ASSERT_TRUE(held(2, false));
  ASSERT_EQ(run_set_mode(0), 0) << err_number_at(0);
  EXPECT_EQ(trtrg_count(), 0);
  EXPECT_FALSE(held(1, false));
  EXPECT_FALSE(held(2, false));
  EXPECT_EQ(run_is_normal(), 1);

  // A real-time monitor area in use is sent again with the access of the
  // new run mode: 2 outside the normal mode, 3 in it.
  const deb_addr window{0x1000, 0, 0};
  ASSERT_EQ(rtmem_map_set(&window, 0), 0) << err_number_at(0);
  deb_addr read{};
  int32_t access = 0;
  ASSERT_EQ(CallWvdi16MemReadRealtimeMonMap(0, &read, &access), 0);
  EXPECT_EQ(access, 3);
  ASSERT_EQ(run_set_mode(1), 0) << err_number_at(0);
  EXPECT_EQ(run_is_normal(), 0);
  ASSERT_EQ(CallWvdi16MemReadRealtimeMonMap(0, &read, &access), 0);
  EXPECT_EQ(read.address, 0x1000u);
  EXPECT_EQ(access, 2);
  ASSERT_EQ(run_set_mode(0), 0) << err_number_at(0);
  ASSERT_EQ(CallWvdi16MemReadRealtimeMonMap(0, &read, &access), 0);
  EXPECT_EQ(access, 3);
}

// Coverage on model 328: the areas the engine lists are the ones the
// emulator measures (adjacent areas merge, a cancel splits), and after a
// run the instruction bytes executed read covered, the bytes beyond the
// stop not.
TEST_F(OnEmulator, CoverageMeasuredByTheEmulatorOverARun) {
  open("Wd513e2");
  ASSERT_TRUE(anl_coverage_applies());
  const cov_area low{{0xFF0000, 0, 0}, 0xFF000F}, high{{0xFF0010, 0, 0}, 0xFF001F};
  ASSERT_EQ(cov_set_area(&low), 0) << err_number_at(0);
  ASSERT_EQ(cov_set_area(&high), 0) << err_number_at(0);
  int count = 0;
  cov_area areas[kCovMaxAreas];
  cov_get_areas(&count, areas);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(areas[0].end, 0xFF001Fu);
  const cov_area hole{{0xFF0018, 0, 0}, 0xFF0019};
  ASSERT_EQ(cov_cancel(0, &hole), 0) << err_number_at(0);
  cov_get_areas(&count, areas);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(areas[0].end, 0xFF0017u);
  EXPECT_EQ(areas[1].start.address, 0xFF001Au);

  // Four NOPs, then a break on the fifth byte.
  const uint8_t code[8] = {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
  const deb_addr at{0xFF0000, 0, 0};
  ASSERT_EQ(CallWvdiMemWrite(&at, 0, sizeof code, code), 0) << err_number_at(0);
  ASSERT_EQ(reg_write(reg_id_of_name("SSP"), 0x800), 0);
  ASSERT_EQ(reg_write(reg_id_of_name("PS"), 0x20), 0);
  ASSERT_EQ(reg_write(reg_id_of_name("IP"), 0xFF0000), 0);
  ASSERT_EQ(cov_enable(1), 0) << err_number_at(0);
  const deb_addr stop{0xFF0004, 0, 0};
  ASSERT_EQ(brk_set_at(&stop), 0) << err_number_at(0);
  const std::string report = fixture::run_to_stop(kRunGo);
  ASSERT_EQ(exec_state().saved.word[kStopAddress] & 0xFFFFFF, 0xFF0004) << report;
  uint8_t cells[16];
  ASSERT_EQ(cov_read_map(&low, cells), 0) << err_number_at(0);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(cov_is_hit(cells[i])) << i;
  for (int i = 5; i < 16; ++i) EXPECT_FALSE(cov_is_hit(cells[i])) << i;
  uint32_t covered = 0, measured = 0;
  ASSERT_EQ(cov_count_range(&low, 0, &covered, &measured), 0) << err_number_at(0);
  EXPECT_EQ(covered, 4u);
}

// The emulator measures four blocks of a megabyte, two of them fixed: an
// area in a fifth block is refused, and the engine keeps the list the
// emulator still measures.
TEST_F(OnEmulator, ARefusedCoverageAreaLeavesEngineAndEmulatorAlike) {
  open("Wd513e2");
  const cov_area third{{0x100000, 0, 0}, 0x1000FF}, fourth{{0x200000, 0, 0}, 0x2000FF},
      fifth{{0x300000, 0, 0}, 0x3000FF};
  ASSERT_EQ(cov_set_area(&third), 0) << err_number_at(0);
  ASSERT_EQ(cov_set_area(&fourth), 0) << err_number_at(0);
  EXPECT_NE(cov_set_area(&fifth), 0);
  EXPECT_GE(err_count(), 1);
  int count = 0;
  cov_area areas[kCovMaxAreas];
  cov_get_areas(&count, areas);
  ASSERT_EQ(count, 2);
  EXPECT_EQ(areas[0].start.address, 0x100000u);
  EXPECT_EQ(areas[1].start.address, 0x200000u);
  WvdiMapRecord blocks[4] = {};
  ASSERT_EQ(CallWvdi16BreakMapRead(blocks), 0);
  EXPECT_EQ(blocks[2].start.address, 0x100000u);
  EXPECT_EQ(blocks[3].start.address, 0x200000u);
}

// The trace settings the engine keeps are the ones the emulator holds
// after they are sent for the single and the multi-trace.
TEST_F(OnEmulator, TraceSettingsReachTheEmulator) {
  for (const char* module : {"Wd513e2", "Wd513e3"}) {
    SCOPED_TRACE(module);
    open(module);
    ASSERT_EQ(trc_set_multi_size(5), 0) << err_number_at(0);
    ASSERT_EQ(trc_set_full_trace_mode(1), 0) << err_number_at(0);
    ASSERT_EQ(trc_apply_multi(), 0) << err_number_at(0);
    int32_t size = -1, full = -1;
    ASSERT_EQ(CallWvdi16TrcReadMultiTraceSize(&size), 0);
    EXPECT_EQ(size, 5);
    ASSERT_EQ(trc_apply_single(), 0) << err_number_at(0);
    ASSERT_EQ(CallWvdi16TrcReadBufferFullTraceMode(&full), 0);
    EXPECT_EQ(full, 1);
    session_.close();
  }
}

}  // namespace
