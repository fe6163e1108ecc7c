// The memory window in a simulator session: opened through its kind,
// reading the target, taking the snapshot at a stop, keeping its panes'
// settings in the set-up, and showing memory on a target that lacks the
// access check.
#include <gtest/gtest.h>

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/dialogs/event_sheet.h"
#include "debugger/core/exec/exec_thread.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/engine/errors.h"
#include "debugger/engine/eval/expr_entry.h"
#include "debugger/engine/memmap/memory_map.h"
#include "debugger/engine/memory/memory_access.h"
#include "debugger/engine/target/menu_availability.h"
#include "debugger/windows/main/memory/memory_doc.h"
#include "debugger/windows/main/tests/memory_fake.h"
#include "debugger/windows/main/tests/windows_fixture.h"

namespace {

// Data memory the simulator gives: 0xE000 to 0xEFFF.
void map_data() {
  // The end address belongs to the area, which makes 0x1000 bytes. The pokes and the typed digits
  // of these tests all land inside it.
  const map_area data{{0xE000, 0, 0}, 0xEFFF, 3, {0, 0}};
  ASSERT_EQ(map_set_area(&data), 0);
}

class MemoryWindow : public fixture::WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    map_data();
  }
  // Opens the window through its kind with the address as argument, then sizes and draws each
  // pane, since the tests read the drawn grid. The answer is null when the open fails, so callers
  // assert on it first.
  CMemDoc* open(uint32_t address) {
    DebWindowRequest at;
    at.kind = kSelectionAddress;
    at.value = static_cast<int32_t>(address);
    if (DebKindHolder(kMemoryKind)->OpenWindow({}, &at) != 1) return nullptr;
    auto* doc = static_cast<CMemDoc*>(DebKindHolder(kMemoryKind)->FindDocument(nullptr));
    for (size_t i = 0; doc && i < doc->pane_count(); ++i) show(*doc->GetViewAt(static_cast<int>(i)));
    return doc;
  }
  static void show(CMemView& v) {
    v.SetMetrics(8, 16);
    // At 8 by 16 pixels a cell this gives 80 columns and 6 rows. The tests find the first line of
    // memory in row 1, not row 0.
    v.RecalcLayout(80 * 8, 6 * 16);
    v.Refresh();
  }
  static std::string line(const CMemView& v, int k) {
    std::string s = v.GetGridText(0, k, v.columns());
    // Cuts the trailing blanks. For a blank row find_last_not_of gives npos, and npos + 1 wraps to
    // 0, so the result is empty.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
  static void poke(uint32_t address, std::vector<uint8_t> bytes) {
    const deb_addr a{address, 0, 0};
    // The count written must equal the bytes given. A failure here leaves only this helper; the
    // calling test runs on.
    ASSERT_EQ(mem_write(&a, 1, static_cast<uint16_t>(bytes.size()), bytes.data()), bytes.size());
  }
};

TEST_F(MemoryWindow, ShowsTheTargetsMemoryAndMarksWhatAStopChanged) {
  poke(0xE000, {'O', 'K', 0x12});
  CMemDoc* doc = open(0xE000);
  ASSERT_NE(doc, nullptr);
  CMemView& pane = *doc->GetViewAt(-1);
  pane.SetFixedBytes(16);
  // Six address digits and two blanks put the data at column 8, with three columns to a byte. The
  // characters follow, and 0x12, which cannot be printed, shows as a dot.
  EXPECT_EQ(line(pane, 1), "00E000  4F 4B 12 00 00 00 00 00 00 00 00 00 00 00 00 00 OK..............");
  poke(0xE001, {0x55});
  doc->Update({kEventPc, 0});
  EXPECT_EQ(line(pane, 1).substr(8, 9), "4F 55 12 ");
  // The stop compares with what the pane showed before the run.
  EXPECT_EQ(pane.CellSlot(8 + 3, 1), 1);
  // The byte at 0xE000 did not change, so its cell at column 8 keeps slot 0 while its neighbour at
  // column 11 has slot 1.
  EXPECT_EQ(pane.CellSlot(8, 1), 0);
  poke(0xE002, {0x13});
  // A memory event adds to the marks without a new comparison base: 0xE001 stays marked, and
  // 0xE002 at column 8 + 6 = 14 joins it.
  doc->Update({kEventMemory, 0});
  EXPECT_EQ(pane.CellSlot(8 + 3, 1), 1);
  EXPECT_EQ(pane.CellSlot(8 + 6, 1), 1);
  // After a monitor event the mark on 0xE001 is gone, although its value is still 0x55.
  doc->Update({kEventMonitor, 0});
  EXPECT_EQ(pane.CellSlot(8 + 3, 1), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(MemoryWindow, TypedDigitsReachTheTarget) {
  CMemDoc* doc = open(0xE100);
  ASSERT_NE(doc, nullptr);
  CMemView& pane = *doc->GetViewAt(-1);
  // Each character is one hexadecimal digit, so '4' and then '1' fill the single byte at 0xE100
  // with 0x41.
  pane.Char('4');
  pane.Char('1');
  uint8_t b = 0;
  const deb_addr a{0xE100, 0, 0};
  // Reads the target itself rather than the pane, which shows that the digits were written and not
  // merely drawn.
  ASSERT_EQ(mem_read(&a, 1, 1, &b), 1);
  EXPECT_EQ(b, 0x41);
}

TEST_F(MemoryWindow, TheSplitAndThePanesSettingsAreKeptInTheSetup) {
  CMemDoc* doc = open(0x2000);
  ASSERT_NE(doc, nullptr);
  // Set before the split, because the new pane takes its unit from the existing one.
  doc->GetViewAt(0)->SetUnitKind(kMemWord);
  CMemView* second = doc->Split();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->unit_kind(), kMemWord);
  // Two panes are the limit; a further split answers null.
  EXPECT_EQ(doc->Split(), nullptr);
  second->SetFixedBytes(8);
  second->GoToAddress(0x3000);
  doc->set_split_row(120);
  // The settings are read from the set-up after the close, so the unit, addresses, line width and
  // split row must have been stored by then.
  DebKindHolder(kMemoryKind)->CloseDocument(*doc);
  const MemoryWindowSettings& s = core_->setup().display().memory;
  EXPECT_EQ(s.first.mode, kMemWord);
  EXPECT_EQ(s.first.address.address, 0x2000u);
  EXPECT_EQ(s.second.address.address, 0x3000u);
  EXPECT_EQ(s.second.line_bytes, 8);
  EXPECT_EQ(s.split_row, 120);

  // The second pane comes back without a call to Split, with its own top and line width from the
  // set-up.
  doc = open(0x2000);
  ASSERT_NE(doc, nullptr);
  ASSERT_EQ(doc->pane_count(), 2u);
  EXPECT_EQ(doc->GetViewAt(1)->top(), 0x3000u);
  EXPECT_EQ(doc->GetViewAt(1)->fixed_bytes(), 8);
  EXPECT_EQ(doc->GetViewAt(0)->unit_kind(), kMemWord);
}

TEST_F(MemoryWindow, TheFontDialogsAnswerIsKeptForTheWindowsKind) {
  ASSERT_NE(open(0x2000), nullptr);
  DebWindowRequest font;
  font.kind = kRequestFont;
  font.value = 105;
  font.text = "Mono";
  EXPECT_EQ(DebKindHolder(kMemoryKind)->Request(font), 1);
  // The parentheses around SetupFont keep the macro from taking the comma inside the braces as the
  // end of its argument.
  EXPECT_EQ(core_->setup().kind_font(kMemoryKind), (SetupFont{"Mono", 105}));
}

// The end address is part of the bookmark: 0xE010 to 0xE013 covers four bytes. The mark goes
// straight into the set-up, so it can be added before a window is open.
void add_mark(uint32_t start, uint32_t end, const char* text) {
  const deb_addr_range r{{start, 0, 0}, {end, 0, 0}};
  DebGetCore()->setup().bookmarks().AddMemoryBookmark(r, text, {}, 0, true);
}

DebWindowQuery ask(CMemDoc& doc, int32_t code) {
  DebWindowQuery q;
  q.code = code;
  q.document = 1;
  // An EXPECT, since the fatal ASSERT macros cannot be used in a function that returns a value.
  // After a failure the caller still gets q.
  EXPECT_EQ(doc.Query(q), 1) << code;
  return q;
}

TEST_F(MemoryWindow, BookmarksAreVisitedInAddressOrderFromTheCaret) {
  add_mark(0xE010, 0xE013, "a");
  add_mark(0xE040, 0xE041, "b");
  CMemDoc* doc = open(0xE000);
  ASSERT_NE(doc, nullptr);
  CMemView& pane = *doc->GetViewAt(-1);
  EXPECT_EQ(ask(*doc, kQueryViewBookmarks).value, 2);
  // One move: its direction, where it starts (0 the caret, 1 the beginning, 2 the end), the answer
  // expected, and the range selected afterwards.
  struct Step {
    bool next;
    int origin;
    int shown;
    uint32_t start, end;
  };
  // From the caret a bookmark holding it is not visited again; from
  // either end the first one counts.
  const Step steps[] = {{true, 0, 1, 0xE010, 0xE013}, {true, 0, 1, 0xE040, 0xE041}, {true, 0, 0, 0xE040, 0xE041},
                        {false, 0, 1, 0xE010, 0xE013}, {false, 2, 1, 0xE040, 0xE041}, {true, 1, 1, 0xE010, 0xE013}};
  // Each step starts from the selection the last one left, so the order matters. From 0xE000 the
  // first two reach a and b; the third finds nothing after b, answers 0 and leaves b selected; the
  // fourth goes back to a.
  for (const Step& s : steps) {
    EXPECT_EQ(pane.GotoBookmark(s.next, s.origin), s.shown);
    EXPECT_TRUE(pane.selected());
    EXPECT_EQ(pane.GetSelectedRange(), (MemRange{s.start, s.end})) << std::hex << s.start;
  }
  // The core's next-bookmark command reaches the pane through the window.
  DebWindowRequest r;
  r.kind = kRequestViewNextBookmark;
  r.value = 1;
  // The last step left a selected, so the next bookmark is b.
  EXPECT_EQ(doc->Control(r), 1);
  EXPECT_EQ(pane.GetSelectedRange(), (MemRange{0xE040, 0xE041}));
}

TEST_F(MemoryWindow, AnswersTheCaretsAddressAndTakesAUnitAlignedToTheTop) {
  CMemDoc* doc = open(0xE001);
  ASSERT_NE(doc, nullptr);
  CMemView& pane = *doc->GetViewAt(-1);
  // A range of one byte puts the caret at 0xE008, away from the top at 0xE001, so that the queries
  // below can tell the two apart.
  pane.SelectRange({0xE008, 0xE008}, false);
  EXPECT_EQ(ask(*doc, kQueryDocAddress).address, 0xE008u);
  EXPECT_EQ(ask(*doc, kQueryDocAddressToo).address, 0xE008u);
  const DebWindowQuery view = ask(*doc, kQueryMemoryView);
  EXPECT_EQ(view.address, 0xE008u);
  // This query answers two addresses: the caret in address and the top of the pane in value.
  EXPECT_EQ(view.value, 0xE001);
  // Words counted from the top at 0xE001: the caret goes to 0xE007.
  EXPECT_EQ(DebCmdMemoryUnitHalfWord(nullptr), 0);
  EXPECT_EQ(pane.unit_kind(), kUnitHalfWord);
  // Units of two bytes start at 0xE001, 0xE003, 0xE005 and 0xE007, so 0xE008 is the second byte of
  // the last of these. The caret goes back to the unit's start and the top does not move.
  EXPECT_EQ(pane.caret().address, 0xE007u);
  EXPECT_EQ(pane.top(), 0xE001u);
  // The program has no line records: no line for the caret.
  DebWindowQuery line;
  line.code = kQueryDocLine;
  line.document = 1;
  EXPECT_EQ(doc->Query(line), 0);
}

TEST_F(MemoryWindow, MenuCommandsAndDoubleClicksReachTheCoresDialogs) {
  std::vector<std::string> shown;
  // The host holds a reference to the local list, so it has to be taken out again before the test
  // returns.
  DebDialogSet().set_host([&](const char* name, CDebDialogSet::Showing, bool) { shown.emplace_back(name); });
  // Dialogs asked for through the host are cancelled at once; their names are still found in
  // host_.dialogs.
  host_.on_dialog = [](ide::DialogRequest&) { return ide::kAnswerCancel; };
  CMemDoc* doc = open(0xE000);
  ASSERT_NE(doc, nullptr);
  for (int id : {35428, 35429, 35427, 35307}) EXPECT_EQ(doc->OnCommand(id), 1) << id;
  EXPECT_EQ(shown.size(), 4u);
  CMemView& pane = *doc->GetViewAt(-1);
  // A double click acts on the cell clicked before it: the address column leads to the jump
  // command 35318, a data cell to 35427.
  pane.Click(0, 1, false);  // the address column
  EXPECT_EQ(doc->OnDoubleClick(), 35318);
  ASSERT_FALSE(host_.dialogs.empty());
  EXPECT_EQ(host_.dialogs.back(), "CJumpDlg");
  pane.Click(pane.data_start(), 1, false);
  EXPECT_EQ(doc->OnDoubleClick(), 35427);
  // The four commands above showed one dialog each, and the double click on the data makes the
  // fifth.
  EXPECT_EQ(shown.size(), 5u);
  const int32_t monitoring = core_->setup().environment().monitor_memory;
  EXPECT_EQ(doc->OnCommand(34000), 1);
  EXPECT_NE(core_->setup().environment().monitor_memory, monitoring);
  // The check mark follows the set-up value, whichever way the command has just switched it.
  EXPECT_EQ(doc->IsCommandChecked(34000), core_->setup().environment().monitor_memory != 0);
  DebDialogSet().set_host(nullptr);
}

// The jump dialog opened on the memory window names it, and OK moves it.
TEST_F(MemoryWindow, TheJumpDialogMovesTheMemoryWindowItNames) {
  CMemDoc* doc = open(0xE000);
  ASSERT_NE(doc, nullptr);
  core_->window_list().Activate(kMemoryKind);
  // A jump no window takes keeps the dialog open: the second time it is
  // cancelled.
  int asked = 0;
  host_.on_dialog = [&asked](ide::DialogRequest& d) {
    // The digits are typed without a prefix and are taken as hexadecimal.
    d.texts = {"E1A0"};
    return ++asked == 1 ? ide::kAnswerOk : ide::kAnswerCancel;
  };
  EXPECT_EQ(doc->OnCommand(35318), 1);
  // One showing proves that the jump was accepted; a refused one would have asked again and raised
  // the count to 2.
  EXPECT_EQ(asked, 1);
  CMemView& pane = *doc->GetViewAt(-1);
  EXPECT_EQ(pane.top(), 0xE1A0u);
  EXPECT_EQ(pane.caret().address, 0xE1A0u);
  EXPECT_EQ(core_->window_list().GetActiveKind(), kMemoryKind);
}

TEST_F(MemoryWindow, ItsCommandsAreOfferedAsTheDebuggerAllowsThemStoppedAndRunning) {
  CMemDoc* doc = open(0xE000);
  ASSERT_NE(doc, nullptr);
  // A command id with the answers expected while the target is stopped and while it runs; both
  // passes below go over the same cases.
  struct Case {
    int id;
    bool stopped, running;
  };
  // On the simulator: compare, the special operations and the data break
  // want a stopped target, line assembly, jump, bookmarks, units and line
  // widths do not; the event sheet is the emulators', the access areas
  // nobody's; monitoring follows its set-up command.
  const Case cases[] = {{35428, true, false}, {35429, true, false}, {35430, true, false}, {35563, true, false},
                        {35307, true, true},  {35318, true, true},  {35427, true, true},  {35422, true, true},
                        {35437, true, true},  {35533, true, true},  {35425, true, true},  {35530, true, true},
                        {35600, false, false}, {35745, false, false}, {34000, true, true}, {34003, true, true}};
  for (const Case& c : cases) EXPECT_EQ(doc->IsCommandEnabled(c.id), c.stopped) << c.id;
  spin();
  ASSERT_EQ(core_->StartExecution(kExecGo, 0, 0), 0);
  ASSERT_TRUE(core_->IsTargetRunning());
  for (const Case& c : cases) EXPECT_EQ(doc->IsCommandEnabled(c.id), c.running) << c.id;
  // The run has to end before the test does: the reset is requested, then the loop waits until the
  // target no longer runs.
  core_->exec_control().RequestReset();
  while (core_->IsTargetRunning()) core_->exec_control().WaitForRunEnd(100);
  window_->pump();
  // Messages left by the interrupted run are dropped, as they are not part of what is tested.
  err_clear();
}

TEST_F(MemoryWindow, AGreyedCommandDoesNothing) {
  std::vector<std::string> shown;
  DebDialogSet().set_host([&](const char* name, CDebDialogSet::Showing, bool) { shown.emplace_back(name); });
  CMemDoc* doc = open(0xE000);
  ASSERT_NE(doc, nullptr);
  host_.dialogs.clear();
  const int32_t monitoring = core_->setup().environment().monitor_memory;
  // The second argument gives the bits to add and the third the bits to take away, so this greys
  // 35428 on the simulator.
  menu_word_change(35428, 0, kMenuSimulator | kMenuSimulatorStopped);
  // The monitoring switch 34000 follows the set-up command 35719, so clearing the bit there greys
  // 34000 as well.
  menu_word_change(35719, 0, kMenuSimulator);
  // A greyed command still answers 1, so the return value cannot tell whether it ran; the checks
  // at the end look for its effects instead.
  EXPECT_EQ(doc->OnCommand(35428), 1);
  EXPECT_EQ(doc->OnCommand(34000), 1);
  EXPECT_EQ(doc->OnCommand(35600), 1);
  // The changed entries are put back before the checks. Command 35428 gets only the stopped bit,
  // in line with its being refused during a run.
  menu_word_change(35428, kMenuSimulatorStopped, 0);
  menu_word_change(35719, kMenuSimulator, 0);
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(core_->setup().environment().monitor_memory, monitoring);
  EXPECT_TRUE(host_.dialogs.empty());
  DebDialogSet().set_host(nullptr);
}

TEST_F(MemoryWindow, TheEventSheetIsAskedForAndItsMessagesPrinted) {
  CMemDoc* doc = open(0xE000);
  ASSERT_NE(doc, nullptr);
  host_.dialogs.clear();
  // A target whose availability table offers the sheet on the simulator.
  menu_word_change(35600, kMenuSimulator, 0);
  host_.on_dialog = [](ide::DialogRequest& d) {
    // The message is pushed while the sheet is showing, so only the code that runs after the
    // dialog can print it.
    if (d.name == kEventSheetName) err_push(kErrNotMemoryText);
    return ide::kAnswerCancel;
  };
  EXPECT_EQ(doc->OnCommand(35600), 1);
  // Takes back the bit added above, so that the sheet is again not offered on the simulator.
  menu_word_change(35600, 0, kMenuSimulator);
  ASSERT_EQ(host_.dialogs.size(), 1u);
  EXPECT_EQ(host_.dialogs[0], kEventSheetName);
  // The sheet's message was printed, not left pending.
  EXPECT_EQ(err_count(), 0);
  window_->pump();
  std::string printed = box_texts();
  // The message may come out as a box, a host line or a shown text, so all three are joined before
  // the search.
  for (const std::string& line : host_.lines) printed += line + "\n";
  for (const std::string& line : shown_texts()) printed += line + "\n";
  EXPECT_NE(printed.find("017"), std::string::npos) << printed;
}

// The session's target monitoring memory itself: the window's monitoring
// switch is greyed and does not toggle.
TEST_F(MemoryWindow, TheCoresMonitoringBlockGreysTheMonitoringSwitch) {
  CMemDoc* doc = open(0xE000);
  ASSERT_NE(doc, nullptr);
  // A reference to the live set-up value, which follows each toggle; before is a copy and keeps
  // the starting value.
  int32_t& monitoring = core_->setup().environment().monitor_memory;
  const int32_t before = monitoring;
  core_->target_info().monitoring_blocked = 1;
  EXPECT_FALSE(doc->IsCommandEnabled(34000));
  EXPECT_EQ(doc->OnCommand(34000), 1);
  EXPECT_EQ(monitoring, before);
  core_->target_info().monitoring_blocked = 0;
  EXPECT_TRUE(doc->IsCommandEnabled(34000));
  EXPECT_EQ(doc->OnCommand(34000), 1);
  EXPECT_NE(monitoring, before);
}

TEST(MemoryCommands, MonitoringFollowsItsSetupCommandAndTheTargetsBlock) {
  fixture::FakeMemory m;
  CMemDoc doc(&m);
  EXPECT_TRUE(doc.IsCommandEnabled(34000));
  m.monitoring_blocked = true;
  EXPECT_FALSE(doc.IsCommandEnabled(34000));
  m.monitoring_blocked = false;
  // Nothing blocks monitoring here, yet refusing the set-up command 35719 alone is enough to grey
  // 34000.
  m.refused = {35719};
  EXPECT_FALSE(doc.IsCommandEnabled(34000));
  // The window's own commands outside the table stay offered.
  m.refused = {35424, 35528};
  // The assignment replaced the earlier set, so 35719 is allowed again and only these two ids are
  // refused.
  EXPECT_FALSE(doc.IsCommandEnabled(35424));
  EXPECT_FALSE(doc.IsCommandEnabled(35528));
  EXPECT_TRUE(doc.IsCommandEnabled(34003));
}

class MemoryWithoutAccessCheck : public fixture::WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    // The base set-up has already started a session, which must end before one with another CPU
    // file can take its place.
    ASSERT_EQ(core_->EndSession(), 0);
    ASSERT_EQ(core_->StartSession(
                  0, write_setup("s1.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wd513s1\nMonitor Load=0\n").c_str()),
              0)
        << box_texts();
    // Mapped once the new session has started, as the base fixture of the other window tests does
    // after its own set-up.
    map_data();
    // Clears what the start left pending, so that the final count covers only opening and reading.
    err_clear();
  }
};

TEST_F(MemoryWithoutAccessCheck, TheBlockIsReadDirectly) {
  DebWindowRequest at;
  at.kind = kSelectionAddress;
  at.value = 0xE000;
  ASSERT_EQ(DebKindHolder(kMemoryKind)->OpenWindow({}, &at), 1);
  auto* doc = static_cast<CMemDoc*>(DebKindHolder(kMemoryKind)->FindDocument(nullptr));
  ASSERT_NE(doc, nullptr);
  CMemView& pane = *doc->GetViewAt(0);
  pane.SetMetrics(8, 16);
  pane.RecalcLayout(80 * 8, 4 * 16);
  pane.Refresh();
  const std::string text = pane.GetGridText(0, 1, 60);
  EXPECT_EQ(text.substr(0, 8), "00E000  ");
  EXPECT_EQ(text.find('?'), std::string::npos) << text;
  EXPECT_EQ(err_count(), 0);
}

// A program assembled with line records: the caret's address has a line.
class MemoryOnAProgram : public fixture::WindowsFixture {
 protected:
  void SetUp() override {
    WindowsFixture::SetUp();
    ASSERT_EQ(core_->EndSession(), 0);
    // Set before the session starts, because AutoLoad in the set-up below loads the program as
    // part of the start.
    ide_->target_file = std::string(M513_CORE_PROGRAMS) + "/runs.abs";
    ASSERT_EQ(core_->StartSession(
                  0, write_setup("runs.sup", "[Debug Type]\nType=1\nVirtual CPU File=Wv513f3.dll\nMonitor Load=0\n"
                                          "[Target]\nAutoLoad=Enable\n")
                         .c_str()),
              0)
        << box_texts();
    err_clear();
  }
  static uint32_t symbol(const char* name) {
    uint32_t v = 0;
    // The address is evaluated from the expression "&name". An unknown name is reported but does
    // not stop the test, and v is then returned as it is.
    EXPECT_EQ(expr_to_uint((std::string("&") + name).c_str(), &v, 0), 0) << name;
    return v;
  }
};

TEST_F(MemoryOnAProgram, TheCaretsSourceLineIsAnswered) {
  DebWindowRequest at;
  at.kind = kSelectionAddress;
  at.value = static_cast<int32_t>(symbol("pass"));
  ASSERT_EQ(DebKindHolder(kMemoryKind)->OpenWindow({}, &at), 1);
  auto* doc = static_cast<CMemDoc*>(DebKindHolder(kMemoryKind)->FindDocument(nullptr));
  ASSERT_NE(doc, nullptr);
  CMemView& pane = *doc->GetViewAt(-1);
  struct Case {
    uint32_t address;
    int found, line;
  };
  // runs.asm: start on line 6, pass on 7, done on 10; an address inside
  // an instruction has its line; data far below the code has none.
  const Case cases[] = {{symbol("start"), 1, 6}, {symbol("pass"), 1, 7}, {symbol("pass") + 1, 1, 7},
                        {symbol("done"), 1, 10}, {0xE000, 0, 0}};
  for (const Case& c : cases) {
    // The query has no address of its own; it answers for the caret, which this call moves.
    pane.GoToAddress(c.address);
    DebWindowQuery q;
    q.code = kQueryDocLine;
    q.document = 1;
    EXPECT_EQ(doc->Query(q), c.found) << std::hex << c.address;
    // The line is compared only where one is expected, so the 0 in the row for 0xE000 is not
    // checked.
    if (c.found) {
      EXPECT_EQ(q.value, c.line) << std::hex << c.address;
    }
  }
  // An address without a line is an ordinary answer of 0 and leaves no message pending.
  EXPECT_EQ(err_count(), 0);
}

}  // namespace
