#include "ide/manager/settings/sheet/prj_set.h"

#include <gtest/gtest.h>

#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"
#include "common/ui/model/dialog_registry.h"
#include "ide/manager/projectwindow/prj_page.h"

namespace {

// A tool page that refuses to be left while told so; it stands in the
// assembler's slot, whose real page comes from another library.
struct RefusingPage : CManGuiToolPage {
  // Static because the page is made by the registered maker, so a test holds no pointer to it.
  // SetUp() resets it for each test.
  static inline bool refuse = false;
  // Runs on across tests without a reset, so compare it with a value read earlier, not with a
  // fixed number.
  static inline int asked = 0;
  RefusingPage() : CManGuiToolPage(spec, kManPageAssembler) {}
  int CommitPendingEntries() override {
    ++asked;
    return refuse ? 0 : 1;
  }
  // The base class keeps only a pointer to the template, so it has to outlive every page made from
  // it.
  static inline const ui::DialogSpec spec{5219, 0, "Assembler", "MS Shell Dlg", 9, 210, 219, {}};
};

// The common workspace: alpha has a folder src with main.c and util.c, and start.asm beside it;
// beta has b.c; gamma has no members. Tests add further configurations themselves.
class PrjSetTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    // The maker has to be in place before a dialog builds its sheet, so it is registered ahead of
    // everything else.
    ManRegisterToolPage(kManPageAssembler, [] { return std::make_unique<RefusingPage>(); });
    RefusingPage::refuse = false;
    host.page = &page;
    w = open_workspace();
    page.Create(w);
    alpha = w->CreateProject(new_project("alpha.prj"));
    beta = w->CreateProject(new_project("beta.prj"));
    gamma = w->CreateProject(new_project("gamma.prj"));
    ASSERT_NE(gamma, nullptr);
    CManPrjMember* folder = ManAddMember(*alpha, "src", kManKindFolder, nullptr);
    ASSERT_NE(folder, nullptr);
    main_c = add(alpha, "main.c", folder->GetTreeItem());
    util_c = add(alpha, "util.c", folder->GetTreeItem());
    start_a = add(alpha, "start.asm");
    add(beta, "b.c");
  }
  void TearDown() override {
    ModelTest::TearDown();
    // The page is a member of the fixture and dies with it, so the host must not keep its address.
    host.page = nullptr;
  }
  CManPrjMember* add(CManProject* p, const std::string& name, ManTreeItem parent = nullptr) {
    return ManAddMember(*p, write(ManProjectBaseName(p->GetName()) + "/" + name, "int x;\n"), 0, parent);
  }
  static void add_config(CManProject* p, const char* name) { p->AddConfig(name, p->GetCurrentConfig()); }
  static std::vector<std::string> texts(const CManGuiPrjSet& d) {
    std::vector<std::string> out;
    for (const auto& e : d.combo()) out.push_back(e.text);
    return out;
  }
  static std::vector<std::string> top(CManGuiPrjSet& d) {
    std::vector<std::string> out;
    // Each project is a root of its own, so walking the siblings of the first root lists them all.
    for (MstItem t = d.tree().GetRootItem(); t != nullptr; t = d.tree().GetNextSiblingItem(t)) out.push_back(t->text);
    return out;
  }
  // Selects exactly these objects, as clicks with Ctrl would.
  static void select(CManGuiPrjSet& d, std::initializer_list<const CManItem*> objects) {
    bool first = true;
    for (const CManItem* o : objects) {
      MstItem item = d.ItemOf(o);
      // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
      ASSERT_NE(item, nullptr);
      d.OnTreeLButtonDown(item, first ? 0 : kMstCtrl);
      first = false;
    }
  }
  int index_of(const CManGuiPrjSet& d, const std::string& text) {
    for (size_t i = 0; i < d.combo().size(); ++i)
      if (d.combo()[i].text == text) return static_cast<int>(i);
    // An unknown text gives -1, which a caller would pass on to OnComboChanged() as it is.
    return -1;
  }
  CPrjPage page;
  CManWorkspace* w = nullptr;
  CManProject *alpha = nullptr, *beta = nullptr, *gamma = nullptr;
  CManPrjMember *main_c = nullptr, *util_c = nullptr, *start_a = nullptr;
};

// One name brings no extra entry, two bring the entry for all configurations, and three also bring
// the one for choosing several.
TEST_F(PrjSetTest, ComboOffersTheExtraEntriesByTheNumberOfNames) {
  struct Case {
    std::vector<std::pair<int, const char*>> configs;  // project index, new name
    std::vector<std::string> entries;
  };
  // The cases build on each other, since the projects keep what earlier ones added: the last adds
  // only Fast but still lists Release. Their order therefore matters.
  const std::vector<Case> cases = {
      {{}, {"Debug"}},
      {{{0, "Release"}, {1, "Release"}}, {"Debug", "Release", "All configurations"}},
      {{{2, "Fast"}},
       {"Debug", "Fast", "Release", "All configurations", "Multiple configurations..."}},
  };
  for (const Case& c : cases) {
    CManProject* projects[] = {alpha, beta, gamma};
    for (auto [p, name] : c.configs) add_config(projects[p], name);
    // A new dialog for each case, because the combo is filled when the dialog starts.
    CManGuiPrjSet d(w);
    ASSERT_TRUE(d.OnInitDialog());
    EXPECT_EQ(texts(d), c.entries);
  }
}

TEST_F(PrjSetTest, AConfigurationSomeProjectsLackHidesThemAndAllBringsThemBackInOrder) {
  add_config(beta, "Release");
  add_config(gamma, "Fast");
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  EXPECT_EQ(top(d), (std::vector<std::string>{"alpha.prj", "beta.prj", "gamma.prj"}));
  // Only beta has Release, so the other two projects leave the tree.
  d.OnComboChanged(index_of(d, "Release"));
  EXPECT_EQ(top(d), (std::vector<std::string>{"beta.prj"}));
  EXPECT_EQ(d.ItemOf(main_c), nullptr);  // alpha's members went with it
  EXPECT_EQ(d.chosen_configs(), (std::vector<std::string>{"Release"}));
  d.OnComboChanged(index_of(d, "All configurations"));
  EXPECT_EQ(top(d), (std::vector<std::string>{"alpha.prj", "beta.prj", "gamma.prj"}));
  // The names come sorted, not in project order: gamma's Fast stands before beta's Release.
  EXPECT_EQ(d.chosen_configs(), (std::vector<std::string>{"Debug", "Fast", "Release"}));
  EXPECT_NE(d.ItemOf(main_c), nullptr);
  // The selection the smaller set had survives the new layout.
  ASSERT_EQ(d.tree().GetSelectedCount(), 1);
  EXPECT_EQ(d.tree().GetFirstSelected()->text, "beta.prj");
}

TEST_F(PrjSetTest, MembersSitInTheirFoldersSortedFoldersFirst) {
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  MstItem a = d.ItemOf(alpha);
  std::vector<std::string> kids;
  // Only direct children are walked, so main.c and util.c, one level down in src, do not appear.
  for (MstItem c = d.tree().GetChildItem(a); c != nullptr; c = d.tree().GetNextSiblingItem(c)) kids.push_back(c->text);
  EXPECT_EQ(kids, (std::vector<std::string>{"src", "start.asm"}));
  EXPECT_EQ(d.tree().GetParentItem(d.ItemOf(util_c))->text, "src");
}

TEST_F(PrjSetTest, PagesFollowTheKindsSelected) {
  struct Case {
    const char* what;
    std::vector<CManItem*> objects;
    std::vector<int> pages;
  };
  // Each expected list is what the selected kinds have in common: a C source gives 0 and 2, an
  // assembler source 0 and 3, so both together leave only 0.
  const std::vector<Case> cases = {
      {"one project", {alpha}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"two projects", {alpha, beta}, {0, 1, 2, 3, 4, 5, 6, 7}},
      {"a C source", {main_c}, {0, 2}},
      {"a project and a C source", {beta, main_c}, {0, 2}},
      {"an assembler source", {start_a}, {0, 3}},
      {"C and assembler", {main_c, start_a}, {0}},
  };
  // One dialog serves all cases; the first click of each comes without Ctrl and so drops the
  // previous selection.
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  for (const Case& c : cases) {
    bool first = true;
    for (CManItem* o : c.objects) {
      d.OnTreeLButtonDown(d.ItemOf(o), first ? 0 : kMstCtrl);
      first = false;
    }
    EXPECT_EQ(d.PageCodes(), c.pages) << c.what;
  }
}

TEST_F(PrjSetTest, AFolderSelectsEachMemberOnce) {
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  MstItem src = d.tree().GetParentItem(d.ItemOf(main_c));
  select(d, {util_c});
  // util.c is already selected when its folder is added, so the folder may bring in only main.c.
  // The order checked next is that of selection; by name main.c would come first.
  d.OnTreeLButtonDown(src, kMstCtrl);
  EXPECT_EQ(d.SelectedObjects(), (std::vector<CManItem*>{util_c, main_c}));
  EXPECT_EQ(d.selection_mask(), kPrjSetClassC);
  EXPECT_EQ(d.level(), kManLevelMembers);
}

TEST_F(PrjSetTest, ARefusingPageKeepsTreeComboAndDialog) {
  add_config(alpha, "Release");
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  // A project shows all eight pages, the refusing one among them. With main.c selected only pages
  // 0 and 2 would be there and nothing would refuse.
  select(d, {alpha});
  const int shown = d.combo_sel();
  RefusingPage::refuse = true;
  d.OnTreeLButtonDown(d.ItemOf(beta), 0);
  ASSERT_EQ(d.tree().GetSelectedCount(), 1);
  EXPECT_EQ(d.tree().GetFirstSelected(), d.ItemOf(alpha));
  d.OnComboChanged(index_of(d, "Release"));
  EXPECT_EQ(d.combo_sel(), shown);
  // Only alpha has Release, so finding gamma still in the tree shows that it was not rebuilt.
  EXPECT_NE(d.ItemOf(gamma), nullptr);
  EXPECT_FALSE(d.OnOK());
  // An expand button is not a selection: no page is asked.
  const int asked = RefusingPage::asked;
  d.OnTreeLButtonDown(d.ItemOf(alpha), 0, true);
  EXPECT_EQ(RefusingPage::asked, asked);
  // The same click on beta now goes through, so a refusal leaves nothing behind that blocks later
  // changes.
  RefusingPage::refuse = false;
  d.OnTreeLButtonDown(d.ItemOf(beta), 0);
  EXPECT_EQ(d.tree().GetFirstSelected(), d.ItemOf(beta));
}

TEST_F(PrjSetTest, SeveralConfigurationsCancelledKeepsTheEntryShown) {
  // With Debug and Release this makes three names, which the entry for several configurations
  // needs in order to appear.
  add_config(alpha, "Release");
  add_config(gamma, "Fast");
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  const int shown = d.combo_sel();
  d.OnComboChanged(index_of(d, "Multiple configurations..."));  // the host answers Cancel
  EXPECT_EQ(d.combo_sel(), shown);
  EXPECT_EQ(top(d).size(), 3u);
}

TEST_F(PrjSetTest, SeveralConfigurationsChosenJoinTheirProjectLists) {
  add_config(alpha, "Release");
  add_config(gamma, "Fast");
  // Answers the item choice in place of a user: it fills in the result and returns OK.
  ui::register_dialog<CManGuiSelectItems, ManDialogRequest>("CManGuiSelectItems", [](CManGuiSelectItems* m,
                                                                                   ManDialogRequest&) {
    m->result = {"Release", "Fast"};
    return kManAnswerOk;
  });
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  d.OnComboChanged(index_of(d, "Multiple configurations..."));
  // The registration is not tied to this test; left in place, it would also answer the test that
  // expects Cancel.
  ui::unregister_dialog("CManGuiSelectItems");
  // The chosen names keep the order the choice gave them, unlike the sorted list for all
  // configurations.
  EXPECT_EQ(d.chosen_configs(), (std::vector<std::string>{"Release", "Fast"}));
  // beta has only Debug, so it drops out; alpha comes in through Release and gamma through Fast.
  EXPECT_EQ(top(d), (std::vector<std::string>{"alpha.prj", "gamma.prj"}));
}

TEST_F(PrjSetTest, ApplyWaitsForTheFocusAndClearsThePendingState) {
  CManGuiPrjSet d(w);
  ASSERT_TRUE(d.OnInitDialog());
  EXPECT_FALSE(d.apply_enabled());
  // Page codes run from 0 to 7, so 9 must change nothing.
  d.ApplyPageChanges(9);  // no such page
  EXPECT_FALSE(d.apply_enabled());
  d.ApplyPageChanges(kManPageMcu);
  EXPECT_TRUE(d.apply_enabled() && d.changes_pending());
  // Without the focus the call gives up before committing, so the change stays pending for the
  // next Apply.
  EXPECT_FALSE(d.OnApply(false));  // a page edit kept the focus
  EXPECT_TRUE(d.apply_enabled() && d.changes_pending());
  EXPECT_TRUE(d.OnApply());
  EXPECT_FALSE(d.apply_enabled() || d.changes_pending());
  d.OnDestroy();
  d.OnDestroy();  // once
}

}  // namespace
