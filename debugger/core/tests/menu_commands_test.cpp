// The watch, logging, set-up and break commands over recording window
// kinds and scripted dialog answers.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>

#include "debugger/core/bindings/call_wvdi.h"
#include "debugger/core/menu/log_menu.h"
#include "debugger/core/menu/run_menu.h"
#include "debugger/core/menu/setup_menu.h"
#include "debugger/core/menu/watch_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/pages/page_list.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/core/tests/test_kinds.h"
#include "debugger/core/windows/change_flags.h"
#include "debugger/engine/breaks/breaks_by_number.h"
#include "debugger/engine/errors.h"

namespace {

using fixture::HostFixture;
using fixture::TestKind;
using fixture::TestKinds;

class MenuCommands : public HostFixture {
 protected:
  // Here n counts the lists from 0, while several requests below count windows from 1, so a
  // request for window 2 shows up in stored(1).
  std::vector<std::string> stored(int n) {
    std::vector<std::string> out;
    DebGetCore()->setup().GetWatchList(n, out);
    return out;
  }
  // A request keeps a bare pointer, so its text has to outlive the call that built it. Adding at
  // the end of a deque does not move the earlier strings, so pointers handed out before stay valid
  // for the whole test.
  const char* text(const std::string& s) { return texts_.emplace_back(s).c_str(); }
  TestKinds kinds_;
  std::deque<std::string> texts_;
};

// A watch-item request as the exported API gives one.
struct WatchCase {
  const char* name;
  int32_t mode;       // -2: no mode given
  int32_t type_code;  // -2: no type given
  bool with_record;
  // In order: the window counted from 1, the expansion switch, the radix, the two range bounds
  // with -1 for none, and two extra words that have no place in the stored form.
  std::array<int32_t, kWatchWordCount> record;
  int window;  // the stored list it lands in
  const char* item;
};
void PrintTo(const WatchCase& c, std::ostream* os) { *os << c.name; }
class WatchItems : public MenuCommands, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(WatchItems, AClosedWindowGetsTheItemInItsStoredList) {
  const WatchCase& c = GetParam();
  DebCmdRequest r;
  r.flags = kRequestText;
  r.text = "count";
  // A value counts as given when its flag is set. With -2 the flag stays clear and the command has
  // to fall back on its own default.
  if (c.mode != -2) r.flags |= kRequestValue, r.value = c.mode;
  if (c.type_code != -2) r.flags |= kRequestValue3, r.value3 = c.type_code;
  if (c.with_record) r.flags |= kRequestRecord, r.record = c.record.data();
  ASSERT_EQ(DebCmdWatchAddItem(&r), 0);
  // All four lists are compared, so an item that lands in the wrong list, or in a second one as
  // well, fails too.
  for (int n = 0; n < 4; ++n)
    EXPECT_EQ(stored(n), n == c.window ? std::vector<std::string>{c.item} : std::vector<std::string>{}) << n;
}

// The first three digits of an item are the mode, the type and the radix, each as an index. In the
// first row mode 2 stays 2, type 8 becomes 2 and radix 16 becomes 4, which gives 22400000. Radix 2
// becomes 1 and radix 10 becomes 3 in the same way. The next field is the expansion, 1 for on and
// -1 for off, followed by the two bounds. In the row with window 9, radix 7 and mode 7, each of
// these codes is replaced by its default, and the item goes to the first list.
INSTANTIATE_TEST_SUITE_P(
    Requests, WatchItems,
    ::testing::Values(
        WatchCase{"typed_hex_in_window_3", 2, 8, true, {3, 1, 16, -1, -1, 0, 0}, 2, "[count],22400000,1,-1 -1"},
        WatchCase{"defaults", -2, -2, false, {}, 0, "[count],00000000,1,-1 -1"},
        WatchCase{"mode_1_has_no_type", 1, 8, true, {2, 0, 2, 3, 5, 0, 0}, 1, "[count],10100000,-1,3 5"},
        WatchCase{"unknown_codes_take_the_defaults", 7, 5, true, {9, 4, 7, -1, -1, 0, 0}, 0,
                  "[count],00000000,1,-1 -1"},
        WatchCase{"default_type_in_mode_2", 2, -1, true, {4, 1, 10, 0, 9, 0, 0}, 3, "[count],20300000,1,0 9"}),
    [](const ::testing::TestParamInfo<WatchCase>& i) { return std::string(i.param.name); });

// An open window takes the item as a request instead of through its stored list. The request
// carries the same indexes as the stored form: radix 8 becomes 2 and expansion 0 becomes -1. It
// also carries the last two words of the record, 7 and 9.
TEST_F(MenuCommands, AnOpenWatchWindowGetsTheItemWithAllItsAttributes) {
  TestKind& watch = kinds_.open(kKindWatch3);
  const int32_t record[kWatchWordCount] = {3, 0, 8, 1, 2, 7, 9};
  DebCmdRequest r;
  r.flags = kRequestText | kRequestValue | kRequestRecord;
  r.text = "count";
  r.value = 1;
  r.record = record;
  ASSERT_EQ(DebCmdWatchAddItem(&r), 0);
  // The record names window 3, whose list is number 2. It stays empty because the open window got
  // the item.
  EXPECT_TRUE(stored(2).empty());
  ASSERT_EQ(watch.requests.size(), 1u);
  const DebWindowRequest& got = watch.requests[0];
  EXPECT_EQ(got.kind, kRequestWatchAddFull);
  EXPECT_EQ(got.text, "count");
  EXPECT_EQ(got.mode, 1);
  EXPECT_EQ(got.radix_index, 2);
  EXPECT_EQ(got.expand, -1);
  EXPECT_EQ((std::vector<int32_t>{got.first, got.second, got.extra1, got.extra2}), (std::vector<int32_t>{1, 2, 7, 9}));
}

// A null request, a request without the text flag and an empty text are all refused with -1. An
// empty text is an error for adding only: for removing it means every item, as the next tests
// show.
TEST_F(MenuCommands, AWatchItemNeedsAnExpression) {
  DebCmdRequest r;
  EXPECT_EQ(DebCmdWatchAddItem(nullptr), -1);
  EXPECT_EQ(DebCmdWatchAddItem(&r), -1);
  r.flags = kRequestText;
  r.text = "";
  EXPECT_EQ(DebCmdWatchAddItem(&r), -1);
  EXPECT_EQ(DebCmdWatchRemoveItem(nullptr), -1);
}

TEST_F(MenuCommands, RemovingFromAStoredListTakesTheWholeNameOnly) {
  DebGetCore()->setup().SetWatchList(
      1, {"[counter],00000000,1,-1 -1", "[count],00000000,1,-1 -1", "[count],10000000,1,-1 -1"});
  DebCmdRequest r;
  r.flags = kRequestText | kRequestValue;
  // The window is counted from 1 here, so 2 means list 1.
  r.value = 2;
  // A mere beginning of a name matches nothing. The command still answers 0, so the result does
  // not tell whether an item was removed.
  r.text = "coun";
  ASSERT_EQ(DebCmdWatchRemoveItem(&r), 0);
  EXPECT_EQ(stored(1).size(), 3u);
  // Two items carry this name and differ in their mode digit. One call takes the first of them and
  // leaves the second.
  r.text = "count";
  ASSERT_EQ(DebCmdWatchRemoveItem(&r), 0);
  EXPECT_EQ(stored(1), (std::vector<std::string>{"[counter],00000000,1,-1 -1", "[count],10000000,1,-1 -1"}));
  // An empty name clears the whole list.
  r.text = "";
  ASSERT_EQ(DebCmdWatchRemoveItem(&r), 0);
  EXPECT_TRUE(stored(1).empty());
}

// The command language's SET WATCH and CANCEL WATCH reach the same
// bodies: a closed window's stored list takes the item in its form, with
// the type a qualifier names.
TEST_F(MenuCommands, SetAndCancelWatchFileTheItemsOfTheWindowTheyName) {
  CDebCore* core = DebGetCore();
  ASSERT_EQ(core->interpreter().Execute("SET WATCH sum"), 0);
  // The number after the comma is the window counted from 1, so the item goes to list 1. WORD
  // makes it a typed item, whose first digit is 2.
  ASSERT_EQ(core->interpreter().Execute("SET WATCH /WORD count, 2"), 0);
  ASSERT_EQ(stored(0).size(), 1u);
  // A search backwards from position 0 can match at the start only, so this is a test for a
  // prefix. The digits after the name are left open.
  EXPECT_EQ(stored(0)[0].rfind("[sum],", 0), 0u) << stored(0)[0];
  ASSERT_EQ(stored(1).size(), 1u);
  EXPECT_EQ(stored(1)[0].rfind("[count],2", 0), 0u) << "typed mode: " << stored(1)[0];
  ASSERT_EQ(core->interpreter().Execute("CANCEL WATCH sum"), 0);
  EXPECT_TRUE(stored(0).empty());
  ASSERT_EQ(core->interpreter().Execute("CANCEL WATCH /ALL 2"), 0);
  EXPECT_TRUE(stored(1).empty());
}

TEST_F(MenuCommands, ADoubleByteNameIsComparedWhole) {
  // The second byte of 0x82 0x5D is "]": it does not end the name.
  const std::string name = "a\x82\x5D";
  DebGetCore()->setup().SetWatchList(0, {"[" + name + "],00000000,1,-1 -1"});
  DebCmdRequest r;
  r.flags = kRequestText | kRequestValue;
  r.value = 1;
  r.text = text(name);
  // A comparison that stopped at the first 0x5D would see a name of two bytes, find no match and
  // leave the item in the list.
  ASSERT_EQ(DebCmdWatchRemoveItem(&r), 0);
  EXPECT_TRUE(stored(0).empty());
}

// With the window open the same two calls become requests: a name asks for the removal of that
// item, an empty text for the removal of all. The window does the matching itself, so the name is
// passed on unchanged.
TEST_F(MenuCommands, AnOpenWatchWindowIsAskedToRemove) {
  TestKind& watch = kinds_.open(kKindWatch2);
  DebCmdRequest r;
  r.flags = kRequestText | kRequestValue;
  r.value = 2;
  r.text = "count";
  DebCmdWatchRemoveItem(&r);
  r.text = "";
  DebCmdWatchRemoveItem(&r);
  ASSERT_EQ(watch.requests.size(), 2u);
  EXPECT_EQ(watch.requests[0].kind, kRequestWatchRemove);
  EXPECT_EQ(watch.requests[0].text, "count");
  EXPECT_EQ(watch.requests[1].kind, kRequestWatchDeleteAll);
}

TEST_F(MenuCommands, AWatchWindowOpensWithItsStoredItems) {
  DebGetCore()->setup().SetWatchList(3, {"[x],00000000,1,-1 -1"});
  DebCmdRequest r;
  r.flags = kRequestValue;
  // Here the window is counted from 0, unlike in the remove request: 3 means the fourth window and
  // list 3.
  r.value = 3;
  DebCmdViewWatch(&r);
  TestKind& watch = kinds_[kKindWatch4];
  ASSERT_EQ(watch.opened_with.size(), 1u);
  EXPECT_EQ(watch.opened_with[0].kind, kRequestWatchOpen);
  // The stored items travel inside the open request, so the window has them from the start and
  // needs no add requests afterwards.
  EXPECT_EQ(watch.opened_with[0].items, stored(3));
  EXPECT_EQ(DebGetCore()->window_list().HasWindowKind(kKindWatch4), 1);
}

TEST_F(MenuCommands, DeletingGoesToTheTopmostWatchWindow) {
  TestKind& second = kinds_.open(kKindWatch2);
  TestKind& first = kinds_.open(kKindWatch1);
  // The first window was opened last and would otherwise be on top. Activating the second shows
  // that the order of activation decides, not the order of opening.
  DebGetCore()->window_list().Activate(kKindWatch2);
  DebCmdWatchDelete(nullptr);
  DebCmdRequest r;
  r.flags = kRequestValue;
  // A given value picks the window, counted from 0, whatever is on top. The request therefore
  // reaches the first window although the second is active.
  r.value = 0;
  DebCmdWatchDeleteAll(&r);
  ASSERT_EQ(second.requests.size(), 1u);
  EXPECT_EQ(second.requests[0].kind, kRequestWatchDeleteSelected);
  ASSERT_EQ(first.requests.size(), 1u);
  EXPECT_EQ(first.requests[0].kind, kRequestWatchDeleteAll);
}

TEST_F(MenuCommands, AddWatchTakesTheSelectionAndTheDialogsAnswer) {
  TestKind& memory = kinds_.open(kKindMemory);
  memory.selection.text = "total";
  host_.on_dialog = [](ide::DialogRequest& d) {
    // The dialog answers with the window counted from 1 and then the mode, so the item goes to the
    // second watch window with mode 1.
    d.values = {2, 1};
    return ide::kAnswerOk;
  };
  ASSERT_EQ(DebCmdAddWatch(nullptr), 0);
  ASSERT_EQ(host_.dialog_requests.size(), 1u);
  EXPECT_EQ(host_.dialog_requests[0].texts, std::vector<std::string>{"total"});
  TestKind& watch = kinds_[kKindWatch2];
  ASSERT_EQ(watch.requests.size(), 1u);
  EXPECT_EQ(watch.requests[0].kind, kRequestWatchAdd);
  EXPECT_EQ(watch.requests[0].text, "total");
  EXPECT_EQ(watch.requests[0].mode, 1);
  // A cancelled dialog is no failure: the command answers 0 and the window's request count stays
  // at 1.
  host_.on_dialog = [](ide::DialogRequest&) { return ide::kAnswerCancel; };
  EXPECT_EQ(DebCmdAddWatch(nullptr), 0);
  EXPECT_EQ(watch.requests.size(), 1u);
}

// The append question: the answer and what each command makes of it.
struct AppendCase {
  const char* name;
  int answer;
  int log_result;      // 35482
  int trace_result;    // 35498
  int32_t append;      // the append switch sent, -1 for nothing sent
};
void PrintTo(const AppendCase& c, std::ostream* os) { *os << c.name; }
class AppendQuestion : public MenuCommands, public ::testing::WithParamInterface<AppendCase> {};

TEST_P(AppendQuestion, AnExistingFileIsAskedAbout) {
  const AppendCase& c = GetParam();
  // The file must exist before the commands run, since the question is about a file that is
  // already there.
  const std::string path = write_setup("out.log", "before\n");
  TestKind& command = kinds_.open(kKindCommand);
  TestKind& trace = kinds_.open(kKindTrace);
  // Each of the two commands takes one path and one answer from these queues, so both hold two
  // entries.
  host_.chosen = {path, path};
  host_.answers = {c.answer, c.answer};
  EXPECT_EQ(DebCmdLogOpen(nullptr), c.log_result);
  EXPECT_EQ(DebCmdTraceSave(nullptr), c.trace_result);
  ASSERT_EQ(host_.boxes.size(), 2u);
  EXPECT_EQ(host_.boxes[0].style, ide::kBoxYesNoCancel);
  EXPECT_NE(host_.boxes[0].text.find(path), std::string::npos);
  // After a cancel neither window may receive anything, and the checks below would index into
  // empty lists.
  if (c.append < 0) {
    EXPECT_TRUE(command.requests.empty());
    EXPECT_TRUE(trace.requests.empty());
    return;
  }
  ASSERT_EQ(command.requests.size(), 1u);
  EXPECT_EQ(command.requests[0].kind, kRequestLogOpen);
  EXPECT_EQ(command.requests[0].value, c.append);
  // A trace save takes two requests in a fixed order: the listing is opened first, with the append
  // switch, and then the range is asked for.
  ASSERT_EQ(trace.requests.size(), 2u);
  EXPECT_EQ(trace.requests[0].kind, kRequestListOpen);
  EXPECT_EQ(trace.requests[0].value, c.append);
  EXPECT_EQ(trace.requests[1].kind, kRequestTraceRange);
}

// Cancelling the question gives different results: the log command answers 0, the trace command
// -1. Yes sends 1 as the append switch and no sends 0.
INSTANTIATE_TEST_SUITE_P(Answers, AppendQuestion,
                         ::testing::Values(AppendCase{"cancel", ide::kAnswerCancel, 0, -1, -1},
                                           AppendCase{"yes_appends", ide::kAnswerYes, 0, 0, 1},
                                           AppendCase{"no_overwrites", ide::kAnswerNo, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<AppendCase>& i) { return std::string(i.param.name); });

// No path is queued, so the chooser comes back without one. Here both commands fail with -1,
// whereas the log command answers 0 when the later append question is cancelled.
TEST_F(MenuCommands, ACancelledLogChooserFails) {
  EXPECT_EQ(DebCmdLogOpen(nullptr), -1);
  EXPECT_EQ(DebCmdTraceSave(nullptr), -1);
  // A simulator's trace save offers the logging files.
  ASSERT_EQ(host_.choosers.size(), 2u);
  EXPECT_EQ(host_.choosers[1].filter, host_.choosers[0].filter);
}

TEST_F(MenuCommands, ARawTraceFileIsNoListingInEitherCase) {
  TestKind& command = kinds_.open(kKindCommand);
  for (const char* name : {"a.stb", "b.STB"}) {
    DebCmdRequest r;
    r.flags = kRequestText;
    // The joined name is a temporary, so it is stored in the fixture before the request points at
    // it.
    r.text = text(dir_ + name);
    DebCmdTraceListOpen(&r);
  }
  EXPECT_TRUE(command.requests.empty());
  // The results of the raw files are not checked, and whatever they reported is dropped before the
  // listing is tried.
  err_clear();
  DebCmdRequest listing;
  listing.flags = kRequestText | kRequestValue;
  listing.text = text(dir_ + "a.lst");
  listing.value = 1;
  EXPECT_EQ(DebCmdTraceListOpen(&listing), 0);
  ASSERT_EQ(command.requests.size(), 1u);
  EXPECT_EQ(command.requests[0].kind, kRequestListOpen);
  EXPECT_EQ(command.requests[0].value, 1);
  // An empty name is refused, although the text flag is set.
  listing.text = "";
  EXPECT_EQ(DebCmdTraceListOpen(&listing), -1);
}

TEST_F(MenuCommands, TheLoggingRequestsGoToTheCommandWindow) {
  TestKind& command = kinds_.open(kKindCommand);
  for (auto body : {DebCmdLogStatus, DebCmdLogEnable, DebCmdLogDisable, DebCmdLogEnd, DebCmdLogAll, DebCmdLogCommands,
                    DebCmdLogResults, DebCmdTraceListClose})
    body(nullptr);
  std::vector<std::pair<int32_t, int32_t>> got;
  for (const DebWindowRequest& r : command.requests) got.emplace_back(r.kind, r.value);
  // Each pair is the request's kind and value. The three kinds of logging share request 11 and
  // differ in the value, where commands are 1, results are 2 and everything is 3, the two bits
  // together.
  EXPECT_EQ(got, (std::vector<std::pair<int32_t, int32_t>>{
                     {15, 0}, {12, 0}, {13, 0}, {14, 0}, {11, 3}, {11, 1}, {11, 2}, {18, 0}}));
}

TEST_F(MenuCommands, EchoSwitchesOrTakesTheRequestsValue) {
  // A reference into the live set-up, so each check reads what the command just wrote.
  int32_t& echo = DebGetCore()->setup().environment().command_echo;
  echo = 0;
  DebCmdEchoCommand(nullptr);
  EXPECT_EQ(echo, 1);
  DebCmdEchoCommand(nullptr);
  EXPECT_EQ(echo, 0);
  DebCmdRequest r;
  r.flags = kRequestValue;
  r.value = 1;
  DebCmdEchoCommand(&r);
  // The same request is sent twice: a switch would be back at 0 after the second call, a value
  // that is taken as given stays at 1.
  DebCmdEchoCommand(&r);
  EXPECT_EQ(echo, 1);
}

// The first two commands both ask for page 0, and the other two ask for a page by its number. The
// pages are read from the recorded dialog requests in the order of the calls.
TEST_F(MenuCommands, EnvironmentPagesByCommand) {
  DebCmdEnvSheet(nullptr);
  DebCmdEnvAccessProhibited(nullptr);
  DebCmdEnvWatch(nullptr);
  DebCmdEnvLoad(nullptr);
  std::vector<int32_t> pages;
  for (const ide::DialogRequest& d : host_.dialog_requests) pages.push_back(d.page);
  EXPECT_EQ(pages, (std::vector<int32_t>{0, 0, 35714, 35726}));
}

TEST_F(MenuCommands, TheFontCommandKnowsTheKindsWithAFont) {
  // This window has no font to set, so the command answers 0 without showing a dialog.
  kinds_.open(kKindRamCheck);
  EXPECT_EQ(DebCmdWindowFont(nullptr), 0);
  EXPECT_TRUE(host_.dialog_requests.empty());
  TestKind& memory = kinds_.open(kKindMemory);
  // The answer holds the face name as its first text and the size as its first value. Both must
  // arrive unchanged in the font request to the window.
  host_.on_dialog = [](ide::DialogRequest& d) {
    d.texts = {"Mono"};
    d.values = {120};
    return ide::kAnswerOk;
  };
  DebCmdWindowFont(nullptr);
  ASSERT_EQ(host_.dialog_requests.size(), 1u);
  // The recorded request still holds the values the dialog was asked with. The answer has a single
  // value, so a second one can come from the question alone.
  EXPECT_EQ(static_cast<uint32_t>(host_.dialog_requests[0].values.at(1)), 0x1805001u);
  ASSERT_EQ(memory.requests.size(), 1u);
  EXPECT_EQ(memory.requests[0].kind, kRequestFont);
  EXPECT_EQ(memory.requests[0].text, "Mono");
  EXPECT_EQ(memory.requests[0].value, 120);
  kinds_.open(kKindSymbol);
  DebCmdWindowFont(nullptr);
  // The newly opened symbol window is active now. Its word lacks the bit 0x4000 that the memory
  // window's has: 0x1805001 less 0x4000 is 0x1801001.
  EXPECT_EQ(static_cast<uint32_t>(host_.dialog_requests[1].values.at(1)), 0x1801001u);
}

TEST_F(MenuCommands, TheCommunicationLogNeedsASession) {
  DebCmdRequest on;
  on.flags = kRequestValue;
  on.value = 1;
  // Without a session the command answers 0 but does nothing: the switch stays off and no command
  // window opens.
  EXPECT_EQ(DebCmdCommLog(&on), 0);
  EXPECT_EQ(DebCommLogSwitch(), 0);
  EXPECT_EQ(DebGetCore()->window_list().HasWindowKind(kKindCommand), 0);
}

// A page of the project bar that records what reaches it.
class RecordingPage : public CDebTreePage {
 public:
  int OnPageRequest(PageRequest* r) override {
    requests.push_back(r->code);
    return 1;
  }
  int OnPageEvent(const PageEvent* e) override {
    events.push_back(e->code);
    return 1;
  }
  int GetPageId() const override { return 7; }
  std::vector<int32_t> requests, events;
};

// The dump goes to what has the focus: the manager's project page, then
// the debugger's own page, then the active debug window.

TEST_F(MenuCommands, TheDumpGoesToWhatHasTheFocus) {
  TestKind& memory = kinds_.open(kKindMemory);
  RecordingPage page;
  CDebPageList& pages = DebGetCore()->page_list();
  pages.AddPage(&page);
  page.set_focus(true);
  ide_->project_page_focus = 1;
  // Calls made during the set-up are dropped, so the comparison below sees the dump's call alone.
  ide_->calls.clear();
  EXPECT_EQ(DebCmdDumpWindow(nullptr), 0);
  EXPECT_EQ(ide_->calls, std::vector<std::string>{"UviManHideFunction 1"});
  EXPECT_TRUE(page.requests.empty());
  // The debugger's page has had the focus all along, but it gets the dump only once the manager's
  // project page has lost it.
  ide_->project_page_focus = 0;
  DebCmdDumpWindow(nullptr);
  EXPECT_EQ(page.requests, std::vector<int32_t>{kPageDump});
  EXPECT_TRUE(memory.queries.empty());
  page.set_focus(false);
  DebCmdDumpWindow(nullptr);
  EXPECT_EQ(memory.queries, std::vector<int32_t>{kQueryDump});
  // The page is a local object that the longer-lived list points to, so it must leave the list
  // before it is destroyed. The checks above are EXPECTs, which do not end the test early, so this
  // line is reached even when one fails.
  pages.RemovePage(&page);
}

// The refresh command refreshes the focused page instead of the active
// window; the refresh of everything takes the pages too.
TEST_F(MenuCommands, TheRefreshesTakeTheProjectBarsPages) {
  TestKind& memory = kinds_.open(kKindMemory);
  RecordingPage page;
  CDebPageList& pages = DebGetCore()->page_list();
  pages.AddPage(&page);
  page.set_focus(true);
  EXPECT_EQ(DebCmdWindowRefresh(nullptr), 0);
  EXPECT_EQ(page.events, std::vector<int32_t>{kPageRefresh});
  EXPECT_TRUE(memory.events.empty());
  page.set_focus(false);
  DebCmdWindowRefresh(nullptr);
  // Without the focus the page gets nothing new and stays at 1, while the active window gets its
  // first event.
  EXPECT_EQ(page.events.size(), 1u);
  EXPECT_EQ(memory.events.size(), 1u);
  // The page has no focus at this point and is refreshed all the same.
  EXPECT_EQ(DebCmdWindowRefreshAll(nullptr), 0);
  EXPECT_EQ(page.events.size(), 2u);
  EXPECT_EQ(memory.events.size(), 2u);
  pages.RemovePage(&page);
}

TEST_F(MenuCommands, TheWizardAsksFirstAndNeedsAChosenFile) {
  // The one queued answer serves the first box. The second box gets the fixture's own answer, with
  // which the command goes on to the choice of a file.
  host_.answers = {ide::kAnswerCancel};
  EXPECT_EQ(DebCmdSetupWizard(nullptr), -1);
  // The manager chooses nothing: the session is not touched.
  EXPECT_EQ(DebCmdSetupWizard(nullptr), 0);
  ASSERT_EQ(host_.boxes.size(), 2u);
  EXPECT_EQ(host_.boxes[1].help_id, 48076u);
  EXPECT_EQ(DebGetCore()->IsSessionOpen(), 0);
}

// The memory window has no address selected. Both commands then answer 0 and leave no entry in the
// error list.
TEST_F(MenuCommands, RunToTheCursorNeedsAnAddress) {
  kinds_.open(kKindMemory);
  EXPECT_EQ(DebCmdRunToCursor(nullptr), 0);
  EXPECT_EQ(DebCmdRunToCursorWait(nullptr), 0);
  EXPECT_EQ(err_count(), 0);
}

TEST_F(MenuCommands, StoppingOutsideARunIsIgnored) {
  EXPECT_EQ(DebCmdRunStop(nullptr), 0);
  EXPECT_EQ(DebCmdToggleBreakpoint(nullptr), 0);
}

// The break commands on a simulator session.
class BreakCommands : public MenuCommands {
 protected:
  void SetUp() override {
    MenuCommands::SetUp();
    // The program must be named before the session starts, because the set-up written next has it
    // loaded during the start.
    ide_->target_file = std::string(M513_PROGRAMS) + "/report.abs";
    const std::string path = write_setup("sim.sup",
                                         "[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n"
                                         "[Target]\r\nAutoLoad=Enable\r\n");
    ASSERT_EQ(DebGetCore()->StartSession(0, path.c_str()), 0) << box_texts();
    // Maps 0 to 0xFFFF, which takes in the addresses 0x40 and 0x80 that the data breaks use.
    const WvdiMapRecord area{{0, 0, 0}, 0xFFFF, 3, {}};
    ASSERT_EQ(CallWvdiMapSet(&area), 0);
    // Whatever the start reported is removed, so that error 0 in a test's message is the test's
    // own first error.
    err_clear();
  }
  // Code breaks go into the program's code.
  static constexpr uint32_t kCode = 0xFF8000;
  static deb_addr at(uint32_t a) { return deb_addr{a, 0, 0}; }
  int set_data_break(uint32_t address) {
    DebBreakpointRecord r{};
    r.flags = kBreakByExpression | kBreakRecordValid;
    // The address goes in as hexadecimal text without a prefix, 0x40 as "40", because the record
    // is marked as holding an expression.
    std::snprintf(r.text, sizeof r.text, "%X", address);
    r.type = kBreakTypeData;
    return DebBreakRequestData(r);
  }
};

// With "@OM" the debugger's lines go to the IDE's output window: the
// communication log opens no command window for them.
TEST_F(BreakCommands, TheCommunicationLogOpensTheCommandWindowUnlessOutputGoesToTheIde) {
  DebCmdRequest on;
  on.flags = kRequestValue;
  on.value = 1;
  DebGetCore()->SetOmOption(1);
  EXPECT_EQ(DebCmdCommLog(&on), 0);
  EXPECT_EQ(DebCommLogSwitch(), 1);
  EXPECT_EQ(DebGetCore()->window_list().HasWindowKind(kKindCommand), 0);
  DebGetCore()->SetOmOption(0);
  // A null request switches the log. It goes from 1 to 0 here and back to 1 with the next call,
  // which opens the command window now that the option is off.
  EXPECT_EQ(DebCmdCommLog(nullptr), 0);
  EXPECT_EQ(DebCommLogSwitch(), 0);
  EXPECT_EQ(DebCmdCommLog(nullptr), 0);
  EXPECT_EQ(DebCommLogSwitch(), 1);
  EXPECT_EQ(DebGetCore()->window_list().HasWindowKind(kKindCommand), 1);
  // The log is switched off again so that it does not stay on after the test.
  on.value = 0;
  DebCmdCommLog(&on);
}

TEST_F(BreakCommands, DeletingAllCodeBreaksLeavesTheDataBreaks) {
  for (uint32_t a : {kCode, kCode + 2, kCode + 4}) {
    const deb_addr d = at(a);
    ASSERT_EQ(brk_set_at(&d), 0) << err_number_at(0);
  }
  ASSERT_EQ(set_data_break(0x40), 0) << err_number_at(0);
  ASSERT_EQ(set_data_break(0x80), 0) << err_number_at(0);
  EXPECT_EQ(DebCmdDeleteAllBreaks(nullptr), 0);
  EXPECT_EQ(brk_code_count_get(), 0);
  EXPECT_EQ(brk_data_count_get(), 2);
  // The refresh empties the list as well: the two data breaks that the deletion left are gone
  // after it.
  EXPECT_EQ(DebCmdRefreshBreaks(nullptr), 0);
  EXPECT_EQ(brk_data_count_get(), 0);
}

TEST_F(BreakCommands, TheBreakAtTheCursorIsSetCancelledAndSwitched) {
  TestKind& assembly = kinds_.open(kKindAssembly);
  assembly.selection.selection_kind = kSelectionAddress;
  assembly.selection.address = kCode + 6;
  const deb_addr d = at(kCode + 6);
  // The state runs from 1 for a set break to -1 for a disabled one and 0 for none. Toggling a
  // disabled break cancels it; it does not enable it again.
  DebCmdToggleBreakpoint(nullptr);
  EXPECT_EQ(brk_state_at(&d, nullptr), 1);
  DebCmdToggleBreakEnable(nullptr);
  EXPECT_EQ(brk_state_at(&d, nullptr), -1);
  DebCmdToggleBreakpoint(nullptr);
  EXPECT_EQ(brk_state_at(&d, nullptr), 0);
  // A source window places the break on its line itself.
  TestKind& source = kinds_.open(kKindSource, "main.c");
  // The source window has the same address selected, but the command sends it a request with that
  // address instead of setting the break.
  source.selection = assembly.selection;
  DebCmdToggleBreakpoint(nullptr);
  ASSERT_EQ(source.requests.size(), 1u);
  EXPECT_EQ(source.requests[0].kind, kRequestSourceBreak);
  EXPECT_EQ(source.requests[0].value, static_cast<int32_t>(kCode + 6));
}

TEST_F(BreakCommands, TheRegisterWindowShowsTheMemoryOfAStoppedTarget) {
  TestKind& registers = kinds_.open(kKindRegister);
  DebClearChangeFlags();  // the load's
  // The flags left by the load were cleared first, so the one memory event recorded comes from
  // this call.
  EXPECT_EQ(DebGetCore()->window_list().RefreshAll(static_cast<int32_t>(kChangeMemory)), 1);
  EXPECT_EQ(registers.events, std::vector<int32_t>{kEventMemory});
}

TEST_F(BreakCommands, TheExportedRequestAnswersTheBreaksNumber) {
  DebBreakpointRecord set{};
  set.flags = kBreakByAddress | kBreakRecordValid;
  set.address = kCode + 2;
  set.type = kBreakTypePosition;
  ASSERT_EQ(DebBreakRequestPosition(set), 0) << box_texts();
  // The record is also the answer: the flag for an address has been replaced by the flag for a
  // number, and the new break's number is filled in.
  EXPECT_EQ(set.flags, kBreakNumberGiven | kBreakRecordValid);
  const int32_t number = set.number;
  EXPECT_NE(number, 0);
  DebBreakpointRecord cancel{};
  cancel.operation = 1;
  cancel.flags = kBreakNumberGiven | kBreakRecordValid;
  cancel.number = number;
  // The break was set by position and is cancelled through the expression request. The number
  // alone identifies it, whatever the type says.
  cancel.type = kBreakTypeExpression;
  ASSERT_EQ(DebBreakRequestExpression(cancel), 0);
  EXPECT_EQ(cancel.number, number);
  EXPECT_EQ(cancel.type, kBreakTypeExpression);
  EXPECT_EQ(brk_code_count_get(), 0);
  // The break is gone: the record stays as it was.
  DebBreakpointRecord again = cancel;
  // The operation is set once more because the copy was taken from a record that has already been
  // answered.
  again.operation = 1;
  EXPECT_EQ(DebBreakRequestExpression(again), -2);
  EXPECT_EQ(again.operation, 1);
  DebBreakpointRecord bad{};
  bad.flags = kBreakByExpression | kBreakRecordValid;
  // A text that cannot be resolved gives -2, the same result as a number that no longer exists.
  std::snprintf(bad.text, sizeof bad.text, "%s", "no such symbol");
  EXPECT_EQ(DebBreakRequestExpression(bad), -2);
}

}  // namespace
