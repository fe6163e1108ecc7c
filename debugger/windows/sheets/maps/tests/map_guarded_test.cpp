// The memory-map sheet on model 336 (the scripted emulator): the guarded
// page alone, areas added and cancelled through it, the last attribute
// check put back, Close asking about an edit not yet added.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/breaks/guard_areas.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/sheets/maps/map_sheet.h"

namespace {

using G = CSetupGuardedPage;

// Starts a scripted session for every test. Guarded areas live in the engine, not in the page, so
// the tests check both guard_area_count() and the controls.
class GuardedPage : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    ide_->mcu_type = "KQ5F782";
    std::filesystem::create_directories(root_ + "lib/BootROM");
    // The stream is a temporary: it is closed at the end of this statement, so the file is
    // complete on disk before the session starts.
    std::ofstream(root_ + "lib/BootROM/KQ5F782_0000_E.mhx") << "S00B0000424F4F5420563031E9\n";
    ASSERT_EQ(start_scripted(336, "", "", 0, "Mcu Name=KQ5F782\r\n"), 0) << box_texts();
    take_log();
    err_clear();
    // The Close test expects exactly two boxes, so those from the start must not be counted.
    host_.boxes.clear();
  }
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  // Fills the fields and presses Add. The attributes are written without their command handler, so
  // the rule that puts back the last check does not step in; this is what lets a test send "0",
  // "0", "0".
  static void add(G& p, const char* start, const char* end, const char* read, const char* write, const char* code) {
    DialogControls& c = p.Controls();
    c.text[G::kStart] = start;
    p.OnEditChange(G::kStart);
    c.text[G::kEnd] = end;
    c.text[G::kRead] = read, c.text[G::kWrite] = write, c.text[G::kCode] = code;
    p.OnCommand(G::kAdd);
  }
};

TEST_F(GuardedPage, TheSheetHasOnlyTheGuardedPageAndAddSetsAnArea) {
  CSetupMapSheet s;
  ASSERT_TRUE(s.Open()) << box_texts();
  ASSERT_EQ(s.GetPageCount(), 1);
  EXPECT_EQ(&s.GetPage(0), &s.guarded);
  EXPECT_FALSE(s.button(ui::kSheetOkId)->shown) << "no Reset on this model";
  G& p = s.guarded;
  // One area set takes this count from 8 to 7, as checked again after the add.
  EXPECT_EQ(p.Controls().text[G::kRemaining], "8");
  for (int id : {G::kRead, G::kWrite, G::kCode}) EXPECT_EQ(p.Controls().text[id], "1") << id;
  add(p, "H'1000", "H'1FFF", "1", "0", "0");
  ASSERT_EQ(guard_area_count(), 1) << box_texts();
  GuardArea a{};
  ASSERT_EQ(guard_area_get(0, &a), 0);
  EXPECT_EQ(a.start.address, 0x1000u);
  EXPECT_EQ(a.end, 0x1FFFu);
  // Only read was ticked, which the engine holds as access 1.
  EXPECT_EQ(a.access, 1u);
  EXPECT_EQ(p.list.GetCount(), 1);
  EXPECT_EQ(p.Controls().text[G::kRemaining], "7");
  EXPECT_FALSE(p.modified);
  // An end before the start is refused (13) and the list stays.
  add(p, "H'3000", "H'2000", "1", "1", "1");
  EXPECT_EQ(guard_area_count(), 1);
  // The box text carries the error number as three digits, so 13 is looked for as "013".
  EXPECT_NE(box_texts().find("013"), std::string::npos) << box_texts();
}

TEST_F(GuardedPage, TheLastCheckIsPutBackAndAddWithoutAttributeCancels) {
  CSetupMapSheet s;
  ASSERT_TRUE(s.Open());
  G& p = s.guarded;
  add(p, "H'1000", "H'1FFF", "1", "1", "0");
  ASSERT_EQ(guard_area_count(), 1) << box_texts();
  // Selecting in the model does not load the fields; OnSelChange does, and it enables Delete as
  // well.
  p.list.SetSel(0, true);
  p.OnSelChange(G::kList);
  EXPECT_FALSE(p.Controls().disabled.count(G::kDelete));
  EXPECT_EQ(p.Controls().text[G::kCode], "0");
  // Read is still ticked here, so taking write away is a real edit and stays.
  p.Controls().text[G::kWrite] = "0";
  p.OnCommand(G::kWrite);
  EXPECT_TRUE(p.modified);
  // Cleared by hand so that the next step shows whether putting the last check back sets it again.
  p.modified = false;
  p.Controls().text[G::kRead] = "0";
  p.OnCommand(G::kRead);
  EXPECT_EQ(p.Controls().text[G::kRead], "1") << "the last check stays";
  EXPECT_FALSE(p.modified) << "putting it back is no edit";
  // Start and end match the area set at the top. With all three attributes off, Add removes that
  // area, and the count falls from 1 to 0.
  add(p, "H'1000", "H'1FFF", "0", "0", "0");
  EXPECT_EQ(guard_area_count(), 0) << box_texts();
}

TEST_F(GuardedPage, TheAreasEndWithTheSession) {
  {
    // The sheet lives only inside this block. The count of 1 after it shows that closing the page
    // does not take the area away; ending the session does.
    CSetupMapSheet s;
    ASSERT_TRUE(s.Open());
    add(s.guarded, "H'1000", "H'1FFF", "1", "0", "0");
  }
  ASSERT_EQ(guard_area_count(), 1) << box_texts();
  DebGetCore()->EndSession();
  EXPECT_EQ(guard_area_count(), 0) << "left to be cancelled in the next session's target";
}

TEST_F(GuardedPage, CloseAsksAboutAnAreaNotYetAdded) {
  CSetupMapSheet s;
  ASSERT_TRUE(s.Open());
  G& p = s.guarded;
  p.Controls().text[G::kStart] = "H'4000";
  p.OnEditChange(G::kStart);
  // The end is written without its handler; the edit of the start has already marked the page as
  // modified.
  p.Controls().text[G::kEnd] = "H'4FFF";
  host_.answers = {ide::kAnswerCancel};
  // Cancel keeps the sheet open and the edit pending, so the second OnClose has to ask again. Yes
  // then adds the area and lets the sheet close, which makes two boxes in all.
  EXPECT_FALSE(s.OnClose());
  EXPECT_TRUE(p.modified);
  host_.answers = {ide::kAnswerYes};
  EXPECT_TRUE(s.OnClose()) << box_texts();
  EXPECT_EQ(guard_area_count(), 1);
  EXPECT_EQ(host_.boxes.size(), 2u);
}

}  // namespace
