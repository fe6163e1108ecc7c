// The memory-map sheet on model 328 (Wd513e2 over the stand-in emulator):
// the emulator's list with its memory types, no mirror button on the
// chip's own models, and Reset taking at most two internal-ROM areas from
// the end of the chip's first list.
#include <gtest/gtest.h>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/sheets/maps/map_sheet.h"

namespace {

inline constexpr uint32_t kTypeInternalRom = 2;

class MapOnEmulator : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    ide_->mcu_type = "KQ51339";
    ASSERT_TRUE(start_stand_in("e2"));
    ASSERT_EQ(start_over_stand_in("Wd513e2", ""), 0) << box_texts();
    err_clear();
    host_.boxes.clear();
  }
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
};

TEST_F(MapOnEmulator, TheListShowsTheTypesAndResetTakesTheChipsInternalRom) {
  CSetupMapSheet s;
  ASSERT_TRUE(s.Open()) << box_texts();
  EXPECT_EQ(&s.GetPage(0), &s.list);
  ASSERT_EQ(s.list.list.columns().size(), 1u);
  EXPECT_NE(s.list.list.columns()[0].header.find("type"), std::string::npos);
  EXPECT_FALSE(s.list.Controls().is_shown(CSetupMapListPage::kMirror));
  host_.answers = {ide::kAnswerYes};
  EXPECT_TRUE(s.ResetMap()) << box_texts();
  bool ok = false;
  int roms = 0;
  for (const map_area& a : DebReadMap(ok))
    if (map_area_type(a) == kTypeInternalRom) ++roms;
  EXPECT_TRUE(ok);
  const int chip_roms = DebGetCore()->mcu_info().GetDefaultAreaCount(0);
  EXPECT_LE(roms, 2);
  if (chip_roms > 0) {
    EXPECT_GE(roms, 1);
  }
  EXPECT_EQ(s.list.list.GetItemCount() > 0, true);
  err_clear();
}

}  // namespace
