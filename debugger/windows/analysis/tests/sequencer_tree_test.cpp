// The sequencer window's tree over a sequencer held in memory.
#include <gtest/gtest.h>

#include "common/ui/model/resources.h"
#include "debugger/windows/analysis/sequencer/seq_doc.h"
#include "debugger/windows/analysis/sequencer/seq_text.h"
#include "debugger/windows/analysis/tests/fake_sequencer.h"

namespace {

// Transitions are kept per level, counted from 1, as kind, event number and next level, where next
// level 0 is END. Tests fill them before Build, which reads them from seq, so seq is declared
// ahead of the tree.
class SequencerTree : public ::testing::Test {
 protected:
  void SetUp() override {
    DebRegisterSequencerTexts();
    ui::set_language(ui::Language::kEnglish);
    seq.levels = 3;
  }
  // Level numbers start at 1 and the roots at 0. A level outside the range makes at() throw
  // instead of reading past the list.
  SeqItem& root(int level) { return *tree.roots().at(static_cast<size_t>(level - 1)); }
  static std::vector<std::string> texts(const SeqItem& item) {
    std::vector<std::string> out;
    for (const auto& c : item.children) out.push_back(c->text);
    return out;
  }
  FakeSequencer seq;
  SeqTree tree{seq};
};

TEST_F(SequencerTree, EachLevelShowsItsTransitionsInTheTextsOfTheirKind) {
  // The entry of kind 7 stops the reading, so the event 5 entry behind it must not appear although
  // it is well formed.
  seq.level[1] = {{kSeqKindEvent, 2, 3}, {kSeqKindEvent, 4, 0}, {kSeqKindTimer, 0, 2}, {kSeqKindTimer, 0, 0},
                  {7, 0, 0}, {kSeqKindEvent, 5, 1}};
  ASSERT_EQ(tree.Build(), 0);
  ASSERT_EQ(tree.roots().size(), 3u);
  EXPECT_EQ(root(1).text, "Level1");
  EXPECT_EQ(texts(root(1)), (std::vector<std::string>{"Event2->Level3", "Event4->END", "Timer->Level2", "Timer->END"}))
      << "an entry of another kind ends the list";
  EXPECT_TRUE(root(2).children.empty()) << "a level without transitions has only its item";
}

TEST_F(SequencerTree, ExpandingFollowsAPathButNeverFillsALevelAlreadyOnIt) {
  seq.level[1] = {{kSeqKindEvent, 1, 2}};
  seq.level[2] = {{kSeqKindEvent, 2, 1}, {kSeqKindEvent, 3, 3}};
  ASSERT_EQ(tree.Build(), 0);
  // Build has already put the transitions under each level. Expanding an item fills one step
  // further down, giving its children their next level's transitions, so that they can be expanded
  // in turn.
  tree.Expand(root(1));
  SeqItem& to2 = *root(1).children[0];
  EXPECT_EQ(texts(to2), (std::vector<std::string>{"Event2->Level1", "Event3->Level3"}));
  tree.Expand(to2);
  // The path runs level 1, level 2, level 1. Without this stop, two levels that lead to each other
  // could be expanded without end.
  EXPECT_TRUE(to2.children[0]->children.empty()) << "level 1 is on the path: not filled again";
  EXPECT_TRUE(to2.children[1]->children.empty()) << "level 3 has no transitions";
  seq.level[3] = {{kSeqKindTimer, 0, 0}};
  // Collapsing level 1 keeps its own children, so to2 still refers to a live item, but empties
  // what lies below them. The next expand then picks up the timer just added to level 3.
  tree.Collapse(root(1));
  EXPECT_TRUE(to2.children.empty()) << "collapsing drops what the next expand reads again";
  tree.Expand(root(1));
  tree.Expand(*root(1).children[0]);
  EXPECT_EQ(texts(*root(1).children[0]->children[1]), (std::vector<std::string>{"Timer->END"}));
}

TEST_F(SequencerTree, ALevelPastTheSequencersIsRefused) {
  SeqItem item;
  // The sequencer has three levels, so 9 is an error. Level 0 stands for END, which has no
  // transitions, and succeeds without a read.
  EXPECT_EQ(tree.AddTransitions(item, 9), kSeqLevelTooHigh);
  EXPECT_EQ(tree.AddTransitions(item, 0), 0);
  EXPECT_TRUE(seq.log.empty()) << "neither is read";
}

TEST_F(SequencerTree, ARefreshReplacesATransitionWhoseNextLevelChangedAboveTheFirstVisibleToo) {
  seq.level[1] = {{kSeqKindEvent, 1, 2}, {kSeqKindTimer, 0, 3}};
  seq.level[2] = {{kSeqKindEvent, 5, 0}};
  ASSERT_EQ(tree.Build(), 0);
  tree.Expand(root(1));
  // The selected item hangs below Event1->Level2, which the refresh is about to remove. The
  // selection must then move to a surviving item, or it would point at a destroyed one.
  tree.Select(root(1).children[0]->children[0].get());
  seq.level[1] = {{kSeqKindEvent, 1, 3}, {kSeqKindTimer, 0, 3}, {kSeqKindEvent, 6, 2}};
  ASSERT_EQ(tree.Refresh(), 0);
  // Timer->Level3 is unchanged and keeps its item. Event1 now leads elsewhere, so its old item
  // goes and a new one is added at the end, followed by Event6. This is why the order differs from
  // the sequencer's list.
  EXPECT_EQ(texts(root(1)), (std::vector<std::string>{"Timer->Level3", "Event1->Level3", "Event6->Level2"}))
      << "no stale item beside the new one";
  EXPECT_EQ(tree.selected(), &root(1)) << "the selection leaves with its item";
  EXPECT_EQ(texts(*root(1).children[2]), (std::vector<std::string>{"Event5->END"}))
      << "a shown transition gets its next level's transitions";
}

// One deletion: which item below level 2 is selected, and the cancel calls expected, in order.
struct DeleteCase {
  const char* name;
  int item;  // -1: the level item, else the level's transition
  std::vector<std::string> calls;
};

// Takes the tree fixture's setup and adds the parameter, so the cases run over the same
// three-level sequencer.
class SequencerDelete : public SequencerTree, public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(SequencerDelete, CancelsWhatTheItemStandsForAndRefreshes) {
  seq.level[2] = {{kSeqKindEvent, 4, 3}, {kSeqKindTimer, 0, 0}};
  ASSERT_EQ(tree.Build(), 0);
  SeqItem& level2 = root(2);
  tree.Select(GetParam().item < 0 ? &level2 : level2.children[static_cast<size_t>(GetParam().item)].get());
  // Drops the reads made by Build. The "read 3" looked for below can then only come from the
  // refresh after the deletion.
  seq.log.clear();
  ASSERT_EQ(tree.DeleteSelected(), 0);
  std::vector<std::string> changes;
  // Searching backwards from position 0 can match only at the start, so this is a prefix test that
  // leaves the reads out.
  for (const std::string& l : seq.log)
    if (l.rfind("cancel", 0) == 0) changes.push_back(l);
  EXPECT_EQ(changes, GetParam().calls);
  EXPECT_NE(std::find(seq.log.begin(), seq.log.end(), "read 3"), seq.log.end()) << "then the tree is read again";
}

// A timer is cancelled with cancel_all on its level, and an event with cancel_level and its
// number. The level item needs both: cancel_level with event 0, then cancel_all.
INSTANTIATE_TEST_SUITE_P(Items, SequencerDelete,
                         ::testing::Values(DeleteCase{"timer", 1, {"cancel_all 2"}},
                                           DeleteCase{"event", 0, {"cancel_level 2 4"}},
                                           DeleteCase{"level", -1, {"cancel_level 2 0", "cancel_all 2"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SequencerTree, TheSettingsDialogOpensOnTheSelectedLevelAndEvent) {
  seq.level[1] = {{kSeqKindEvent, 3, 2}, {kSeqKindTimer, 0, 0}};
  ASSERT_EQ(tree.Build(), 0);
  int32_t level = -1, event = -1;
  // With no selection there is no target, and the return value tells the caller so.
  EXPECT_FALSE(tree.SettingsTarget(level, event));
  tree.Select(root(1).children[0].get());
  ASSERT_TRUE(tree.SettingsTarget(level, event));
  EXPECT_EQ(std::pair(level, event), std::pair(1, 3));
  tree.Select(root(1).children[1].get());
  tree.SettingsTarget(level, event);
  EXPECT_EQ(event, 0) << "a timer transition";
  // Level 2 has no transitions here, so event 1 is the default for a level item and not taken from
  // its list.
  tree.Select(&root(2));
  tree.SettingsTarget(level, event);
  EXPECT_EQ(std::pair(level, event), std::pair(2, 1));
}

TEST_F(SequencerTree, TheTreeAsTextMarksSelectionExpansionAndLeaves) {
  seq.levels = 2;
  seq.level[1] = {{kSeqKindEvent, 1, 2}};
  seq.level[2] = {{kSeqKindTimer, 0, 0}};
  ASSERT_EQ(tree.Build(), 0);
  // The + marks an item that can be expanded, the - one that is open, and the * before it the
  // selection. Each step down the tree indents by one more column.
  EXPECT_EQ(tree.Dump(), (std::vector<std::string>{" +Level1", " +Level2"}));
  tree.Expand(root(1));
  tree.Select(root(1).children[0].get());
  EXPECT_EQ(tree.Dump(), (std::vector<std::string>{" -Level1", "  *+Event1->Level2", " +Level2"}));
}

TEST_F(SequencerTree, TheWindowClosesWhenTheEmulatorLeavesForThePerformanceMode) {
  CSeqDoc doc(&seq);
  doc.OnNewDocument(nullptr);
  EXPECT_EQ(doc.Update({kEventEmulatorEvents, 0}), 1);
  EXPECT_EQ(seq.closed, 0);
  EXPECT_EQ(doc.Update({kEventRegisters, 0}), 0) << "not the window's update";
  // The mode is looked at on every update shown here, even one that is not the window's own: the
  // register event returned 0 above but now closes the window.
  seq.mode = 2;
  doc.Update({kEventRegisters, 0});
  EXPECT_EQ(seq.closed, 1);
  // The mode is still 2, so the unchanged count shows that the close depends on the emulator as
  // well.
  seq.emulator = false;
  doc.Update({0, 0});
  EXPECT_EQ(seq.closed, 1) << "a simulator keeps it";
}

TEST_F(SequencerTree, TheSettingsCommandPassesTheSelectionToTheDialogBody) {
  seq.level[1] = {{kSeqKindEvent, 3, 2}};
  CSeqDoc doc(&seq);
  doc.OnNewDocument(nullptr);
  std::vector<std::tuple<int, int32_t, int32_t, bool>> calls;
  // The body is static and records into a local, so it is reset below before calls goes out of
  // scope.
  CSeqDoc::SetBodies([&calls](int id, int32_t l, int32_t e, bool given) {
    calls.emplace_back(id, l, e, given);
    return 0;
  });
  // Nothing is selected yet, so the call goes out with its last argument false. After the
  // selection, the same command passes level 1 and event 3.
  doc.OnCommand(kCmdSeqSettings);
  doc.tree().Select(doc.tree().roots()[0]->children[0].get());
  doc.OnCommand(kCmdSeqSettings);
  doc.OnCommand(kCmdSeqLatchShow);
  CSeqDoc::SetBodies(nullptr);
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_FALSE(std::get<3>(calls[0])) << "no selection: the dialog's defaults";
  EXPECT_EQ(calls[1], std::make_tuple(kCmdSeqSettings, 1, 3, true));
  EXPECT_EQ(std::get<0>(calls[2]), kCmdSeqLatchShow);
  DebWindowQuery q;
  q.code = kQueryDump;
  EXPECT_EQ(doc.Query(q), 1);
  // The dump prints one line for each of the three levels, as none of them is expanded.
  EXPECT_EQ(seq.printed.size(), 3u);
}

}  // namespace
