// The trace set-up sheet on the scripted emulator as each family: the
// pages by model, FPGA bit and event mode, the commands' first pages, and
// the pages' own rules (frozen choices, the filter's areas, the delay
// ranges, the trigger lists' capacity and order).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "common/ui/model/dialog_registry.h"
#include "debugger/windows/dialogs/base/templates.h"
#include "debugger/windows/analysis_setup/trace/trace_text.h"
#include "common/ui/model/resources.h"
#include "debugger/core/dialogs/dialog_registry.h"
#include "debugger/core/dialogs/trace_sheet_commands.h"
#include "debugger/core/exec/exec_thread.h"
#include "debugger/engine/exec/exec_control.h"
#include "debugger/core/emulator/tests/env_fixture.h"
#include "debugger/engine/analysis/trace_settings.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/engine/breaks/events.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/analysis/sequencer_events.h"
#include "debugger/windows/analysis_setup/sequencer/probe_page.h"
#include "debugger/windows/analysis_setup/trace/trace_sheet.h"
#include "ide/shared/host_link.h"

namespace {

using S = CAnlTrcSetSheet;

// open() starts a scripted session as a given model, FPGA bit and event mode. A test makes its
// sheet after that, because the sheet picks its pages from the session when it is constructed.
class TraceSheet : public envtest::EnvFixture {
 protected:
  void TearDown() override {
    if (DebGetCore()->IsSessionOpen()) DebGetCore()->EndSession();
    EnvFixture::TearDown();
  }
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
    take_log();
    err_clear();
    host_.boxes.clear();
  }
  // The sheet's pages by their numbers.
  static std::vector<int> pages(S& s) {
    std::vector<int> out;
    // Pages are told apart by address: the page at position i is compared with what PageOf gives
    // for each number from kTrace to kAdapterTrigger. The result is in tab order, so a test checks
    // the order as well as the set.
    for (int i = 0; i < s.GetPageCount(); ++i)
      for (int p = S::kTrace; p <= S::kAdapterTrigger; ++p)
        if (&s.GetPage(i) == s.PageOf(p)) out.push_back(p);
    return out;
  }
  void begin_log() {
    ::testing::internal::CaptureStderr();
    capturing_ = true;
  }
  std::string told() const {
    std::string out = box_texts();
    for (const std::string& l : host_.lines) out += "\n" + l;
    return out;
  }
};

TEST_F(TraceSheet, ThePagesFollowTheFamilyTheFpgaBitAndTheEventMode) {
  // Read by model: the FPGA bit adds the delay page to model 328 in mode 0, mode 1 swaps in the
  // multi-trace pages and leaves the filter out, and model 336 has adapter pages in place of
  // filter and trigger. Model 0 is the one that gets the plain trace page.
  struct Case {
    int32_t model, fpga;
    int mode;
    std::vector<int> want;
  } cases[] = {
      {328, 1, 0, {S::kFamilyTrace, S::kFilter, S::kTrigger, S::kDelay}},
      {328, 1, 1, {S::kFamilyMultiTrace, S::kMultiTrigger, S::kMultiDelay}},
      // The performance mode has no trace to set.
      {328, 1, 2, {S::kFilter, S::kTrigger, S::kDelay}},
      {0, 0, 0, {S::kTrace, S::kFilter, S::kTrigger}},
      {328, 0, 0, {S::kFamilyTrace, S::kFilter, S::kTrigger}},
      {320, 0, 0, {S::kFamilyTrace, S::kFilter, S::kTrigger}},
      {336, 0, 0, {S::kFamilyTrace, S::kAdapterFilter, S::kAdapterTrigger}},
  };
  for (const Case& c : cases) {
    open(c.model, c.fpga, c.mode);
    S sheet;
    EXPECT_EQ(pages(sheet), c.want) << c.model << " fpga " << c.fpga << " mode " << c.mode;
    DebGetCore()->EndSession();
  }
}

TEST_F(TraceSheet, WithoutATargetTheSheetHasNoPageAndTheCommandsRefuse) {
  S sheet;
  EXPECT_EQ(sheet.GetPageCount(), 0);
  ide::DialogRequest r;
  // The first value of the request is the page to start on. The callback would answer kAnswerOk,
  // so the -1 shows that the runner refused before reaching it.
  r.values = {S::kTrace};
  EXPECT_EQ(AnlRunTraceSheet(r, [](S&) { return ide::kAnswerOk; }), -1);
}

TEST_F(TraceSheet, TheSettingsCommandOpensTheFamilyPageAndTheFilterCommandItsOwn) {
  open(336, 0, 0);
  // DebTraceStartPage turns a command's number into the first page. On model 336 the filter and
  // trigger commands lead to the adapter pages.
  EXPECT_EQ(DebTraceStartPage(35444), kTracePageTrace);
  EXPECT_EQ(DebTraceStartPage(35456), kTracePageAdapterFilter);
  EXPECT_EQ(DebTraceStartPage(35457), kTracePageAdapterTrigger);
  S sheet;
  // kTrace is accepted on model 336 too and opens the family page, while kFilter, for which the
  // model has a different page, is refused by SelectPage and by the runner.
  ASSERT_TRUE(sheet.SelectPage(S::kTrace));
  ASSERT_TRUE(sheet.Open());
  EXPECT_EQ(sheet.GetActivePage(), &sheet.family_trace);
  EXPECT_FALSE(sheet.SelectPage(S::kFilter)) << "model 336 has its own filter page";
  ide::DialogRequest r;
  r.values = {S::kFilter};
  EXPECT_EQ(AnlRunTraceSheet(r, [](S&) { return ide::kAnswerOk; }), -1);
  r.values = {S::kAdapterTrigger};
  int shown = -1;
  // The callback's comma expression opens the sheet, keeps its active index and answers kAnswerOk.
  // Index 2 is the adapter trigger, third after the family trace and the adapter filter.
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
  // The filter needs at least one kind of access. When the second one goes off the page writes its
  // button back to "1" and keeps its own read field in step.
  EXPECT_EQ(c.text[CAnlTrcNCFltPage::kRead], "1");
  EXPECT_EQ(f.read, 1);
  // Areas set by the user, an edit not set: leaving asks 8360, Cancel stays.
  c.text[CAnlTrcNCFltPage::kModeAll] = "0";
  c.text[CAnlTrcNCFltPage::kModeSet] = "1";
  f.OnCommand(CAnlTrcNCFltPage::kModeSet);
  c.text[CAnlTrcNCFltPage::kAddress] = "H'1000";
  f.OnEditChange(CAnlTrcNCFltPage::kAddress);
  // host_.answers holds the reply for the next question. Cancel makes OnKillActive return false,
  // which keeps the page active with its edit; the Yes below sets the area at H'1000 and lets the
  // page go.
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
  // Choosing a size puts both delays at their lowest values, 1 frame and 0 blocks, and marks the
  // size as pending in the engine before anything is applied.
  d.sizes.Choose(0);
  d.OnSelChange(CAnlTrcKIVEMltDlyPage::kBlockSize);
  EXPECT_EQ(c.text[CAnlTrcKIVEMltDlyPage::kFrameDelay], "1");
  EXPECT_EQ(c.text[CAnlTrcKIVEMltDlyPage::kBlockDelay], "0");
  EXPECT_EQ(trc_size_pending_get(), 1);
  // Size 0 has blocks of 128 frames: the frame delay runs from 1 to 127 and the block delay from 0
  // to 511. The first case takes both upper ends; each of the others steps one past a single
  // limit.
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
  // The block range shrinks from 0-511 at entry 0 to 0-63 at entry 3, and the label follows the
  // selection at once.
  d.sizes.Choose(3);
  d.OnSelChange(CAnlTrcKIVEMltDlyPage::kBlockSize);
  EXPECT_EQ(c.text[CAnlTrcKIVEMltDlyPage::kBlockRange], "<   0 -    63>");
  // Cancel keeps the change pending for the next OK.
  EXPECT_EQ(sheet.PressCancel(), ui::PropertySheet::Result::kCancel);
  EXPECT_EQ(trc_size_pending_get(), 1);
  // The pending size belongs to the engine, not to the sheet, so it outlives the Cancel and is
  // taken back by hand before the next test.
  trc_size_pending_set(0);
}

TEST_F(TraceSheet, AMultiDelayOutsideTheBlockSizeStopsTheApplyAtTheFirstRefusedValue) {
  open(328, 1, 1);
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kMultiDelay));
  ASSERT_TRUE(sheet.Open());
  CAnlTrcKIVEMltDlyPage& d = sheet.multi_delay;
  DialogControls& c = d.Controls();
  d.sizes.Choose(0);
  d.OnSelChange(CAnlTrcKIVEMltDlyPage::kBlockSize);
  int before = -1, blocks = -1;
  // trc_get_delay(1) reads the block delay and trc_get_delay2 the frame delay. Apply sends the
  // frame delay first: a refused 200 stops it before the block delay, while an accepted 100 stays
  // in the engine when the 512 blocks after it are refused.
  ASSERT_EQ(trc_get_delay(1, &before), 0);
  // 200 frames is past a block of 128: the block delay is not sent either.
  c.text[CAnlTrcKIVEMltDlyPage::kFrameDelay] = "200";
  c.text[CAnlTrcKIVEMltDlyPage::kBlockDelay] = "5";
  EXPECT_FALSE(d.OnApply());
  ASSERT_EQ(trc_get_delay(1, &blocks), 0);
  EXPECT_EQ(blocks, before);
  err_clear();
  // 512 blocks of 128 frames are too many: the frame delay stays sent.
  c.text[CAnlTrcKIVEMltDlyPage::kFrameDelay] = "100";
  c.text[CAnlTrcKIVEMltDlyPage::kBlockDelay] = "512";
  EXPECT_FALSE(d.OnApply());
  EXPECT_EQ(trc_get_delay2(), 100);
  ASSERT_EQ(trc_get_delay(1, &blocks), 0);
  EXPECT_EQ(blocks, before);
  err_clear();
  trc_size_pending_set(0);
}

TEST_F(TraceSheet, TheSingleDelayTakes65534AndRefuses65535) {
  open(328, 1, 0);
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kDelay));
  ASSERT_TRUE(sheet.Open());
  CAnlTrcKIVEDlyPage& d = sheet.delay;
  d.Controls().text[CAnlTrcKIVEDlyPage::kDelay] = "65535";
  // Exchange(true) reads the field into the page and checks its range; 65535 fails there. OnApply
  // takes 65534, one below, and trc_get_delay(0) gives it back.
  EXPECT_FALSE(d.Exchange(true));
  err_clear();
  d.Controls().text[CAnlTrcKIVEDlyPage::kDelay] = "65534";
  EXPECT_TRUE(d.OnApply());
  int n = 0;
  trc_get_delay(0, &n);
  EXPECT_EQ(n, 65534);
}

}  // namespace

namespace {

using T = CAnlTrcKIVETrgPage;

// Sets a trigger from the page's fields.
void set_at(T& p, int kind, const char* address) {
  // The kind comes first because it decides which list the page works on. Set puts the entry in
  // the page's own list; the emulator hears of it when the sheet is closed with OK.
  p.kinds.Choose(kind);
  p.OnSelChange(T::kKind);
  p.Controls().text[T::kAddress] = address;
  p.OnEditChange(T::kAddress);
  p.OnCommand(T::kSet);
}

std::vector<std::string> column(const CReportListCtrl& l, int c) {
  std::vector<std::string> out;
  for (int r = 0; r < l.GetItemCount(); ++r) out.push_back(l.GetItemText(r, c));
  return out;
}

TEST_F(TraceSheet, ProbeTriggersStaySortedReplaceTheirAddressAndCountAgainstTheFreeEvents) {
  open(328, 1, 0);
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kTrigger));
  ASSERT_TRUE(sheet.Open());
  T& p = sheet.trigger;
  ASSERT_EQ(p.kinds.GetCount(), 4) << "code, data, data watch and sequence with the FPGA bit";
  ASSERT_GT(p.capacity, 1);
  set_at(p, T::kCode, "H'F100");
  set_at(p, T::kData, "H'F000");
  EXPECT_EQ(column(p.triggers, 1), (std::vector<std::string>{"Data", "Code"})) << "sorted by address";
  // Setting Code at F000 overwrites the Data row there, which needs no further event: remaining()
  // stays and both rows read Code.
  const int left = p.remaining();
  set_at(p, T::kCode, "H'F000");
  EXPECT_EQ(p.remaining(), left) << "the same address replaces its row";
  EXPECT_EQ(column(p.triggers, 1), (std::vector<std::string>{"Code", "Code"}));
  // Full: a new address is refused with 295, the count stays at 0.
  p.capacity = p.rows;
  p.OnCommand(T::kSet);
  set_at(p, T::kCode, "H'F200");
  EXPECT_EQ(p.triggers.GetItemCount(), 2);
  EXPECT_EQ(p.Controls().text[T::kRemain], "0");
  // The page has taken the error out of the engine's list to print it, so the text is looked for
  // in told().
  EXPECT_EQ(err_count(), 0) << "the message was printed";
  EXPECT_NE(told().find("295"), std::string::npos) << told();
}

TEST_F(TraceSheet, ADisabledTriggerIsAppliedSetThenDisabled) {
  open(328, 1, 0);
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kTrigger));
  ASSERT_TRUE(sheet.Open());
  T& p = sheet.trigger;
  set_at(p, T::kCode, "H'F000");
  set_at(p, T::kData, "H'F010");
  p.triggers.SetSelected(1, true);
  p.OnCommand(T::kDisable);
  EXPECT_EQ(p.triggers.GetItemText(1, 0), "disable");
  // Cleared by hand so that no question about an unset edit comes between OK and the apply.
  p.modified = false;
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk) << told();
  ASSERT_EQ(trtrg_count(), 2);
  // trtrg_list is not relied on for an order, so the records are sorted by address: r[0] is the
  // code trigger at F000, r[1] the data trigger at F010. State 1 is enabled and -1 disabled;
  // access 3 is read and write.
  trtrg_record r[2] = {};
  ASSERT_EQ(trtrg_list(2, r), 0);
  std::sort(r, r + 2, [](const trtrg_record& a, const trtrg_record& b) { return a.address.address < b.address.address; });
  EXPECT_EQ(r[0].state, 1);
  EXPECT_EQ(r[1].state, -1);
  EXPECT_EQ(r[1].part, 2);
  EXPECT_EQ(r[1].access, 3);
  EXPECT_EQ(r[1].negate, 0);
  EXPECT_EQ(sheet.applied, 1);
}

TEST_F(TraceSheet, ADataWatchMadeThroughDetailsHasAnEvenTriggerAddress) {
  open(328, 1, 0);
  // The handler stands in for the user of the details dialog, with an odd trigger address of
  // 0xF001. The page stores it as 0xF000, whereas the plain Set further down keeps 0xF101 as
  // typed.
  DebRegisterDialog<CAnlWatchTrgDetailDlg>(
      CAnlWatchTrgDetailDlg::kName,
      std::function<int(CAnlWatchTrgDetailDlg&, ide::DialogRequest&)>([](CAnlWatchTrgDetailDlg& d, ide::DialogRequest&) {
        d.trigger.address().address = 0xF001;
        d.address.address().address = 0xE000;
        d.write = 0;
        return ide::kAnswerOk;
      }));
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kTrigger));
  ASSERT_TRUE(sheet.Open());
  T& p = sheet.trigger;
  p.kinds.Choose(T::kDataWatch);
  p.OnSelChange(T::kKind);
  EXPECT_TRUE(p.Controls().is_shown(T::kWatches));
  EXPECT_FALSE(p.Controls().is_shown(T::kTriggers));
  p.Controls().text[T::kAddress] = "H'F001";
  p.OnCommand(T::kDetail);
  // Taken off before the ASSERT below, which could otherwise return with the handler still
  // registered.
  ui::unregister_dialog(CAnlWatchTrgDetailDlg::kName);
  ASSERT_EQ(p.watch_records.size(), 1u);
  EXPECT_EQ(p.watch_records[0].code_address.address, 0xF000u);
  EXPECT_EQ(p.watch_records[0].data_address.address, 0xE000u);
  EXPECT_EQ(p.watches.GetItemText(0, 4), "read/     ");
  // Set keeps the address as entered.
  set_at(p, T::kDataWatch, "H'F101");
  EXPECT_EQ(p.watch_records[1].code_address.address, 0xF101u);
}

TEST_F(TraceSheet, TheMultiTracePagesOfferTheMultiTraceActions) {
  open(328, 1, 1);
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kMultiTrigger));
  ASSERT_TRUE(sheet.Open());
  T& p = sheet.multi_trigger;
  EXPECT_EQ(p.actions.GetCount(), 2);
  // The list index and the record differ: entry 1 is stored as trig_action 3 and shown as End.
  p.actions.Choose(1);
  set_at(p, T::kCode, "H'F000");
  ASSERT_EQ(p.trigger_records.size(), 1u);
  EXPECT_EQ(p.trigger_records[0].trig_action, 3) << "the second entry ends the trace";
  EXPECT_EQ(p.triggers.GetItemText(0, 2), "End");
  EXPECT_FALSE(p.Controls().is_shown(T::kActionLabel));
  EXPECT_TRUE(p.Controls().is_shown(T::kHitLabel));
}

TEST_F(TraceSheet, SequenceSettingsOfTheTriggerPageProposeTheTracesEndAtEnd) {
  // The sheet as its runner opens it, the END action it proposes recorded.
  std::vector<int> proposed;
  DebRegisterDialog(kSequencerSheetDialog, [&proposed](ide::DialogRequest& r) {
    return AnlRunSequencerSheet(r, [&proposed](CAnlSeqSheet& seq) {
      EXPECT_TRUE(seq.Open());
      proposed.push_back(seq.probe.end_actions.GetCurSel());
      return ide::kAnswerCancel;
    });
  });
  // Each pass adds two proposals: 1 from the trigger page's sequence button, 0 from the plain
  // request. Two modes give {1, 0, 1, 0}.
  for (int mode : {0, 1}) {
    open(328, 1, mode);
    S sheet;
    ASSERT_TRUE(sheet.SelectPage(mode == 1 ? S::kMultiTrigger : S::kTrigger));
    ASSERT_TRUE(sheet.Open());
    // The two pages have different types, so the cast gives the conditional one common type, T&,
    // and the same steps serve both.
    T& p = mode == 1 ? static_cast<T&>(sheet.multi_trigger) : sheet.trigger;
    p.kinds.Choose(T::kSequenceKind);
    p.OnSelChange(T::kKind);
    p.OnCommand(T::kSequence);
    // The sequence command's own road proposes the break.
    ide::DialogRequest plain;
    plain.name = kSequencerSheetDialog;
    DebShowDialog(plain);
    DebGetCore()->EndSession();
    envtest::EnvFixture::TearDown();
    envtest::EnvFixture::SetUp();
  }
  // The handler refers to proposed, a local of this test, so it must not stay registered past it.
  ui::unregister_dialog(kSequencerSheetDialog);
  // Entry 1: the trace's end in the single trace, the multi trace's end in
  // the multi trace.
  EXPECT_EQ(proposed, (std::vector<int>{1, 0, 1, 0}));
}

}  // namespace

namespace {

using E = CAnlTrcEQ7098TrgPage;

constexpr char kAdapterEvents[] =
    "Wvdi16EvtGetCodeMaxNumber 4\nWvdi16EvtGetDataEventMaxNumber 4\nWvdi16EvtRead 3\nWvdi16EvtReadDataEvent 3\n"
    "log Wvdi16EvtSet Wvdi16EvtSetDataEvent Wvdi16EvtCancel\n";

void set_entry(E& p, int kind, const char* address) {
  // Kind 0 is a code entry, kind 1 a data entry. As with set_at, Set fills the page's list and OK
  // sends it.
  p.kinds.Choose(kind);
  p.OnSelChange(E::kKind);
  p.Controls().text[E::kAddress] = address;
  p.OnEditChange(E::kAddress);
  p.OnCommand(E::kSet);
}

TEST_F(TraceSheet, AnAdapterDataEntryBySetWatchesEveryAccessOfTheCpu) {
  open(336, 0, 0, kAdapterEvents);
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kAdapterTrigger));
  ASSERT_TRUE(sheet.Open());
  E& p = sheet.adapter_trigger;
  set_entry(p, 1, "H'F000");
  ASSERT_EQ(p.datas.size(), 1u);
  const evt_record& r = p.datas[0];
  // The test typed just the address; the rest is what Set fills in: read and write, a mask over
  // all 24 address bits, no data condition. The last column is the pass count 1 with the hit count
  // 0 in brackets, each padded to five places.
  EXPECT_EQ(r.access, 3);
  EXPECT_EQ(r.detect, 1);
  EXPECT_EQ(r.size, 3) << "size ignored";
  EXPECT_EQ(r.addr_mask, 0xFFFFFFu);
  EXPECT_EQ(r.data_cond, 0);
  EXPECT_EQ(r.trig_valid, 1);
  EXPECT_EQ(p.data_list.GetItemText(0, 3), "read/write");
  EXPECT_EQ(p.data_list.GetItemText(0, 4), "    1(    0)");
}

// The trigger page's buttons in Japanese, each with an access key of its
// own (the address label takes R, Details I).
TEST(TriggerPageTexts, TheButtonsReadAsTheJapaneseInterfaceNamesThem) {
  DebRegisterTraceTexts();
  ui::set_language(ui::Language::kJapanese);
  // ui::translated answers in the language current at the call, so both templates are read into
  // maps while Japanese is set, and the language, which is global, goes back to English before the
  // first check.
  const auto shown = [](int template_id) {
    std::map<int, std::string> out;
    for (const ui::ControlSpec& c : DebTemplate(template_id).controls)
      if (c.text) out[c.id] = std::string(ui::translated(c.text));
    return out;
  };
  std::map<int, std::string> page = shown(2298), detail = shown(kTemplateTrgDetail);
  ui::set_language(ui::Language::kEnglish);
  const std::map<int, std::string> want = {
      {4091, "アドレス(&R):"}, {4099, "設定(&S)"},  {4100, "詳細(&I)..."},   {4105, "有効(&E)"},
      {4106, "無効(&D)"},      {4107, "削除(&T)"},  {4108, "全削除(&A)"}, {4109, "変更(&C)..."}};
  // operator[] gives an empty string for a control the template lacks, so a missing control shows
  // up as a text mismatch.
  for (const auto& [id, text] : want) EXPECT_EQ(page[id], text) << id;
  // The trigger detail dialog's two masks have keys of their own.
  EXPECT_EQ(detail[4476], "アドレスマスク(&K):");
  EXPECT_EQ(detail[4492], "データマスク(&E):");
}

// A code trigger has an address mask too: only the data condition is off.
TEST(TriggerDetail, ACodeEventKeepsItsAddressMaskAndPassCountEditable) {
  CAnlTrgDetailDlg d;
  // data_event must be set before OnInitDialog, which decides from it which controls are disabled.
  // The dialog is used directly, without a session or a sheet.
  d.data_event = 0;
  d.OnInitDialog();
  const auto& off = d.Controls().disabled;
  for (int id : {4474, 4475, 4476, 4477, 4478, 4479, 4472, 4473}) EXPECT_FALSE(off.count(id)) << id;
  for (int id : {4480, 4481, 4482, 4483, 4484, 4485, 4486, 4487, 4488, 4489, 4490, 4491, 4492, 4493, 4494, 4495, 4496})
    EXPECT_TRUE(off.count(id)) << id;
}

TEST_F(TraceSheet, AnAdapterEntryAtAListedAddressKeepsItsRowAndNumberAndUsesNoFreeEvent) {
  open(336, 0, 0, kAdapterEvents);
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kAdapterTrigger));
  ASSERT_TRUE(sheet.Open());
  E& p = sheet.adapter_trigger;
  ASSERT_EQ(p.free_events, 4);
  set_entry(p, 0, "H'F100");
  set_entry(p, 0, "H'F000");
  // After sorting, codes[1] is the entry at F100. The 7 is planted there to see that setting the
  // same address again keeps the number while it takes over the new Stop action.
  p.codes[1].number = 7;
  p.actions.Choose(1);
  set_entry(p, 0, "H'F100");
  EXPECT_EQ(p.codes.size(), 2u);
  EXPECT_EQ(p.codes[1].number, 7);
  EXPECT_EQ(p.codes[1].trig_stop, 1);
  EXPECT_EQ(p.code_list.GetItemText(1, 1), "Stop");
  // Four free events less the two addresses leave 2; setting F100 twice counts once. F200 and F300
  // use up the rest, so F400 is refused, but F000 is listed and needs no event.
  EXPECT_EQ(p.remaining(), 2);
  set_entry(p, 0, "H'F200");
  set_entry(p, 0, "H'F300");
  EXPECT_EQ(p.Controls().text[E::kRemain], "0");
  set_entry(p, 0, "H'F400");
  EXPECT_EQ(p.codes.size(), 4u) << "no free event";
  EXPECT_NE(box_texts().find("[40295]"), std::string::npos) << box_texts();
  set_entry(p, 0, "H'F000");
  EXPECT_EQ(p.codes.size(), 4u) << "a listed address still goes";
}

}  // namespace

namespace {

// The sheet over an emulator module of the build and the stand-in
// emulator, its frames logged.
class TraceSheetOverStandIn : public TraceSheet {
 protected:
  void start(const std::string& stand_in, const std::string& module, const std::string& mcu,
             std::vector<std::string> options = {}) {
    ide_->mcu_type = mcu;
    log_path_ = root_ + "fakeice.log";
    options.insert(options.end(), {"--log", log_path_});
    ASSERT_TRUE(start_stand_in(stand_in, options));
    ASSERT_EQ(start_over_stand_in(module, ""), 0) << told() << "\n" << frames();
    err_clear();
    host_.boxes.clear();
  }
  std::string frames() { return read_file(log_path_); }
  std::string log_path_;
};

TEST_F(TraceSheetOverStandIn, ACodeTriggerAppliedOnModel328ReachesTheEmulatorAndReadsBack) {
  start("e2", "Wd513e2", "KQ51339");
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kTrigger));
  ASSERT_TRUE(sheet.Open());
  T& p = sheet.trigger;
  set_at(p, T::kCode, "H'F123");
  p.modified = false;
  // The log grows through the session. Taking its length first leaves in sent just the frames that
  // follow, here those of OK.
  const size_t before = frames().size();
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk) << told();
  const std::string sent = frames().substr(before);
  EXPECT_NE(sent.find(" 50 00 00 00 F1 23 10 "), std::string::npos) << "the code event is set: " << sent;
  ASSERT_EQ(trtrg_count(), 1);
  trtrg_record r{};
  ASSERT_EQ(trtrg_list(1, &r), 0);
  EXPECT_EQ(r.address.address, 0xF123u);
  EXPECT_EQ(r.part, 1);
}

TEST_F(TraceSheetOverStandIn, AFilterAreaAppliedWithTheFpgaBitReachesTheEmulatorAndReadsBack) {
  start("e2", "Wd513e2", "KQ51339", {"--fpga", "1"});
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kFilter)) << "event mode 0 has the filter page";
  ASSERT_TRUE(sheet.Open());
  CAnlTrcNCFltPage& f = sheet.filter;
  DialogControls& c = f.Controls();
  c.text[CAnlTrcNCFltPage::kModeAll] = "0";
  c.text[CAnlTrcNCFltPage::kModeSet] = "1";
  f.OnCommand(CAnlTrcNCFltPage::kModeSet);
  // Area index 1 in the page is area 1 in trc_get_data_area below. Read and write were left alone,
  // which comes back as access 3.
  f.areas.Choose(1);
  c.text[CAnlTrcNCFltPage::kAddress] = "H'E000";
  c.text[CAnlTrcNCFltPage::kMask] = "H'FF";
  f.OnCommand(CAnlTrcNCFltPage::kSet);
  ASSERT_EQ(f.list.GetItemCount(), 1);
  const size_t before = frames().size();
  EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk) << told();
  const std::string sent = frames().substr(before);
  EXPECT_NE(sent.find("E0 00"), std::string::npos) << sent;
  deb_addr a{};
  uint32_t mask = 0, access = 0;
  ASSERT_EQ(trc_get_data_area(1, &a, &mask, &access), 0);
  EXPECT_EQ(a.address, 0xE000u);
  EXPECT_EQ(mask, 0xFFu);
  EXPECT_EQ(access, 3u);
}

}  // namespace


namespace {

TEST_F(TraceSheet, OnARunningModel328CancelOfTheStopQuestionKeepsTheSheetAndTheTrace) {
  open(328, 0, 0, "log Wvdi16TrcSetTrcCtrlMode\n");
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->StartExecution(kExecGo, 0, 1), 0);
  ASSERT_EQ(core->IsTargetRunning(), 1);
  {
    S sheet;
    ASSERT_TRUE(sheet.Open());
    begin_log();
    host_.answers = {ide::kAnswerCancel};
    // OK finds the target running and asks first. Cancel ends the apply before a control call is
    // made, and the sheet reports kStay.
    EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kStay);
    EXPECT_EQ(take_log().find("Wvdi16TrcSetTrcCtrlMode("), std::string::npos) << "the trace as it was";
    // Yes: stopped for the change, started again after it.
    begin_log();
    host_.answers = {ide::kAnswerYes};
    EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk) << told();
    const std::string log = take_log();
    // The argument 1 is the stop and 0 the start; the trace must be stopped before the change and
    // started after it, so the positions in the log are compared.
    const size_t stop = log.find("Wvdi16TrcSetTrcCtrlMode(1)"), start = log.find("Wvdi16TrcSetTrcCtrlMode(0)");
    ASSERT_NE(stop, std::string::npos) << log;
    ASSERT_NE(start, std::string::npos) << log;
    EXPECT_LT(stop, start);
    EXPECT_EQ(host_.boxes.size(), 2u) << box_texts();
  }
  // The run is ended and waited for here, so that TearDown does not close the session under a
  // running target. The sheet is already gone: its block ended above.
  EXPECT_EQ(core->exec_control().RequestReset(), 0);
  while (core->IsTargetRunning()) core->exec_control().WaitForRunEnd(100);
}

}  // namespace

namespace {

TEST_F(TraceSheetOverStandIn, TheSequenceKindListsTheLevelsThenRestart) {
  start("e2", "Wd513e2", "KQ51339", {"--fpga", "1"});
  {
    CAnlSeqSheet seq;
    ASSERT_TRUE(seq.Open());
    CAnlSeqKIVEP2Page& q = seq.probe;
    const char* addresses[4] = {"H'F100", "H'F000", "H'F010", "H'F020"};
    // Index 0 is RESTART, as on the page, so LEVEL1 gets H'F000. The trigger page lists the levels
    // first: its row 0 shows H'00F000 and not RESTART's H'F100.
    for (int l = 0; l < 4; ++l) {
      q.Controls().text[CAnlSeqKIVEP2Page::kAddress[l]] = addresses[l];
      q.OnEditChange(CAnlSeqKIVEP2Page::kAddress[l]);
    }
    host_.answers = {ide::kAnswerNo};
    q.OnCommand(CAnlSeqKIVEP2Page::kSet);
    ASSERT_EQ(seqevt_count(), 4) << told();
  }
  S sheet;
  ASSERT_TRUE(sheet.SelectPage(S::kTrigger));
  ASSERT_TRUE(sheet.Open());
  T& p = sheet.trigger;
  p.kinds.Choose(T::kSequenceKind);
  p.OnSelChange(T::kKind);
  EXPECT_TRUE(p.Controls().is_shown(T::kSequences));
  EXPECT_TRUE(p.Controls().disabled.count(T::kSet)) << "no trigger is set from the sequence kind";
  EXPECT_FALSE(p.Controls().disabled.count(T::kSequence));
  EXPECT_EQ(column(p.sequences, 0), (std::vector<std::string>{"LEVEL1", "LEVEL2", "LEVEL3", "RESTART"}));
  EXPECT_EQ(column(p.sequences, 3)[0], "H'00F000");
}

}  // namespace

namespace {

// Model 336 over the stand-in: the chip it reports loads its boot-ROM
// image at the session's start.
class AdapterTraceOverStandIn : public TraceSheetOverStandIn {
 protected:
  void start_336() {
    std::filesystem::create_directories(root_ + "lib/BootROM");
    std::ofstream(root_ + "lib/BootROM/KQ5F782_0007_E.mhx") << "S00B0000424F4F5420563031E9\n";
    start("e4", "Wd513e4", "KQ5F782");
  }
};

// The trace-trigger code events by number, as the emulator module keeps
// them: number, address.
std::vector<std::pair<int, uint32_t>> trigger_codes() {
  std::vector<std::pair<int, uint32_t>> out;
  // Numbers can have gaps, so a number whose read fails is skipped and the errors this leaves are
  // cleared at the end.
  for (int32_t n = 1; n <= evt_code_max(); ++n) {
    EventRecord e{};
    if (evt_get(n, &e) != 0) continue;
    evt_record r{};
    // The event is read as an EventRecord and viewed as an evt_record by copying bytes: both must
    // share their layout, and evt_record must not be the larger one. Events with seq_flag belong
    // to the sequencer and are left out.
    std::memcpy(&r, &e, sizeof r);
    if (r.seq_flag == 0 && r.trig_valid) out.emplace_back(n, r.address.address);
  }
  err_clear();
  return out;
}

TEST_F(AdapterTraceOverStandIn, ApplyNumbersTheEntriesAnewInAddressOrderAndEmptyListsLeaveTheSequencersEvent) {
  start_336();
  // A sequencer event holds number 2.
  evt_record seq{};
  seq.seq_flag = 1;
  seq.number = 2;
  seq.enable = 1;
  seq.addr_valid = seq.mask_valid = 1;
  seq.address.address = 0xF050;
  seq.addr_mask = 0xFFFFFF;
  seq.pass_count = 1;
  EventRecord as_event{};
  std::memcpy(&as_event, &seq, sizeof seq);
  ASSERT_EQ(evt_set(&as_event), 0) << told();
  // Each call works on a sheet of its own, which first reads back what the last call left in the
  // emulator. The codes it lists must match trigger_codes(), which skips the sequencer's event at
  // number 2.
  const auto apply = [this](const std::vector<const char*>& codes, bool clear) {
    S sheet;
    ASSERT_TRUE(sheet.SelectPage(S::kAdapterTrigger));
    ASSERT_TRUE(sheet.Open());
    E& p = sheet.adapter_trigger;
    EXPECT_EQ(p.codes.size(), trigger_codes().size()) << "the sequencer's event is not listed";
    for (const char* a : codes) set_entry(p, 0, a);
    if (clear) {
      // Code and data entries are separate lists, and Delete All works on the chosen kind, so both
      // kinds are gone through.
      for (int kind : {0, 1}) {
        p.kinds.Choose(kind);
        p.OnSelChange(E::kKind);
        p.OnCommand(E::kDeleteAll);
      }
    }
    EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk) << told();
  };
  apply({"H'F300", "H'F100"}, false);
  // Typed as F300, F100 and numbered by address: F100 takes 1, 2 is held by the sequencer, F300
  // gets 3.
  EXPECT_EQ(trigger_codes(), (std::vector<std::pair<int, uint32_t>>{{1, 0xF100}, {3, 0xF300}}));
  // Every entry is set again: the new one between takes its address's place.
  apply({"H'F200"}, false);
  // F200 comes between the two, so it takes 3 and F300 moves on to 4.
  EXPECT_EQ(trigger_codes(), (std::vector<std::pair<int, uint32_t>>{{1, 0xF100}, {3, 0xF200}, {4, 0xF300}}));
  {
    S sheet;
    ASSERT_TRUE(sheet.SelectPage(S::kAdapterTrigger));
    ASSERT_TRUE(sheet.Open());
    set_entry(sheet.adapter_trigger, 1, "H'E000");
    EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk) << told();
  }
  ASSERT_EQ(evt_data_count(), 1);
  const size_t before = frames().size();
  apply({}, true);
  const std::string sent = frames().substr(before);
  EXPECT_TRUE(trigger_codes().empty());
  EXPECT_EQ(evt_data_count(), 0);
  // The cancel frame for F300 must be there and one for the sequencer's F050 must not.
  EXPECT_NE(sent.find(" 51 00 00 00 F3 00 "), std::string::npos) << "cancelled in the emulator: " << sent;
  EXPECT_EQ(sent.find(" 51 00 00 00 F0 50 "), std::string::npos) << sent;
  ASSERT_EQ(evt_code_count(), 1);
  EventRecord left{};
  ASSERT_EQ(evt_get(2, &left), 0) << told();
  EXPECT_EQ(left.address.address, 0xF050u);
}

TEST_F(AdapterTraceOverStandIn, ACodeEntryAppliedReachesTheEmulatorAndReadsBack) {
  start_336();
  {
    S sheet;
    ASSERT_TRUE(sheet.SelectPage(S::kAdapterTrigger));
    ASSERT_TRUE(sheet.Open());
    E& p = sheet.adapter_trigger;
    ASSERT_EQ(p.free_events, 4);
    p.actions.Choose(1);
    set_entry(p, 0, "H'F123");
    ASSERT_EQ(p.codes.size(), 1u) << told();
    const size_t before = frames().size();
    EXPECT_EQ(sheet.PressOk(), ui::PropertySheet::Result::kOk) << told();
    const std::string sent = frames().substr(before);
    // The set point of a code event at the address, then its pass count.
    const size_t set = sent.find(" 50 00 00 00 F1 23 00 ");
    // The second search starts at set, so it finds a match just when the pass count follows the
    // set point.
    ASSERT_NE(set, std::string::npos) << sent;
    EXPECT_NE(sent.find(" 52 ", set), std::string::npos) << sent;
  }
  ASSERT_EQ(evt_code_count(), 1);
  EventRecord r{};
  ASSERT_EQ(evt_get(1, &r), 0) << told();
  EXPECT_EQ(r.address.address, 0xF123u);
  // A fresh sheet lists the entry the emulator module keeps.
  S again;
  ASSERT_TRUE(again.SelectPage(S::kAdapterTrigger));
  ASSERT_TRUE(again.Open());
  E& q = again.adapter_trigger;
  ASSERT_EQ(q.codes.size(), 1u);
  EXPECT_EQ(q.codes[0].address.address, 0xF123u);
  EXPECT_EQ(q.codes[0].trig_stop, 1);
  EXPECT_EQ(q.code_list.GetItemText(0, 1), "Stop");
  EXPECT_EQ(q.remaining(), 3);
}

}  // namespace

namespace {

// While the program runs each choice stays where it is: of every pair only
// the button of the current choice can be pressed, and the full-stop pair
// not at all while a full buffer breaks.
TEST_F(TraceSheet, WhileTheProgramRunsOnlyTheCurrentChoicesAreEnabled) {
  using F = CAnlTrcNCSetPage;
  using P = CAnlTrcSetPage;
  // The four numbers are the states the script reports: trace on, break on a full buffer, stop on
  // a full buffer, acquire before the trigger. In the second row a full buffer breaks, so kStop
  // and kNoStop are both disabled. Model 0 uses the plain trace page, where the first two pairs
  // are checked.
  struct Case {
    int32_t model;
    int on, full_break, full_stop, before;
    std::vector<int> enabled, disabled;
  } cases[] = {
      {328, 1, 0, 1, 0, {F::kOn, F::kNoBreak, F::kStop, F::kNoAcquire}, {F::kOff, F::kBreak, F::kNoStop, F::kAcquire}},
      {328, 0, 1, 1, 1, {F::kOff, F::kBreak, F::kAcquire}, {F::kOn, F::kNoBreak, F::kStop, F::kNoStop, F::kNoAcquire}},
      {0, 1, 1, 0, 0, {P::kOn, P::kBreak}, {P::kOff, P::kNoBreak}},
      {0, 0, 0, 0, 0, {P::kOff, P::kNoBreak}, {P::kOn, P::kBreak}},
  };
  CDebCore* core = DebGetCore();
  for (const Case& c : cases) {
    // The emulator's words: control 2 is a trace that runs, and a trace
    // event mode of 0 acquires before the trigger.
    open(c.model, 0, 0,
         "Wvdi16TrcReadControl 0 0=" + std::to_string(c.on ? 2 : 0) + "\nWvdi16TrcReadBufferFullMode 0 0=" +
             std::to_string(c.full_break) + "\nWvdi16TrcReadBufferFullTraceMode 0 0=" + std::to_string(c.full_stop) +
             "\nWvdi16TrcReadTraceEventMode 0 0=" + std::to_string(c.before ? 0 : 1) + "\n");
    begin_log();
    ASSERT_EQ(core->StartExecution(kExecGo, 0, 1), 0);
    ASSERT_EQ(core->IsTargetRunning(), 1);
    // The run thread tells the engine a moment after the start.
    for (int i = 0; i < 500 && !exec_is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    // The loop gives up after 500 waits of 2 ms, about a second. Without this check a sheet opened
    // too early could fail on the button states with no hint of the cause.
    ASSERT_TRUE(exec_is_running());
    {
      S sheet;
      ASSERT_TRUE(sheet.Open());
      DialogControls& d = c.model ? sheet.family_trace.Controls() : sheet.trace.Controls();
      for (int id : c.enabled) EXPECT_FALSE(d.disabled.count(id)) << c.model << " " << id << " enabled";
      for (int id : c.disabled) EXPECT_TRUE(d.disabled.count(id)) << c.model << " " << id << " disabled";
      if (c.model) {
        // A click on the other choice's button changes nothing of it.
        sheet.family_trace.OnCommand(F::kBreak);
        // Outside a run a kBreak command makes the page work out its enabled groups anew; here the
        // buttons that were disabled have to stay so.
        for (int id : c.disabled) EXPECT_TRUE(d.disabled.count(id)) << c.model << " " << id << " after a click";
      }
    }
    EXPECT_EQ(core->exec_control().RequestReset(), 0);
    while (core->IsTargetRunning()) core->exec_control().WaitForRunEnd(100);
    core->EndSession();
    take_log();
  }
}

}  // namespace

namespace {

// The adapter sequencer's list shows each event's hit count beside its
// pass count, as the trigger page does.
TEST_F(AdapterTraceOverStandIn, TheAdapterSequencerListShowsThePassAndHitCounts) {
  start_336();
  CAnlSeqSheet sheet;
  ASSERT_EQ(sheet.GetPageIndex(&sheet.adapter), 0);
  ASSERT_TRUE(sheet.Open()) << told();
  CAnlSeqEQ7098Page& p = sheet.adapter;
  p.Controls().text[CAnlSeqEQ7098Page::kAddress[0]] = "H'F000";
  p.Controls().text[CAnlSeqEQ7098Page::kAddress[1]] = "H'F010";
  // One notification is enough here, since SetSequence is called directly and reads both address
  // fields.
  p.OnEditChange(CAnlSeqEQ7098Page::kAddress[0]);
  ASSERT_TRUE(p.SetSequence()) << told();
  ASSERT_EQ(p.list.GetItemCount(), 2) << told();
  for (int row = 0; row < 2; ++row) EXPECT_EQ(p.list.GetItemText(row, CAnlSeqEQ7098Page::kPass), "    1(    0)") << row;
}

}  // namespace
