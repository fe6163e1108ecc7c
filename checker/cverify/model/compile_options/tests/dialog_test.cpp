/*
 * Drives the compile-option dialog and its sub-dialogs by setting their fields and calling their
 * handlers. An open CCompOptDlg holds a working CompileOptionStore; the sub-dialogs are given that
 * dialog, read its store in OnInitDialog and write to it in OnOK or OnApply. The main dialog's
 * OnOK then saves the store, and reload() reads the saved settings into a new one. So d->store()
 * shows what a sub-dialog did, and reload() shows what was kept. A message needs its answer queued
 * in answers before the call that raises it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "checker/cverify/model/check_options/tests/fixture.h"
#include "checker/cverify/model/check_options/check_option_ids.h"
#include "checker/cverify/model/check_options/texts.h"
#include "checker/cverify/model/compile_options/dialog.h"
#include "checker/cverify/model/compile_options/dialog_ids.h"
#include "checker/cverify/model/compile_options/dialog_prepro.h"
#include "checker/cverify/model/compile_options/dialog_subs.h"
#include "checker/cverify/model/compile_options/dialog_summary.h"
#include "common/ui/model/help.h"
#include "common/ui/model/resources.h"

namespace cverify::compopt {
namespace {

class DialogTest : public chkopt::CheckFixture {
 protected:
  DialogTest() { chkopt::register_check_option_texts(); }
  // A dialog opened on a family, with the store as it is now.
  std::unique_ptr<CCompOptDlg> open(int family) {
    // The host's family decides which family the dialog opens on, so it is set before the dialog
    // is made.
    host->family = family;
    auto d = std::make_unique<CCompOptDlg>(*host);
    d->OnInitDialog();
    return d;
  }
  // The store as the next dialog finds it.
  CompileOptionStore reload() {
    // A separate store loaded from the saved settings, so edits still waiting in an open dialog do
    // not show in it.
    CompileOptionStore s(host->options());
    s.load_all();
    return s;
  }
};

TEST_F(DialogTest, ChipOfTheStoreSelectsItsItemAndAnUnknownOneTheFirst) {
  store("Options\\OptCommon318", "Chip", std::string("RQN8FX"));
  EXPECT_EQ(open(k318)->m_nChip, 1);

  // A chip missing from the list selects position 0. OK then saves that item's name, so the
  // unknown "RQN8Q" is replaced by "RQN8L" even if the user touched nothing.
  store("Options\\OptCommon318", "Chip", std::string("RQN8Q"));
  auto d = open(k318);
  EXPECT_EQ(d->m_nChip, 0);
  EXPECT_EQ(d->chips, (std::vector<std::string>{"RQN8L", "RQN8FX"}));
  EXPECT_TRUE(d->OnOK());
  EXPECT_EQ(reload().m_opt318.Chip, "RQN8L");
  EXPECT_EQ(host->family, k318);
  // OK also saves the family shown as Target.
  EXPECT_EQ(stored_int("Options", "Target"), k318);
}

TEST_F(DialogTest, EmptyCpuTypeRefusesOkSwitchAndButtonsAndKeepsTheFamily) {
  auto d = open(k513);
  d->m_strCpuType.clear();
  // Seven refusals are expected: OK, the family switch and the five buttons, each with one
  // message.
  for (int i = 0; i < 7; ++i) answers.message(ui::kOk);
  const int before = static_cast<int>(answers.asked().size());
  EXPECT_FALSE(d->OnOK());
  EXPECT_FALSE(d->OnSelChangeTarget(k318));
  // The refused switch puts the selection back, so the family chosen and the family shown stay the
  // same.
  EXPECT_EQ(d->m_nTarget, k513);
  EXPECT_EQ(d->m_nShownTarget, k513);
  for (int b : {ids::kLanguageButton, ids::kLevelButton, ids::kOutputButton, ids::kPreproButton,
                ids::kCommandLineButton})
    EXPECT_EQ(d->OnButton(b), SubDialog::kNone) << b;
  const auto& asked = answers.asked();
  ASSERT_EQ(static_cast<int>(asked.size()) - before, 7);
  for (size_t i = static_cast<size_t>(before); i < asked.size(); ++i)
    EXPECT_EQ(asked[i].text, ui::text(ids::kCpuTypeEmpty));
  // Nothing was saved: the store still has the default.
  EXPECT_EQ(reload().m_opt513.CpuType, "KQ51304");
}

// A switch moves the fields into the record of the family being left and then fills them from the
// next one. This happens in the dialog's own store, before any OK.
TEST_F(DialogTest, FamilySwitchStoresTheFamilyShownAndShowsTheNext) {
  auto d = open(k742);
  d->m_strCpuType = "KQ62199";
  d->m_nWarningLevel = 5;
  // The edit holds one option per line, split at the line breaks when stored and joined again when
  // shown.
  d->m_strOtherOpt = "-a\r\n-b";
  ASSERT_TRUE(d->OnSelChangeTarget(k513));
  EXPECT_EQ(d->store().m_opt742.CpuType, "KQ62199");
  EXPECT_EQ(d->store().m_opt742.WarningLevel, 5);
  EXPECT_EQ(d->store().m_opt742.OtherOption, (TextList{"-a", "-b"}));
  EXPECT_EQ(d->m_strCpuType, "KQ51304");
  EXPECT_EQ(d->m_strCompilerSuffix, " - qcc513s Compiler");
  EXPECT_EQ(d->chips.size(), 6u);
  EXPECT_TRUE(d->visible(ids::kMemoryModel));
  ASSERT_TRUE(d->OnSelChangeTarget(k742));
  EXPECT_FALSE(d->visible(ids::kMemoryModel));
  EXPECT_EQ(d->m_strOtherOpt, "-a\r\n-b");
}

TEST_F(DialogTest, Ansi32DisablesItsOptionsAndStoresOnlyItsLanguage) {
  host->plain.japanese_ui = true;  // the English interface keeps every Language at 1
  auto d = open(kAnsi32);
  const CompOptAnsi32 before = d->store().m_optAnsi32;
  EXPECT_TRUE(d->m_strOtherOpt.empty());
  for (int c : {ids::kExecMode, ids::kOptimizeLevel, ids::kWarningLevel, ids::kDebugInfo, ids::kCpuType,
                ids::kDefaultOptionFile, ids::kStackInfo, ids::kOtherOpt, ids::kLanguageButton, ids::kLevelButton,
                ids::kOutputButton, ids::kChip, ids::kMemoryModel, ids::kConstRam})
    EXPECT_FALSE(d->enabled(c)) << c;
  for (int c : {ids::kTarget, ids::kPreproButton, ids::kCommandLineButton, ids::kHelpButton})
    EXPECT_TRUE(d->enabled(c)) << c;
  EXPECT_EQ(d->OnButton(ids::kLevelButton), SubDialog::kNone);
  // Four fields are changed although their controls are disabled, to show that OK takes only the
  // language. 1 - Language turns 0 into 1 and 1 into 0, so the new value always differs from the
  // stored one.
  d->m_nLanguage = 1 - before.Language;
  d->m_nExecMode = 0;
  d->m_strCpuType = "KQ00000";
  d->m_bDebugInfo = 1;
  ASSERT_TRUE(d->OnOK());
  CompOptAnsi32 expected = before;
  expected.Language = 1 - before.Language;
  EXPECT_EQ(reload().m_optAnsi32, expected);
}

TEST_F(DialogTest, OkRewritesTheCompilerAndCheckerOptionFiles) {
  auto d = open(k513);
  d->m_nWarningLevel = 7;
  // The long line must survive twice, in the option file and in the saved settings.
  const std::string huge(100 * 1024, 'x');
  d->m_strOtherOpt = "-" + huge;  // a line is never cut
  ASSERT_TRUE(d->OnOK());
  const std::string text = chkopt::slurp(host->options().compile_option_file(k513));
  EXPECT_NE(text.find("-w 7 "), std::string::npos);
  EXPECT_NE(text.find("-" + huge + " "), std::string::npos);
  EXPECT_EQ(reload().m_opt513.OtherOption, TextList{"-" + huge});
  EXPECT_FALSE(chkopt::slurp(host->check_option_file(k513)).empty());
}

TEST_F(DialogTest, EmptyOtherOptionEditIsOneEmptyOption) {
  auto d = open(k318);
  // An empty edit still has one line, so the list gets one empty entry and is not empty itself.
  d->m_strOtherOpt.clear();
  ASSERT_TRUE(d->OnOK());
  EXPECT_EQ(reload().m_opt318.OtherOption, TextList{""});
}

TEST_F(DialogTest, EachLevelKeepsItsOwnDetailsAndTheLevelJustChosenOpens) {
  auto d = open(k513);
  // The level must be chosen before the level dialog is made, as the dialog edits the level in
  // force at that time.
  d->OnSelChangeOptimizeLevel(2);
  {
    // This dialog is gone before level 6 is opened, so nothing of level 2 can be carried over by
    // it.
    CCompOptLevelDlg l(*d);
    l.OnInitDialog();
    EXPECT_EQ(l.template_id(), ids::kLevelDlg513);
    l.eopt = 1;
    l.names = "f\r\ng\r\n";  // a final line break is one more, empty name
    l.OnOK();
  }
  d->OnSelChangeOptimizeLevel(6);
  CCompOptLevelDlg speed(*d);
  speed.OnInitDialog();
  EXPECT_EQ(speed.level_name(), ui::text(65259));
  // The names given to level 2 must not show up at level 6.
  EXPECT_TRUE(speed.names.empty());
  const auto& lev = d->store().m_opt513.OptLev;
  EXPECT_EQ(lev[2].OptEopt, 1);
  EXPECT_EQ(lev[2].OptSpecifyFunc, (TextList{"f", "g", ""}));
  EXPECT_TRUE(lev[5 + 1].OptSpecifyFunc.empty());
  // A Cancel is no OnOK: the record stays.
  speed.eopt = 1 - speed.eopt;
  EXPECT_EQ(d->store().m_opt513.OptLev[6], reload().m_opt513.OptLev[6]);
}

// A level keeps 256 inline names, each line read up to 260 characters:
// more lines are not stored, a longer line is stored cut.
TEST_F(DialogTest, InlineNamesKeepWithinTheLevelsSlots) {
  auto d = open(k318);
  d->OnSelChangeOptimizeLevel(1);
  CCompOptLevelDlg l(*d);
  l.OnInitDialog();
  const std::string longest(300, 'f');
  l.names = longest;
  for (int i = 1; i < 300; ++i) l.names += "\r\ng" + std::to_string(i);
  l.OnOK();
  const TextList& names = d->store().m_opt318.OptLev[1].OptSpecifyFunc;
  ASSERT_EQ(names.size(), 256u);
  EXPECT_EQ(names[0], longest.substr(0, 260));
  EXPECT_EQ(names[255], "g255");
  // The saved settings hold the same shortened list, so saving and loading cut nothing further.
  ASSERT_TRUE(d->OnOK());
  EXPECT_EQ(reload().m_opt318.OptLev[1].OptSpecifyFunc, names);
}

TEST_F(DialogTest, LevelZeroEditsOnlyTheRadioGroups) {
  auto d = open(k742);
  d->OnSelChangeOptimizeLevel(0);
  const OptLevel742 before = d->store().m_opt742.OptLev[0];
  CCompOptLevelDlg l(*d);
  l.OnInitDialog();
  EXPECT_TRUE(l.visible(ids::kCodeAddress));
  EXPECT_FALSE(l.visible(ids::kEopt));
  EXPECT_FALSE(l.visible(ids::kFuncNames));
  // Three fields are set but only the floating choice is stored. eopt and names belong to controls
  // hidden at level 0, and OnOK leaves their stored values alone.
  l.floating = 1;
  l.eopt = 1;
  l.names = "h";
  l.OnOK();
  OptLevel742 expected = before;
  expected.OptFloating = 1;
  EXPECT_EQ(d->store().m_opt742.OptLev[0], expected);
}

TEST_F(DialogTest, InlineBoxesExcludeEachOther) {
  auto d = open(k318);
  d->OnSelChangeOptimizeLevel(3);
  // Both flags are set at once, and OptInlineAllFunc wins on opening: its box stays usable and the
  // function and line controls are disabled.
  d->store().m_opt318.OptLev[3].OptInlineAllFunc = 1;
  d->store().m_opt318.OptLev[3].OptInlineFunc = 1;
  CCompOptLevelDlg l(*d);
  l.OnInitDialog();
  EXPECT_TRUE(l.enabled(ids::kNoInline));
  for (int c : {ids::kInlineFunc, ids::kFuncNames, ids::kInlineLine, ids::kLineLimit, ids::kLineSpin})
    EXPECT_FALSE(l.enabled(c)) << c;
  // Clearing that box lets the other stored flag take over. Now the names can be edited and the
  // box just cleared is the one disabled.
  l.OnNoInlineClicked(false);
  EXPECT_FALSE(l.enabled(ids::kNoInline));
  EXPECT_TRUE(l.enabled(ids::kFuncNames));
  EXPECT_FALSE(l.enabled(ids::kLineLimit));
}

TEST_F(DialogTest, OutputDialogOf513EditsOnlyTheModelShown) {
  auto d = open(k513);
  // The memory model is the index into OutMem, so model 2 must change OutMem[2] alone.
  d->OnSelChangeMemoryModel(2);
  // Plain auto makes a copy here, which keeps the old values for the comparison after OnOK. The
  // reference named after, further down, sees the changed store.
  const auto before = d->store().m_opt513.OutMem;
  CCompOptOutputDlg o(*d);
  o.OnInitDialog();
  EXPECT_EQ(o.template_id(), ids::kOutputDlg513);
  EXPECT_EQ(o.caption_extra(), "( COMPACT )");
  ASSERT_EQ(o.section_names().size(), 10u);
  // Compact keeps CODE under its name and the data sections unnamed.
  EXPECT_EQ(o.values[0].Name, "CODE");
  EXPECT_EQ(o.values[1].Name, "");
  o.values[0].Name = "MYCODE";
  o.values[0].Addr = "8000";
  o.assemble_list = 1;
  o.OnOK();
  const auto& after = d->store().m_opt513.OutMem;
  for (int m : {0, 1, 3}) EXPECT_EQ(after[static_cast<size_t>(m)], before[static_cast<size_t>(m)]) << m;
  EXPECT_EQ(after[2].Sections[0].Name, "MYCODE");
  EXPECT_EQ(after[2].OutputAssembleList, 1);
}

TEST_F(DialogTest, OutputDialogOf742ShowsTheDefaultSections) {
  auto d = open(k742);
  CCompOptOutputDlg o(*d);
  o.OnInitDialog();
  ASSERT_EQ(o.section_names(), (std::vector<std::string>{"CODE", "INIT", "CONST", "DATA", "IO"}));
  // Expected types in the order of the section names, so CODE is 0, CONST is 1, INIT and DATA are
  // both 2, and IO is 3.
  const int kinds[] = {0, 2, 1, 2, 3};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(o.values[i].Name, o.section_names()[i]);
    EXPECT_EQ(o.values[i].Type, kinds[i]) << i;
  }
  EXPECT_EQ(o.assemble_list + o.c_comment, 0);
}

TEST_F(DialogTest, LanguageDialogCopiesOnOkOnly) {
  auto d = open(k318);
  const CompOpt318 before = d->store().m_opt318;
  {
    // The inner block ends the first dialog without OnOK, which is what Cancel comes to. The
    // second dialog starts again from the unchanged record.
    CCompOptLangDlg l(*d);
    l.OnInitDialog();
    EXPECT_EQ(l.m_nLangLevel, before.LangLevel);
    l.m_bLangITRON = 1;  // cancelled: no OnOK
  }
  EXPECT_EQ(d->store().m_opt318, before);
  CCompOptLangDlg l(*d);
  l.OnInitDialog();
  l.m_bLangITRON = 1;
  l.OnOK();
  EXPECT_EQ(d->store().m_opt318.LangITRON, 1);
}

TEST_F(DialogTest, IncludePageRefusesWhatCannotBeAUserFolder) {
  const std::filesystem::path inc = dir / "inc";
  std::filesystem::create_directories(inc);
  auto d = open(k513);
  // The record is filled before the page is initialised, because OnInitDialog takes the list from
  // it. From then on the page edits its own copy until OnApply.
  d->includes(k513) = {inc.string()};
  CCompOptPreproSheet sheet(*d, host->root);
  ASSERT_TRUE(sheet.page1.OnInitDialog());
  auto& p = sheet.page1;
  EXPECT_EQ(p.folder(), inc.string());
  EXPECT_FALSE(p.enabled(chkopt::ids::kFolderAdd));  // present
  struct Case {
    std::string text;
    bool addable;
    size_t messages;
  };
  const Case cases[] = {
      {inc.string() + "/", false, 0},                  // present, a trailing '/' aside
      {"relative/inc", false, 0},                      // not absolute
      {"//server/share", false, 1},                    // 65150
      {(dir / "a*b").string(), false, 1},              // 65150
      {host->root + "/lib/513/include", false, 1},     // the system folder: 65105
      {(dir / "other").string(), true, 0},
  };
  // Three of the cases below raise a message, and the later Add of a missing folder raises the
  // fourth.
  for (int i = 0; i < 4; ++i) answers.message(ui::kOk);
  for (const Case& c : cases) {
    const size_t before = answers.asked().size();
    // Typing checks the form of the folder and whether it is already listed, but not whether it
    // exists. That is why the missing "other" can be added here and is refused only by OnAdd.
    p.OnFolderChange(c.text);
    EXPECT_EQ(p.enabled(chkopt::ids::kFolderAdd), c.addable) << c.text;
    EXPECT_EQ(answers.asked().size() - before, c.messages) << c.text;
  }
  // A folder that does not exist: 65151, the list unchanged.
  p.OnAdd();
  EXPECT_EQ(answers.asked().back().text, ui::format_text(chkopt::ids::kNoSuchFolder, (dir / "other").string()));
  EXPECT_EQ(p.folders().size(), 1u);
  std::filesystem::create_directories(dir / "other");
  // The closing slash is dropped when the folder is added. The new entry goes last, and the move
  // up then puts it before inc, which is the order the record gets.
  p.OnFolderChange((dir / "other").string() + "/");
  p.OnAdd();
  EXPECT_EQ(p.folders().back(), (dir / "other").string());
  p.OnMoveUp();
  // The record changes on OK only.
  EXPECT_EQ(d->includes(k513).size(), 1u);
  p.OnApply();
  EXPECT_EQ(d->includes(k513), (TextList{(dir / "other").string(), inc.string()}));
}

TEST_F(DialogTest, MacroPageRefusesPredefinedNamesAndReplacesInPlace) {
  // The chip must be stored before the dialog opens, since the chip decides one of the predefined
  // macros checked below.
  store("Options\\OptCommon513", "Chip", std::string("RQN16LX"));
  auto d = open(k513);
  d->macros(k513) = {"A=1", "B"};
  CCompOptPreproSheet sheet(*d, host->root);
  auto& p = sheet.page2;
  ASSERT_TRUE(p.OnInitDialog());
  // One name comes from the compiler, one from the chip and one from the CPU type.
  EXPECT_EQ(p.predefined(), (std::vector<std::string>{"__COMPILER_QCC513__", "__CPU_16LX__", "__CPU_KQ51304__"}));
  EXPECT_EQ(p.name(), "A");
  EXPECT_EQ(p.value(), "1");
  struct Case {
    std::string name, value;
    bool addable, replacing;
  };
  const Case cases[] = {
      {"__CPU_16LX__", "", false, false},
      {"__CPU_8L__", "", false, false},  // the 318 rule for every chip but the second
      {"__compiler_qcc742__", "", true, false},
      {"A", "1", false, true},  // identical
      {"B", "", false, true},
      {"A", "2", true, true},
  };
  // One answer for each of the two predefined names in the table. The other names raise no
  // message.
  answers.message(ui::kOk);
  answers.message(ui::kOk);
  // The order of the cases matters: the last one leaves A and 2 typed in, and the OnAddReplace
  // after the loop works on that text.
  for (const Case& c : cases) {
    p.OnTextChange(c.name, c.value);
    EXPECT_EQ(p.enabled(chkopt::ids::kMacroAdd), c.addable) << c.name;
    EXPECT_EQ(p.replacing(), c.replacing) << c.name;
  }
  p.OnAddReplace();
  EXPECT_EQ(p.macros(), (std::vector<std::string>{"A=2", "B"}));
  // Clearing the name clears the value too, so no value is left without a name.
  p.OnTextChange("", "x");
  EXPECT_TRUE(p.value().empty());
  // Cancel: no OnApply, the record is as it was; OK writes it.
  EXPECT_EQ(d->macros(k513), (TextList{"A=1", "B"}));
  p.OnApply();
  EXPECT_EQ(d->macros(k513), (TextList{"A=2", "B"}));
}

TEST_F(DialogTest, SheetOpensWhereTheLastOneClosedAndHelpFollowsThePage) {
  auto d = open(k318);
  {
    CCompOptPreproSheet sheet(*d, host->root);
    ASSERT_TRUE(sheet.Open());
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    // No help file here: each Help is answered by the notice.
    answers.message(ui::kOk);
    answers.message(ui::kOk);
    const size_t asked = answers.asked().size();
    sheet.PressOther(ui::kSheetHelpId);
    EXPECT_EQ(ui::last_help_request().context, 131886u);
    // The help context follows the active page: 131886 on the first and 131887 on the second.
    ASSERT_TRUE(sheet.SetActivePage(1));
    sheet.PressOther(ui::kSheetHelpId);
    EXPECT_EQ(ui::last_help_request().context, 131887u);
    ASSERT_EQ(answers.asked().size(), asked + 2);
    EXPECT_EQ(answers.asked().back().text, ui::no_help_notice(ui::help_file()));
    EXPECT_EQ(sheet.PressCancel(), ui::PropertySheet::Result::kCancel);
    // OnDestroy is called by hand because no real window closes. The second sheet then opens on
    // page 1, so the page is remembered outside the sheet and even after Cancel.
    sheet.OnDestroy();
  }
  CCompOptPreproSheet again(*d, host->root);
  ASSERT_TRUE(again.Open());
  EXPECT_EQ(again.GetActiveIndex(), 1);
  // The sheet has an Apply button but does not show it, so changes are taken on OK.
  EXPECT_FALSE(again.button(ui::kSheetApplyId)->shown);
}

TEST_F(DialogTest, SheetTakesTheCommentSwitchesOnOkOnly) {
  auto d = open(k742);
  CCompOptPreproSheet sheet(*d, host->root);
  EXPECT_EQ(sheet.caption(), std::string(ui::text(ids::kPreproCaption)) + " - qcc742s Compiler");
  // The switch is a field of the sheet itself. take_switches copies it into the dialog's store,
  // and a sheet that is dropped before that changes nothing.
  sheet.cpp_comment = 1;
  EXPECT_EQ(d->cpp_comment(k742), 0);
  sheet.take_switches();
  EXPECT_EQ(d->cpp_comment(k742), 1);
}

TEST_F(DialogTest, SummaryTellsTheSettingsAndFollowsAFamilySwitch) {
  auto d = open(k742);
  // The button also prepares command_line(), which the summary takes over in OnInitDialog, so it
  // is pressed before the summary is made.
  ASSERT_EQ(d->OnButton(ids::kCommandLineButton), SubDialog::kCommandLine);
  EXPECT_FALSE(d->command_line().empty());
  CCompOptSummaryDlg s(*d);
  s.OnInitDialog();
  EXPECT_EQ(s.option_text(), d->command_line());
  EXPECT_EQ(s.items().size(), 10u);
  EXPECT_EQ(s.value_text(), ui::text(65330));  // the English interface's messages
  // The summary reads the store when a value is asked for, so this change shows at once without a
  // Refresh. Entry 9 is the last of the ten.
  d->store().m_opt742.OtherOption.clear();
  s.OnItemChange(9);
  EXPECT_EQ(s.value_text(), ui::text(65252));  // no other options
  s.OnCategoryChange(4);
  s.OnItemChange(2);
  EXPECT_EQ(s.value_text(), std::string(ui::text(65254)) + "CODE\r\n" + std::string(ui::text(65224)) + "\r\n" +
                                std::string(ui::text(65253)));
  s.OnCategoryChange(0);

  ASSERT_TRUE(d->OnSelChangeTarget(k513));
  // After the family switch the command line is made again first, and then Refresh lets the
  // summary pick up the new family, its 13 entries and the first entry.
  d->OnButton(ids::kCommandLineButton);
  s.Refresh();
  EXPECT_EQ(s.family(), k513);
  EXPECT_EQ(s.items().size(), 13u);
  EXPECT_EQ(s.entry(), 0);

  d->OnSelChangeOptimizeLevel(0);
  s.OnCategoryChange(3);
  ASSERT_EQ(s.items().size(), 9u);
  EXPECT_FALSE(s.value(3, 0).empty());
  // At level 0 only the first entry of this category has a value; the other eight are empty.
  for (int e = 1; e < 9; ++e) EXPECT_TRUE(s.value(3, e).empty()) << e;
}

TEST_F(DialogTest, SummaryValuesFollowTheSettings) {
  auto d = open(k513);
  CCompOptSummaryDlg s(*d);
  s.OnInitDialog();
  auto t = [](int id) { return std::string(ui::text(id)); };
  // A reference into the dialog's store, so each change made through r is what the summary reads
  // next. No Refresh is needed between the cases.
  CompOpt513& r = d->store().m_opt513;
  struct Case {
    std::function<void()> set;
    int category, entry;
    std::string value;
  };
  // Changes add up from case to case, so the order counts. The case that clears the inline names
  // relies on the level 4 and the inline flag set just before it. Values outside their lists (7,
  // 99 and 42) give an empty text instead of a neighbouring one.
  const Case cases[] = {
      {[&] { r.MemoryModel = 2; }, 0, 4, t(65226)},
      {[&] { r.FunctionInterface = 1; }, 0, 7, t(65391)},
      {[&] { r.FunctionInterface = 7; }, 0, 7, ""},
      {[&] { r.OptimizeLevel = 5; }, 0, 2, t(65257)},
      {[&] { r.WarningLevel = 99; }, 0, 3, ""},
      {[&] { r.Chip.clear(); }, 0, 5, t(65252)},
      {[&] { r.OtherOption = {"-a", "-b"}; }, 0, 12, "-a\r\n-b"},
      {[&] { r.User_Mac = {"A=1", "B"}; }, 1, 3, "A=1\r\nB"},
      {[&] { r.LangSignChar = 1; }, 2, 0, t(65256)},
      {[&] {
         // The level and the index into OptLev have to agree, because the summary shows the
         // details of the current level only.
         r.OptimizeLevel = 4;
         r.OptLev[4].OptInlineFunc = 1;
         r.OptLev[4].OptSpecifyFunc = {"f", "g"};
       },
       3, 7, t(65264) + "\r\nf\r\ng"},
      {[&] { r.OptLev[4].OptSpecifyFunc.clear(); }, 3, 7, t(65264) + "\r\n" + t(65252)},
      {[&] {
         // Model 3 selects OutMem[3]. The section's name is empty and type 42 has no text, so two
         // line breaks follow each other.
         r.MemoryModel = 3;
         r.OutMem[3].Sections[0].Type = 42;
       },
       4, 2, t(65254) + "\r\n\r\n" + t(65253)},
  };
  for (const Case& c : cases) {
    c.set();
    EXPECT_EQ(s.value(c.category, c.entry), c.value) << c.category << "/" << c.entry;
  }
}

TEST_F(DialogTest, AbsurdStoredValuesShowNothingAndStoreNothing) {
  // Both values are used as indexes, the level into OptLev and the model into OutMem. Neither 99
  // nor -3 names a record, so the dialogs must not reach for one.
  store("Options\\CompOptQcc318", "OptimizeLevel", 99);
  store("Options\\CompOptQcc513", "MemoryModel", -3);
  auto d = open(k318);
  const CompOpt318 before = d->store().m_opt318;
  CCompOptLevelDlg l(*d);
  l.OnInitDialog();
  EXPECT_TRUE(l.level_name().empty());
  // The field can still be changed, but OnOK finds no level to write to. The comparison covers the
  // whole record, so a write to some other level would show as well.
  l.eopt = 1;
  l.OnOK();
  EXPECT_EQ(d->store().m_opt318, before);
  CCompOptSummaryDlg s(*d);
  s.OnInitDialog();
  s.OnCategoryChange(3);
  for (int e = 0; e < 9; ++e) EXPECT_TRUE(s.value(3, e).empty());

  ASSERT_TRUE(d->OnSelChangeTarget(k513));
  CCompOptOutputDlg o(*d);
  o.OnInitDialog();
  o.values[0].Name = "X";
  // A copy taken before OnOK. The name "X" must not turn up under any of the memory models.
  const auto outmem = d->store().m_opt513.OutMem;
  o.OnOK();
  EXPECT_EQ(d->store().m_opt513.OutMem, outmem);
}

}  // namespace
}  // namespace cverify::compopt
