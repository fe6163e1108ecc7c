/*
 * Runs the series page over a record merged from one or two assembler objects and checks what
 * edits do to the controls, the record, the Options box and the owner. Boxes and lists apply at
 * once, while edit fields store what is typed and apply when the focus leaves them. The owner
 * clears the record's change bits after an apply, so a recorded mask shows just what was pending
 * then. Tests that need differing files set up the second object before opening the page, because
 * merging happens there.
 */
#include "ide/manager/project_settings/pages/asm/tests/asm_fixture.h"

namespace {

namespace ids = man_asm_page_ids;

TEST_F(AsmPageTest, AWarningLevelChosenForMixedFilesIsWrittenToBoth) {
  first.SetWarningLevel(1);
  second.SetWarningLevel(3);
  open(kManLevelMembers, {&second});
  // With both objects as targets, the owner's apply writes the record's changes into them, as the
  // dialog would for two selected files.
  owner.targets = {&first, &second};
  // Levels 1 and 3 merge to no selection, and the Options box shows neither.
  EXPECT_EQ(page.general.lists[ids::kWarning].sel, -1);
  EXPECT_FALSE(shows("-w 1"));
  EXPECT_FALSE(shows("-w 3"));
  page.general.OnListChosen(ids::kWarning, 3);
  EXPECT_EQ(owner.applied, std::vector<int>{kManPageAssembler});
  EXPECT_EQ(owner.masks.back(), kAsmGroupGeneral | kAsmItemWarning);
  EXPECT_EQ(first.GetWarningLevel(), 3);
  EXPECT_EQ(second.GetWarningLevel(), 3);
  EXPECT_TRUE(shows("-w 3"));
  // A member's own options now, which Reset to common can drop.
  EXPECT_EQ(own, 1);
  EXPECT_TRUE(page.reset_enabled);
}

TEST_F(AsmPageTest, AClickNeverLeavesABoxInTheThirdState) {
  second.SetDebugInfo(0);
  open(kManLevelMembers, {&second});
  ASSERT_EQ(page.general.box(ids::kDebugInfo), kAsmBoxMixed);
  EXPECT_FALSE(shows("-g"));
  // The states the box's own cycle (off, on, third) gives after a click.
  struct Case {
    int after_click, shown;
    bool g;
  };
  // Each click starts from the state the one before left. The third state is turned into off, in
  // the control and in the record alike.
  for (const Case& c : {Case{kAsmBoxOff, kAsmBoxOff, false}, Case{kAsmBoxOn, kAsmBoxOn, true},
                        Case{kAsmBoxMixed, kAsmBoxOff, false}}) {
    page.general.OnBoxClicked(ids::kDebugInfo, c.after_click);
    EXPECT_EQ(page.general.box(ids::kDebugInfo), c.shown);
    EXPECT_EQ(work.debug_info, c.shown);
    EXPECT_EQ(shows("-g"), c.g) << page.options_text;
  }
  EXPECT_EQ(owner.applied.size(), 3u);
}

TEST_F(AsmPageTest, ListOutputControlsFollowTheListFileAndPageBreakBoxes) {
  open(kManLevelOneProject);
  CManGuiTolOptAsmList& l = page.list_output;
  // The lines field is missing here because it also depends on the page break box and is checked
  // by itself.
  const std::vector<int> others = {ids::kInfoList, ids::kSourceList, ids::kSectionList, ids::kCrossRefList,
                                   ids::kIncludeFileList, ids::kNoPageBreak, ids::kMacroList, ids::kColumns,
                                   ids::kTabs};
  struct Case {
    int list_file, no_break;
    bool others_on, lines_on;
  };
  for (const Case& c : {Case{kAsmBoxOff, kAsmBoxOff, false, false}, Case{kAsmBoxOn, kAsmBoxOff, true, true},
                        Case{kAsmBoxOn, kAsmBoxOn, true, false}}) {
    l.OnBoxClicked(ids::kListFile, c.list_file);
    l.OnBoxClicked(ids::kNoPageBreak, c.no_break);
    for (int id : others) EXPECT_EQ(l.controls[id].enabled, c.others_on) << id;
    EXPECT_EQ(l.controls[ids::kLines].enabled, c.lines_on);
    EXPECT_EQ(l.edits[ids::kLines].enabled, c.lines_on);
  }
  // A mixed list-file box governs nothing.
  second.SetListFile(1);
  open(kManLevelMembers, {&second});
  ASSERT_EQ(l.box(ids::kListFile), kAsmBoxMixed);
  EXPECT_FALSE(l.controls[ids::kInfoList].enabled);
}

TEST_F(AsmPageTest, LinesOutOfRangeAreRefusedOnlyWhilePageBreaksAreMade) {
  open(kManLevelOneProject);
  CManGuiTolOptAsmList& l = page.list_output;
  l.OnBoxClicked(ids::kListFile, kAsmBoxOn);
  page.OnCategorySelected(3);
  // Forgets the apply made by checking the list file box, so that what follows can show that
  // typing makes none.
  owner.applied.clear();
  l.OnEditChanged(ids::kLines, "300");
  EXPECT_TRUE(owner.apply_enabled);
  EXPECT_TRUE(owner.applied.empty()) << "typing applies nothing";
  // Cancel (or the dialog itself) taking the focus: no message.
  l.OnEditKillFocus(ids::kLines, true);
  EXPECT_TRUE(host.boxes.empty());
  l.OnEditKillFocus(ids::kLines, false);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4610W"});
  EXPECT_EQ(page.TakeFocus(), ids::kLines);
  EXPECT_EQ(l.invalid_edit, ids::kLines);
  EXPECT_TRUE(owner.applied.empty());
  // Another field leaving meanwhile is not checked.
  l.OnEditChanged(ids::kTabs, "99");
  l.OnEditKillFocus(ids::kTabs, false);
  EXPECT_EQ(host.box_codes().size(), 1u);
  // Another category is refused while the number is wrong.
  page.OnCategorySelected(0);
  EXPECT_EQ(page.current_category(), 3);
  EXPECT_EQ(page.list_selection(), 3);
  EXPECT_EQ(page.TakeFocus(), ids::kLines);
  EXPECT_EQ(page.CheckValues(1), ids::kLines);
  // No page breaks: the lines are not looked at, the tabs are.
  host.clear();
  l.OnBoxClicked(ids::kNoPageBreak, kAsmBoxOn);
  EXPECT_EQ(l.invalid_edit, 0) << "the lines no longer count";
  // CheckValues gives the id of the first wrong field, or 0. With 300 lines no longer looked at,
  // the 99 typed for the tabs comes up, though it was passed over when that field was left.
  EXPECT_EQ(page.CheckValues(1), ids::kTabs);
  l.OnEditChanged(ids::kLines, "300");
  l.OnEditKillFocus(ids::kLines, false);
  EXPECT_TRUE(host.boxes.empty());
  EXPECT_TRUE(shows("-pl 0"));
  l.OnEditChanged(ids::kTabs, "4");
  l.OnEditKillFocus(ids::kTabs, false);
  // The lines typed before were still pending, so their bit goes out in the same apply as the tab
  // width.
  EXPECT_EQ(owner.masks.back(), kAsmGroupList | kAsmItemTabWidth | kAsmItemPageLength);
  EXPECT_EQ(page.CheckValues(1), 0);
  EXPECT_TRUE(shows("-tab 4"));
  page.OnCategorySelected(0);
  EXPECT_EQ(page.current_category(), 0);
}

TEST_F(AsmPageTest, BadNumbersGetTheirFieldsMessageAndKeepTheOtherFields) {
  open(kManLevelOneProject);
  CManGuiTolOptAsmList& l = page.list_output;
  l.OnBoxClicked(ids::kListFile, kAsmBoxOn);
  l.OnEditChanged(ids::kTabs, "8");
  l.OnEditKillFocus(ids::kTabs, false);
  struct Case {
    int id;
    std::string typed;
    const char* code;  // "" accepted
    std::string stored;
  };
  // Text that is not a number, or has far too many digits, is refused and stored as empty. A
  // number merely out of range, such as 79 columns, is refused too but stored as typed. A
  // hexadecimal 0x60 is accepted and stored in decimal as 96, while the field goes on showing
  // 0x60.
  const std::vector<Case> cases = {
      {ids::kColumns, "-100", "E4611W", ""},
      {ids::kColumns, "12a", "E4611W", ""},
      {ids::kColumns, std::string(256, '1'), "E4611W", ""},
      {ids::kColumns, "79", "E4611W", "79"},
      {ids::kColumns, "0x60", "", "96"},
      {ids::kColumns, "1023", "", "1023"},
      {ids::kLines, "19", "E4610W", "19"},
      {ids::kLines, "20", "", "20"},
      {ids::kTabs, "33", "E4613W", "33"},
      {ids::kTabs, "0", "", "0"},
  };
  for (const Case& c : cases) {
    host.clear();
    // While a field is marked invalid, other fields are not checked when left. Clearing the mark
    // keeps a case from depending on the one before it.
    l.invalid_edit = 0;
    l.OnEditChanged(c.id, c.typed);
    l.OnEditKillFocus(c.id, false);
    const auto codes = host.box_codes();
    EXPECT_EQ(codes.empty() ? "" : codes.front(), std::string(c.code)) << c.typed;
    const std::string& stored = c.id == ids::kColumns ? work.page_width : c.id == ids::kLines ? work.page_length : work.tab_width;
    EXPECT_EQ(stored, c.stored) << c.typed;
    EXPECT_EQ(l.edits[c.id].text, c.typed) << "the field keeps what was typed";
    if (*c.code) {
      EXPECT_EQ(page.TakeFocus(), c.id);
    }
  }
  EXPECT_EQ(l.edits[ids::kLines].text, "20");
}

TEST_F(AsmPageTest, TheOptionStringIsStoredAsTypedAndAppliedWhenItsFieldIsLeft) {
  open(kManLevelOneProject);
  page.general.OnEditChanged(ids::kOther, "-foo %(OBJPATH)");
  EXPECT_TRUE(owner.apply_enabled);
  EXPECT_TRUE(owner.applied.empty());
  EXPECT_EQ(work.other_options, "-foo %(OBJPATH)");
  // Only the Options box shows the macro expanded; the record keeps it as typed.
  EXPECT_EQ(option_lines().back(), "-foo /work/obj");
  page.general.OnEditKillFocus(ids::kOther, true);
  EXPECT_TRUE(owner.applied.empty());
  page.general.OnEditKillFocus(ids::kOther, false);
  EXPECT_EQ(owner.masks, std::vector<uint32_t>{kAsmGroupGeneral | kAsmItemOther});
  // A stored text longer than typing may reach is shown whole.
  work.other_options = std::string(5000, 'x');
  page.Refresh(kManLevelOneProject);
  EXPECT_EQ(page.general.edits[ids::kOther].text.size(), 5000u);
  // A limit below the length of the text could cut a long stored string, so the limit grows with
  // it.
  EXPECT_GE(page.general.edits[ids::kOther].limit, 5000u);
}

TEST_F(AsmPageTest, ResetToCommonLeavesOnlyItsOwnChange) {
  // Set before opening, because the page decides on the Reset button when it is refreshed.
  own = 1;
  open(kManLevelMembers);
  ASSERT_TRUE(page.reset_enabled);
  host.answer(kManAnswerNo);
  page.OnReset();
  EXPECT_TRUE(owner.applied.empty());
  EXPECT_TRUE(page.reset_enabled);
  page.general.OnBoxClicked(ids::kStartMessage, kAsmBoxOn);
  // Put in by hand so that a change is pending when Reset is pressed. The single mask expected
  // below shows that it is dropped and not applied along with the reset.
  work.changes.Add(kAsmGroupGeneral, kAsmItemWarning);  // an edit not yet applied
  owner.masks.clear();
  host.answer(kManAnswerYes);
  EXPECT_TRUE(page.OnReturn(ids::kReset));
  EXPECT_EQ(owner.masks, std::vector<uint32_t>{kAsmGroupResetToCommon});
  EXPECT_EQ(host.box_codes().back(), "E0252W");
  EXPECT_EQ(own, 0);
  // The request lasts only for the apply and is withdrawn afterwards.
  EXPECT_FALSE(reset);
  EXPECT_FALSE(page.reset_enabled);
  // With the button disabled again, Return on it is not handled.
  EXPECT_FALSE(page.OnReturn(ids::kReset));
}

TEST_F(AsmPageTest, ProjectLevelEditsNeverOfferResetToCommon) {
  for (int level : {kManLevelOneProject, kManLevelProjects}) {
    own = 0;
    // Options of an item's own exist at member level only, so the counter stays 0 for one project
    // and for several.
    open(level);
    page.general.OnBoxClicked(ids::kStartMessage, kAsmBoxOn);
    EXPECT_FALSE(page.reset_enabled);
    EXPECT_EQ(own, 0);
  }
}

TEST_F(AsmPageTest, IncludePathsAreCheckedExpandedAndAskedAboutWhenLeftTyped) {
  open(kManLevelOneProject);
  CManGuiTolOptAsmInc& inc = page.includes;
  page.OnCategorySelected(2);
  // The owner expands this to "a|b". The path is refused for what it expands to, as the typed text
  // is not what the assembler would get.
  inc.paths.OnEntryChanged("%(BAD)");
  EXPECT_EQ(inc.paths.OnAdd(), 0);
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4606W"});
  EXPECT_EQ(page.TakeFocus(), ids::kPath);
  inc.paths.OnEntryChanged("%(OBJPATH)/my inc");
  EXPECT_EQ(inc.entry_edited, 1);
  // Another category with the path typed: asked, and Yes adds it.
  host.answer(kManAnswerYes);
  page.OnCategorySelected(3);
  // The first box was the refusal, the second the question about the path left in the field.
  EXPECT_EQ(host.boxes.size(), 2u);
  EXPECT_EQ(page.current_category(), 3);
  EXPECT_EQ(work.includes, std::vector<std::string>{"%(OBJPATH)/my inc"});
  EXPECT_EQ(owner.masks.back(), kAsmGroupIncludes | kAsmItemIncludeList);
  // The blank in the expanded path calls for the quotes, which are not part of the stored entry.
  EXPECT_TRUE(shows("-I \"/work/obj/my inc\""));
  EXPECT_EQ(inc.entry_edited, 0);
}

TEST_F(AsmPageTest, NothingChangesOnceTheSheetFailed) {
  open(kManLevelOneProject);
  sheet.SetFailed();
  page.general.OnBoxClicked(ids::kDebugInfo, kAsmBoxOff);
  page.list_output.OnEditChanged(ids::kTabs, "3");
  // Written straight into the model, so that Set finds a name and only the failed sheet can hold
  // it back.
  page.macros.name.text = "A";
  page.macros.OnSet();
  EXPECT_EQ(work.debug_info, 1);
  EXPECT_TRUE(work.tab_width != "3");
  EXPECT_TRUE(work.macros.empty());
  EXPECT_TRUE(owner.applied.empty());
}

}  // namespace

namespace {

TEST_F(AsmPageTest, AnOlderTextShowsWhatTheObjectTookAndKeepsTheRestInTheOptionString) {
  // The warning level and the source list switch are recognized. "-zzz 3" and "-Q" are not and go
  // to the option string, the first with its value. Since the text has no -g, debug information
  // ends up off, although the fixture had turned it on.
  ASSERT_EQ(first.ParseOptions("-w 1 -zzz 3 -lsrc ON -Q"), 1);
  open(kManLevelOneProject);
  EXPECT_EQ(page.general.lists[man_asm_page_ids::kWarning].sel, 1);
  EXPECT_EQ(page.general.box(man_asm_page_ids::kDebugInfo), kAsmBoxOff);
  const std::string& rest = page.general.edits[man_asm_page_ids::kOther].text;
  EXPECT_NE(rest.find("-zzz 3"), std::string::npos) << rest;
  EXPECT_NE(rest.find("-Q"), std::string::npos) << rest;
  EXPECT_EQ(rest.find("-w"), std::string::npos) << rest;
  EXPECT_TRUE(shows("-lsrc ON"));
  EXPECT_EQ(option_lines().back(), rest);
}

}  // namespace
