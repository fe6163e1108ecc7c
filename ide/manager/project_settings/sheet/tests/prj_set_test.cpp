/*
 * Drives the settings dialog through the handlers that clicks, keys and combo choices reach, and
 * reads the outcome back from its combo, tree, page row and working copies. Most tests follow one
 * path: configurations are added to the fixture's projects, a CManGuiPrjSet is built over the
 * workspace, OnInitDialog lays it out, and a selection or combo change follows. Edits travel from
 * a page record through ApplyPageChanges into the working copies, and OnOK carries them to the
 * projects. The last two tests enter from outside, by the exported function and by the CPU series,
 * and set hooks that outlive a single dialog, so the order of setting and restoring them matters.
 */
#include "ide/manager/project_settings/sheet/tests/prj_set_fixture.h"
#include "ide/manager/project_settings/working_copies/prjset_internal.h"

namespace {

TEST_F(PrjSetDialogTest, ComboOffersTheExtraEntriesByTheNumberOfNames) {
  struct Case {
    std::vector<std::pair<int, const char*>> configs;  // project index, new name
    std::vector<std::string> entries;
  };
  // The cases build on one another, because nothing removes the configurations an earlier case
  // added. The third adds only Fast but sees three names, since Release is left from the second.
  // One name gets no extra entry, two names add the entry for all, three add the one for several
  // as well, so the cases can't be reordered.
  const std::vector<Case> cases = {
      {{}, {"Debug"}},
      {{{0, "Release"}, {1, "Release"}}, {"Debug", "Release", ManPrjSetAllConfigsText()}},
      {{{2, "Fast"}},
       {"Debug", "Fast", "Release", ManPrjSetAllConfigsText(), ManPrjSetSeveralConfigsText()}},
  };
  for (const Case& c : cases) {
    CManProject* projects[] = {alpha, beta, gamma};
    for (auto [p, name] : c.configs) add_config(projects[p], name);
    CManGuiPrjSet d(w);
    ASSERT_TRUE(d.OnInitDialog());
    EXPECT_EQ(texts(d), c.entries);
  }
}

TEST_F(PrjSetDialogTest, AConfigurationSomeProjectsLackHidesThemAndAllBringsThemBackInOrder) {
  add_config(beta, "Release");
  add_config(gamma, "Fast");
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  EXPECT_EQ(top(d), (std::vector<std::string>{"alpha.prj", "beta.prj", "gamma.prj"}));
  // Only beta has Release, so the other two projects leave the tree. The entry is looked up by
  // text because its position depends on the names present: here Debug, Fast, Release.
  d.OnComboChanged(index_of(d, "Release"));
  EXPECT_EQ(top(d), (std::vector<std::string>{"beta.prj"}));
  EXPECT_EQ(d.ItemOf(main_c), nullptr);  // alpha's members went with it
  EXPECT_EQ(d.chosen_configs(), (std::vector<std::string>{"Release"}));
  d.OnComboChanged(index_of(d, ManPrjSetAllConfigsText()));
  EXPECT_EQ(top(d), (std::vector<std::string>{"alpha.prj", "beta.prj", "gamma.prj"}));
  // All stands for the union of the names, not for those the projects share: Fast is gamma's alone
  // and Release beta's alone, yet both are chosen.
  EXPECT_EQ(d.chosen_configs(), (std::vector<std::string>{"Debug", "Fast", "Release"}));
  EXPECT_NE(d.ItemOf(main_c), nullptr);
  // The selection the smaller set had survives the new layout.
  ASSERT_EQ(d.tree().GetSelectedCount(), 1);
  EXPECT_EQ(d.tree().GetFirstSelected()->text, "beta.prj");
}

TEST_F(PrjSetDialogTest, MembersSitInTheirFoldersSortedFoldersFirst) {
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  MstItem a = d.ItemOf(alpha);
  std::vector<std::string> kids;
  // Walks the direct children only, so main.c and util.c must not turn up here; they sit one level
  // down, under src.
  for (MstItem c = d.tree().GetChildItem(a); c != nullptr; c = d.tree().GetNextSiblingItem(c)) kids.push_back(c->text);
  EXPECT_EQ(kids, (std::vector<std::string>{"src", "start.asm"}));
  EXPECT_EQ(d.tree().GetParentItem(d.ItemOf(util_c))->text, "src");
}

TEST_F(PrjSetDialogTest, PagesFollowTheKindsSelected) {
  struct Case {
    const char* what;
    std::vector<CManItem*> objects;
    std::vector<int> pages;
  };
  // The row holds the pages that every selected kind has. A project has all eight and a C source
  // {0, 2}, which leaves {0, 2} for both together; {0, 2} with an assembler source's {0, 3} leaves
  // only the general page, 0.
  const std::vector<Case> cases = {
      {"one project", {alpha}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"two projects", {alpha, beta}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"a C source", {main_c}, {0, 2}},
      {"a project and a C source", {beta, main_c}, {0, 2}},
      {"an assembler source", {start_a}, {0, 3}},
      {"C and assembler", {main_c, start_a}, {0}},
  };
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  for (const Case& c : cases) {
    bool first = true;
    for (CManItem* o : c.objects) {
      // The first click has no modifier and so replaces the previous case's selection; this lets
      // one dialog serve all the cases. The clicks after it add with Ctrl.
      d.OnTreeLButtonDown(d.ItemOf(o), first ? 0 : kMstCtrl);
      first = false;
    }
    EXPECT_EQ(d.PageCodes(), c.pages) << c.what;
  }
}

TEST_F(PrjSetDialogTest, AFolderSelectsEachMemberOnce) {
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  MstItem src = d.tree().GetParentItem(d.ItemOf(main_c));
  select(d, {util_c});
  d.OnTreeLButtonDown(src, kMstCtrl);
  // util_c was chosen by itself before its folder, so the folder adds only main_c behind it.
  // Listing util_c twice would make an edit visit it twice.
  EXPECT_EQ(d.SelectedObjects(), (std::vector<CManItem*>{util_c, main_c}));
  EXPECT_EQ(d.selection_mask(), kPrjSetClassC);
  EXPECT_EQ(d.level(), kManLevelMembers);
}

TEST_F(PrjSetDialogTest, ItOpensOnTheProjectWindowsSelectionElseOnTheActiveProject) {
  add_config(alpha, "Release");
  {
    CManGuiPrjSet d(w);
    ASSERT_TRUE(d.OnInitDialog());
    // Nothing is selected in the project window yet, so the dialog falls back to beta, which the
    // fixture made the active project.
    EXPECT_EQ(d.SelectedObjects(), (std::vector<CManItem*>{beta}));
    EXPECT_EQ(d.combo()[static_cast<size_t>(d.combo_sel())].text, "Debug");
  }
  // Only alpha gets Release as its current configuration, while the active project beta has no
  // such configuration. The combo opening on Release below therefore shows that it follows the
  // project of the selected members, not the active one.
  ManSetProjectConfigByName("alpha", "Release");
  CPrjPageTreeCtrl& t = page.Tree();
  t.SetFocus(true);
  // GetTreeItem hands out an untyped const pointer, so the const has to be cast away before it can
  // become the item type the tree takes.
  t.AddToSelection(static_cast<MstItem>(const_cast<void*>(main_c->GetTreeItem())));
  t.AddToSelection(static_cast<MstItem>(const_cast<void*>(util_c->GetTreeItem())));
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  EXPECT_EQ(d.combo()[static_cast<size_t>(d.combo_sel())].text, "Release");
  EXPECT_EQ(d.SelectedObjects(), (std::vector<CManItem*>{main_c, util_c}));
  EXPECT_EQ(d.PageCodes(), (std::vector<int>{kManPageGeneral, kManPageCompiler}));
  // Two projects chosen in the window: their items carry the projects'
  // name entries. Both have Debug.
  ManSetProjectConfigByName("alpha", "Debug");
  // AddToSelection keeps what is already selected; without this the two C sources would still be
  // part of the selection.
  t.DeselectAll();
  t.AddToSelection(static_cast<MstItem>(const_cast<void*>(alpha->GetTreeItem())));
  t.AddToSelection(static_cast<MstItem>(const_cast<void*>(gamma->GetTreeItem())));
  CManGuiPrjSet two(w);
  ASSERT_TRUE(two.OnInitDialog());
  EXPECT_EQ(two.SelectedObjects(), (std::vector<CManItem*>{alpha, gamma}));
  EXPECT_EQ(two.level(), kManLevelProjects);
  // A folder chosen there is found by its path and stands for its members.
  t.DeselectAll();
  t.AddToSelection(t.GetParentItem(static_cast<MstItem>(const_cast<void*>(main_c->GetTreeItem()))));
  CManGuiPrjSet folder(w);
  ASSERT_TRUE(folder.OnInitDialog());
  ASSERT_EQ(folder.tree().GetSelectedCount(), 1);
  EXPECT_EQ(folder.tree().GetFirstSelected()->text, "src");
  // The tree counts one selected item, the folder, while the selected objects are the two sources
  // in it.
  EXPECT_EQ(folder.SelectedObjects().size(), 2u);
}

TEST_F(PrjSetDialogTest, ARefusingPageKeepsTreeComboAndDialog) {
  add_config(alpha, "Release");
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  select(d, {alpha});
  const int shown = d.combo_sel();
  // Set only after alpha is selected, since select() works by clicks in the tree and would be
  // refused too. A project has the assembler page in its row, which is the slot the refusing page
  // fills.
  RefusingPage::refuse = true;
  d.OnTreeLButtonDown(d.ItemOf(beta), 0);
  ASSERT_EQ(d.tree().GetSelectedCount(), 1);
  EXPECT_EQ(d.tree().GetFirstSelected(), d.ItemOf(alpha));
  d.OnComboChanged(index_of(d, "Release"));
  EXPECT_EQ(d.combo_sel(), shown);
  // Release exists in alpha alone, so a combo change that went through would have dropped gamma
  // from the tree.
  EXPECT_NE(d.ItemOf(gamma), nullptr);
  EXPECT_FALSE(d.OnOK());
  d.OnTreeArrowKey(true, 0);
  EXPECT_EQ(d.tree().GetFirstSelected(), d.ItemOf(alpha));
  // An expand button is not a selection: no page is asked.
  const int asked = RefusingPage::asked;
  // The third argument marks a click on the expand button. The count is compared with one taken
  // just before because it is static and SetUp doesn't reset it, so it runs on from test to test.
  d.OnTreeLButtonDown(d.ItemOf(alpha), 0, true);
  EXPECT_EQ(RefusingPage::asked, asked);
  RefusingPage::refuse = false;
  d.OnTreeLButtonDown(d.ItemOf(beta), 0);
  EXPECT_EQ(d.tree().GetFirstSelected(), d.ItemOf(beta));
}

TEST_F(PrjSetDialogTest, OnlyTheThreeModifiersTogetherMakeAChordOnTheTree) {
  constexpr int kChord = kMstCtrl | kMstShift | kPrjSetAlt;
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  select(d, {alpha});
  // Each pair of the three modifiers, then none at all. The copy source has to stay null as well,
  // so that a key reported as not handled has not copied anything on the way.
  for (int mods : {kMstCtrl | kMstShift, kMstCtrl | kPrjSetAlt, kPrjSetAlt | kMstShift, 0}) {
    EXPECT_FALSE(d.OnTreeKeyDown('C', mods)) << mods;
    EXPECT_EQ(d.work().CopySource(), nullptr);
  }
  EXPECT_TRUE(d.OnTreeKeyDown('C', kChord));
  EXPECT_NE(d.work().CopySource(), nullptr);
  EXPECT_FALSE(d.ChordKeysHeld());  // held only while the key is handled
  select(d, {alpha, beta});
  // A copy source is present by now, so it is the selection of two projects that turns the paste
  // down, not the lack of something to paste.
  EXPECT_FALSE(d.OnTreeKeyDown('V', kChord));  // two projects: nothing
}

TEST_F(PrjSetDialogTest, SeveralConfigurationsCancelledKeepsTheEntryShown) {
  add_config(alpha, "Release");
  add_config(gamma, "Fast");
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  const int shown = d.combo_sel();
  d.OnComboChanged(index_of(d, ManPrjSetSeveralConfigsText()));  // the host answers Cancel
  // The combo goes back to the entry shown before and does not stay on the one for several, which
  // was only a way into the cancelled dialog.
  EXPECT_EQ(d.combo_sel(), shown);
  EXPECT_EQ(top(d).size(), 3u);
}

TEST_F(PrjSetDialogTest, SeveralConfigurationsChosenJoinTheirProjectLists) {
  add_config(alpha, "Release");
  add_config(gamma, "Fast");
  // Stands in for the user's choice in the selection dialog: fills in the result and answers OK.
  // The registration would outlast this test, so it is taken back as soon as the combo change is
  // done.
  ui::register_dialog<CManGuiSelectItems, ManDialogRequest>("CManGuiSelectItems", [](CManGuiSelectItems* m,
                                                                                   ManDialogRequest&) {
    m->result = {"Release", "Fast"};
    return kManAnswerOk;
  });
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  d.OnComboChanged(index_of(d, ManPrjSetSeveralConfigsText()));
  ui::unregister_dialog("CManGuiSelectItems");
  // The names keep the order the dialog gave them, unlike the entry for all, which lists them
  // sorted. A project needs just one of them to be shown: alpha has Release, gamma has Fast, and
  // beta with only Debug drops out.
  EXPECT_EQ(d.chosen_configs(), (std::vector<std::string>{"Release", "Fast"}));
  EXPECT_EQ(top(d), (std::vector<std::string>{"alpha.prj", "gamma.prj"}));
}

TEST_F(PrjSetDialogTest, RecordsFollowTheSelectionAndApplyReachesEverySelectedProject) {
  {
    CManGuiPrjSet d(w);
    ASSERT_TRUE(d.OnInitDialog());
    // The address is taken once and stays good through the selection changes, because each one
    // reloads the same record in place.
    auto* gen = &d.work().Records().gen;
    ASSERT_NE(gen, nullptr);
    select(d, {alpha});
    EXPECT_EQ(gen->target_name, "alpha.abs");
    select(d, {alpha, beta});
    EXPECT_EQ(gen->target_name, "");  // two names: mixed
    gen->SetTargetName("both.abs");
    // Setting the record changes nothing else by itself; this call carries it into the working
    // copies of both selected projects.
    d.ApplyPageChanges(kManPageGeneral);
    ASSERT_TRUE(d.OnOK());
  }
  // A second dialog over the same workspace makes its own working copies, so the names it shows
  // must have come from the projects that OnOK wrote. gamma was not selected and keeps its own
  // name.
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  auto* gen = &d.work().Records().gen;
  for (auto [project, name] : {std::pair{alpha, "both.abs"}, {beta, "both.abs"}, {gamma, "gamma.abs"}}) {
    select(d, {project});
    EXPECT_EQ(gen->target_name, name) << project->GetName();
  }
}

TEST_F(PrjSetDialogTest, ACommitStoppedAtAFieldShowsItsPageWithTheFocusThere) {
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  select(d, {alpha});
  d.ShowPageControl(kManPageMcu, 6104);
  CManGuiToolPage* mcu = d.sheet()->GetMcuPage();
  EXPECT_EQ(d.sheet()->GetActivePage(), mcu);
  EXPECT_EQ(mcu->TakeFocus(), 6104);
  EXPECT_EQ(d.focus_page, kManPageMcu);
  // Not in the row (a C source chosen): shown all the same.
  select(d, {main_c});
  d.ShowPageControl(kManPageMcu, 6104);
  EXPECT_EQ(d.sheet()->GetActivePage(), mcu);
  // The page is put in at its place in the page order, between general (0) and compiler (2), not
  // appended at the end.
  EXPECT_EQ(d.PageCodes(), (std::vector<int>{kManPageGeneral, kManPageMcu, kManPageCompiler}));
}

TEST_F(PrjSetDialogTest, ApplyWaitsForTheFocusAndClearsThePendingState) {
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  EXPECT_FALSE(d.apply_enabled());
  d.ApplyPageChanges(9);  // no such page
  EXPECT_FALSE(d.apply_enabled());
  d.ApplyPageChanges(kManPageMcu);
  EXPECT_TRUE(d.apply_enabled() && d.changes_pending());
  // A refused apply must leave both the button and the pending state as they were, or the edit
  // still held in the page could no longer be applied.
  EXPECT_FALSE(d.OnApply(false));  // a page edit kept the focus
  EXPECT_TRUE(d.apply_enabled() && d.changes_pending());
  EXPECT_TRUE(d.OnApply());
  EXPECT_FALSE(d.apply_enabled() || d.changes_pending());
  d.OnDestroy();
  d.OnDestroy();  // once
}

}  // namespace

// Declared outside the unnamed namespace, where the name would get internal linkage and not refer
// to the exported function.
extern "C" void UviManSetToolOption();

namespace {

TEST_F(PrjSetDialogTest, TheExportOpensTheDialogOnlyWithAnActiveProject) {
  int asked = 0;
  host.answer_modal([&](const ManModalRequest& r) {
    EXPECT_EQ(r.template_id, man_prj_set_ids::kDialog);
    return ++asked, kManAnswerCancel;
  });
  UviManSetToolOption();  // without a window layer the host answers it
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(host.boxes.empty());
  // Without a workspace there is no active project: the export shows a message box and the count
  // of dialogs stays at 1.
  ManAdoptWorkspace(nullptr);
  UviManSetToolOption();
  EXPECT_EQ(host.box_codes(), (std::vector<std::string>{"I0002W"}));
  EXPECT_EQ(asked, 1);
}

}  // namespace

#include "ide/manager/project_settings/pages/page_texts.h"
#include "ide/manager/series/cpu_series_info.h"
#include "ide/manager/util/message_table.h"

namespace {

// The CPU series' tool-option sheet: the settings dialog takes the sheet
// the series makes, and the series' slot that shows the sheet shows one
// alone, under its own caption, not the settings dialog.
TEST_F(PrjSetDialogTest, TheSeriesMakesTheSheetAndShowsOneAloneUnderItsCaption) {
  std::unique_ptr<ManWindowObject> made = ManGetCpuSeries().CreateToolOptionSheet();
  auto* sheet = dynamic_cast<CManGuiTolOpt*>(made.get());
  ASSERT_NE(sheet, nullptr);
  for (int code = 0; code < kManPageCount; ++code) EXPECT_NE(sheet->GetPageOfCode(code), nullptr) << code;
  EXPECT_EQ(sheet->caption(), "") << "the embedded sheet has none";

  ManSeriesWindows& slots = ManSeriesWindowSlots();
  // A copy of the slot's function, which the counting replacement calls and which is put back
  // afterwards. The replacement refers to locals of this test, so it must not stay in the slot
  // once they are gone.
  const auto lent = slots.new_tool_option_sheet;
  int asked = 0;
  slots.new_tool_option_sheet = [&]() -> std::unique_ptr<ManWindowObject> { return ++asked, lent(); };
  {
    CManGuiPrjSet d(w);
    ASSERT_TRUE(d.OnInitDialog());
    EXPECT_EQ(asked, 1);
    EXPECT_NE(d.sheet(), nullptr);
  }
  slots.new_tool_option_sheet = lent;

  // The real pages, each opened without a settings dialog to edit for.
  ManRegisterSettingsPages();
  struct Shown {
    std::string caption;
    int id = 0, pages = 0;
    bool series = false;
  };
  std::vector<Shown> sheets;
  // Plays the window layer's view: notes what the sheet looks like, opens it, visits each page and
  // presses OK. The values are copied into Shown, so the checks further down need no live sheet.
  ManSetToolSheetShow([&](CManGuiTolOpt& s) {
    sheets.push_back({s.caption(), s.id(), s.GetPageCount(), dynamic_cast<CManGuiTolOptSeries*>(&s) != nullptr});
    if (!s.Open()) return ui::kSheetCancelId;
    // Every page opens without a settings dialog to edit for.
    for (int i = 0; i < s.GetPageCount(); ++i) EXPECT_TRUE(s.SetActivePage(i)) << i;
    return s.PressOk() == ui::PropertySheet::Result::kOk ? ui::kSheetOkId : ui::kSheetCancelId;
  });
  std::vector<int> requests;
  for (int language : {kManLanguageEnglish, kManLanguageJapanese}) {
    host.language = language;
    host.answer_modal([&](const ManModalRequest& r) {
      requests.push_back(r.template_id);
      // The request carries the function that shows the sheet; calling it is what leads to the
      // view set above. A request without one counts as cancelled.
      return r.show ? r.show() : kManAnswerCancel;
    });
    EXPECT_EQ(ManGetCpuSeries().RunToolOptionSheet(), kManAnswerOk);
  }
  host.language = kManLanguageEnglish;
  // Takes the view away, which refers to the local list of sheets, and sets up the last check,
  // where a run without a view must end as cancelled.
  ManSetToolSheetShow(nullptr);
  EXPECT_EQ(requests, (std::vector<int>{static_cast<int>(kManStrToolOptionCaption),
                                        static_cast<int>(kManStrToolOptionCaption)}))
      << "no settings dialog";
  ASSERT_EQ(sheets.size(), 2u);
  EXPECT_EQ(sheets[0].caption, "Tool option settings");
  EXPECT_EQ(sheets[1].caption, "ﾂｰﾙｵﾌﾟｼｮﾝの設定");
  for (const Shown& s : sheets) {
    EXPECT_TRUE(s.series);
    EXPECT_EQ(s.pages, kManPageCount);
    EXPECT_EQ(s.id, static_cast<int>(kManStrToolOptionCaption));
  }
  // Without the window layer's view nothing shows: cancelled.
  host.answer_modal([](const ManModalRequest& r) { return r.show ? r.show() : kManAnswerCancel; });
  EXPECT_EQ(ManGetCpuSeries().RunToolOptionSheet(), kManAnswerCancel);
}

}  // namespace
