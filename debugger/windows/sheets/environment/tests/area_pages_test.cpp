// The debug-area and real-time-area pages: Set edits the page's copy of
// the table, OK sends it, and a window that may not be set is refused.
#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

using envsheet::SheetFixture;
using AreaPages = SheetFixture;
using Dbg = CSetupEnvDbgPage;
using RMem = CSetupEnvRMemPage;
using Result = ui::PropertySheet::Result;

// Four break-map areas: two fixed 1 MB windows, a third at 0x200000 and a
// fourth not set.
inline constexpr char kFourAreas[] =
    "Wvdi16BreakMapRead 0 0=0,0,0,0x0FFFFF,4,0,0,0xF00000,0,0,0xFFFFFF,4,0,0,0x200000,0,0,0x2FFFFF,4,0,0,"
    "0,0,0,0,0,0,0\nlog Wvdi16BreakMapSet Wvdi16MemSetRealtimeMonMap Wvdi16MemSetKeepFlag\n";

// Keeps the first column only, so the expectations compare a row's name and address range and
// ignore later columns. Each row must have at least one text.
std::vector<std::string> rows(const CReportListCtrl& list) {
  std::vector<std::string> out;
  for (const CReportListCtrl::Row& r : list.rows()) out.push_back(r.texts.at(0));
  return out;
}

// The script gives areas 1 to 3 a window and leaves the fourth all zero, so the page starts with
// three areas set and one free. The first two are fixed, which is why the combo offers just "3"
// and "4" while the list still shows four rows.
TEST_F(AreaPages, DebugAreasOn328EditOnlyTheLastTwoIn1MBBanks) {
  ASSERT_EQ(start_scripted(328, "", kFourAreas), 0);
  fresh_log();
  auto s = open_on(35708);
  Dbg& p = s->debug_area;
  EXPECT_EQ(p.areas.entries(), (std::vector<std::string>{"3", "4"}));
  EXPECT_FALSE(shown(p, Dbg::kAttribute));
  ASSERT_EQ(p.list.GetItemCount(), 4);
  EXPECT_EQ(p.list.rows()[3].texts[0], "DEBUG4") << "an area not set shows its name alone";
  // Combo entry 1 is area 4, at index 3 of the table. The test writes the model directly, so it
  // calls the change handlers itself.
  p.areas.Choose(1);
  p.OnSelChange(Dbg::kArea);
  // Bank H'12 means address 0x120000. On this model an area is a whole 1 MB window, so the start
  // drops to 0x100000 and the end becomes 0x1FFFFF.
  p.Controls().text[Dbg::kBank] = "H'12";
  p.OnEditChange(Dbg::kBank);
  EXPECT_EQ(p.default_button, Dbg::kSet);
  p.OnCommand(Dbg::kSet);
  ASSERT_TRUE(p.table[3]);
  EXPECT_EQ(p.table[3]->start.address, 0x100000u);
  EXPECT_EQ(p.table[3]->end, 0x1FFFFFu);
  EXPECT_EQ(p.table[3]->kind, Dbg::kCode);
  EXPECT_NE(rows(p.list)[3].find("(100000..1FFFFF)"), std::string::npos) << rows(p.list)[3];
  EXPECT_EQ(s->PressOk(), Result::kOk);
  // Only the area that differs from the target's is sent.
  EXPECT_EQ(calls_of(take_log(), "Wvdi16BreakMapSet"), std::vector<std::string>{"Wvdi16BreakMapSet(100000..1FFFFF,4)"});
}

// The four cases run on one open page, so a case that is accepted changes the table the next one
// is checked against. OK is not pressed; the test looks at the page's copy alone.
TEST_F(AreaPages, DebugAreaOn328MayNotBeginInsideAnotherArea) {
  ASSERT_EQ(start_scripted(328, "", kFourAreas), 0);
  auto s = open_on(35708);
  Dbg& p = s->debug_area;
  struct Case {
    int area;  // the combo's entry: 0 is area 3
    const char* bank;
    bool accepted;
  } cases[] = {
      {0, "H'05", false},  // inside the fixed area 1
      {1, "H'F3", false},  // inside the fixed area 2
      {0, "H'2F", true},   // inside area 3's own window
      {1, "H'25", false},  // inside area 3, a lower number than 4
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    // A copy, not a reference: a refused bank must leave area 3 as it was before the attempt.
    const std::vector<std::optional<WvdiMapRecord>> before = p.table;
    p.areas.Choose(c.area);
    p.Controls().text[Dbg::kBank] = c.bank;
    host_.boxes.clear();
    EXPECT_EQ(p.ApplyPending(), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(p.table[2]->start.address, before[2]->start.address);
      EXPECT_FALSE(host_.boxes.empty()) << "the refusal is told";
    }
  }
  // The accepted bank H'2F is 0x2F0000, which rounds down to the 1 MB edge 0x200000, so area 3
  // ends where it began.
  EXPECT_EQ(p.table[2]->start.address, 0x200000u);
}

// With 512 KB areas the start is rounded down to a multiple of 0x80000: bank H'12 is 0x120000,
// which gives 0x100000..0x17FFFF. The chosen attribute entry 3 becomes the kind, and it is the
// last argument of the call sent.
TEST_F(AreaPages, DebugAreasElsewhereAre512KBWithTheirAttribute) {
  ASSERT_EQ(start_scripted(300, "", "log Wvdi16BreakMapSet\n"), 0);
  fresh_log();
  auto s = open_on(35708);
  Dbg& p = s->debug_area;
  EXPECT_EQ(p.areas.entries(), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(p.attributes.GetCount(), 4) << "read and write while the run mode is normal";
  // H'100 is 256, one past the largest bank.
  p.Controls().text[Dbg::kBank] = "H'100";
  EXPECT_FALSE(p.ApplyPending()) << "a bank is 0 to 255";
  // The slot may be empty or hold a record of kind 0; both count as not set.
  EXPECT_FALSE(p.table[0] && p.table[0]->kind != 0);
  p.Controls().text[Dbg::kBank] = "H'12";
  p.attributes.Choose(3);
  ASSERT_TRUE(p.ApplyPending());
  EXPECT_EQ(p.table[0]->start.address, 0x100000u);
  EXPECT_EQ(p.table[0]->end, 0x17FFFFu);
  EXPECT_EQ(p.table[0]->kind, Dbg::kReadWrite);
  EXPECT_EQ(s->PressOk(), Result::kOk);
  EXPECT_EQ(calls_of(take_log(), "Wvdi16BreakMapSet"), std::vector<std::string>{"Wvdi16BreakMapSet(100000..17FFFF,3)"});
  // The second half needs a new session whose run mode reads as 1, so the first is ended here. The
  // attribute list then shrinks from four entries to "code".
  DebGetCore()->EndSession();

  ASSERT_EQ(start_scripted(300, "", "Wvdi16EnvReadRunMode 0 0=1\n"), 0);
  auto t = open_on(35708);
  EXPECT_EQ(t->debug_area.attributes.entries(), std::vector<std::string>{"code"}) << "not the normal run mode";
}

// Leaving the page goes through OnKillActive, which asks only while an edit is pending.
// OnEditChange marks the edit, so without that call no box would appear.
TEST_F(AreaPages, DebugAreaLeftWithAnEditAsksFirst) {
  ASSERT_EQ(start_scripted(300, "", "log Wvdi16BreakMapSet\n"), 0);
  auto s = open_on(35708);
  Dbg& p = s->debug_area;
  p.Controls().text[Dbg::kBank] = "H'20";
  p.OnEditChange(Dbg::kBank);
  // The answers are used in order: Cancel for the first attempt to leave, Yes for the second. The
  // third attempt has no answer queued and must not ask, so the box count stays at 2.
  host_.answers = {ide::kAnswerCancel, ide::kAnswerYes};
  EXPECT_FALSE(p.OnKillActive()) << "Cancel stays";
  EXPECT_TRUE(p.OnKillActive()) << "Yes sets the edit";
  EXPECT_EQ(p.table[0]->start.address, 0x200000u);
  EXPECT_EQ(host_.boxes.size(), 2u);
  EXPECT_TRUE(p.OnKillActive()) << "nothing is pending now";
  EXPECT_EQ(host_.boxes.size(), 2u);
}

// A start of 0xFFFFFFFF marks an area as not set, so both rows first show their names alone. The
// typed start is read as hex and its low byte dropped: 123456 becomes the 256-byte window
// 123400..1234FF.
TEST_F(AreaPages, RealtimeAreaKeepsTheWindowEdgeAndSendsWithTheCopyFlag) {
  ASSERT_EQ(start_scripted(328, "", std::string("Wvdi16MemReadRealtimeMonMap 0 1=0xFFFFFFFF,0,0\n") + kFourAreas), 0);
  fresh_log();
  auto s = open_on(35743);
  RMem& p = s->realtime_area;
  EXPECT_EQ(rows(p.list), (std::vector<std::string>{"AREA1", "AREA2"}));
  p.Controls().text[RMem::kStart] = "123456";
  p.OnEditChange(RMem::kStart);
  p.OnCommand(RMem::kSet);
  ASSERT_TRUE(p.table[0]);
  EXPECT_EQ(p.table[0]->address, 0x123400u);
  EXPECT_EQ(rows(p.list)[0], "AREA1     123400..1234FF");
  set(p, RMem::kCopy, true);
  EXPECT_EQ(s->PressOk(), Result::kOk);
  const std::string log = take_log();
  ASSERT_EQ(calls_of(log, "Wvdi16MemSetRealtimeMonMap").size(), 1u) << "the area not set is not sent";
  EXPECT_NE(calls_of(log, "Wvdi16MemSetRealtimeMonMap")[0].find("123400"), std::string::npos);
  // The last call counts here, as it decides the flag the target is left with.
  EXPECT_EQ(calls_of(log, "Wvdi16MemSetKeepFlag").back(), "Wvdi16MemSetKeepFlag(1)");
  EXPECT_EQ(DebGetCore()->emulator_environment().realtime_copy(), 1);
}

// 1000000 in hex is one more than 0xFFFFFF, the highest 24-bit address. ApplyPending refuses it
// when called directly and again when Yes is answered on leaving, and the unset mark 0xFFFFFFFF
// stays in the table both times.
TEST_F(AreaPages, RealtimeStartAbove24BitsIsRefusedOnSetAndOnLeaving) {
  ASSERT_EQ(start_scripted(328, "", "Wvdi16MemReadRealtimeMonMap 0 1=0xFFFFFFFF,0,0\n"), 0);
  auto s = open_on(35743);
  RMem& p = s->realtime_area;
  p.Controls().text[RMem::kStart] = "1000000";
  EXPECT_FALSE(p.ApplyPending());
  p.OnEditChange(RMem::kStart);
  host_.answers = {ide::kAnswerYes};
  EXPECT_FALSE(p.OnKillActive()) << "Yes tries the edit, which is refused: the page stays";
  EXPECT_EQ(p.table[0]->address, 0xFFFFFFFFu);
  EXPECT_NE(box_texts().find("[40006]"), std::string::npos) << "message 6";
}

}  // namespace
