// The compiler page and its general, language, target, macro-name and
// include-path sub-dialogs over the dialog's working copies.
#include <gtest/gtest.h>

#include "common/ui/model/resources.h"
#include "ide/manager/project_settings/pages/cpl/tests/cpl_fixture.h"

namespace {

namespace ids = man_cpl_ids;

// Plays a user on the compiler page and its sub-dialogs by calling their handlers with control
// ids, with the selection being one project, one source or two sources in different projects. An
// edit goes into the page's record, shows in the Options box and is applied through the owner to
// the working copies, and the tests compare these stages with each other. Message boxes are
// answered through the host before the step that raises them. With two sources selected, differing
// values show as no choice, a third state or a grey line, and a new choice goes to both.
TEST_F(CplPageTest, CategoriesInTheirOrder) {
  open({leaf(alpha)}, kManLevelOneProject);
  std::vector<std::string> captions;
  for (int i = 0; i < page->CategoryCount(); ++i) captions.push_back(page->CategoryCaption(i));
  EXPECT_EQ(captions, (std::vector<std::string>{"一般", "ﾏｸﾛ名の指定", "ｲﾝｸﾙｰﾄﾞﾊﾟｽ", "最適化", "言語仕様", "ﾀｰｹﾞｯﾄ依存"}));
  EXPECT_EQ(page->current_category(), 0);
}

TEST_F(CplPageTest, NineWarningLevelsAndEachShowsItsSwitch) {
  open({leaf(alpha)}, kManLevelOneProject);
  // A reference into the form, so it shows the list as it stands at the time of reading.
  const ManListState& levels = page->gen.form.combos[ids::kWarnList];
  ASSERT_EQ(levels.items.size(), 9u);
  EXPECT_EQ(levels.items.front(), "ﾚﾍﾞﾙ0");
  EXPECT_EQ(levels.items.back(), "ﾚﾍﾞﾙ8");
  EXPECT_FALSE(page->gen.form.controls[ids::kWarnBox].shown);
  // The list index is the level itself: entry 3 gives "-w 3", both in the box and as a whole line
  // of the project's text.
  for (int level = 0; level <= 8; ++level) {
    page->gen.OnChosen(ids::kWarnList, level);
    EXPECT_TRUE(shows("-w " + std::to_string(level))) << page->options_text;
    EXPECT_NE(project_text(alpha).find("-w " + std::to_string(level) + "\r\n"), std::string::npos);
  }
  // At the project level an edit never offers Reset to common.
  EXPECT_FALSE(page->reset_enabled);
}

TEST_F(CplPageTest, MixedWarningLevelsShowNoChoiceAndTheChoiceGoesToBoth) {
  own(alpha, main_c, "-w 2");
  own(beta, util_c, "-w 5");
  open({leaf(alpha, main_c), leaf(beta, util_c)}, kManLevelMembers);
  // Levels 2 and 5 disagree, so nothing is selected. Reset is offered because the sources hold
  // options of their own.
  EXPECT_EQ(page->gen.form.combos[ids::kWarnList].sel, -1);
  EXPECT_TRUE(page->reset_enabled);
  page->gen.OnChosen(ids::kWarnList, 3);
  EXPECT_NE(member_text(main_c).find("-w 3\r\n"), std::string::npos) << member_text(main_c);
  EXPECT_NE(member_text(util_c).find("-w 3\r\n"), std::string::npos) << member_text(util_c);
}

TEST_F(CplPageTest, WarningAsOnOffBoxWhereTheSeriesOffersOnlyThat) {
  build();
  open({leaf(alpha)}, kManLevelOneProject);
  // The series' abilities are read from the record, so swapping the two flags and refreshing is
  // enough to change from the list to the box.
  rec().supported[kCplSupWLevel] = 0;
  rec().supported[kCplSupWLevel2] = 1;
  page->gen.Refresh();
  EXPECT_TRUE(page->gen.form.controls[ids::kWarnBox].shown);
  EXPECT_FALSE(page->gen.form.controls[ids::kWarnList].shown);
  EXPECT_FALSE(page->gen.form.controls[ids::kWarnLabel].shown);
  page->gen.OnClicked(ids::kWarnBox, kManBoxChecked);
  // The box edits the same warning-level item under a group mask; the controls differ, not the
  // option behind them.
  EXPECT_EQ(owner.masks.back(), kCplGroupGeneral | kCplItemWLevel);
}

TEST_F(CplPageTest, MixedDebugBoxTurnsOffThenOnForBoth) {
  own(alpha, main_c, "-g");
  // util_c gets options of its own without -g, so the two sources really differ instead of one
  // following its project.
  own(beta, util_c, "-O 1");
  open({leaf(alpha, main_c), leaf(beta, util_c)}, kManLevelMembers);
  EXPECT_EQ(page->gen.form.box(ids::kDebug), kManBoxMixed);
  // The view's three-state cycle goes from the third state to off.
  page->gen.OnClicked(ids::kDebug, kManBoxUnchecked);
  EXPECT_EQ(member_text(main_c).find("-g\r\n"), std::string::npos);
  EXPECT_EQ(member_text(util_c).find("-g\r\n"), std::string::npos);
  page->gen.OnClicked(ids::kDebug, kManBoxChecked);
  EXPECT_NE(member_text(main_c).find("-g\r\n"), std::string::npos);
  EXPECT_NE(member_text(util_c).find("-g\r\n"), std::string::npos);
  // A click that reaches the third state is read as off.
  page->gen.OnClicked(ids::kDebug, kManBoxMixed);
  EXPECT_EQ(page->gen.form.box(ids::kDebug), kManBoxUnchecked);
  EXPECT_EQ(member_text(main_c).find("-g\r\n"), std::string::npos);
}

TEST_F(CplPageTest, OptionStringAppliesOnlyWhenTheFocusLeavesTowardsThePage) {
  open({leaf(alpha)}, kManLevelOneProject);
  page->gen.OnEditChanged(ids::kOther, "-Xfoo");
  // Typing enables Apply and updates the Options box straight away, but the working copies wait
  // until the focus leaves.
  EXPECT_TRUE(owner.apply_enabled);
  EXPECT_TRUE(owner.applied.empty());
  EXPECT_TRUE(shows("-Xfoo"));
  // Towards the settings dialog's Cancel: nothing applied.
  page->gen.OnEditFocus(ids::kOther, false, true);
  EXPECT_TRUE(owner.applied.empty());
  // The second argument says whether the field gains the focus, the third whether it goes to the
  // dialog's Cancel. Leaving towards anything else applies the compiler page, exactly once.
  page->gen.OnEditFocus(ids::kOther, false, false);
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageCompiler});
  EXPECT_NE(project_text(alpha).find("-Xfoo"), std::string::npos);
  EXPECT_TRUE(page->gen.OnEscape(ids::kOther));
}

TEST_F(CplPageTest, UnknownSwitchesStayInTheOptionStringAndLongTextsStayWhole) {
  const std::string long_text = "-Xlong" + std::string(5000, 'x');
  own(alpha, main_c, "-w 3 -Zunknown -g " + long_text);
  open({leaf(alpha, main_c)}, kManLevelMembers);
  // Switches the page knows move to their own controls: "-w 3" to the list and "-g" to the box.
  // The rest stays in the option string.
  EXPECT_EQ(page->gen.form.combos[ids::kWarnList].sel, 3);
  EXPECT_EQ(page->gen.form.box(ids::kDebug), kManBoxChecked);
  const std::string other = page->gen.form.text(ids::kOther);
  EXPECT_NE(other.find("-Zunknown"), std::string::npos) << other;
  EXPECT_NE(other.find(long_text), std::string::npos);
  // The text is over 5000 characters long, so the field's limit has to grow with it; otherwise
  // stored options would be cut on display.
  EXPECT_GE(page->gen.form.edits[ids::kOther].limit, other.size());
  // Deleting a character of the long text is taken; typing beyond the
  // limit in a short one is not.
  page->gen.OnEditChanged(ids::kOther, other.substr(0, other.size() - 1));
  EXPECT_EQ(rec().other_options.size(), other.size() - 1);
  page->gen.OnEditChanged(ids::kOther, "-Zunknown");
  // With nine characters in the field the limit is back to a smaller one, and 4097 characters are
  // refused whole: the nine of "-Zunknown" stay, and nothing is cut to fit.
  page->gen.OnEditChanged(ids::kOther, std::string(4097, 'y'));
  EXPECT_EQ(page->gen.form.text(ids::kOther).size(), 9u);
  EXPECT_EQ(rec().other_options.size(), 9u);
}

TEST_F(CplPageTest, InterruptInliningUncheckedStoresNoIntLib) {
  open({leaf(alpha)}, kManLevelOneProject);
  CManGuiTolOptCplLang& lang = page->lang;
  std::vector<std::string> lines;
  for (int i = 0; i < lang.list.GetCount(); ++i) lines.push_back(lang.list.item(i).text);
  // Gives the row of a caption, or the number of rows when it is not found. The range assertion on
  // row below relies on that.
  const auto at = [&](const char* text) { return std::find(lines.begin(), lines.end(), text) - lines.begin(); };
  // Source order of statics comes before the line comments.
  EXPECT_LT(at("静的変数のメモリ格納順をソース記述順にする"), at("Ｃ言語ソースで // 以降をコメントとする"));
  const int row = static_cast<int>(at("割り込み関連関数のｲﾝﾗｲﾝ展開"));
  ASSERT_LT(row, lang.list.GetCount());
  EXPECT_EQ(lang.list.GetCheck(row), 1);  // off in the option text: inlined
  // The line is worded the opposite way to its keyword: unchecking the inlining sets NOINTLIB to
  // 1, and checking it again removes the switch from the text.
  lang.list.OnLButtonDown(row, true);
  EXPECT_EQ(rec().keywords[kCplKwNoIntLib], 1);
  EXPECT_NE(project_text(alpha).find("-K NOINTLIB"), std::string::npos);
  EXPECT_TRUE(shows("-K NOINTLIB"));
  lang.list.OnLButtonDown(row, true);
  EXPECT_FALSE(shows("-K NOINTLIB"));
  EXPECT_EQ(project_text(alpha).find("NOINTLIB"), std::string::npos);
}

// The debugger shares the IDE's process and numbers its real-time OS
// columns as this page numbers its language lines.
TEST_F(CplPageTest, LanguageLinesAreThePagesOwnWhateverTheProcessHoldsUnderTheirIds) {
  static constexpr ui::StringEntry kDebuggers[] = {
      {8642, "Messages", "ﾒｯｾｰｼﾞ数"}, {8644, "Memory pool ID", "ﾒﾓﾘﾌﾟｰﾙID"}, {8648, "Free size", "空き領域ｻｲｽﾞ"}};
  // Registered before the page opens, so the foreign captions already hold these ids when the
  // language list is filled.
  ui::register_strings(kDebuggers);
  for (const int lang : {kManLanguageEnglish, kManLanguageJapanese}) {
    const bool ja = lang == kManLanguageJapanese;
    // The language is set before open(), because the page takes its captions while it is being
    // built.
    host.language = lang;
    open({leaf(alpha)}, kManLevelOneProject);
    std::vector<std::string> lines;
    for (int i = 0; i < page->lang.list.GetCount(); ++i) lines.push_back(page->lang.list.item(i).text);
    for (const char* line : {ja ? "割り込み関連関数のｲﾝﾗｲﾝ展開" : "Inline expansion of interrupt-related functions",
                             ja ? "char型の最上位ﾋﾞｯﾄを符号ﾋﾞｯﾄとして扱う" : "Treat the top bit of char as the sign bit",
                             ja ? "静的変数のメモリ格納順をソース記述順にする" : "Store static variables in source order"})
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    // The sheet goes before the page, so the next language starts with a fresh pair.
    sheet.reset();
    page.reset();
  }
}

TEST_F(CplPageTest, MemoryModelNotOfferedIsShownGreyed) {
  open({leaf(alpha)}, kManLevelOneProject);
  EXPECT_TRUE(page->target.form.enabled(ids::kModel));
  page->target.OnChosen(ids::kModel, 3);
  EXPECT_TRUE(shows("-model LARGE")) << page->options_text;
  // Unlike the warning controls, which are hidden when not offered, the model list and its label
  // stay visible and are greyed.
  rec().supported[kCplSupModel] = 0;
  page->target.Refresh();
  EXPECT_TRUE(page->target.form.controls[ids::kModel].shown);
  EXPECT_FALSE(page->target.form.controls[ids::kModel].enabled);
  EXPECT_FALSE(page->target.form.controls[ids::kModelLabel].enabled);
}

TEST_F(CplPageTest, ResetToCommonLeavesOnlyItsMaskAndDropsTheOwnOptions) {
  own(alpha, main_c, "-w 1");
  open({leaf(alpha, main_c)}, kManLevelMembers);
  ASSERT_TRUE(page->reset_enabled);
  // The source's option file names the configuration's chip; so does the box.
  EXPECT_TRUE(shows("-cpu " + alpha_debug->GetChipName())) << page->options_text;
  // No leaves everything as it was: nothing applied, and Reset still offered.
  host.answer(kManAnswerNo);
  page->OnReset();
  EXPECT_TRUE(owner.applied.empty());
  EXPECT_TRUE(page->reset_enabled);
  page->gen.OnChosen(ids::kWarnList, 4);
  host.answer(kManAnswerYes);
  // Return on the Reset button takes the same way as a click, question included.
  EXPECT_TRUE(page->OnEnter(ids::kReset));
  // Compared for equality, since no group or item bit may go along with the reset: those would
  // write options back to the source that is giving them up.
  EXPECT_EQ(owner.masks.back(), 0x1000000u);
  EXPECT_FALSE(page->reset_enabled);
  EXPECT_EQ(member_entry(main_c, "Debug").own_options, 0);
  EXPECT_EQ(host.box_codes().back(), "E0252W");
  // A later edit gives the source options of its own again.
  page->gen.OnChosen(ids::kWarnList, 6);
  EXPECT_EQ(member_entry(main_c, "Debug").own_options, 1);
  EXPECT_NE(member_text(main_c).find("-w 6\r\n"), std::string::npos);
  EXPECT_TRUE(page->reset_enabled);
}

// Macro names.

TEST_F(CplPageTest, MacroWithValueThenUncheckedAddsTheUndefinition) {
  open({leaf(alpha)}, kManLevelOneProject);
  CManGuiTolOptCplMacro& m = page->macro;
  m.OnEditChanged(ids::kMacroName, "DEBUG");
  m.OnEditChanged(ids::kMacroValue, "2");
  // The typed name and value are pending until Set is pressed; this mark records that.
  EXPECT_EQ(m.entry_edited, 1);
  m.OnButton(ids::kMacroSet);
  ASSERT_EQ(m.list.GetCount(), 1);
  EXPECT_EQ(m.list.item(0).text, "DEBUG=2");
  EXPECT_EQ(m.list.GetCheck(0), 1);
  EXPECT_EQ(m.focus, ids::kMacroName);
  EXPECT_TRUE(shows("-D DEBUG=2")) << page->options_text;
  EXPECT_NE(project_text(alpha).find("-D DEBUG=2"), std::string::npos);
  // Unchecking keeps the definition and adds an undefinition, so the value 2 is still there when
  // the line is checked again.
  m.list.OnLButtonDown(0, true);
  EXPECT_TRUE(shows("-D DEBUG=2"));
  EXPECT_TRUE(shows("-U DEBUG")) << page->options_text;
  EXPECT_NE(project_text(alpha).find("-U DEBUG"), std::string::npos);
}

TEST_F(CplPageTest, SameMacroAgainAsksAndKeepsTheCheck) {
  open({leaf(alpha)}, kManLevelOneProject);
  CManGuiTolOptCplMacro& m = page->macro;
  m.OnEditChanged(ids::kMacroName, "ABC");
  m.OnEditChanged(ids::kMacroValue, "1");
  m.OnButton(ids::kMacroSet);
  m.list.OnLButtonDown(0, true);  // unchecked
  // Set leaves the name in its field, so typing a new value is enough to address ABC again.
  m.OnEditChanged(ids::kMacroValue, "2");
  host.answer(kManAnswerNo);
  m.OnButton(ids::kMacroSet);
  EXPECT_EQ(m.list.item(0).text, "ABC=1");
  host.answer(kManAnswerYes);
  m.OnButton(ids::kMacroSet);
  ASSERT_EQ(m.list.GetCount(), 1);
  EXPECT_EQ(m.list.item(0).text, "ABC=2");
  // Yes replaces the value in place, so the line stays single and stays unchecked: the text has
  // "-D ABC=2" together with "-U ABC".
  EXPECT_EQ(m.list.GetCheck(0), 0);
  // Two questions for three presses of Set: the first one met no macro of that name.
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"E4616W", "E4616W"}));
  EXPECT_TRUE(shows("-D ABC=2"));
  EXPECT_TRUE(shows("-U ABC"));
  EXPECT_EQ(page->options_text.find("ABC=1"), std::string::npos);
}

TEST_F(CplPageTest, BadMacroNamesAreRefusedWithTheCharacterSelected) {
  open({leaf(alpha)}, kManLevelOneProject);
  CManGuiTolOptCplMacro& m = page->macro;
  struct Case {
    const char* typed;
    int from;
  };
  // The position counts in the text as typed. In "  X.Y" the two leading blanks are accepted and
  // counted, so the dot is at 3.
  for (const Case& c : {Case{"1ABC", 0}, Case{"AB-C", 2}, Case{"  X.Y", 3}}) {
    m.OnEditChanged(ids::kMacroName, c.typed);
    m.OnButton(ids::kMacroSet);
    EXPECT_EQ(host.box_codes().back(), "E4605W") << c.typed;
    EXPECT_EQ(m.focus, ids::kMacroName);
    EXPECT_EQ(m.select_from, c.from) << c.typed;
    EXPECT_EQ(m.select_length, 1);
  }
  // Blanks alone count as no name at all, which has a message of its own.
  m.OnEditChanged(ids::kMacroName, "   ");
  m.OnButton(ids::kMacroSet);
  EXPECT_EQ(host.box_codes().back(), "E4614W");
  EXPECT_EQ(m.list.GetCount(), 0);
  EXPECT_TRUE(owner.applied.empty());
}

TEST_F(CplPageTest, MacroOfOnlyOneOfTwoFilesIsGreyAndSettingItGivesItToBoth) {
  own(alpha, main_c, "-D ONLY");
  own(beta, util_c, "-D BOTH");
  open({leaf(alpha, main_c), leaf(beta, util_c)}, kManLevelMembers);
  CManGuiTolOptCplMacro& m = page->macro;
  ASSERT_EQ(m.list.GetCount(), 2);
  // BOTH comes before ONLY although main_c, the holder of ONLY, is first in the selection.
  EXPECT_EQ(m.list.item(1).text, "ONLY");
  EXPECT_FALSE(m.list.IsEnabled(1));
  m.list.OnLButtonDown(1, true);  // a grey line's box does not change
  EXPECT_TRUE(owner.applied.empty());
  m.OnListSelected(ids::kMacroList, 1);
  EXPECT_EQ(m.form.text(ids::kMacroName), "ONLY");
  host.answer(kManAnswerYes);
  // The macro is already in the list, so Set asks first. After Yes it belongs to both sources and
  // the line can be checked and unchecked.
  m.OnButton(ids::kMacroSet);
  EXPECT_TRUE(m.list.IsEnabled(1));
  EXPECT_EQ(m.list.GetCheck(1), 1);
  EXPECT_NE(member_text(util_c).find("-D ONLY"), std::string::npos) << member_text(util_c);
  EXPECT_NE(member_text(main_c).find("-D ONLY"), std::string::npos);
}

// Set again on a grey macro that its one item leaves undefined: the items
// disagree after the set (one defines it, the other still undefines it),
// so the line shows the third state.
TEST_F(CplPageTest, GreyMacroThatIsOffTurnsMixedWhenSetAgain) {
  // Defined and then undefined, which the list shows as an unchecked line.
  own(alpha, main_c, "-D ONLY\r\n-U ONLY");
  own(beta, util_c, "-D BOTH");
  open({leaf(alpha, main_c), leaf(beta, util_c)}, kManLevelMembers);
  CManGuiTolOptCplMacro& m = page->macro;
  ASSERT_EQ(m.list.GetCount(), 2);
  ASSERT_EQ(m.list.item(1).text, "ONLY");
  EXPECT_FALSE(m.list.IsEnabled(1));
  EXPECT_EQ(m.list.GetCheck(1), 0);
  m.OnListSelected(ids::kMacroList, 1);
  host.answer(kManAnswerYes);
  m.OnButton(ids::kMacroSet);
  EXPECT_TRUE(m.list.IsEnabled(1));
  // State 2 is the mixed one. Set adds the definition to util_c and leaves the undefinition in
  // main_c alone.
  EXPECT_EQ(m.list.GetCheck(1), 2);
  EXPECT_NE(member_text(util_c).find("-D ONLY"), std::string::npos) << member_text(util_c);
  EXPECT_NE(member_text(main_c).find("-U ONLY"), std::string::npos) << member_text(main_c);
}

TEST_F(CplPageTest, ReturnInTheValueFieldPressesSet) {
  open({leaf(alpha)}, kManLevelOneProject);
  CManGuiTolOptCplMacro& m = page->macro;
  m.OnEditFocus(ids::kMacroValue, true, false);
  // While the value field has the focus, Set is the default button, which is what Return presses;
  // losing the focus clears the default again.
  EXPECT_EQ(m.form.default_button, ids::kMacroSet);
  m.OnEditChanged(ids::kMacroName, "X");
  EXPECT_TRUE(m.OnReturn(ids::kMacroValue));
  EXPECT_EQ(m.list.GetCount(), 1);
  m.OnEditFocus(ids::kMacroValue, false, false);
  EXPECT_EQ(m.form.default_button, 0);
}

TEST_F(CplPageTest, TypedMacroLeftBehindIsAskedAboutOnACategorySwitch) {
  open({leaf(alpha)}, kManLevelOneProject);
  page->OnCategorySelected(1);
  CManGuiTolOptCplMacro& m = page->macro;
  m.OnEditChanged(ids::kMacroName, "PENDING");
  host.answer(kManAnswerCancel);
  page->OnCategorySelected(3);
  // The question comes before the switch. Cancel keeps category 1 and also moves the list's
  // selection back to it, so the list and the visible sub-dialog agree.
  EXPECT_EQ(page->current_category(), 1);
  EXPECT_EQ(page->list_selection(), 1);
  host.answer(kManAnswerYes);
  page->OnCategorySelected(3);
  EXPECT_EQ(page->current_category(), 3);
  EXPECT_EQ(m.list.GetCount(), 1);
  EXPECT_EQ(m.focus, ids::kMacroName);
  EXPECT_TRUE(shows("-D PENDING"));
}

// Include paths.

TEST_F(CplPageTest, IncludePathsWithMacrosDuplicatesAndSemicolons) {
  open({leaf(alpha)}, kManLevelOneProject);
  CManGuiTolOptCplInc& inc = page->inc;
  struct Case {
    const char* typed;
    const char* code;  // "" when taken
  };
  // The cases build on each other: the second and third are duplicates of the first, the third
  // differing in case alone. A semicolon is refused, a blank inside a path is taken, and an empty
  // path has its own message.
  for (const Case& c : {Case{"%(PRJPATH)\\inc", ""}, Case{"%(PRJPATH)\\inc", "E4601W"}, Case{"%(PRJPATH)\\Inc", "E4601W"},
                        Case{"a;b", "E4606W"}, Case{"my inc", ""}, Case{"", "E4615W"}}) {
    const size_t boxes = host.boxes.size();
    inc.OnEditChanged(ids::kIncPath, c.typed);
    inc.OnButton(ids::kIncAdd);
    if (*c.code == 0)
      EXPECT_EQ(host.boxes.size(), boxes) << c.typed;
    else
      EXPECT_EQ(host.box_codes().back(), c.code) << c.typed;
  }
  // The record keeps %(PRJPATH) as typed; expansion happens for the Options box, and quotes are
  // added there and in the stored text for the path with a blank.
  EXPECT_EQ(rec().includes, (std::vector<std::string>{"%(PRJPATH)\\inc", "my inc"}));
  EXPECT_TRUE(shows("-I \"my inc\"")) << page->options_text;
  EXPECT_EQ(page->options_text.find("%(PRJPATH)"), std::string::npos) << "shown expanded";
  EXPECT_NE(project_text(alpha).find("-I \"my inc\""), std::string::npos);
}

TEST_F(CplPageTest, DifferentIncludeListsShowEmptyAndOnePathGoesToBoth) {
  own(alpha, main_c, "-I \"a\"");
  own(beta, util_c, "-I \"b\"");
  open({leaf(alpha, main_c), leaf(beta, util_c)}, kManLevelMembers);
  CManGuiTolOptCplInc& inc = page->inc;
  // Lists that differ show as empty. Adding a path then replaces both, so "a" and "b" are gone and
  // each source ends with "c" alone.
  EXPECT_TRUE(inc.form.combos[ids::kIncList].items.empty());
  inc.OnEditChanged(ids::kIncPath, "c");
  inc.OnButton(ids::kIncAdd);
  for (CManPrjMember* m : {main_c, util_c}) {
    auto* o = dynamic_cast<CToolOptionCpl*>(member_entry(m, "Debug").options);
    // The cast gives null for options of another tool, so this stops the test before the pointer
    // is used.
    ASSERT_NE(o, nullptr);
    ASSERT_EQ(o->GetIncludeCount(), 1);
    EXPECT_EQ(o->GetInclude(0), "c");
  }
}

TEST_F(CplPageTest, LastPathCannotGoDownAndUpToTheTopHandsTheFocusToDown) {
  open({leaf(alpha)}, kManLevelOneProject);
  CManGuiTolOptCplInc& inc = page->inc;
  for (const char* p : {"one", "two"}) {
    inc.OnEditChanged(ids::kIncPath, p);
    inc.OnButton(ids::kIncAdd);
  }
  // The path added last is the selected one, so "two" stands at the end and can go up but not
  // down.
  EXPECT_FALSE(inc.form.enabled(ids::kIncDown));
  EXPECT_TRUE(inc.form.enabled(ids::kIncUp));
  EXPECT_TRUE(inc.OnReturn(ids::kIncUp));
  EXPECT_EQ(rec().includes, (std::vector<std::string>{"two", "one"}));
  // After the move "two" is at the top, where Up has no more use; the focus and the default button
  // pass to Down, so Return keeps working.
  EXPECT_EQ(inc.focus, ids::kIncDown);
  EXPECT_EQ(inc.form.default_button, ids::kIncDown);
}

}  // namespace
