// The find and bookmark routing over stand-in modules in the slots, and
// the common module's own answers over its editor documents and output
// window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ide/common/binders/binders.h"
#include "ide/common/docking/dock_prj.h"
#include "ide/common/editor/find_dialog.h"
#include "ide/common/editor/editor_module.h"
#include "ide/common/module/exports.h"
#include "ide/common/shell/module_shell.h"
#include "ide/common/shell/texts.h"
#include "ide/common/shell/window_system.h"
#include "ide/common/tests/find_fixture.h"

namespace {

using find_test::kDebuggerSlot;
using find_test::kOtherSlot;

class Routing : public find_test::FindModule {
 protected:
  bool heard_has(const std::string& what) {
    return std::find(heard().begin(), heard().end(), what) != heard().end();
  }
  std::string found() const { return std::string(cmn::text(cmn::kStrFound)); }
  std::string not_found() const { return std::string(cmn::text(cmn::kStrNotFound)); }
};

TEST_F(Routing, FocusedOutputWindowIsSearchedEvenWithAnActiveEditor) {
  cmn::CUxoEdDoc* d = open("a.c", "int x;\r\nint y;\r\n");
  ASSERT_NE(d, nullptr);
  cmn::dock()->output().DisplayString("one line\r\nthe word here\r\n", false);
  cmn::dock()->output().Select(0, 0);
  views().output_focused = true;
  views().box_text = "word";
  EXPECT_EQ(UviCmnEditFindText(1, 1), 1);
  EXPECT_EQ(cmn::dock()->output().selection_start(), std::string("one line\r\nthe ").size());
  EXPECT_EQ(control(d).GetSelLength(), 0) << "the editor is not searched";
  EXPECT_EQ(host.status, found());
  EXPECT_TRUE(heard().empty()) << "the common module answered first";
  EXPECT_EQ(history(), std::vector<std::string>{"word"});

  views().box_text = "absent";
  EXPECT_EQ(UviCmnEditFindText(1, 1), 1) << "a search that finds nothing was still done";
  EXPECT_EQ(host.status, not_found());
}

TEST_F(Routing, PassesAndTheirArguments) {
  open("a.c", "int x;\r\n");
  views().box_text = "x";
  // A focused debugger source window wins pass 1 over an active editor
  // without the focus.
  module(kDebuggerSlot).answer_focused = 1;
  EXPECT_EQ(UviCmnEditFindText(1, 1), 1);
  ASSERT_FALSE(heard().empty());
  EXPECT_EQ(heard().back(), "6 EditFindText 'x' 1 1 0");
  EXPECT_EQ(control(docs->active()).GetSelLength(), 0);

  // Nobody focused: pass 2 reaches the common module, which searches the
  // active editor; the others are not asked again.
  module(kDebuggerSlot).answer_focused = 0;
  heard().clear();
  EXPECT_EQ(UviCmnEditFindText(1, 1), 1);
  EXPECT_EQ(heard(), (std::vector<std::string>{"3 SetFindStartPos 0", "3 SetFindWord 0", "3 SetFindReg 0",
                                               "3 SetFindAmbig 0", "3 EditFindText 'x' 1 1 0",
                                               "6 EditFindText 'x' 1 1 0"}));
  EXPECT_EQ(control(docs->active()).GetSelText(), "x");

  // Only whether it could: no text, no options, forward.
  heard().clear();
  editor_focused = true;
  EXPECT_EQ(UviCmnEditFindText(-1, 0), 1);
  EXPECT_TRUE(heard().empty()) << "the focused editor answered in pass 1";
}

TEST_F(Routing, DirectionAndOptionsSentToTheModules) {
  views().box_text = "w";
  module(kOtherSlot).answer_active = 1;
  dialog.forward = 0;
  dialog.start_pos = 2;
  dialog.word = 1;
  dialog.match_case = 1;
  dialog.reg = 1;
  dialog.fuzzy = 1;
  struct Row {
    int direction, dialog_forward;
    const char* request;
  };
  const Row rows[] = {
      {-1, 0, "3 EditFindText 'w' 0 0 1"},
      {-1, 1, "3 EditFindText 'w' 0 1 1"},
      {0, 1, "3 EditFindText 'w' 0 0 1"},
      {1, 0, "3 EditFindText 'w' 0 1 1"},
  };
  for (const Row& r : rows) {
    heard().clear();
    dialog.forward = r.dialog_forward;
    EXPECT_EQ(UviCmnEditFindText(r.direction, 1), 1);
    EXPECT_EQ(heard().back(), r.request) << r.direction << " " << r.dialog_forward;
    EXPECT_TRUE(heard_has("3 SetFindStartPos 0")) << "the start is always the caret";
    EXPECT_TRUE(heard_has("3 SetFindWord 1") && heard_has("3 SetFindReg 1") && heard_has("3 SetFindAmbig 1"));
    EXPECT_FALSE(std::any_of(heard().begin(), heard().end(),
                             [](const std::string& h) { return h.rfind("6 SetFind", 0) == 0; }))
        << "the debugger exports none of the options";
  }
  // The options reached the common module too.
  EXPECT_EQ(cmn::manage()->find_start_pos, 0);
  EXPECT_EQ(cmn::manage()->find_word, 1);
  EXPECT_EQ(cmn::manage()->find_ambig, 1);
  EXPECT_EQ(history(), std::vector<std::string>{"w"});

  // Nobody answers: 0, and nothing enters the history.
  module(kOtherSlot).answer_active = 0;
  views().box_text = "v";
  EXPECT_EQ(UviCmnEditFindText(1, 1), 0);
  EXPECT_EQ(history(), std::vector<std::string>{"w"});
}

TEST_F(Routing, FailedSearchKeepsTheSelection) {
  cmn::CUxoEdDoc* d = open("a.c", "0123456789abcdefghijklmnopqrstuvwxyz\r\n");
  ASSERT_NE(d, nullptr);
  editor_focused = true;
  // Selection 15..20 (caret 20, length 5) before each search.
  for (int direction : {1, 0}) {
    control(d).SetCaretPos(15);
    control(d).SetSelLength(5);
    views().box_text = "nowhere";
    EXPECT_EQ(UviCmnEditFindText(direction, 1), 1);
    EXPECT_EQ(control(d).GetSelText(), "fghij") << direction;
    EXPECT_EQ(control(d).GetCaretPos(), 20);
    EXPECT_EQ(control(d).GetSelLength(), 5);
    EXPECT_EQ(host.status, not_found());
  }
  // Backward from the selection finds the earlier hit, not the selected one.
  control(d).SetCaretPos(3);
  control(d).SetSelLength(1);
  views().box_text = "3";
  EXPECT_EQ(UviCmnEditFindText(1, 1), 1);
  EXPECT_EQ(host.status, not_found()) << "forward from after the only 3";
  control(d).SetCaretPos(4);
  EXPECT_EQ(UviCmnEditFindText(0, 1), 1);
  EXPECT_EQ(control(d).GetSelText(), "3");
  EXPECT_EQ(host.status, found());
}

TEST_F(Routing, BookmarkAnswers) {
  cmn::CUxoEdDoc* d = open("a.c", "a\r\nb\r\nc\r\n");
  ASSERT_NE(d, nullptr);
  // Without tags the next-bookmark button is grey; the set button is not.
  EXPECT_EQ(UviCmnEditBookMarkCurNext(1, 0), 0);
  EXPECT_EQ(UviCmnEditBookMarkCurAllClear(0), 0);
  EXPECT_EQ(UviCmnEditBookMarkSet(0), 1);
  EXPECT_TRUE(heard_has("6 EditBookMarkCurNext 1 1 0") && heard_has("6 EditBookMarkCurNext 0 1 0"))
      << "both passes asked the debugger";

  EXPECT_EQ(UviCmnEditBookMarkSet(1), 1);
  EXPECT_EQ(cmn::tag_count(control(d).DispTagAll()), 1);
  EXPECT_EQ(UviCmnEditBookMarkCurNext(1, 0), 1);
  EXPECT_EQ(UviCmnEditBookMarkAllClear(0), 1);
  // The walk across windows is the other modules' alone: the common
  // module's tags do not make it possible.
  heard().clear();
  EXPECT_EQ(UviCmnEditBookMarkNext(1, 0), 0);
  EXPECT_EQ(heard(), (std::vector<std::string>{"3 EditBookMarkNext 1 1 0", "6 EditBookMarkNext 1 1 0",
                                               "3 EditBookMarkNext 0 1 0", "6 EditBookMarkNext 0 1 0"}));

  EXPECT_EQ(UviCmnEditBookMarkCurAllClear(1), 1);
  EXPECT_EQ(cmn::tag_count(control(d).DispTagAll()), 0);
  EXPECT_EQ(UviCmnEditBookMarkAllClear(0), 0) << "nothing has tags";

  // With the focus required, an editor without it does not answer.
  EXPECT_EQ(EditBookMarkSet(1, 0), 0);
  editor_focused = true;
  EXPECT_EQ(EditBookMarkSet(1, 0), 1);
}

TEST_F(Routing, AllClearWithTagsOnlyInTheStore) {
  cmn::CUxoEdDataBase* store = cmn::editor_store();
  cmn::CTagStore::AddTag(store->tags.GetOrCreateTagList("/closed/b.c"), "/closed/b.c", 7);
  EXPECT_EQ(UviCmnEditBookMarkAllClear(0), 1);
  EXPECT_TRUE(store->tags.HasTags()) << "asking clears nothing";
  EXPECT_EQ(UviCmnEditBookMarkAllClear(1), 1);
  EXPECT_FALSE(store->tags.HasTags());
  EXPECT_EQ(UviCmnEditBookMarkAllClear(0), 0);
}

TEST(RoutingWithoutModule, NothingAnswers) {
  EXPECT_EQ(UviCmnEditFindText(1, 1), 0);
  EXPECT_EQ(UviCmnEditBookMarkSet(1), 0);
  EXPECT_EQ(UviCmnEditBookMarkAllClear(1), 0);
  EXPECT_EQ(cmn::tag_count("  3 1 4 9"), 3);
  EXPECT_EQ(cmn::tag_count(""), 0);
}

// The find dialog over the module's own services: with a debugger window
// active (a child window, no editor, the debugger's binder) its search
// goes to the debugger module in slot 6 with the options that module
// takes; an active editor is searched itself.
class DialogOverModule : public Routing {
 protected:
  void SetUp() override {
    Routing::SetUp();
    system.child_active = [this] { return child_active; };
    cmn::register_window_system(&system);
    cmn::make_binders(nullptr, nullptr, nullptr);
  }
  void TearDown() override {
    cmn::register_window_system(nullptr);
    cmn::delete_binders();
    Routing::TearDown();
  }
  cmn::WindowSystem system;
  bool child_active = true;
};

TEST_F(DialogOverModule, DebuggerWindowGetsTheSearch) {
  cmn::FindDialog d(cmn::module_find_dialog_services());
  d.Show();
  EXPECT_FALSE(d.editor_target());
  d.text = "needle";
  d.options.down = false;
  d.options.match_case = true;
  d.options.word = true;  // the debugger does not take it
  d.TextChanged();
  d.FindNext();
  EXPECT_EQ(heard(), (std::vector<std::string>{"6 SetFindDirect 0", "6 SetFindCase 1", "6 FindStringCmd 'needle'"}));
  EXPECT_EQ(history(), std::vector<std::string>{"needle"});

  struct Case {
    const char* what;
    bool child;
    int answer;
    size_t heard;
    size_t history;
  };
  const Case cases[] = {
      {"nothing more found: no history", true, -1, 3, 0},
      {"no child window: nothing asked", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    heard().clear();
    history().clear();
    child_active = c.child;
    module(kDebuggerSlot).find_string_answer = c.answer;
    d.FindNext();
    EXPECT_EQ(heard().size(), c.heard) << c.what;
    EXPECT_EQ(history().size(), c.history) << c.what;
  }

  heard().clear();
  child_active = true;
  cmn::CUxoEdDoc* doc = open("a.c", "a needle\r\n");
  ASSERT_NE(doc, nullptr);
  d.Show();
  EXPECT_TRUE(d.editor_target());
  d.text = "needle";
  d.options.down = true;
  d.options.word = false;
  d.TextChanged();
  d.FindNext();
  EXPECT_TRUE(heard().empty()) << "an active editor is searched by the dialog itself";
  EXPECT_EQ(control(doc).GetSelText(), "needle");
}

// The find dialog follows the window activations the module hears.
TEST_F(Routing, ActivationSwitchesTheFindTarget) {
  std::vector<bool> told;
  cmn::find_window_hooks().set_find_target = [&](bool editor) { told.push_back(editor); };
  cmn::manage()->set_count(0);  // no module hears UpdateActiveUxoEdWindow
  UviCmnOnMDIActivate(1, nullptr, nullptr);
  UviCmnOnMDIActivate(0, nullptr, nullptr);
  cmn::find_window_hooks().set_find_target = nullptr;
  EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

// The IDE stays open while the find-in-files dialog searches.
TEST_F(Routing, CloseCheckAsksTheFindInFiles) {
  bool running = true;
  cmn::find_window_hooks().find_in_files_running = [&] { return running; };
  EXPECT_EQ(cmn::CanCloseModule(), 0);
  running = false;
  EXPECT_EQ(cmn::CanCloseModule(), 1);
  cmn::find_window_hooks().find_in_files_running = nullptr;
}

}  // namespace
