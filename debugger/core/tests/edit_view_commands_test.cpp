// The edit, find, bookmark and view commands over test window kinds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debugger/core/dialogs/dialog_set.h"
#include "debugger/core/menu/edit_menu.h"
#include "debugger/core/menu/view_menu.h"
#include "debugger/core/object/core.h"
#include "debugger/core/tests/host_fixture.h"
#include "debugger/core/tests/test_kinds.h"

namespace {

using fixture::TestKind;

// Calls the edit, find, bookmark and view commands directly and checks what reaches the windows,
// the dialog set and the host. open() creates a test window and makes it the active one, which is
// how most of these commands find their target, so the last window opened is the one acted on. The
// test kinds record the requests they get and answer queries from their document map. words()
// builds a request whose flags say which of its values are given; a null request stands for the
// plain menu command.
class EditViewCommands : public fixture::HostFixture {
 protected:
  void TearDown() override {
    // The hook a test set refers to its own locals, gone by now.
    DebDialogSet().set_host({});
    // The dialog set is global and outlives the fixture. A dialog left in it would turn the next
    // test's first opening from a create into a focus.
    DebDialogSet().DeleteAll();
    HostFixture::TearDown();
  }
  CDebWindowList& list() { return DebGetCore()->window_list(); }
  TestKind& open(int32_t id, const std::string& name = {}) {
    TestKind& k = kinds_.open(id, name);
    list().Activate(id, name);
    return k;
  }
  static DebCmdRequest words(uint32_t flags, int32_t value = 0, int32_t value2 = 0, int32_t value3 = 0) {
    DebCmdRequest r;
    r.flags = flags;
    r.value = value, r.value2 = value2, r.value3 = value3;
    return r;
  }
  static size_t requests_of(const TestKind& k, int32_t kind) {
    size_t n = 0;
    for (const DebWindowRequest& r : k.requests) n += r.kind == kind;
    return n;
  }

  fixture::TestKinds kinds_;
};

TEST_F(EditViewCommands, FindNextNeedsAFindTextAndASourceView) {
  TestKind& assembly = open(kKindAssembly);
  DebGetCore()->SetFindText("");
  // An empty find text is refused with -1. A window that cannot be searched is not: once there is
  // a text the result is 0, and the window simply gets no request.
  EXPECT_EQ(DebCmdEditFindNext(nullptr), -1);
  EXPECT_EQ(DebCmdEditFindPrevious(nullptr), -1);
  DebGetCore()->SetFindText("count");
  EXPECT_EQ(DebCmdEditFindNext(nullptr), 0);
  EXPECT_TRUE(assembly.requests.empty()) << "a disassembly window is not searched";

  TestKind& source = open(kKindSource, "main.c");
  EXPECT_EQ(DebCmdEditFindPrevious(nullptr), 0);
  ASSERT_EQ(requests_of(source, kRequestViewFind), 1u);
  EXPECT_EQ(source.requests.back().text, "count");
  EXPECT_EQ(source.requests.back().value, 0) << "backward";
}

TEST_F(EditViewCommands, TheFindDialogStartsFromTheSelectionAndSearchesAsItTells) {
  std::vector<std::pair<std::string, CDebDialogSet::Showing>> shown;
  // The hook stands in for the host that shows dialogs. The recorded name and way of showing tell
  // a first opening from a repeated one.
  DebDialogSet().set_host([&shown](const char* name, CDebDialogSet::Showing how, bool) { shown.emplace_back(name, how); });
  TestKind& source = open(kKindSource, "main.c");
  source.selection.text = "count";
  EXPECT_EQ(DebCmdEditFindString(nullptr), 0);
  EXPECT_EQ(DebCmdEditFindString(nullptr), 0);
  using S = CDebDialogSet::Showing;
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, S>>{{FindState::kName, S::kCreate}, {FindState::kName, S::kFocus}}));
  const FindState& find = DebDialogSet().find();
  EXPECT_EQ(find.initial_text, "count");
  EXPECT_EQ(find.flags, kFindHideWholeWord | kFindDown);

  // A notice of the default kind searches. The direction travels in the request's value, where 0
  // is backward, the case switch in its mode, and the text also becomes the core's find text,
  // which the find-next command uses.
  FindNotice next;
  next.find_text = "idx";
  next.search_down = 0;
  next.match_case = 1;
  EXPECT_EQ(DebFindReplaceNotify(next), 0);
  EXPECT_EQ(DebGetCore()->find_text(), "idx");
  ASSERT_EQ(requests_of(source, kRequestViewFind), 1u);
  EXPECT_EQ(source.requests.back().value, 0);
  EXPECT_EQ(source.requests.back().mode, 1);

  // Replacing says it is not supported first, then goes on.
  FindNotice replace = next;
  replace.kind = FindNotice::kReplaceAll;
  replace.replace_text = "j";
  EXPECT_EQ(DebFindReplaceNotify(replace), 0);
  EXPECT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(requests_of(source, kRequestViewReplaceAll), 1u);

  // The closing notice makes the set forget the dialog, so the next command creates it again
  // instead of focusing it.
  FindNotice closing;
  closing.kind = FindNotice::kClosing;
  DebFindReplaceNotify(closing);
  DebCmdEditFindString(nullptr);
  EXPECT_EQ(shown.back().second, S::kCreate);
}

TEST_F(EditViewCommands, TheBookmarkSheetShowsTheCaretPositionAndThePerformSwitchOnlyChecks) {
  TestKind& source = open(kKindSource, "main.c");
  // The caret line counts from 0 and the sheet shows it from 1, so 12 appears as main.c$13.
  source.document[kQueryViewCaret] = 12;
  // A given third value of 0 asks only whether the command could run: the answer is 0, and neither
  // a sheet nor a window request follows.
  const DebCmdRequest check = words(kRequestValue3, 0, 0, 0);
  EXPECT_EQ(DebCmdEditBookMark(&check), 0);
  EXPECT_TRUE(host_.dialog_requests.empty());
  EXPECT_EQ(DebCmdEditBookMarkSet(&check), 0);
  EXPECT_TRUE(source.requests.empty());

  ASSERT_EQ(DebCmdEditBookMark(nullptr), 0);
  ASSERT_EQ(host_.dialog_requests.size(), 1u);
  EXPECT_EQ(host_.dialog_requests[0].name, kBookmarkSheet);
  EXPECT_EQ(host_.dialog_requests[0].page, kBookmarkSourcePage);
  EXPECT_EQ(host_.dialog_requests[0].texts, std::vector<std::string>{"main.c$13"});

  // Another kind of window has no bookmarks, even only to check.
  open(kKindRegister);
  EXPECT_EQ(DebCmdEditBookMark(&check), -1);
  EXPECT_EQ(DebCmdEditBookMarkSet(&check), -1);
}

TEST_F(EditViewCommands, WithTheFocusConditionOnlyAViewHoldingTheFocusIsActedOn) {
  TestKind& source = open(kKindSource, "main.c");
  DebCmdRequest find = words(kRequestText | kRequestValue | kRequestValue2, 1, 1);
  find.text = "count";
  // For the bookmark command, value 1 sets the focus condition and value3 1 asks for the action
  // itself; the request without the condition further down differs only in its value of 0.
  const DebCmdRequest toggle = words(kRequestValue | kRequestValue3, 1, 0, 1);
  for (const int32_t focused : {0, 1}) {
    source.requests.clear();
    source.document[kQueryViewFocus] = static_cast<uint32_t>(focused);
    // The window's answer to the focus query decides both the result and the number of requests: 0
    // gives -1 and no request, 1 gives 0 and one request of each kind.
    const int expected = focused ? 0 : -1;
    EXPECT_EQ(DebCmdEditFindText(&find), expected) << focused;
    EXPECT_EQ(DebCmdEditBookMarkSet(&toggle), expected) << focused;
    EXPECT_EQ(requests_of(source, kRequestViewFind), static_cast<size_t>(focused));
    EXPECT_EQ(requests_of(source, kRequestViewToggleBookmark), static_cast<size_t>(focused));
  }
  // A window that does not find the text answers no, so that the search
  // goes on to the other modules; without a text it only says it could.
  source.refuses_requests = 1;
  EXPECT_EQ(DebCmdEditFindText(&find), -1);
  DebCmdRequest asking = find;
  asking.text = "";
  EXPECT_EQ(DebCmdEditFindText(&asking), 0);
  source.refuses_requests = 0;
  source.document.erase(kQueryViewFocus);
  source.requests.clear();
  const DebCmdRequest anywhere = words(kRequestValue | kRequestValue3, 0, 0, 1);
  EXPECT_EQ(DebCmdEditBookMarkSet(&anywhere), 0) << "without the condition the focus is not asked";
  EXPECT_EQ(requests_of(source, kRequestViewToggleBookmark), 1u);
}

TEST_F(EditViewCommands, TheNextBookmarkIsLookedForInTheOtherSourceWindowsInTurn) {
  CDebBookmarks& marks = DebGetCore()->setup().bookmarks();
  // b.c is opened first so that a.c ends up active, which makes a.c the window the search starts
  // from.
  open(kKindSource, "b.c");
  TestKind& source = open(kKindSource, "a.c");
  EXPECT_EQ(DebCmdEditBookMarkNext(nullptr), -1) << "no source bookmarks";
  marks.AddSourceBookmark(marks.SourceListOrAdd("a.c"), "a.c", "a.c$5", 5, "", true);
  marks.AddSourceBookmark(marks.SourceListOrAdd("b.c"), "b.c", "b.c$3", 3, "", true);
  marks.AddSourceBookmark(marks.SourceListOrAdd("b.c"), "b.c", "b.c$900", 900, "", true);
  source.document[kQueryViewLineCount] = 100;
  struct Case {
    int caret;  // from 0
    int direction;
    const char* file;
    int line;
  } cases[] = {
      {8, 1, "b.c", 3},  // none after line 9 in a.c: b.c from its first line
      {0, 0, "b.c", 3},  // none before line 1: b.c from its last line, 900 lies past its end
      {1, 1, "a.c", 5},  // the current window first
  };
  for (const Case& c : cases) {
    // A case may leave b.c active, so each one starts again from a.c.
    list().Activate(kKindSource, "a.c");
    source.requests.clear();
    source.document[kQueryViewCaret] = static_cast<uint32_t>(c.caret);
    const DebCmdRequest r = words(kRequestValue2, 0, c.direction);
    ASSERT_EQ(DebCmdEditBookMarkNext(&r), 0);
    EXPECT_EQ(list().GetActiveSourceName(), c.file);
    // The requests for b.c are recorded in source too, so the text of the request is what tells
    // which file was meant.
    ASSERT_EQ(requests_of(source, kRequestShowLine), 1u) << c.caret;
    EXPECT_EQ(source.requests.back().value, c.line);
    EXPECT_EQ(source.requests.back().text, c.file);
  }
  // The marks belong to the core's set-up and not to the fixture, and the next test expects to
  // find none.
  marks.ClearSourceBookmarks();
}

TEST_F(EditViewCommands, ClearingBookmarksOfAKindNeedsSome) {
  CDebBookmarks& marks = DebGetCore()->setup().bookmarks();
  const DebCmdRequest memory = words(kRequestValue2, 0, kKindMemory), source = words(kRequestValue2, 0, kKindSource),
                      other = words(kRequestValue2, 0, kKindRegister);
  // With no marks there is nothing to clear, and every form of the request is refused, the null
  // one included. A single memory mark is enough to turn the answer for the memory kind into 0.
  EXPECT_EQ(DebCmdEditBookMarkAllClear(&memory), -1);
  EXPECT_EQ(DebCmdEditBookMarkAllClear(&source), -1);
  EXPECT_EQ(DebCmdEditBookMarkAllClear(&other), -1);
  EXPECT_EQ(DebCmdEditBookMarkAllClear(nullptr), -1);
  marks.AddMemoryBookmark({{0x100, 0, 0}, {0x10F, 0, 0}}, "buffer", "", 0, true);
  ASSERT_EQ(marks.MemoryCount(), 1);
  EXPECT_EQ(DebCmdEditBookMarkAllClear(&memory), 0);
  EXPECT_EQ(marks.MemoryCount(), 0);
}

TEST_F(EditViewCommands, AMemoryViewSwitchedToWordsAlignsItsTopFromItsBase) {
  TestKind& memory = open(kKindMemory);
  // The odd base shows that alignment is measured from the base and not from address 0. The top is
  // 0x1008, already a multiple of 4, yet its offset of 7 rounds down to 4 for words and gives
  // 0x1005. Half words round it to 6, which is 0x1007, and bytes leave it at 7.
  const uint32_t base = 0x1001;
  memory.document[kQueryMemoryView] = TestKind::DocumentAnswer(static_cast<int32_t>(base), base + 7);
  EXPECT_EQ(DebCmdMemoryUnitWord(nullptr), 0);
  ASSERT_EQ(requests_of(memory, kRequestMemoryUnit), 1u);
  EXPECT_EQ(memory.requests.back().value, kUnitWord);
  EXPECT_EQ(static_cast<uint32_t>(memory.requests.back().start), base + 4);
  EXPECT_EQ(DebAlignMemoryTop(base + 7, base, kUnitHalfWord), base + 6);
  EXPECT_EQ(DebAlignMemoryTop(base + 7, base, kUnitByte), base + 7);
}

TEST_F(EditViewCommands, GoToDefinitionOfBlanksIsRefusedQuietly) {
  TestKind& symbols = open(kKindSymbol);
  // The selection is not empty, but blanks hold no name to look up, so the command returns -1
  // without a box or a printed line.
  symbols.selection.text = "   ";
  EXPECT_EQ(DebCmdGoToDefinition(nullptr), -1);
  EXPECT_TRUE(host_.boxes.empty());
  EXPECT_TRUE(host_.lines.empty());
}

TEST_F(EditViewCommands, AnOpenModelessDialogOnlyGetsTheFocus) {
  std::vector<std::pair<std::string, CDebDialogSet::Showing>> shown;
  DebDialogSet().set_host([&shown](const char* name, CDebDialogSet::Showing how, bool) { shown.emplace_back(name, how); });
  // The result is 0 although nothing opens, so it does not tell whether the dialog is up.
  EXPECT_EQ(DebCmdCallStack(nullptr), 0);
  EXPECT_TRUE(shown.empty()) << "no call stack outside a session";
  EXPECT_EQ(DebCmdMemorySearch(nullptr), 0);
  EXPECT_EQ(DebCmdMemorySearch(nullptr), 0);
  EXPECT_EQ(DebCmdLineAssemble(nullptr), 0);
  EXPECT_EQ(DebCmdLineAssemble(nullptr), 0);
  using S = CDebDialogSet::Showing;
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, S>>{{"CViewMemSearchDlg", S::kCreate},
                                                            {"CViewMemSearchDlg", S::kFocus},
                                                            {CLineAsmDlg::kName, S::kCreate},
                                                            {CLineAsmDlg::kName, S::kFocus}}));
  // A hidden dialog counts as closed: the next command creates it instead of giving it the focus.
  DebDialogSet().HideAll();
  EXPECT_EQ(DebCmdLineAssemble(nullptr), 0);
  EXPECT_EQ(shown.back().second, S::kCreate);
}

TEST_F(EditViewCommands, TheMemoryOperationSheetOpensOnTheCommandsPage) {
  EXPECT_EQ(DebCmdMemoryOperation(nullptr), 0);
  ASSERT_EQ(host_.dialog_requests.size(), 1u);
  EXPECT_EQ(host_.dialog_requests.back().name, kMemoryOperationSheet);
  EXPECT_EQ(host_.dialog_requests.back().page, 0);
  // Without a session the fill and copy pages are not offered: their
  // commands show nothing.
  EXPECT_EQ(DebCmdMemoryFill(nullptr), -1);
  EXPECT_EQ(DebCmdMemoryCopy(nullptr), -1);
  // The count is still that of the first command, so the two refusals asked the host for nothing.
  EXPECT_EQ(host_.dialog_requests.size(), 1u);
}

TEST_F(EditViewCommands, AnOptionSwitchTogglesTakesWordTwoOrStays) {
  // This refers to the option word in the core's own set-up, so it shows the effect of each call
  // directly.
  int32_t& word = DebGetCore()->setup().display().source_multi;
  word = 1;
  EXPECT_EQ(DebCmdOptMultiSource(nullptr), 0);
  EXPECT_EQ(word, 0);
  // The second request has flags but not kRequestValue. It is therefore neither a toggle, as a
  // null request is, nor a setting, and the word stays at 1.
  const DebCmdRequest on = words(kRequestValue, 1), silent = words(kRequestText);
  DebCmdOptMultiSource(&on);
  EXPECT_EQ(word, 1);
  DebCmdOptMultiSource(&silent);
  EXPECT_EQ(word, 1);
}

}  // namespace
