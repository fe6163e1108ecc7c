// The event hit window on model 328 (Wd513e2 over the stand-in emulator):
// its rows by group with their level and kind texts, and the marks a row
// hit again and again cycles through, starting empty again when the
// window opens anew.
#include <gtest/gtest.h>

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/analysis/event_slots.h"
#include "debugger/engine/analysis/event_tables.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis_setup/event-hit/event_hit_dialog.h"

namespace {

using H = CEvtHitInfoDlg;

class EventHit : public envtest::EnvFixture {
 protected:
  void SetUp() override {
    EnvFixture::SetUp();
    // Before the session makes its dialogs.
    DebRegisterEventHitWindow();
    ide_->mcu_type = "KQ51339";
    ASSERT_TRUE(start_stand_in("e2"));
    ASSERT_EQ(start_over_stand_in("Wd513e2", ""), 0) << box_texts();
    err_clear();
  }
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  // A code event on one exact address. The same record serves as a sequencer level and as a spare
  // event, depending on which call it is passed to.
  static seqevt_record code_event(uint32_t address) {
    seqevt_record r{};
    r.state = 1;
    r.part = 1;
    r.pass_count = 1;
    r.address.address = address;
    r.addr_mask = 0xFFFFFFFF;
    return r;
  }
  // Builds the status of a stop caused by the sequencer event at this address. Slots count from 1
  // and the hit word from bit 0, so slot 3 sets the value 4. Without a slot the word stays zero
  // and the test fails, which also avoids a shift by a negative count. The levels value goes into
  // the level word as given.
  static stop_status hit_slot(uint32_t address, int levels = 0) {
    stop_status s{};
    const int slot = evtab_find_in(kTableNormal, address, kSlotSequencer);
    EXPECT_GT(slot, 0);
    if (slot > 0) s.word[kStopHitWordB] = static_cast<int32_t>(1u << (slot - 1));
    s.word[kStopLevel] = levels;
    return s;
  }
};

TEST_F(EventHit, TheRowsNameTheirGroupAndLevelOrKind) {
  {
    // A scope of its own ends this dialog before any event is set, so the filled one below starts
    // from scratch.
    H empty;
    empty.OnInitDialog();
    EXPECT_EQ(empty.list.GetItemCount(), 0) << "nothing that can be hit";
  }
  seqevt_record levels[2] = {code_event(0xF000), code_event(0xF010)};
  ASSERT_EQ(seqlvl_set(2, levels, nullptr), 0) << err_number_at(0);
  const seqevt_record spare = code_event(0xF100);
  ASSERT_EQ(seqevt_set(&spare), 0);
  trtrg_record t{};
  t.part = 2;
  t.trig_valid = 1;
  t.address.address = 0xFF9000;
  ASSERT_EQ(trtrg_set(&t), 0) << err_number_at(0);

  H d;
  d.OnInitDialog();
  ASSERT_EQ(d.list.GetItemCount(), 4);
  std::vector<std::string> functions;
  // The padding belongs to the expected texts: the group is right-aligned to 9 places and the part
  // in brackets to 8, so the brackets line up in the list.
  for (int r = 0; r < 4; ++r) functions.push_back(d.list.GetItemText(r, H::kFunction));
  EXPECT_EQ(functions, (std::vector<std::string>{" SEQUENCE(  LEVEL1)", " SEQUENCE(  LEVEL2)", " SEQUENCE(RESERVED)",
                                                  "  TRIGGER(    DATA)"}));
  EXPECT_EQ(d.images, (std::vector<int>{kImageEmpty, kImageEmpty, kImageEmpty, kImageEmpty}));
}

TEST_F(EventHit, ARowHitAgainAndAgainCyclesThroughTheColoursAndStartsEmptyAgain) {
  seqevt_record levels[2] = {code_event(0xF000), code_event(0xF010)};
  ASSERT_EQ(seqlvl_set(2, levels, nullptr), 0) << err_number_at(0);
  H d;
  d.OnInitDialog();
  const stop_status first = hit_slot(0xF000);
  std::vector<int> shown;
  // HitImages returns the image from before the hit and moves the row on for the next call. The
  // first of the ten results is therefore empty, eight colours follow, and the tenth is red again:
  // the cycle never goes back to empty.
  for (int i = 0; i < 10; ++i) shown.push_back(d.HitImages(first)[0]);
  EXPECT_EQ(shown, (std::vector<int>{kImageEmpty, kImageRed, kImageYellow, kImageDarkGreen, kImageCyan, kImageBlue,
                                     kImagePurple, kImageMagenta, kImageGrey, kImageRed}));
  // A row not hit keeps its last image.
  EXPECT_EQ(d.HitImages(stop_status{})[0], kImageYellow);
  EXPECT_EQ(d.HitImages(stop_status{})[1], kImageEmpty);

  // A level at or past the one the sequencer reached is not marked.
  const stop_status second_reached = [] {
    // 0xF010 is LEVEL2, row 1, and the level word says the sequencer had not got past it. The
    // images are asked for twice below because a counted hit would show only in the second result,
    // as red.
    stop_status s = hit_slot(0xF010, 0b010);
    return s;
  }();
  EXPECT_EQ(d.HitImages(second_reached)[1], kImageEmpty);
  EXPECT_EQ(d.HitImages(second_reached)[1], kImageEmpty);

  d.Close();
  // Opening again resets the row's place in the cycle. The first hit returns empty, and the one
  // passed to ApplyImages returns red, which the list keeps as the row's colour.
  d.OnInitDialog();
  EXPECT_EQ(d.HitImages(first)[0], kImageEmpty) << "a new window starts every row empty";
  d.ApplyImages(d.HitImages(first));
  EXPECT_EQ(d.list.GetItemData(0), H::ImageColour(kImageRed)) << "the second hit's image";
}

TEST_F(EventHit, TheCommandOpensTheWindowOnceAndARefreshRebuildsIt) {
  int shown = 0;
  // The host stands in for the view and counts only creations of this window, so merely focusing
  // it does not raise the count. It refers to a local variable and is removed again at the end of
  // the test.
  DebDialogSet().set_host([&shown](const char* name, CDebDialogSet::Showing how, bool) {
    if (std::string(name) == H::kName && how == CDebDialogSet::Showing::kCreate) ++shown;
  });
  ASSERT_EQ(DebCmdEventHitInfo(nullptr), 0);
  ASSERT_EQ(DebCmdEventHitInfo(nullptr), 0);
  EXPECT_EQ(shown, 1) << "the second only focuses it";
  // This is the model behind the open window, and the pointer stays in use across the refresh: the
  // rows are rebuilt in the same dialog, not in a new one.
  auto* d = DebDialogSet().model<H>(CDebDialogSet::kEventHit);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->list.GetItemCount(), 0);
  seqevt_record level = code_event(0xF000);
  ASSERT_EQ(seqlvl_set(1, &level, nullptr), 0);
  // The window was filled while no event existed. The level set above appears as its single row
  // once the refresh has run.
  DebGetCore()->window_list().RefreshAll(0);
  DebEventHitRefresh();
  EXPECT_EQ(d->list.GetItemCount(), 1);
  DebDialogSet().set_host(nullptr);
}

}  // namespace
