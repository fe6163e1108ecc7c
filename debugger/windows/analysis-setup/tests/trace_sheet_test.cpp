// The trace set-up sheet on the scripted emulator as each family: the
// pages by model, FPGA bit and event mode, the commands' first pages, and
// the pages' own rules (frozen choices, the filter's areas, the delay
// ranges, the trigger lists' capacity and order).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "debugger/core/dialogs/trace_sheet_commands.h"
#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/errors.h"
#include "debugger/windows/analysis-setup/trace/trace_sheet.h"
#include "ide/shared/host_link.h"

namespace {

using S = CAnlTrcSetSheet;

// Each test calls open() first, which starts a scripted session for one model, FPGA bit and event
// mode.
class TraceSheet : public envtest::EnvFixture {
 protected:
  void TearDown() override {
    // The session must end before the base fixture is taken down. A test may already have ended
    // it, hence the check.
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
  // mode becomes the scripted answer to WvdiEvtReadMode's 16-bit call, and more adds further
  // script lines. A failed ASSERT here leaves only open(), not the test that called it.
  void open(int32_t model, int32_t fpga, int mode, const std::string& more = "") {
    std::string mcu_keys;
    if (model == 336) {
      // Model 336 loads the chip's boot-ROM image first.
      ide_->mcu_type = "KQ5F782";
      std::filesystem::create_directories(root_ + "lib/BootROM");
      for (const char* chip : {"0000", "4300"})
        std::ofstream(root_ + "lib/BootROM/KQ5F782_" + chip + "_E.mhx") << "S00B0000424F4F5420563031E9\n";
      mcu_keys = "Mcu Name=KQ5F782\r\n";
    }
    ASSERT_EQ(start_scripted(model, "",
                             "WvdiExecReadStatusMCU 0 0=10\nWvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtRead 3\nWvdi16EvtReadMode 0 0=" + std::to_string(mode) + "\n" +
                                 more,
                             fpga, mcu_keys),
              0)
        << box_texts();
    // Start-up leaves its own log, errors and boxes. Clearing them lets a test count only what it
    // causes.
    take_log();
    err_clear();
    host_.boxes.clear();
  }
  // The sheet's pages by their numbers.
  static std::vector<int> pages(S& s) {
    std::vector<int> out;
    // Pages are matched by address and listed in the sheet's order, so a comparison checks the
    // order as well as the set.
    for (int i = 0; i < s.GetPageCount(); ++i)
      for (int p = S::kTrace; p <= S::kAdapterTrigger; ++p)
        if (&s.GetPage(i) == s.PageOf(p)) out.push_back(p);
    return out;
  }
  std::string told() const {
    std::string out = box_texts();
    for (const std::string& l : host_.lines) out += "\n" + l;
    return out;
  }
};

// For model 328 the event mode swaps the single trace pages for the multi ones, and a clear FPGA
// bit drops the delay page. Model 336 has adapter pages for filter and trigger.
TEST_F(TraceSheet, ThePagesFollowTheFamilyTheFpgaBitAndTheEventMode) {
  struct Case {
    int32_t model, fpga;
    int mode;
    std::vector<int> want;
  } cases[] = {
      {328, 1, 0, {S::kFamilyTrace, S::kFilter, S::kTrigger, S::kDelay}},
      {328, 1, 1, {S::kFamilyMultiTrace, S::kMultiTrigger, S::kMultiDelay}},
      {328, 0, 0, {S::kFamilyTrace, S::kFilter, S::kTrigger}},
      {320, 0, 0, {S::kFamilyTrace, S::kFilter, S::kTrigger}},
      {336, 0, 0, {S::kFamilyTrace, S::kAdapterFilter, S::kAdapterTrigger}},
  };
  for (const Case& c : cases) {
    open(c.model, c.fpga, c.mode);
    S sheet;
    EXPECT_EQ(pages(sheet), c.want) << c.model << " fpga " << c.fpga << " mode " << c.mode;
    // The next case opens a session of its own.
    DebGetCore()->EndSession();
  }
}

TEST_F(TraceSheet, TheSettingsCommandOpensTheFamilyPageAndTheFilterCommandItsOwn) {
  open(336, 0, 0);
  EXPECT_EQ(DebTraceStartPage(35444), kTracePageTrace);
  EXPECT_EQ(DebTraceStartPage(35456), kTracePageAdapterFilter);
  EXPECT_EQ(DebTraceStartPage(35457), kTracePageAdapterTrigger);
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kTrace));
  ASSERT_TRUE(sheet.Open());
  EXPECT_EQ(sheet.GetActivePage(), &sheet.family_trace);
  EXPECT_FALSE(sheet.SelectPage(S::kFilter)) << "model 336 has its own filter page";
  ide::DialogRequest r;
  r.values = {S::kFilter};
  // The callback would answer OK, so -1 shows that the missing page was refused.
  EXPECT_EQ(AnlRunTraceSheet(r, [](S&) { return ide::kAnswerOk; }), -1);
  r.values = {S::kAdapterTrigger};
  int shown = -1;
  // The comma expression opens the sheet, notes the active index and answers OK. Index 2 is the
  // adapter trigger page, third after the trace and filter pages.
  EXPECT_EQ(AnlRunTraceSheet(r, [&](S& s) { return s.Open(), shown = s.GetActiveIndex(), ide::kAnswerOk; }), ide::kAnswerOk);
  EXPECT_EQ(shown, 2);
}

TEST_F(TraceSheet, TheFamilyPageHidesTheGroupsItsModelLacks) {
  open(320, 0, 0);
  S sheet;
  ASSERT_TRUE(sheet.Open());
  CAnlTrcNCSetPage& p = sheet.family_trace;
  EXPECT_TRUE(p.Controls().is_shown(CAnlTrcNCSetPage::kStop));
  EXPECT_FALSE(p.Controls().is_shown(CAnlTrcNCSetPage::kAcquire)) << "320 has no before-trigger choice";
  // Break on a full buffer: the full-stop group does not matter.
  p.Controls().text[CAnlTrcNCSetPage::kBreak] = "1";
  p.Controls().text[CAnlTrcNCSetPage::kNoBreak] = "0";
  p.OnCommand(CAnlTrcNCSetPage::kBreak);
  EXPECT_TRUE(p.Controls().disabled.count(CAnlTrcNCSetPage::kStop));
  p.Controls().text[CAnlTrcNCSetPage::kBreak] = "0";
  p.Controls().text[CAnlTrcNCSetPage::kNoBreak] = "1";
  p.OnCommand(CAnlTrcNCSetPage::kNoBreak);
  EXPECT_FALSE(p.Controls().disabled.count(CAnlTrcNCSetPage::kStop));
}

TEST_F(TraceSheet, TheProbeFilterKeepsOneOfReadAndWriteAndAsksBeforeLeavingAnUnsetArea) {
  open(328, 0, 0);
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kFilter));
  ASSERT_TRUE(sheet.Open());
  CAnlTrcNCFltPage& f = sheet.filter;
  EXPECT_EQ(f.data_mode, CAnlTrcNCFltPage::kAll) << "address 0 mask 0 read and write is every area";
  EXPECT_EQ(f.list.GetItemCount(), 0);
  DialogControls& c = f.Controls();
  // Write off, then read off: read turns back on.
  c.text[CAnlTrcNCFltPage::kWrite] = "0";
  f.OnCommand(CAnlTrcNCFltPage::kWrite);
  c.text[CAnlTrcNCFltPage::kRead] = "0";
  f.OnCommand(CAnlTrcNCFltPage::kRead);
  EXPECT_EQ(c.text[CAnlTrcNCFltPage::kRead], "1");
  EXPECT_EQ(f.read, 1);
  // Areas set by the user, an edit not set: leaving asks 8360, Cancel stays.
  c.text[CAnlTrcNCFltPage::kModeAll] = "0";
  c.text[CAnlTrcNCFltPage::kModeSet] = "1";
  f.OnCommand(CAnlTrcNCFltPage::kModeSet);
  c.text[CAnlTrcNCFltPage::kAddress] = "H'1000";
  f.OnEditChange(CAnlTrcNCFltPage::kAddress);
  // The scripted host gives this answer to the next box. Cancel keeps the page active and leaves
  // the list empty, so the same edit can be tried again with Yes.
  host_.answers = {ide::kAnswerCancel};
  EXPECT_FALSE(f.OnKillActive());
  EXPECT_EQ(host_.boxes.size(), 1u) << "8360 asked";
  host_.answers = {ide::kAnswerYes};
  EXPECT_TRUE(f.OnKillActive());
  EXPECT_EQ(f.list.GetItemCount(), 1) << "Yes set the area";
}

TEST_F(TraceSheet, TheDelayRangesFollowTheBlockSize) {
  open(328, 1, 1);
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kMultiDelay));
  ASSERT_TRUE(sheet.Open());
  CAnlTrcKIVEMltDlyPage& d = sheet.multi_delay;
  DialogControls& c = d.Controls();
  // Choosing a block size resets the delays to 1 frame and 0 blocks and marks the size change as
  // pending.
  d.sizes.Choose(0);
  d.OnSelChange(CAnlTrcKIVEMltDlyPage::kBlockSize);
  EXPECT_EQ(c.text[CAnlTrcKIVEMltDlyPage::kFrameDelay], "1");
  EXPECT_EQ(c.text[CAnlTrcKIVEMltDlyPage::kBlockDelay], "0");
  EXPECT_EQ(trc_size_pending_get(), 1);
  // With the first block size, frames run from 1 to 127 and blocks from 0 to 511. The rows test
  // both upper limits, then one step past each end: 128 frames, 0 frames and 512 blocks.
  struct Case {
    const char *frames, *blocks;
    bool ok;
  } cases[] = {{"127", "511", true}, {"128", "0", false}, {"0", "0", false}, {"1", "512", false}};
  for (const Case& k : cases) {
    c.text[CAnlTrcKIVEMltDlyPage::kFrameDelay] = k.frames;
    c.text[CAnlTrcKIVEMltDlyPage::kBlockDelay] = k.blocks;
    EXPECT_EQ(d.OnKillActive(), k.ok) << k.frames << " " << k.blocks;
    err_clear();
  }
  // The fourth size lowers the block limit from 511 to 63, that is from 512 possible values to 64.
  d.sizes.Choose(3);
  d.OnSelChange(CAnlTrcKIVEMltDlyPage::kBlockSize);
  EXPECT_EQ(c.text[CAnlTrcKIVEMltDlyPage::kBlockRange], "<   0 -    63>");
  // Cancel keeps the change pending for the next OK.
  EXPECT_EQ(sheet.PressCancel(), ui::PropertySheet::Result::kCancel);
  EXPECT_EQ(trc_size_pending_get(), 1);
  // The pending mark lives outside the sheet and would otherwise carry over into later tests.
  trc_size_pending_set(0);
}

TEST_F(TraceSheet, TheSingleDelayTakes65534AndRefuses65535) {
  open(328, 1, 0);
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kDelay));
  ASSERT_TRUE(sheet.Open());
  CAnlTrcKIVEDlyPage& d = sheet.delay;
  d.Controls().text[CAnlTrcKIVEDlyPage::kDelay] = "65535";
  // Exchange(true) takes the text into the page and fails on a value out of range; the error is
  // cleared before the valid one is tried.
  EXPECT_FALSE(d.Exchange(true));
  err_clear();
  d.Controls().text[CAnlTrcKIVEDlyPage::kDelay] = "65534";
  EXPECT_TRUE(d.OnApply());
  int n = 0;
  // Read back from the trace settings, not from the page, to show that applying really stored the
  // value.
  trc_get_delay(0, &n);
  EXPECT_EQ(n, 65534);
}

}  // namespace
