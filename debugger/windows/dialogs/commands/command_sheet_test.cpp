// The command sheet over the session's tables: an alias replaced, a text
// with blanks coming back whole, Delete of all lines in one call, a macro
// listed and shown back whole, and the question about an entry not added.
#include "common/ui/model/resources.h"
#include "debugger/engine/command/name_tables.h"
#include "debugger/windows/dialogs/commands/command_sheet.h"
#include "debugger/windows/sheets/environment/tests/env_fixture.h"

namespace {

using CommandSheet = envsheet::SheetFixture;

void type(CViewCmdPage& p, const std::string& name, const std::string& text) {
  p.Controls().text[p.spec.name] = name;
  p.OnEditChange(p.spec.name);
  p.Controls().text[p.spec.text] = text;
  p.OnEditChange(p.spec.text);
}

void select(CViewCmdPage& p, std::initializer_list<int> rows) {
  p.list.ClearSelection();
  for (int r : rows) p.list.SetSel(r, true);
  p.OnSelChange(p.spec.list);
}

TEST_F(CommandSheet, AnAliasIsReplacedAndItsWholeTextComesBack) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  alias_remove_all();
  var_remove_all();
  CViewCmdSheet s;
  ASSERT_TRUE(s.Open());
  CViewCmdPage& a = s.alias;
  type(a, "D", "DUMP 100");
  EXPECT_EQ(a.default_button, a.spec.add);
  ASSERT_TRUE(a.Add()) << box_texts();
  type(a, "D", "DUMP 200 10");
  ASSERT_TRUE(a.Add()) << box_texts();
  ASSERT_EQ(a.list.GetCount(), 1) << "the same name is replaced";
  EXPECT_EQ(a.list.GetText(0), DebCmdEntryLine("D", "DUMP 200 10"));
  EXPECT_EQ(a.list.GetText(0).substr(0, 16), "D               ");
  // One entry a line, the padded names in the fixed-pitch font.
  EXPECT_TRUE(a.list.one_column);
  EXPECT_EQ(a.Controls().fonts.count(a.spec.list), 1u);
  EXPECT_STREQ(alias_find("D"), "DUMP 200 10");
  type(a, "", "");
  select(a, {0});
  EXPECT_EQ(a.Controls().text[a.spec.name], "D");
  EXPECT_EQ(a.Controls().text[a.spec.text], "DUMP 200 10") << "the whole text, not its first word";

  // Both fields are needed.
  type(a, "E", "");
  EXPECT_FALSE(a.Add());
  EXPECT_EQ(alias_find("E"), nullptr);

  // All lines selected: the table emptied.
  type(a, "E", "GO");
  ASSERT_TRUE(a.Add());
  ASSERT_EQ(a.list.GetCount(), 2);
  select(a, {0, 1});
  a.OnCommand(a.spec.remove);
  EXPECT_EQ(alias_count(), 0);
  EXPECT_EQ(a.list.GetCount(), 0);

  // The debug-variable page keeps its own table.
  CViewCmdPage& v = s.variable;
  ASSERT_TRUE(v.OnInitDialog());
  type(v, "V1", "a b c");
  ASSERT_TRUE(v.Add()) << box_texts();
  EXPECT_STREQ(var_find("V1"), "a b c");
  EXPECT_EQ(alias_count(), 0);
}

TEST_F(CommandSheet, AMacroIsListedByItsFirstLineAndShownBackWhole) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  macro_remove_all();
  CViewCmdSheet s;
  ASSERT_TRUE(s.Open());
  CViewCmdPage& m = s.macro;
  ASSERT_TRUE(m.OnInitDialog());
  // The body as a Qt edit gives it: LF line ends.
  type(m, "MAC1 A,B", "SET A\nSET B\n");
  ASSERT_TRUE(m.Add()) << box_texts();
  ASSERT_EQ(m.list.GetCount(), 1);
  EXPECT_EQ(m.list.GetText(0), DebCmdEntryLine("MAC1", "SET A"));
  type(m, "", "");
  select(m, {0});
  EXPECT_EQ(m.Controls().text[m.spec.name], "MAC1 A,B");
  EXPECT_EQ(m.Controls().text[m.spec.text], "SET A\r\nSET B\r\n");
  // Added again under the same name: replaced.
  type(m, "MAC1 X", "SET X");
  ASSERT_TRUE(m.Add());
  ASSERT_EQ(macro_count(), 1);
  EXPECT_EQ(macro_param_count("MAC1"), 1);
}

TEST_F(CommandSheet, AnEntryNotAddedIsAskedAboutOnClose) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  alias_remove_all();
  CViewCmdSheet s;
  ASSERT_TRUE(s.Open());
  // Only a name typed: nothing to ask.
  type(s.alias, "Q", "");
  EXPECT_FALSE(s.alias.pending());
  type(s.alias, "Q", "QUIT");
  EXPECT_TRUE(s.alias.pending());
  host_.answers = {ide::kAnswerCancel, ide::kAnswerYes};
  EXPECT_EQ(s.PressCancel(), ui::PropertySheet::Result::kStay) << "Cancel keeps the sheet";
  EXPECT_EQ(s.PressCancel(), ui::PropertySheet::Result::kCancel);
  EXPECT_STREQ(alias_find("Q"), "QUIT") << "Yes added it";
}

TEST_F(CommandSheet, TheCommandsOpenTheirPage) {
  ASSERT_EQ(start_simulator("Wd513s1", ""), 0);
  for (auto [page, index] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 1}, std::pair{3, 2}}) {
    ide::DialogRequest r;
    r.page = page;
    auto s = DebCommandSheetOf(r);
    ASSERT_TRUE(s->Open());
    EXPECT_EQ(s->GetActiveIndex(), index) << page;
  }
}

}  // namespace

// The tabs are named in the session's language, as the pages' labels are.
TEST(CommandSheetTitles, FollowTheSessionsLanguage) {
  ui::set_language(ui::Language::kJapanese);
  CViewCmdSheet japanese;
  ui::set_language(ui::Language::kEnglish);
  CViewCmdSheet english;
  const CViewCmdPage* en[] = {&english.alias, &english.variable, &english.macro};
  const CViewCmdPage* ja[] = {&japanese.alias, &japanese.variable, &japanese.macro};
  EXPECT_EQ(en[2]->title, "Macro");
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(ja[i]->title.empty()) << i;
    EXPECT_NE(ja[i]->title, en[i]->title) << en[i]->title;
  }
}
