// The performance sheet on the scripted emulator: model 328 in its
// performance event mode (four areas of numbered events) and model 336
// (two trigger pairs on code addresses); and the display settings record.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/core/object/target_info.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/breaks/performance_triggers.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/performance/performance_page.h"
#include "ide/shared/host_link.h"

namespace {

using P = CAnlPfmKIVEP2Page;

inline constexpr char kStopped[] = "WvdiExecReadStatusMCU 0 0=10\nWvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtRead 3\n";

class Performance : public envtest::EnvFixture {
 protected:
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  void model_328() {
    ASSERT_EQ(start_scripted(328, "", std::string(kStopped) + "Wvdi16EvtReadMode 0 0=2\nWvdiEnvGetChip 64\n"), 0)
        << box_texts();
    take_log();
    err_clear();
    host_.boxes.clear();
  }
  void model_336() {
    // The chip type and both image files have to be in place before start_scripted, because a
    // model 336 session loads the boot-ROM image as it starts.
    ide_->mcu_type = "KQ5F782";
    std::filesystem::create_directories(root_ + "lib/BootROM");
    for (const char* chip : {"0000", "4300"})
      std::ofstream(root_ + "lib/BootROM/KQ5F782_" + chip + "_E.mhx") << "S00B0000424F4F5420563031E9\n";
    ASSERT_EQ(start_scripted(336, "", std::string(kStopped) + "Wvdi16EvtGetDataEventMaxNumber 4\n", 0,
                             "Mcu Name=KQ5F782\r\n"),
              0)
        << box_texts();
    take_log();
    err_clear();
    host_.boxes.clear();
  }
  std::unique_ptr<CAnlPfmSheet> open() {
    auto s = std::make_unique<CAnlPfmSheet>();
    EXPECT_EQ(s->GetPageCount(), 1);
    EXPECT_TRUE(s->Open()) << box_texts();
    return s;
  }
  static void type(P& p, int start_or_end, const char* address) {
    // start_or_end indexes the page's address fields: 0 is START, 1 is END.
    p.Controls().text[P::kAddress[start_or_end]] = address;
    p.OnEditChange(P::kAddress[start_or_end]);
  }
  static void choose_area(P& p, int area) {
    p.areas.Choose(area);
    p.OnSelChange(P::kArea);
  }
  static int kind_of(int number) {
    // Gives the parts an event number holds, kPartCode or kPartData in these tests, and 0 when the
    // read fails, which the tests take as no such event.
    evt_record code{}, data{};
    int parts = 0;
    return pfmevt_get(number, &code, &data, &parts) == 0 ? parts : 0;
  }
};

TEST_F(Performance, Area3ProgramsEvents5And6AndItsDeleteRemovesThem) {
  model_328();
  auto s = open();
  P& p = s->page;
  ASSERT_EQ(p.areas.GetCount(), 4);
  EXPECT_EQ(p.kind_combos[0].GetCount(), 2);
  EXPECT_TRUE(p.Controls().is_shown(P::kStartDetail));
  EXPECT_FALSE(p.Controls().disabled.count(P::kStartDetail));
  EXPECT_FALSE(p.Controls().is_shown(P::kEventList));
  // Areas count from 0 here and own two event numbers: index 2 is AREA3, with START at 2 * 2 + 1 =
  // 5 and END at 6. Set writes START as a code event and END, with kind 1, as a data event.
  choose_area(p, 2);
  type(p, 0, "H'F000");
  p.kind_combos[1].Choose(1);
  p.OnSelChange(P::kEndKind);
  type(p, 1, "H'E000");
  p.OnCommand(P::kSet);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
  EXPECT_EQ(kind_of(5), kPartCode);
  EXPECT_EQ(kind_of(6), kPartData);
  ASSERT_EQ(p.list.GetItemCount(), 1);
  EXPECT_EQ(p.list.GetItemText(0, P::kAreaColumn), "AREA3");
  EXPECT_EQ(p.list.GetItemText(0, P::kEndKindColumn), "Data");
  EXPECT_EQ(p.list.GetItemText(0, P::kState), "enable");
  EXPECT_FALSE(p.modified);

  p.list.SetSelected(0, true);
  p.OnSelChange(P::kList);
  EXPECT_EQ(p.area, 2);
  // One Delete on the row removes both events of the pair; leaving one would keep half an area
  // programmed.
  p.OnCommand(P::kDelete);
  EXPECT_EQ(kind_of(5), 0);
  EXPECT_EQ(kind_of(6), 0);
  EXPECT_EQ(p.list.GetItemCount(), 0);
}

TEST_F(Performance, AnAreaWithoutItsEndIsNotListedAndAnEmptyEndIsRefused) {
  model_328();
  // Number 7 is the START of AREA4 (3 * 2 + 1). Set directly through the engine, without its END
  // in 8, it gives the emulator an area the page did not make.
  evt_record start{};
  start.number = 7;
  start.addr_valid = 1;
  start.address.address = 0xF100;
  ASSERT_EQ(pfmevt_set(&start, nullptr), 0);
  auto s = open();
  P& p = s->page;
  EXPECT_EQ(p.list.GetItemCount(), 0) << "AREA4 has no END";
  choose_area(p, 0);
  type(p, 0, "H'F000");
  type(p, 1, "");
  p.OnCommand(P::kSet);
  EXPECT_NE(box_texts().find("[40006]"), std::string::npos) << box_texts();
  // The refusal comes before START is written: event 1 is still missing and the edit still counts
  // as unset.
  EXPECT_EQ(kind_of(1), 0);
  EXPECT_TRUE(p.modified);

  // Leaving the page asks; No keeps the edits in the fields.
  host_.answers = {ide::kAnswerNo};
  EXPECT_TRUE(p.OnKillActive());
  EXPECT_FALSE(p.modified);
  EXPECT_EQ(p.Controls().text[P::kStartAddress], "H'F000");
}

TEST_F(Performance, Model336HasTwoCodeAreasAndSetsADisabledPair) {
  model_336();
  auto s = open();
  P& p = s->page;
  ASSERT_EQ(p.areas.GetCount(), 2);
  EXPECT_EQ(p.kind_combos[0].GetCount(), 1);
  EXPECT_TRUE(p.Controls().disabled.count(P::kStartDetail));
  EXPECT_TRUE(p.Controls().disabled.count(P::kEndDetail));
  choose_area(p, 1);
  type(p, 0, "H'F000");
  type(p, 1, "H'F010");
  // The test writes both buttons of the pair as a click would leave them, then reports the click,
  // which is when the page looks at them.
  p.Controls().text[P::kEnabled] = "0";
  p.Controls().text[P::kDisabled] = "1";
  p.OnCommand(P::kDisabled);
  p.OnCommand(P::kSet);
  EXPECT_TRUE(host_.boxes.empty()) << box_texts();
  deb_addr a{}, b{};
  // Starts at -1 so that a trg_pfm_get that left it alone could not pass for the expected 0.
  // Trigger 1 is the second area, AREA2.
  int32_t on = -1;
  ASSERT_EQ(trg_pfm_get(1, &a, &b, &on), 0);
  EXPECT_EQ(a.address, 0xF000u);
  EXPECT_EQ(b.address, 0xF010u);
  EXPECT_EQ(on, 0);
  ASSERT_EQ(p.list.GetItemCount(), 1);
  EXPECT_EQ(p.list.GetItemText(0, P::kAreaColumn), "AREA2");
  EXPECT_EQ(p.list.GetItemText(0, P::kState), "disable");
}

TEST(PerformanceSettings, ReadBackBitForBit) {
  DebPfmSettings s;
  // The -1 in these variables is none of the defaults, so a value GetAll failed to fill in would
  // show.
  int type = -1, mode = -1, section = -1;
  double lower = -1, width = -1;
  s.GetAll(&type, &mode, &section, &lower, &width);
  EXPECT_EQ(type, 1);
  EXPECT_EQ(mode, 1);
  EXPECT_EQ(section, 0);
  // The lower bound is 2^48 - 1, which a double holds exactly and a float would round. The width
  // is a NaN, which compares unequal even to itself, so the check goes through the 64-bit
  // patterns.
  const double odd_lower = 281474976710655.0, odd_width = std::bit_cast<double>(uint64_t{0x7FF0000000000001});
  s.SetAll(0, 0, 3, odd_lower, odd_width);
  s.GetAll(&type, &mode, &section, &lower, &width);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(section, 3);
  EXPECT_EQ(std::bit_cast<uint64_t>(lower), std::bit_cast<uint64_t>(odd_lower));
  EXPECT_EQ(std::bit_cast<uint64_t>(width), uint64_t{0x7FF0000000000001}) << "a NaN keeps its bits";
}

}  // namespace
