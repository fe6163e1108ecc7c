// The trace search sheet and the trace commands in a simulator session:
// the sheet over the generated frames of the fake engine, then the trace
// window over the simulator's own trace.
#include <gtest/gtest.h>

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/menu/trace_menu.h"
#include "debugger/core/object/command_map.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/timer/timer_texts.h"
#include "debugger/engine/trace/trace_access.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/windows/analysis/trace/tests/fake_trace.h"
#include "debugger/windows/analysis/trace/trace_doc.h"
#include "debugger/windows/main/tests/windows_fixture.h"
#include "debugger/windows/sheets/trace_search/trace_search_sheet.h"
#include "debugger/windows/window_reopen.h"

namespace {

using fixture::WindowsFixture;

class TraceSearch : public WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    DebSetTraceEngine(&fake_);
    trace_time_mark() = {};
  }
  void TearDown() override {
    WindowsFixture::TearDown();
    DebSetTraceEngine(nullptr);
  }
  CTrcWindowKind* holder() { return DebTraceHolder(); }
  CTrcDoc* doc() { return holder() ? holder()->document() : nullptr; }
  CTrcDoc* open() {
    EXPECT_EQ(DebCmdOpenTraceWindow(nullptr), 0);
    CTrcDoc* d = doc();
    if (d) d->GetViewAt(0)->Resize(640, 10 * d->GetViewAt(0)->line_height());
    return d;
  }
  std::string field(DebPropertyPage& page, int id) { return page.Controls().text[id]; }
  FakeTrace fake_;
};

TEST_F(TraceSearch, FindNextWithoutATraceWindowOpensItAndSearchesNothing) {
  CAnlTrcSchPage page;
  page.OnInitDialog();
  ASSERT_EQ(doc(), nullptr);
  EXPECT_EQ(page.FindNext(), 1);
  EXPECT_NE(doc(), nullptr);
  EXPECT_TRUE(fake_.searches.empty());
}

TEST_F(TraceSearch, TheNextStartFollowsTheAnswer) {
  fake_.first[0] = -4;
  ASSERT_NE(open(), nullptr);
  CAnlTrcSchPage page;
  page.OnInitDialog();
  struct Case {
    int answer;
    const char* status;
    int32_t next_start;
    int32_t shown;
  };
  // Found with more to come: on after it; found the last, or nothing:
  // from the first frame again.
  const Case cases[] = {{2, "Found", 31, 30}, {0, "Found", -4, 60}, {4, "Not found", -4, 60}};
  int32_t found = 30;
  for (const Case& c : cases) {
    fake_.answers = {{found, c.answer}};
    EXPECT_EQ(page.FindNext(), c.answer);
    EXPECT_EQ(fake_.status, c.status);
    EXPECT_EQ(field(page, CAnlTrcSchPage::kStart), std::to_string(c.next_start)) << c.answer;
    EXPECT_EQ(doc()->GetViewAt(0)->current().frame, c.shown) << c.answer;
    found = 60;
  }
  // The search went from the start number, raised to the first frame, to
  // the last frame of the instruction range.
  ASSERT_EQ(fake_.searches.size(), 3u);
  EXPECT_EQ(fake_.progress_ends, 3);
  EXPECT_EQ(DebTraceSearchFields(fake_.searches[1]).start, 31);
  EXPECT_EQ(DebTraceSearchFields(fake_.searches[1]).end, 100);
  EXPECT_EQ(fake_.searched[0], TraceList::kInstr);
}

// A hit on the last frame that the target reports with more to come
// leaves a start past the end: the next Find next finds nothing and
// starts over, where the engine would refuse the range with 6.
TEST_F(TraceSearch, AStartPastTheLastFrameFindsNothingAndStartsOver) {
  ASSERT_NE(open(), nullptr);
  CAnlTrcSchPage page;
  page.OnInitDialog();
  fake_.answers = {{100, 2}};
  EXPECT_EQ(page.FindNext(), 2);
  EXPECT_EQ(field(page, CAnlTrcSchPage::kStart), "101");
  EXPECT_EQ(page.FindNext(), 4);
  EXPECT_EQ(fake_.status, "Not found");
  EXPECT_EQ(field(page, CAnlTrcSchPage::kStart), "1");
  EXPECT_EQ(fake_.searches.size(), 1u) << "no search past the end";
  // The address page the same way (the start stays off model 336).
  CAnlTrcSchAdrPage by_address;
  by_address.OnInitDialog();
  by_address.Controls().text[CAnlTrcSchAdrPage::kStart] = "101";
  EXPECT_EQ(by_address.FindNext(), 4);
  EXPECT_EQ(fake_.searches.size(), 1u);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(TraceSearch, AByteAtAnOddAddressIsTheHighByteAndAWordThereIsRefused) {
  ASSERT_NE(open(), nullptr);
  CAnlTrcSchPage page;
  page.OnInitDialog();
  page.Controls().text[CAnlTrcSchPage::kAddress] = "1235";
  page.Controls().text[CAnlTrcSchPage::kData] = "12";
  page.size.SetCurSel(0);
  page.FindNext();
  ASSERT_EQ(fake_.searches.size(), 1u);
  const TraceSearchFields f = DebTraceSearchFields(fake_.searches[0]);
  EXPECT_EQ(f.address, 0x1235u);
  EXPECT_EQ(f.address_mask, 0xFFFFFFu);
  EXPECT_EQ(f.data, 0x1200u);
  EXPECT_EQ(f.data_mask, 0xFF00u);
  EXPECT_EQ(f.access, 7);
  page.size.SetCurSel(1);
  const int shown = fake_.errors_shown;
  page.FindNext();
  EXPECT_EQ(fake_.searches.size(), 1u);
  EXPECT_EQ(fake_.errors_shown, shown + 1);
}

TEST_F(TraceSearch, AStartAbove32767IsNegativeOffTheEmulators) {
  fake_.first[0] = -100;
  ASSERT_NE(open(), nullptr);
  CAnlTrcSchPage page;
  page.OnInitDialog();
  page.Controls().text[CAnlTrcSchPage::kStart] = "40000";
  page.FindNext();
  ASSERT_EQ(fake_.searches.size(), 1u);
  EXPECT_EQ(DebTraceSearchFields(fake_.searches[0]).start, -100);
  fake_.type = kDebugTypeEmulator, fake_.monitor = kModel328;
  page.Controls().text[CAnlTrcSchPage::kStart] = "40";
  page.FindNext();
  EXPECT_EQ(DebTraceSearchFields(fake_.searches[1]).start, 40);
}

TEST_F(TraceSearch, TheDataPageSearchesNothing) {
  ASSERT_NE(open(), nullptr);
  CAnlTrcSchDatPage page;
  page.OnInitDialog();
  EXPECT_EQ(page.size.GetCount(), 4);
  page.OnCommand(CAnlTrcSchDatPage::kFindNext);
  EXPECT_TRUE(fake_.searches.empty());
}

TEST_F(TraceSearch, TheSheetHoldsThePagesOfTheSearchCommandsEnabled) {
  const uint32_t on = menu_word(35440);
  menu_word_change(35446, on, ~on);
  menu_word_change(35447, 0, 0xFFFFFFFF);
  menu_word_change(35448, on, ~on);
  ASSERT_TRUE(DebIsCommandEnabled(35446) && !DebIsCommandEnabled(35447) && DebIsCommandEnabled(35448));
  ASSERT_EQ(DebCmdTraceSearch(nullptr), 0);
  auto* member = DebDialogSet().model<TraceSearchMember>(CDebDialogSet::kTraceSearch);
  ASSERT_NE(member, nullptr);
  ASSERT_EQ(member->sheet()->GetPageCount(), 2);
  EXPECT_EQ(&member->sheet()->GetPage(0), static_cast<ui::PropertyPage*>(&member->sheet()->trace));
  EXPECT_EQ(&member->sheet()->GetPage(1), static_cast<ui::PropertyPage*>(&member->sheet()->by_data));
  EXPECT_EQ(member->open, 1);
}

TEST_F(TraceSearch, DisplayCommandsOpenTheWindowAndSwitchItsKind) {
  fake_.avail[2] = 0;
  ASSERT_EQ(DebCmdTraceCycles(nullptr), 0);
  ASSERT_NE(doc(), nullptr);
  EXPECT_EQ(doc()->GetViewAt(0)->kind(), kTraceKindCycle);
  ASSERT_EQ(DebCmdTraceSource(nullptr), 0);
  EXPECT_EQ(doc()->GetViewAt(0)->kind(), kTraceKindCycle) << "a kind the trace does not offer changes nothing";
  // The window list's close of the emulator's performance mode.
  fake_.type = kDebugTypeEmulator, fake_.mode = 2;
  list().RefreshAll(0);
  EXPECT_EQ(doc(), nullptr);
}

TEST_F(TraceSearch, TheStoredKindComesBackWithTheWindow) {
  ASSERT_NE(open(), nullptr);
  ASSERT_EQ(DebCmdTraceCycles(nullptr), 0);
  holder()->CloseWindow({});
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(doc()->GetViewAt(0)->kind(), kTraceKindCycle);
}

TEST_F(TraceSearch, TheSetUpReopensTheWindowOnlyWhereItsCommandIsEnabled) {
  ASSERT_EQ(DebReopenWindow(kKindTrace, {}, core_->setup()), 0);
  ASSERT_NE(doc(), nullptr);
  holder()->CloseWindow({});
  menu_word_change(35440, 0, 0xFFFFFFFF);
  ASSERT_FALSE(DebIsCommandEnabled(35440));
  EXPECT_EQ(DebReopenWindow(kKindTrace, {}, core_->setup()), 1);
  EXPECT_EQ(doc(), nullptr);
}

TEST_F(TraceSearch, TheMultiTraceShowsInTheTraceWindow) {
  fake_.single = kTraceNone;
  fake_.multi = 1;
  fake_.last[2] = 48;
  ASSERT_EQ(DebCmdMultiTraceWindow(nullptr), 0);
  ASSERT_NE(doc(), nullptr);
  CTrcView& v = *doc()->GetViewAt(0);
  EXPECT_TRUE(v.multi());
  EXPECT_EQ(doc()->title(), "Trace : Multi");
  EXPECT_EQ(v.shown_list(), TraceList::kMultiInstr);
  v.Resize(640, 10 * v.line_height());
  EXPECT_EQ(v.bottom().frame, 48);
  // A block jump lands on the block's first frame.
  DebWindowRequest r;
  r.kind = kTraceGoToBlock;
  r.value = 2;
  ASSERT_EQ(holder()->Request(r), 1);
  EXPECT_EQ(v.current().frame, 17);
  DebWindowQuery q;
  q.document = 1;
  q.code = kTraceQueryBlock;
  ASSERT_EQ(doc()->Query(q), 0) << "no block without an instruction range";
}

// The simulator's own trace: a few steps, and the window lists them.
class SimulatorTrace : public WindowsFixture {};

TEST_F(SimulatorTrace, TheWindowListsTheStepsAndTheBackTraceFollowsThem) {
  spin();
  // Three NOPs before the branch to itself.
  const deb_addr at{0xFF8000, 0, 0};
  const uint8_t code[] = {0x00, 0x00, 0x00, 0x60, 0xFE};
  ASSERT_EQ(mem_write(&at, 1, sizeof code, code), static_cast<int>(sizeof code));
  ASSERT_EQ(trc_set_enabled(1), 0);
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(DebCmdRunStepIn(nullptr), 0) << box_texts();
    while (core_->IsTargetRunning()) core_->exec_control().WaitForRunEnd(100);
  }
  ASSERT_EQ(DebCmdOpenTraceWindow(nullptr), 0);
  CTrcDoc* d = DebTraceHolder()->document();
  ASSERT_NE(d, nullptr) << box_texts();
  CTrcView& v = *d->GetViewAt(0);
  v.Resize(640, 10 * v.line_height());
  int32_t first = 0, last = 0, count = 0;
  v.shown_range(&first, &last, &count);
  ASSERT_GE(count, 4);
  ASSERT_GE(v.listed_lines(), 4);
  EXPECT_NE(v.LineText(1).find("FF8000"), std::string::npos) << v.LineText(1);
  EXPECT_NE(v.LineText(4).find("FF8003"), std::string::npos) << v.LineText(4);
  // The back trace steps back from the newest instruction.
  DebWindowRequest newest;
  newest.kind = kTraceGoToFrame;
  newest.value = last;
  ASSERT_EQ(DebTraceHolder()->Request(newest), 1);
  DebWindowQuery q;
  q.document = 1;
  q.code = kTraceQueryBackPrevious;
  ASSERT_EQ(d->Query(q), 1);
  EXPECT_EQ(q.address & 0xFFFFFF, 0xFF8002u);
  // A further step, and the window list's update after a stop: the
  // window shows the trace's new end.
  ASSERT_EQ(DebCmdRunStepIn(nullptr), 0) << box_texts();
  while (core_->IsTargetRunning()) core_->exec_control().WaitForRunEnd(100);
  list().RefreshAll(static_cast<int32_t>(kChangePc));
  int32_t after = 0;
  v.shown_range(&first, &last, &after);
  EXPECT_EQ(after, count + 1);
  EXPECT_EQ(v.bottom().frame, last);
}

// The time tip of a simulator session: the cycles times 25 in the timer's
// own hours-to-units text, not the 32-bit cycle column of the listing.
TEST_F(SimulatorTrace, TheTimeTipShowsTwentyFiveUnitsACycleInHoursDownToUnits) {
  spin();
  int32_t scale = -1;
  ASSERT_EQ(timer_scale_get(&scale), 0);
  ASSERT_EQ(scale, kTimerScale1us);
  // 200 000 000 cycles are 5 000 000 000 units, beyond 32 bits.
  EXPECT_EQ(trace_engine().timer_text(200'000'000), "1h23m20s000ms000.0us");
  EXPECT_EQ(trace_engine().timer_text(4), "0h00m00s000ms100.0us");
  EXPECT_EQ(trace_engine().timer_text(0), "0h00m00s000ms000.0us");
}

}  // namespace
