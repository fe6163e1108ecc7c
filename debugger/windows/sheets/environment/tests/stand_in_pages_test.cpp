// The hardware and area pages end to end: the emulator modules over the
// stand-in emulator take what OK sends, and a session started again from
// the set-up file the first one wrote shows it on the pages.
#include "debugger/engine/target/target_env.h"
#include "debugger/engine/target/target_settings.h"
#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

using Emu = CSetupEnvEmuPage;
using Chip = CSetupEnvMcuPage;
using Dbg = CSetupEnvDbgPage;
using Result = ui::PropertySheet::Result;

// One emulator model to run the test on: stand_in names the emulator to start, module the debugger
// module loaded over it.
struct ModelCase {
  const char* name;
  const char* stand_in;
  const char* module;
  bool fixed_pair;  // four debug areas, the first two fixed
};

class StandInPages : public envsheet::SheetFixture, public ::testing::WithParamInterface<ModelCase> {};

TEST_P(StandInPages, WhatOkSentIsOnTheEmulatorAndBackAfterARestart) {
  const ModelCase& c = GetParam();
  ide_->mcu_type = "KQ51339";
  ASSERT_TRUE(start_stand_in(c.stand_in));
  ASSERT_EQ(start_over_stand_in(c.module, ""), 0) << box_texts();
  {
    // The inner scope destroys the first sheet before the emulator is queried and the session
    // ends.
    auto s = open_on(35709);
    choose(s->emulation, {Emu::kVerifyOn, Emu::kVerifyOff}, Emu::kVerifyOff);
    // Each page is made active before its controls are used, and leaving the previous page must
    // succeed.
    ASSERT_TRUE(s->SetActivePage(s->PageIndexOf(35716)));
    choose(s->chip, {Chip::kWatchdogOn, Chip::kWatchdogOff}, Chip::kWatchdogOff);
    ASSERT_TRUE(s->SetActivePage(s->PageIndexOf(35708)));
    Dbg& d = s->debug_area;
    // The last area is taken because the first ones may be fixed.
    d.areas.Choose(d.areas.GetCount() - 1);
    d.OnSelChange(Dbg::kArea);
    // The bank is the upper part of the address: H'40 gives a start of 0x400000.
    d.Controls().text[Dbg::kBank] = "H'40";
    ASSERT_TRUE(d.ApplyPending()) << box_texts();
    ASSERT_EQ(s->PressOk(), Result::kOk) << box_texts();
  }
  // Starting at -1 shows that the 0 checked below was really written by verify_get().
  int32_t v = -1;
  ASSERT_EQ(verify_get(&v), 0);
  EXPECT_EQ(v, 0);
  ASSERT_EQ(wdt_get(&v), 0);
  EXPECT_EQ(v, 0);
  // Areas are numbered from 1 here, so the count is also the number of the last area.
  const int last = brkmap_count();
  WvdiMapRecord area{};
  ASSERT_EQ(brkmap_get(&area, last), 0);
  EXPECT_EQ(area.start.address, 0x400000u);
  // The end is inclusive: the area is 1 MB long with a fixed pair and 512 KB without.
  EXPECT_EQ(area.end, c.fixed_pair ? 0x4FFFFFu : 0x47FFFFu);

  // The session has to end before the restart, which must then show the choices from the set-up
  // file.
  EXPECT_EQ(DebGetCore()->EndSession(), 0);
  ASSERT_EQ(restart_over_stand_in(c.stand_in), 0) << box_texts();
  auto s = open_on(35709);
  EXPECT_TRUE(checked(s->emulation, Emu::kVerifyOff));
  ASSERT_TRUE(s->SetActivePage(s->PageIndexOf(35716)));
  EXPECT_TRUE(checked(s->chip, Chip::kWatchdogOff));
  ASSERT_TRUE(s->SetActivePage(s->PageIndexOf(35708)));
  const CReportListCtrl& list = s->debug_area.list;
  ASSERT_EQ(list.GetItemCount(), last);
  EXPECT_NE(list.rows().back().texts[0].find(c.fixed_pair ? "(400000..4FFFFF)" : "(400000..47FFFF)"),
            std::string::npos)
      << list.rows().back().texts[0];
  s->PressCancel();
}

// The name of each row becomes the suffix of its test name, so it has to be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Models, StandInPages,
                         ::testing::Values(ModelCase{"m328", "e2", "Wd513e2", true},
                                           ModelCase{"m320", "e3", "Wd513e3", true}),
                         [](const ::testing::TestParamInfo<ModelCase>& i) { return std::string(i.param.name); });

}  // namespace
