/*
 * Checks the call tree without a window: small graphs are built, and the item texts, export,
 * search, dialogs and command states are compared with expected values. Graphs are given as a
 * function count and pairs of caller and callee by index; a final 1 makes the last function
 * external. Item 0 is the title row and functions follow from 1 in the order shown, so the item
 * numbers in the checks are row positions. Answers to dialogs are queued before the call that
 * opens them.
 */
#include "analyzer/cinspect/graph/call_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "analyzer/cinspect/database/tests/graph_builder.h"
#include "analyzer/cinspect/graph/call_tree_commands.h"
#include "analyzer/cinspect/graph/call_tree_dialogs.h"
#include "analyzer/cinspect/app/analysis_texts.h"
#include "common/ui/model/answers.h"
#include "tests/scratch.h"

namespace cinspect {
namespace {

using testing::make_graph;

// Names go to the functions in index order; there must be no more names than functions.
void name(AnalysisDatabase& db, std::initializer_list<const char*> names) {
  size_t i = 0;
  for (const char* n : names) db.functions()[i++].name = n;
}

// Lists the rows below the title with two spaces for each level under the first, so an item of
// depth 3 is indented by four.
std::vector<std::string> items(const CallTree& t) {
  std::vector<std::string> out;
  for (size_t i = 1; i < t.itemCount(); ++i)
    out.push_back(std::string(static_cast<size_t>(t.node(i)->depth - 1) * 2, ' ') + t.ItemText(i, "Tree"));
  return out;
}

TEST(CallTree, SharedCalleeExpandedOnceAndReferredToAfter) {
  AnalysisDatabase db;
  // main calls b then a; both call shared, which calls leaf.
  make_graph(db, 5, {{0, 2}, {0, 1}, {1, 3}, {2, 3}, {3, 4}});
  name(db, {"main", "a", "b", "shared", "leaf"});
  GraphLayoutState state;
  CallTree tree;
  ASSERT_TRUE(tree.Build(db, state, false));
  // The callees were given as b, then a, but appear by name. Rows count main 1, a 2, shared 3,
  // leaf 4, b 5, so the second shared, row 6, points back to 3 and does not repeat leaf.
  EXPECT_EQ(items(tree), (std::vector<std::string>{"main (0)", "  a (0)", "    shared (0)", "      leaf (0)", "  b (0)",
                                                   "    shared <Detail>: 3"}));
  EXPECT_EQ(tree.ItemImage(0), kTreeImageTop);
  EXPECT_EQ(tree.ItemImage(6), kTreeImageDefined);
  // The function leads to the item where it is expanded, not to the later reference in row 6.
  EXPECT_EQ(tree.ItemOfFunction(&db.functions()[3]), 3u);
  // The export keeps the last digit of a reference.
  EXPECT_EQ(tree.TextLines("Tree"), (std::vector<std::string>{"Tree",
                                                                "  |",
                                                                "  +-[C]main (0)",
                                                                "    |",
                                                                "    +-[C]a (0)",
                                                                "    | |",
                                                                "    | +-[C]shared (0)",
                                                                "    |   |",
                                                                "    |   +-[C]leaf (0)",
                                                                "    |",
                                                                "    +-[C]b (0)",
                                                                "      |",
                                                                "      +-[C]shared <Detail>: 3",
                                                                "",
                                                                ""}));
}

TEST(CallTree, SelfCallRecursionAndExternals) {
  AnalysisDatabase db;
  make_graph(db, 4, {{0, 1}, {1, 1}, {1, 3}, {0, 2}, {2, 3}}, 1);
  name(db, {"main", "loop", "only_ext", "ext"});
  GraphLayoutState state;
  CallTree tree;
  ASSERT_TRUE(tree.Build(db, state, false));
  // only_ext calls nothing shown: expanded, no children, no reference.
  EXPECT_EQ(items(tree), (std::vector<std::string>{"main (0)", "  loop (0)", "    loop <Recursive>: 2", "  only_ext (0)"}));
  // Row 3 is the self call, which has an image of its own.
  EXPECT_EQ(tree.ItemImage(3), kTreeImageRecursiveDefined);
  // Building again replaces the old items. With externals shown, ext sorts before loop and takes
  // row 3, while the self call moves to 4 and still refers to 2. ext appears in full under both
  // callers, with no reference.
  ASSERT_TRUE(tree.Build(db, state, true));
  EXPECT_EQ(items(tree), (std::vector<std::string>{"main (0)", "  loop (0)", "    ext", "    loop <Recursive>: 2",
                                                   "  only_ext (0)", "    ext"}));
  EXPECT_EQ(tree.ItemImage(3), kTreeImageExternal);
  AnalysisDatabase empty;
  // A failed build also drops the six functions of the build before, and even the title row is
  // gone.
  EXPECT_FALSE(tree.Build(empty, state, false));
  EXPECT_EQ(tree.itemCount(), 0u);
}

// Two functions that call nothing, alpha and beta, as top items.
void build_two_tops(AnalysisDatabase& db, CallTree& tree) {
  make_graph(db, 2, {});
  // Given in reverse, so that the expected order alpha, beta shows the sorting by name.
  name(db, {"beta", "alpha"});
  GraphLayoutState state;
  // A failed ASSERT leaves only this helper; the calling test runs on with the tree as it is.
  ASSERT_TRUE(tree.Build(db, state, false));
}

TEST(CallTree, ExportOfATopItemWithTwoChildren) {
  AnalysisDatabase db;
  CallTree tree;
  build_two_tops(db, tree);
  // Each top item is preceded by a bar at the same indent, and the export ends with two empty
  // lines.
  EXPECT_EQ(tree.TextLines("Call tree"), (std::vector<std::string>{"Call tree", "  |", "  +-[C]alpha (0)", "  |",
                                                                   "  +-[C]beta (0)", "", ""}));
}

TEST(CallTree, SavedAsTextIntoTheChosenFileOrTheFileIsNamed) {
  AnalysisDatabase db;
  CallTree tree;
  build_two_tops(db, tree);
  register_analysis_texts();
  const std::filesystem::path dir = m513_test::unique_dir("cinspect_tree_text");
  ui::TestAnswers answers;
  // The folder "none" is never created, so the second path cannot be opened for writing.
  const std::string good = (dir / "tree.txt").string(), bad = (dir / "none" / "tree.txt").string();
  answers.file(good);
  SaveTreeTextAs(tree, "demo");
  // Binary mode keeps the line ends as written, so the check below requires a bare line feed right
  // after the text.
  std::ifstream in(good, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_NE(text.find("alpha (0)\n"), std::string::npos) << text;
  EXPECT_TRUE(answers.messages().empty());
  // No file stands for a cancelled dialog, which must pass silently.
  answers.file(std::nullopt);
  SaveTreeTextAs(tree, "demo");
  answers.file(bad);
  answers.message(ui::kOk);
  SaveTreeTextAs(tree, "");
  // One message for the three saves: neither the good save nor the cancelled one showed any.
  ASSERT_EQ(answers.messages().size(), 1u);
  EXPECT_NE(answers.messages()[0].find(bad), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(bad));
  std::filesystem::remove_all(dir);
}

TEST(CallTree, FindUpAndDown) {
  AnalysisDatabase db;
  make_graph(db, 3, {{0, 1}, {0, 2}});
  name(db, {"Main", "get", "get_value"});
  GraphLayoutState state;
  CallTree tree;
  ASSERT_TRUE(tree.Build(db, state, false));
  // The rows are Main 1, get 2 and get_value 3. Downward without a start item begins at the top.
  EXPECT_EQ(tree.Find("GET", false, true, kNoItem, "Tree"), 2u);
  EXPECT_EQ(tree.Find("GET", true, true, kNoItem, "Tree"), kNoItem);
  // The search begins after the start item, so get in row 2 is passed over and get_value matches
  // by a part of its name.
  EXPECT_EQ(tree.Find("get", true, true, 2, "Tree"), 3u);
  EXPECT_EQ(tree.Find("get", true, true, 3, "Tree"), kNoItem) << "downward from the last item: the end";
  EXPECT_EQ(tree.Find("get", true, false, 3, "Tree"), 2u);
  EXPECT_EQ(tree.Find("main", false, false, 2, "Tree"), 1u);
  // The start item is left out upward too, and only the title remains above Main.
  EXPECT_EQ(tree.Find("main", false, false, 1, "Tree"), kNoItem);
  EXPECT_EQ(tree.Find("value", false, false, kNoItem, "Tree"), 3u) << "upward from the top: from the last item";
}

// A chain this long would need 100000 nested calls if each level were built by recursion, enough
// to threaten the stack.
TEST(CallTree, DeepChainBuiltWithoutRecursion) {
  std::vector<std::pair<int, int>> chain;
  for (int i = 0; i + 1 < 100000; ++i) chain.emplace_back(i, i + 1);
  AnalysisDatabase db;
  make_graph(db, 100000, chain);
  GraphLayoutState state;
  CallTree tree;
  ASSERT_TRUE(tree.Build(db, state, false));
  EXPECT_EQ(tree.nodeCount(), 100000);
  // The title is not among the counted nodes, so the last function is item 100000, and in a chain
  // its depth equals its position.
  EXPECT_EQ(tree.node(100000)->depth, 100000);
}

TEST(CallTreeDialogs, MarksAndNamesWithBrackets) {
  AnalysisDatabase db;
  make_graph(db, 4, {{0, 2}, {1, 2}, {2, 2}, {2, 3}}, 1);
  name(db, {"Outer(a.c)::run", "main", "target", "ext"});
  DbFunction* target = &db.functions()[2];
  CCallTreeSelectDlg select(target);
  EXPECT_EQ(select.nameText(), "target");
  // The target calls itself, so it is among its own callers, with an R added to its mark.
  EXPECT_EQ(select.list().lines, (std::vector<std::string>{"Outer(a.c)::run  [C]", "main  [C]", "target  [CR]"}));
  EXPECT_FALSE(select.okEnabled());
  select.Select(0);
  EXPECT_EQ(select.selected(), &db.functions()[0]) << "a name with a bracket is found";
  // A row of -1 clears the choice and turns OK off again.
  select.Select(-1);
  EXPECT_FALSE(select.okEnabled());

  CCallTreeRelationsDlg relations(target, false);
  EXPECT_EQ(relations.callees().lines, (std::vector<std::string>{"target  [CR]"}));
  CCallTreeRelationsDlg withExternal(target, true);
  EXPECT_EQ(withExternal.callees().lines, (std::vector<std::string>{"target  [CR]", "ext  [U]"}));
  // The first number chooses the list, 0 for callees and 1 for callers; the second is the row.
  withExternal.Select(0, 1);
  EXPECT_EQ(withExternal.selected(), &db.functions()[3]);
  // Choosing in one list clears the other, so that selected() has a single answer: row 1 of the
  // callers is main.
  withExternal.Select(1, 1);
  EXPECT_EQ(withExternal.callees().selected, -1);
  EXPECT_EQ(withExternal.selected(), &db.functions()[1]);

  // Nothing calls main, so its list stays empty.
  CCallTreeSelectDlg lonely(&db.functions()[1]);
  EXPECT_TRUE(lonely.list().lines.empty());
  CTextItemList text;
  int line = 0;
  text.AppendTreeLine(1, "top", 0, line);
  // Type 5 is written as [C(R)], and level 2 puts four spaces before the branch; level 0 above has
  // no branch at all.
  text.AppendTreeLine(5, "f", 2, line);
  EXPECT_EQ(text.lines(), (std::vector<std::string>{"[C]top", "    +-[C(R)]f"}));
}

// The flow chart, the source and the caller choice need a function with
// a body, and with callers; the report views stay off until they exist.
TEST(CallTreeCommands, StatesByItem) {
  AnalysisDatabase db;
  testing::make_graph(db, 2, {{0, 1}}, 1);
  const DbFunction& defined = db.functions()[0];
  const DbFunction& external = db.functions()[1];
  GraphLayoutState state;
  CallTree tree;
  ASSERT_TRUE(tree.Build(db, state, true));
  TreeMenuTarget onDefined, onExternal;
  onDefined.function = &defined;
  onExternal.function = &external;
  // Go to caller depends on callers and not on a body: function 0 has none and gets it disabled,
  // while the external function 1 is called by 0 and gets it enabled. The targets are held by
  // reference and must outlive the table.
  struct Case {
    int id;
    const TreeMenuTarget& target;
    bool enabled;
  } cases[] = {
      {tree_ids::kFlowChart, onDefined, true},     {tree_ids::kFlowChart, onExternal, false},
      {tree_ids::kOpenSource, onExternal, false},  {tree_ids::kGoToCaller, onDefined, false},
      {tree_ids::kGoToCaller, onExternal, true},   {tree_ids::kSummary, onDefined, true},
      {tree_ids::kSummary, onExternal, false},     {tree_ids::kArgumentCheck, onDefined, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TreeCommandStateOf(c.id, tree, c.target, false, true).enabled, c.enabled) << c.id;
}

}  // namespace
}  // namespace cinspect
