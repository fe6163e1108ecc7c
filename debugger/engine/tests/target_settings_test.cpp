/*
 * Checks the engine's per-target settings against a fake target, from automatic wait and voltage
 * limits to optional features and the applied MCU set-up. Each test starts as an emulator of model
 * 336 with chip 64, and a test that needs another model or chip calls the fixture's emulator()
 * again, which wipes what it had set in the fake. The target side is checked through
 * fake::calls(), which gives the logged calls matching a name, joined by "; ". The engine side is
 * checked through return values, getters and the exposed state structures.
 */
#include <gtest/gtest.h>

#include <string>

#include "debugger/core/bindings/binding.h"
#include "debugger/engine/breaks/break_list.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/target/mcu_setup.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/engine/target/menu_by_model.h"
#include "debugger/engine/target/optional_features.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/engine/tests/fake_target.h"

namespace {

class TargetSettings : public ::testing::Test {
 protected:
  void SetUp() override { emulator(336); }
  // The option table and its reader are cleared explicitly, so that neither the rows nor the
  // item_reader of one test can decide a feature condition in the next.
  void TearDown() override {
    opt_table_init(0);
    opt_table_state().item_reader = nullptr;
    fake::reset_engine();
  }
  // The order counts: the reset comes first because it would wipe the fields, and bind() comes
  // last so that the engine is bound with the fields in place.
  static void emulator(int32_t model, int32_t chip = 64) {
    fake::reset_engine();
    fake::target().debug_type = kDebugEmulator;
    fake::target().monitor_id = model;
    fake::target().chip = chip;
    fake::bind();
  }
};

// The value never falls as a positive clock rises, and each step is tested at its edge where one
// is listed: on chip 80 a clock of 33 still gives 0 and 34 gives 1. A clock of 0 gets the same
// value as the fastest clock in the table, 7 on chip 64 and 15 on chip 80, and so does -5 on chip
// 64.
TEST_F(TargetSettings, AutomaticWaitByClockOnChips64And80) {
  struct Case {
    int32_t chip, clock, value;
  } cases[] = {{64, 16, 1},  {64, 25, 1},  {64, 26, 1},  {64, 60, 3},  {64, 200, 7},  {64, 300, 7},
               {64, 0, 7},   {64, -5, 7},  {80, 16, 0},  {80, 33, 0},  {80, 34, 1},   {80, 60, 1},
               {80, 132, 3}, {80, 264, 7}, {80, 300, 15}, {80, 0, 15}};
  for (const Case& c : cases) {
    emulator(336, c.chip);
    EXPECT_EQ(autowait_for_clock(c.clock), c.value) << c.chip << " " << c.clock;
  }
  fake::target().debug_type = kDebugSimulator;
  fake::bind();
  EXPECT_EQ(autowait_for_clock(16), 0);
}

// The target receives a table position while the getter answers with the value last set. So 7 goes
// out as 3, and 4 is still read back as 4 although the table has no entry for it.
TEST_F(TargetSettings, AutomaticWaitSendsTheTablePositionAndRemembersTheValue) {
  int32_t value = -1;
  EXPECT_EQ(autowait_get(&value), 0);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(autowait_set(7), 0);
  EXPECT_EQ(autowait_set(4), 0);  // not in the table: position 5
  EXPECT_EQ(fake::calls("SetAutoWait"), "SetAutoWait(3); SetAutoWait(5)");
  EXPECT_EQ(autowait_get(&value), 0);
  EXPECT_EQ(value, 4);
}

TEST_F(TargetSettings, VoltageCodesAndTheWatchRange) {
  EXPECT_EQ(volt_code(5.75), 223);
  EXPECT_EQ(volt_code(2.0), 77);
  // A lower code not below the upper one is refused.
  EXPECT_EQ(volt_watch_range_set(2.0, 2.0), -1);
  // The setter stores 6.0 without comparing it to the upper limit; the pair is refused when it is
  // applied. The refusal changes neither limit, and the refused range before it left the upper one
  // at 5.75.
  volt_lower_set(6.0);
  EXPECT_EQ(volt_watch_apply(), -1);
  double upper = 0, lower = 0;
  volt_limits_get(&upper, &lower);
  EXPECT_EQ(upper, 5.75);
  EXPECT_EQ(lower, 6.0);
}

// Kind 3 is spelled out as /READ/WRITE on model 336, while model 320 leaves those columns blank so
// that the addresses stay aligned. The number of areas depends on the model too, 2 against 4.
TEST_F(TargetSettings, BreakMapLinesByModelAndCutToSize) {
  const WvdiMapRecord area{{0x121000, 0, 0}, 0x1210FF, 3, {}};
  char line[64];
  brkmap_line(1, &area, line, sizeof line);
  EXPECT_STREQ(line, "DEBUG1   /READ/WRITE     12    (121000..1210FF)");
  // A size of 10 leaves nine characters and the terminator, so the cut falls just before the
  // access text.
  brkmap_line(1, &area, line, 10);
  EXPECT_STREQ(line, "DEBUG1   ");
  // A record of zeros counts as unset and prints its name alone, without trailing blanks.
  const WvdiMapRecord unset{};
  brkmap_line(2, &unset, line, sizeof line);
  EXPECT_STREQ(line, "DEBUG2");
  EXPECT_EQ(brkmap_count(), 2);
  emulator(320);
  brkmap_line(4, &area, line, sizeof line);
  EXPECT_STREQ(line, "DEBUG4                   12    (121000..1210FF)");
  EXPECT_EQ(brkmap_count(), 4);
}

TEST_F(TargetSettings, BreakMapSetOnlyWhenTheAreaChanges) {
  // Area 2 of the engine's call is index 1 of the fake's array, as areas count from 1.
  fake::target().break_map[1] = {{0x2000, 0, 0}, 0x20FF, 1, {}};
  WvdiMapRecord same{{0x2000, 0, 0}, 0x20FF, 1, {}};
  EXPECT_EQ(brkmap_set(&same, 2), 0);
  EXPECT_EQ(fake::calls("BreakMapSet"), "");
  // The addresses stay equal, so this shows that a change of kind alone is enough to send the area
  // again.
  same.kind = 4;
  EXPECT_EQ(brkmap_set(&same, 2), 0);
  EXPECT_EQ(fake::calls("BreakMapSet"), "BreakMapSet(002000,0020FF,4)");
}

TEST_F(TargetSettings, RealTimeAreaLines) {
  char line[64];
  // An area is given by its first address only and its end is worked out: 0x1000 + 0xFF = 0x10FF.
  // Here 0xFFFFFFFF marks an unset area, not 0 as in the break map.
  const deb_addr set{0x1000, 0, 0}, unset{0xFFFFFFFFu, 0, 0};
  rtmem_line(1, &set, line, sizeof line);
  EXPECT_STREQ(line, "AREA1     001000..0010FF");
  rtmem_line(2, &unset, line, sizeof line);
  EXPECT_STREQ(line, "AREA2");
}

TEST_F(TargetSettings, PowerOnDebugBecomesUnavailableWhenSendingFails) {
  EXPECT_EQ(pwron_dbg_set(1), 0);  // unavailable: nothing sent
  EXPECT_EQ(fake::calls("SetPowerON"), "");
  // The state starts at -1, which makes a set succeed without reaching the target. Writing 0 makes
  // the setting available, so the next set is sent and remembered.
  target_settings_state().power_on = 0;
  EXPECT_EQ(pwron_dbg_set(1), 0);
  EXPECT_EQ(power_on_debug_get(), 1);
  fake::target().power_on_answer = 5;
  // The target's 5 is handed to the caller unchanged and the state falls back to -1. The getter
  // does not show that -1 but answers 0.
  EXPECT_EQ(pwron_dbg_set(2), 5);
  EXPECT_EQ(target_settings_state().power_on, -1);
  EXPECT_EQ(power_on_debug_get(), 0);
}

TEST_F(TargetSettings, LiveEditClearsTheBreakCommandsWhileStoppedOnModel328) {
  emulator(328);
  for (int on : {1, 0}) {
    // The flag alone does not touch the menu; menu_update_break_live() carries it into the command
    // words. Going from on to off shows that the update sets kB5 again as well as clearing it.
    brk_live_edit_set(on);
    menu_update_break_live();
    for (int id : {35561, 35562, 35563, 35567, 35568, 35569})
      EXPECT_EQ((menu_word(id) & kB5) != 0, on == 0) << id << " live edit " << on;
  }
  brk_live_edit_set(0);
}

int item_reader(int32_t item, char* out, size_t size) {
  // Item values travel as text. Item 7 is 12, binary 1100, so mask 4 matches and mask 1 does not;
  // other items read 0 and match no mask.
  std::snprintf(out, size, "%d", item == 7 ? 12 : 0);
  return 0;
}

TEST_F(TargetSettings, FeatureConditionsAndTexts) {
  opt_table_state().item_reader = item_reader;
  struct Case {
    const char* text;
    int usable;
  } cases[] = {
      {"1:A,2:B", 2},
      {"1:A,2:B:E:8", 2},       // model 336 is bit 8
      {"1:A,2:B:E:2", 1},       // only on model 328
      {"1:A,2:B:C:7&4", 2},     // item 7 is 12: bit 4 set
      {"1:A,2:B:C:7&1", 1},
      {"1:A,2:B:X:1", 1},       // another letter drops the feature
      {"1:A,2:B:E", 1},         // no mask to read
      {"1:A,2:B:", 2},          // an empty condition counts
      {"nothing,1:A", 1},       // without ":" no feature
  };
  // The table is rebuilt for each case so that features of the previous text cannot be counted.
  for (const Case& c : cases) {
    opt_table_init(1);
    opt_row_set_text(0, c.text);
    EXPECT_EQ(static_cast<int>(opt_table_state().rows[0].features.size()), c.usable) << c.text;
    // A row left with one feature offers no choice, so the count is reported as 0 and not 1.
    EXPECT_EQ(opt_feature_count(), c.usable > 1 ? c.usable : 0) << c.text;
  }
  std::string long_text = "1:A,2:Trace Enhancement";
  while (long_text.size() < 2048) long_text += ",3:C";
  // The text is now 2058 characters long: 23 at the start, 507 additions of 4, and 7 for this last
  // feature. The row has to drop the end, and what it keeps must finish with a complete ",3:C".
  long_text += ",4:LAST";
  opt_table_init(1);
  opt_row_set_text(0, long_text.c_str());
  ASSERT_LT(opt_table_state().rows[0].text.size(), kOptTextField);
  EXPECT_EQ(opt_table_state().rows[0].text.substr(opt_table_state().rows[0].text.size() - 4), ",3:C");
  EXPECT_EQ(opt_has_feature(1), 1);
  std::string name;
  EXPECT_EQ(opt_feature_name(1, &name), 0);
  EXPECT_EQ(name, "Trace Enhancement");
  // An index out of range also empties the name, so the caller is not left with the text of the
  // earlier call.
  EXPECT_EQ(opt_feature_name(5000, &name), -1);
  EXPECT_EQ(name, "");
}

TEST_F(TargetSettings, FeatureWithoutASelectedRow) {
  opt_table_init(0);
  // Without a selected row feature 0 still counts as present, yet it cannot be selected.
  EXPECT_EQ(opt_has_feature(0), 1);
  EXPECT_EQ(opt_has_feature(1), 0);
  EXPECT_EQ(opt_feature_select(0), -1);
  uint8_t bytes[4];
  opt_table_init(1);
  // Slashes divide the part before the colon into parameters, each stored as one byte: 1, 2 and
  // 300 & 0xFF = 44.
  opt_row_set_text(0, "1/2/300:A,4:B");
  EXPECT_EQ(opt_feature_params(0, bytes, sizeof bytes), 3);
  EXPECT_EQ(bytes[2], 300 & 0xFF);
  // A selection over a serial link without the capability bit pushes 300.
  EXPECT_EQ(opt_feature_select(1), 0);
  // The selection itself answered 0, so this condition shows only in the error list, not in the
  // return value.
  EXPECT_EQ(err_number_at(0), kErrNeedsUsb);
}

TEST_F(TargetSettings, TheAppliedSetUpOutlivesTheCallersRecord) {
  mcu_setup_forget();
  EXPECT_EQ(mcu_addr_in_rom(nullptr), 0);
  {
    // The record dies at the end of this block. The address checks below would read a dead object
    // if the engine had kept a pointer to it and not a copy.
    McuSetup s;
    s.rom_area[0] = 0xFF0000;
    s.rom_area[3] = 0xFFFFFF;
    s.command9_flag = 3;
    EXPECT_EQ(mcu_setup_apply(&s), 0);
  }
  // The area includes its first address: 0xFF0000 is inside and 0xFEFFFF, one below, is not.
  const deb_addr inside{0xFF8000, 0, 0}, first{0xFF0000, 0, 0}, below{0xFEFFFF, 0, 0};
  EXPECT_EQ(mcu_addr_in_rom(&inside), 1);
  EXPECT_EQ(mcu_addr_in_rom(&first), 1);
  EXPECT_EQ(mcu_addr_in_rom(&below), 0);
  // Forgetting the set-up keeps this ROM area out of later tests.
  mcu_setup_forget();
}

}  // namespace
