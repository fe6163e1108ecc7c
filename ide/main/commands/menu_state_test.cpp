// The menu rules over a state a case sets, and the list submenus' items.
#include "ide/main/commands/menu_state.h"

#include <gtest/gtest.h>

#include "ide/main/commands/command_table.h"

namespace {

// Answers every module question from plain fields, so a case sets just what it needs. Some fields
// answer more than one question: undo stands for undo and redo, selection for the editor's and the
// output's, child for the active child window and the debugger's active window. The other answers
// are constants, so rules that read them are seen here with one value only.
struct State final : hq::IdeStateSource {
  bool editor = false, output = false, page = false, workspace = false, project = false, build = false,
       debug = false, undo = false, selection = false, clipboard = false, unsaved = false, child = false;
  // Empty means the bar does not exist. The id is ignored, so one value answers for every bar
  // asked about in a case.
  std::optional<bool> bar;
  std::string compile;
  // Returned for any path, so a case that sets compile has to set the matching kind itself; 2
  // gives "Ass&emble", as in the Labels case.
  int kind = 1;
  bool editor_active() const override { return editor; }
  bool output_focused() const override { return output; }
  bool project_page_focused() const override { return page; }
  bool workspace_open() const override { return workspace; }
  bool project_open() const override { return project; }
  bool build_running() const override { return build; }
  bool debugging() const override { return debug; }
  bool undo_possible() const override { return undo; }
  bool redo_possible() const override { return undo; }
  bool editor_selection() const override { return selection; }
  bool output_selection() const override { return selection; }
  bool debugger_selection() const override { return false; }
  bool performance_window() const override { return false; }
  bool clipboard_text() const override { return clipboard; }
  bool debugger_can_paste() const override { return false; }
  bool debugger_can_select_all() const override { return false; }
  bool debugger_active_window() const override { return child; }
  bool debugger_active_source() const override { return false; }
  bool debugger_unsaved() const override { return unsaved; }
  bool output_shown() const override { return false; }
  bool project_bar_shown() const override { return true; }
  bool can_find(bool) const override { return false; }
  bool project_item_selected() const override { return false; }
  bool debugger_project_property() const override { return false; }
  bool debugger_property() const override { return false; }
  bool find_bar_shown() const override { return false; }
  bool child_window_active() const override { return child; }
  bool tab_attached() const override { return true; }
  bool bookmark_possible(int) const override { return false; }
  std::optional<bool> bar_shown(int) const override { return bar; }
  std::string compile_file() const override { return compile; }
  int file_kind(const std::string&) const override { return kind; }
};

TEST(CommandTable, HoldsTheProgramsPairsOnly) {
  // The count catches an entry added or dropped between the ids probed below.
  EXPECT_EQ(hq::IdeCommandCount(), 134);
  // Neighbours on both sides of an edge are probed: 33027 belongs to the table and 33028 does not,
  // and the same goes for 33167 and 33168, 33519 and 33520, 33607 and 33608. A run of ids that
  // grows or shrinks by one there fails.
  for (const auto& [id, expected] : std::vector<std::pair<int, int>>{
           {33000, 1}, {33001, 1}, {33027, 1}, {33028, 0}, {33050, 0}, {33167, 1}, {33168, 0}, {33217, 1},
           {33349, 1}, {33475, 1}, {33519, 1}, {33520, 0}, {33607, 1}, {33608, 0}, {33700, 0}, {45000, 0}})
    EXPECT_EQ(hq::IsIdeCommand(id), expected) << id;
  // Neighbouring ids with different attributes: 0x277 and 0x207 differ in the bits 0x70 alone, so
  // a lookup that slips by one entry here is noticed.
  EXPECT_EQ(hq::CommandAttributes(33019), 0x277);
  EXPECT_EQ(hq::CommandAttributes(33020), 0x207);
  EXPECT_EQ(hq::CommandAttributes(33513), 0x277);
}

// One table of states against the items they enable.
TEST(MenuState, EnablingFollowsTheModulesState) {
  // One bit per state, so a row can join several: kEditor | kUndo is 1 + 128 = 129. A new state
  // needs the next free power of two, 8192, and a line in the loop below that copies it into
  // State.
  enum : unsigned {
    kEditor = 1, kOutput = 2, kPage = 4, kWorkspace = 8, kProject = 16, kBuild = 32, kDebug = 64, kUndo = 128,
    kSelection = 256, kClipboard = 512, kUnsaved = 1024, kChild = 2048, kCompileFile = 4096
  };
  struct Case {
    int id;
    unsigned state;
    bool enabled;
  };
  // Many rows contrast with another row for the same id that differs by a flag. 33101 is enabled
  // by kEditor | kUndo, yet adding kOutput or kPage disables it: focus elsewhere outweighs an
  // editor that could undo. Likewise 33019 is disabled while debugging until kUnsaved is added.
  const Case cases[] = {
      {33101, kEditor | kUndo, true},          {33101, kEditor | kUndo | kOutput, false},
      {33101, kEditor | kUndo | kPage, false}, {33101, kEditor, false},
      {33100, kUndo, false},                   {33105, kEditor | kSelection, true},
      {33105, kEditor, false},                 {33125, kEditor | kSelection, true},
      {33123, kEditor, true},                  {33123, kEditor | kOutput, false},
      {33123, 0, false},
      {33107, kOutput | kSelection, true},     {33107, kOutput, false},
      {33107, kPage | kEditor | kSelection, false},
      {33109, kEditor | kClipboard, true},     {33109, kEditor, false},
      {33109, kOutput | kEditor | kClipboard, false},
      {33113, kOutput, true},                  {33113, kPage | kEditor, false},
      {33019, 0, false},                       {33019, kEditor, true},
      {33019, kWorkspace, true},               {33019, kDebug, false},
      {33019, kDebug | kUnsaved, true},        {33013, kDebug | kWorkspace, true},
      {33017, kDebug | kUnsaved, true},        {33017, kUnsaved, false},
      {33009, kBuild, false},                  {33009, 0, true},
      {33025, 0, false},                       {33025, kWorkspace, true},
      {33023, kChild, true},                   {33021, kChild, false},
      // The build group while a build runs: Stop alone.
      {33348, kBuild, true},                   {33348, kWorkspace | kProject, false},
      {33344, kWorkspace | kProject | kBuild, false}, {33344, kWorkspace | kProject, true},
      {33346, kWorkspace, false},              {33343, kProject | kCompileFile, true},
      {33342, kProject, false},                {33342, kProject | kBuild | kCompileFile, false},
      {33321, kWorkspace, true},               {33321, kWorkspace | kDebug, false},
      {33325, kWorkspace | kProject, true},    {33337, kWorkspace | kProject | kDebug, false},
      {33332, 0, true},                        {33401, kBuild, false},
      {33503, 0, false},                       {33509, kChild, true},
      {33513, kChild, true},                   {33519, kEditor, true},
      {33605, 0, true},                        {33121, 0, true},
  };
  for (const Case& c : cases) {
    // A new State for each row, so no flag carries over from the row before.
    State s;
    // The conversion to bool turns any nonzero bit into true, so kPage, worth 4, sets page just as
    // kEditor, worth 1, sets editor.
    s.editor = c.state & kEditor, s.output = c.state & kOutput, s.page = c.state & kPage;
    s.workspace = c.state & kWorkspace, s.project = c.state & kProject, s.build = c.state & kBuild;
    s.debug = c.state & kDebug, s.undo = c.state & kUndo, s.selection = c.state & kSelection;
    s.clipboard = c.state & kClipboard, s.unsaved = c.state & kUnsaved, s.child = c.state & kChild;
    // The rows need only a name that is not empty; kind keeps its default 1 whatever the extension
    // says.
    if (c.state & kCompileFile) s.compile = "/w/start.asm";
    ui::CommandState out;
    // An undecided id ends the whole test, since out would then hold no decision to compare. A
    // wrong decision is only reported and the rows go on; the state is printed as the decimal sum
    // of its bits, 129 for kEditor | kUndo.
    ASSERT_TRUE(hq::DecideCommand(c.id, s, out)) << c.id;
    EXPECT_EQ(out.enabled, c.enabled) << c.id << " state " << c.state;
  }
}

TEST(MenuState, BarsWithoutABarAreLeftToTheModules) {
  State s;
  ui::CommandState out;
  // With bar still empty the rule declines, and the same id is decided as soon as bar has a value.
  EXPECT_FALSE(hq::DecideCommand(33205, s, out));
  s.bar = true;
  ASSERT_TRUE(hq::DecideCommand(33205, s, out));
  EXPECT_TRUE(out.checked);
  EXPECT_FALSE(hq::DecideCommand(33511, s, out)) << "Split is not the frame's";
  // Both project_bar_shown() and bar_shown() answer true by now, so the check mark is expected
  // whichever of them the rule reads.
  ASSERT_TRUE(hq::DecideCommand(33201, s, out));
  EXPECT_TRUE(out.checked);
}

TEST(MenuState, Labels) {
  EXPECT_EQ(hq::LabelWithKey("&Undo", "Ctrl+Z"), "&Undo\tCtrl+Z");
  // The cut is at the first tab, so "Alt+U" and "x" both go, and an empty key text leaves no tab
  // at the end.
  EXPECT_EQ(hq::LabelWithKey("&Undo\tAlt+U\tx", ""), "&Undo");
  EXPECT_TRUE(hq::RefreshesLabel(33101));
  EXPECT_FALSE(hq::RefreshesLabel(33205));
  State s;
  // compile is still empty, so the tab follows the verb directly, with no space left for a name.
  EXPECT_EQ(hq::CompileLabel(s, true, "F8"), "&Compile\tF8");
  // A path with backslashes must be cut to its last part just like the one with slashes below.
  s.compile = "c:\\work\\start.asm";
  s.kind = 2;
  EXPECT_EQ(hq::CompileLabel(s, true, "F8"), "Ass&emble start.asm\tF8");
  s.compile = "/w/src/main.c";
  s.kind = 1;
  EXPECT_EQ(hq::CompileLabel(s, true, "F8"), "&Compile main.c\tF8");
  EXPECT_EQ(hq::CompileLabel(s, true, ""), "&Compile main.c");
}

TEST(ListMenus, RecentNewestFirstAndNamesChecked) {
  // The input is oldest first, so the last entry "/c.c" gets number 1 and the first id. Ids rise
  // by one here: the third item is 33033 + 2 = 33035.
  const auto items = hq::RecentItems({"/a.c", "/b.c", "/c.c"}, 33033, true);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].label, "&1 /c.c");
  EXPECT_EQ(items[0].id, 33033);
  EXPECT_EQ(items[2].label, "&3 /a.c");
  EXPECT_EQ(items[2].id, 33035);
  // No entries give no items at all, unlike NameItems below, which returns one greyed item.
  EXPECT_TRUE(hq::RecentItems({}, 33033, true).empty());

  // Ids rise by two here, so the second name is 33301 + 2 * 1 = 33303. "BETA" must still check
  // "Beta", and the empty key text of "alpha" must add no tab to its label.
  const auto names = hq::NameItems({"alpha", "Beta"}, 33301, true, "BETA", true, {"", "Ctrl+B"});
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].label, "&1 alpha");
  EXPECT_FALSE(names[0].checked);
  EXPECT_EQ(names[1].label, "&2 Beta\tCtrl+B");
  EXPECT_EQ(names[1].id, 33303);
  EXPECT_TRUE(names[1].checked);
  const auto none = hq::NameItems({}, 33413, true, "", true);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_EQ(none[0].label, "(nothing)");
  EXPECT_FALSE(none[0].enabled);
}

}  // namespace
