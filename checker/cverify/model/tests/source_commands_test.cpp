// The source window's commands by their numbers: each listed with its
// rule, what it asks of the editor control; and the question before a run
// over the project's files, which names ten changed sources at most.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "checker/cverify/model/resources.h"
#include "checker/cverify/model/save_sources.h"
#include "checker/cverify/model/source_commands.h"
#include "common/srcgui/editor/tests/fake_control.h"
#include "common/ui/model/answers.h"
#include "common/ui/model/resources.h"

namespace cverify {
namespace {

namespace s = source_ids;
using srcgui_test::FakeControl;
using Calls = std::vector<std::string>;

struct Case {
  int id;
  // The control's (and the clipboard's) state before the rule is asked.
  std::function<void(FakeControl&, bool& clipboard)> given;
  bool enabled;
  Calls calls;  // what running it asks of the control
};

void nothing(FakeControl&, bool&) {}

const std::vector<Case>& cases() {
  static const std::vector<Case> table = {
      {s::kUndo, nothing, false, {}},
      {s::kUndo, [](FakeControl& c, bool&) { c.undo_available = true; }, true, {"Undo"}},
      {s::kRedo, nothing, false, {}},
      {s::kRedo, [](FakeControl& c, bool&) { c.redo_available = true; }, true, {"Redo"}},
      {s::kCut, nothing, false, {}},
      {s::kCut, [](FakeControl& c, bool&) { c.selection = 4; }, true, {"Cut"}},
      {s::kCopy, nothing, false, {}},
      {s::kCopy, [](FakeControl& c, bool&) { c.selection = 1; }, true, {"Copy"}},
      {s::kDelete, nothing, false, {}},
      {s::kDelete, [](FakeControl& c, bool&) { c.selection = 2; }, true, {"Clear"}},
      {s::kPaste, nothing, false, {}},
      {s::kPaste, [](FakeControl&, bool& clip) { clip = true; }, true, {"Paste"}},
      {s::kSelectAll, nothing, true, {"SelectAll"}},
      {s::kShowAscii, nothing, true, {"ShowAscii"}},
      {s::kShowKanji, nothing, true, {"ShowKanji"}},
      {s::kFind, nothing, true, {"ShowFind"}},
      {s::kReplace, nothing, true, {"ShowFindRep"}},
      // The last find again, forward or back, with its settings in the
      // order whole word, case, regular expression, fuzzy.
      {s::kFindNext,
       [](FakeControl& c, bool&) {
         c.find_text = "count";
         c.find_caps = true;
       },
       true,
       {"StartFind count 100100", "NextFind"}},
      {s::kFindPrevious,
       [](FakeControl& c, bool&) {
         c.find_text = "i";
         c.find_word = true;
       },
       true,
       {"StartFind i 001000", "NextFind"}},
      {s::kGoToLine, nothing, true, {"ShowJump", "SetFocus"}},
      {s::kTopOfFile, nothing, true, {"JumpTop"}},
      {s::kEndOfFile, nothing, true, {"JumpBtm"}},
      {s::kToggleTag, nothing, true, {"SetResetTag"}},
      {s::kTagList, nothing, true, {"ShowTagList"}},
      {s::kClearTags, nothing, false, {}},
      {s::kClearTags, [](FakeControl& c, bool&) { c.tag_text = "0         "; }, false, {}},
      {s::kClearTags, [](FakeControl& c, bool&) { c.tag_text = "1         7         "; }, true,
       {"ResetTagAllLines"}},
      {s::kPreviousTag, nothing, false, {}},
      {s::kPreviousTag, [](FakeControl& c, bool&) { c.tag_text = "2         3         9         "; }, true,
       {"JumpTag 0"}},
      {s::kNextTag, nothing, false, {}},
      {s::kNextTag, [](FakeControl& c, bool&) { c.tag_text = "1         3         "; }, true, {"JumpTag 1"}},
      {s::kPrint, nothing, true, {"MenuPrint"}},
      // The preview's legend names user functions in the interface's words.
      {s::kPrintPreview, nothing, true, {"Legend User function", "MenuPreview"}},
  };
  return table;
}

TEST(SourceCommands, EachAnswersItsNumberWithItsRuleAndReachesTheControl) {
  register_resources();
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.id);
    FakeControl control;
    bool clipboard = false;
    ui::CommandTarget view;
    add_source_commands(view, control, [&clipboard] { return clipboard; });
    c.given(control, clipboard);
    // The program's table gives it a menu text and a prompt.
    const ui::CommandInfo* info = ui::command_info(c.id);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(ui::has_text(info->menu_id));
    EXPECT_TRUE(ui::has_text(info->string_id));
    ui::CommandState state;
    ASSERT_TRUE(view.update(c.id, state));
    EXPECT_EQ(state.enabled, c.enabled);
    if (!c.enabled) continue;
    ASSERT_TRUE(view.run(c.id));
    EXPECT_EQ(control.calls, c.calls);
  }
}

TEST(SourceCommands, TagsAreReportedByTheFirstFieldOfTheControlsText) {
  const std::pair<const char*, bool> texts[] = {
      {"", false}, {"          ", false}, {"0         ", false}, {"0", false},
      {"1         12        ", true}, {"3", true}, {"  10      1", true},
  };
  for (auto [text, reported] : texts) EXPECT_EQ(tags_reported(text), reported) << '"' << text << '"';
}

struct Sources {
  std::vector<std::string> saved;
  std::vector<OpenSourceDocument> docs;
  // n changed sources with files, and two that are not asked about: one
  // unchanged, one never saved.
  explicit Sources(int n, bool fail_third = false) {
    for (int i = 0; i < n; ++i) {
      const std::string path = "/src/s" + std::to_string(i) + ".c";
      docs.push_back({path, true, [this, path, fail = fail_third && i == 2] {
                        if (fail) return false;
                        saved.push_back(path);
                        return true;
                      }});
    }
    docs.push_back({"/src/kept.c", false, [this] {
                      saved.push_back("kept");
                      return true;
                    }});
    docs.push_back({"", true, [this] {
                      saved.push_back("untitled");
                      return true;
                    }});
  }
};

TEST(SaveModifiedSources, TwelveChangedSourcesAreNamedTenAndThenMore) {
  register_resources();
  Sources s(12);
  ui::TestAnswers answers;
  answers.message(ui::kYes);
  EXPECT_TRUE(SaveModifiedSources(s.docs));
  ASSERT_EQ(answers.messages().size(), 1u);
  std::string list = "\n";
  for (int i = 0; i < 10; ++i) list += "\n/src/s" + std::to_string(i) + ".c";
  list += "\n" + std::string(ui::text(kMoreSources));
  EXPECT_EQ(answers.messages()[0], ui::format_text(kSaveSourcesQuestion, list));
  // Yes saves every changed one with a file, the two not named too.
  ASSERT_EQ(s.saved.size(), 12u);
  EXPECT_EQ(s.saved.back(), "/src/s11.c");
}

TEST(SaveModifiedSources, TheAnswersDecideWhetherTheRunGoesOn) {
  register_resources();
  {
    // Nothing changed that has a file: no question.
    Sources s(0);
    ui::TestAnswers answers;
    EXPECT_TRUE(SaveModifiedSources(s.docs));
    EXPECT_TRUE(answers.messages().empty());
  }
  {
    Sources s(3);
    ui::TestAnswers answers;
    answers.message(ui::kNo);
    EXPECT_TRUE(SaveModifiedSources(s.docs));
    EXPECT_TRUE(s.saved.empty());
    EXPECT_EQ(answers.messages()[0], ui::format_text(kSaveSourcesQuestion, "\n\n/src/s0.c\n/src/s1.c\n/src/s2.c"));
  }
  {
    Sources s(3);
    ui::TestAnswers answers;
    answers.message(ui::kCancel);
    EXPECT_FALSE(SaveModifiedSources(s.docs));
    EXPECT_TRUE(s.saved.empty());
  }
  {
    // A save that fails stops the run, which would check the file as it
    // was; the others are saved still.
    Sources s(4, true);
    ui::TestAnswers answers;
    answers.message(ui::kYes);
    EXPECT_FALSE(SaveModifiedSources(s.docs));
    EXPECT_EQ(s.saved.size(), 3u);
  }
}

}  // namespace
}  // namespace cverify
