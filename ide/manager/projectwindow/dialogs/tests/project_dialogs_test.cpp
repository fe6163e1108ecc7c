// The dependencies dialog over a workspace of three projects, the new
// folder's name rules, the item choice's OK state and link-order moves.
#include "ide/manager/projectwindow/dialogs/project_dialogs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "ide/manager/model/config/config.h"
#include "ide/manager/model/member/file_member.h"
#include "ide/manager/model/project/by_name.h"

#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/store/workspace_life.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/store/project_file.h"

namespace {

// Gives each test a workspace holding the projects p, q and r, none linked to another yet; the
// helpers let the tests speak of projects by base name although the dialog lists longer names.
class DependTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    ManInstallProjectFileReader();
    ASSERT_EQ(ManNewWorkspace(dir + "w", "w"), 1);
    for (const char* n : {"p", "q", "r"}) ASSERT_EQ(ManCreateNewProject(new_project(n), 1), 1);
  }
  // The names offered while project shown is chosen.
  std::vector<std::string> offered(CManGuiPrjDepend& d, const std::string& shown) {
    // A name that matches no row chooses nothing, and the entries returned are then those of the
    // project already shown.
    for (size_t i = 0; i < d.projects.items.size(); ++i)
      if (ManProjectBaseName(d.projects.items[i]) == shown) d.OnProjectChosen(static_cast<int>(i));
    std::vector<std::string> out;
    for (const auto& e : d.entries) out.push_back(ManProjectBaseName(e));
    return out;
  }
  static std::vector<std::string> subs(const std::string& p) {
    std::vector<std::string> out;
    std::string s;
    // The first call passes 0 to start the walk and later ones pass 1 to go on; the loop ends when
    // the call returns zero.
    for (int first = 0; ManGetNextSubProjectName(first, p, s); first = 1) out.push_back(ManProjectBaseName(s));
    return out;
  }
  // Gives the full listed name, which the linking calls take; empty when no row has that base
  // name.
  std::string name_of(CManGuiPrjDepend& d, const std::string& base) {
    for (const auto& n : d.projects.items)
      if (ManProjectBaseName(n) == base) return n;
    return {};
  }
};

TEST_F(DependTest, AProjectAboveTheShownOneIsNotOffered) {
  CManGuiPrjDepend d;
  d.OnInitDialog();
  // p uses q, q uses r: under r neither q nor p may come.
  ASSERT_EQ(ManLinkSubProjectByName(name_of(d, "p"), name_of(d, "q")), 1);
  // Both links are made after OnInitDialog, so the expectations below hold only if choosing a
  // project works out its offers afresh.
  ASSERT_EQ(ManLinkSubProjectByName(name_of(d, "q"), name_of(d, "r")), 1);
  EXPECT_EQ(offered(d, "r"), std::vector<std::string>{});
  EXPECT_EQ(offered(d, "q"), std::vector<std::string>{"r"});
  EXPECT_EQ(offered(d, "p"), (std::vector<std::string>{"q", "r"}));
  // checks runs parallel to entries: q is linked to p directly and is checked, while r is reached
  // only through q and stays unchecked.
  EXPECT_EQ(d.checks, (std::vector<bool>{true, false}));
}

TEST_F(DependTest, ChecksApplyOnOkOrOnAnAgreedSwitch) {
  CManGuiPrjDepend d;
  d.OnInitDialog();
  // Called only to bring p into view; the returned names are not needed. Row 0 is then q and row 1
  // is r.
  offered(d, "p");
  d.OnCheck(0, true);  // q under p
  // Switching asks; No keeps p shown with its unapplied check.
  host.answer(kManAnswerNo);
  const int before = d.projects.sel;
  for (size_t i = 0; i < d.projects.items.size(); ++i)
    if (ManProjectBaseName(d.projects.items[i]) == "r") d.OnProjectChosen(static_cast<int>(i));
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"I0213W"});
  EXPECT_EQ(d.projects.sel, before);
  EXPECT_TRUE(d.checks[0]);
  EXPECT_TRUE(subs(name_of(d, "p")).empty());
  // OK applies.
  d.OnOK();
  EXPECT_EQ(subs(name_of(d, "p")), std::vector<std::string>{"q"});
  // Unchecked again and switched with Yes: unlinked.
  d.OnCheck(0, false);
  // The answer has to be queued before the switch, because the question comes up inside
  // OnProjectChosen.
  host.answer(kManAnswerYes);
  // p can be offered here only if the unlinking took effect before the list for q was built; with
  // the link still there p would be above q.
  EXPECT_EQ(offered(d, "q"), (std::vector<std::string>{"p", "r"})) << "p no longer above q";
  EXPECT_TRUE(subs(name_of(d, "p")).empty());
}

TEST(NewFolder, BlanksKeepOkOffAndForbiddenCharactersAreRefused) {
  // A plain TEST has no fixture to supply a host, so this one makes its own and reads the shown
  // boxes back from it.
  RecordingHost host;
  std::vector<std::string> made;
  CManGuiNewFolder d([&](const std::string& n) {
    made.push_back(n);
    return true;
  });
  d.OnNameChanged("   ");
  EXPECT_FALSE(d.ok_enabled);
  d.OnNameChanged("a:b");
  // Typing is tested for blanks alone: a name with a colon still enables OK, and the refusal comes
  // from OnOK with a box. The made list at the end shows that the refused name never reached the
  // callback.
  EXPECT_TRUE(d.ok_enabled);
  EXPECT_FALSE(d.OnOK());
  EXPECT_EQ(host.box_codes(), std::vector<std::string>{"E4213W"});
  d.OnNameChanged("Src");
  EXPECT_TRUE(d.OnOK());
  EXPECT_EQ(made, std::vector<std::string>{"Src"});
}

TEST(SelectItems, OkNeedsACheckMarkNotASelection) {
  CManGuiSelectItems d({"Debug", "Release", "Test"});
  d.OnInitDialog();
  d.OnSelectAll();
  EXPECT_FALSE(d.ok_enabled);
  d.OnCheck(2, true);
  // Checked in the order 2, 0 on purpose: the result must follow the list's order, not that of the
  // clicks.
  d.OnCheck(0, true);
  EXPECT_TRUE(d.ok_enabled);
  d.OnOK();
  EXPECT_EQ(d.result, (std::vector<std::string>{"Debug", "Test"}));
}

TEST(LinkOrder, MovesOfSeveralRowsKeepTheirOrderAndStopAtTheEnds) {
  CManGuiLinkOrder d({{"Debug", {"a", "b", "c", "d", "e"}}, {"Release", {"a", "b"}}}, 0);
  EXPECT_TRUE(d.combo_enabled);
  // Given out of order on purpose. Rows 1 and 3 (b and d) each pass the row above, which turns a b
  // c d e into b a d c e, and the selection comes back sorted as 0, 2.
  d.OnSelection({3, 1});
  EXPECT_TRUE(d.up_enabled);
  EXPECT_TRUE(d.down_enabled);
  d.OnUp();
  EXPECT_EQ(d.rows(), (std::vector<std::string>{"b", "a", "d", "c", "e"}));
  EXPECT_EQ(d.selection, (std::vector<int>{0, 2}));
  EXPECT_FALSE(d.up_enabled);
  d.OnUp();  // the first row cannot go higher: nothing moves
  EXPECT_EQ(d.rows()[0], "b");
  d.OnSelection({2, 4});
  EXPECT_FALSE(d.down_enabled);
  // From b a d c e, row 0 (b) and row 3 (c) each go down by one, which gives a b d e c.
  d.OnSelection({0, 3});
  d.OnDown();
  EXPECT_EQ(d.rows(), (std::vector<std::string>{"a", "b", "d", "e", "c"}));
  EXPECT_TRUE(d.changed);
  EXPECT_TRUE(d.entries[0].changed);
  EXPECT_FALSE(d.entries[1].changed);
  // The order exported to the other entry.
  EXPECT_EQ(d.ExportTargets(), std::vector<std::string>{"Release"});
  // Release held two rows and takes over all five: an export replaces the whole order instead of
  // sorting the target's own rows.
  d.Export({"Release"});
  EXPECT_EQ(d.entries[1].order, d.rows());
  EXPECT_TRUE(d.entries[1].changed);
}

// A project of two configurations whose members the dialog reorders.
class LinkOrderModelTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManCreateSettings();
    ManInstallProjectFileReader();
    ASSERT_EQ(ManNewWorkspace(dir + "w", "w"), 1);
    ASSERT_EQ(ManCreateNewProject(new_project("p"), 1), 1);
    p = ManFindProjectByName("p");
    ASSERT_NE(p, nullptr);
    // The library is added second, between files the dialog lists, so that the tests can see where
    // an unlisted member ends up after a reorder.
    for (const char* f : {"a.c", "lib.lib", "b.asm", "c.obj"})
      ASSERT_NE(ManAddMember(*p, write(std::string("p/") + f), 0, nullptr), nullptr) << f;
    // Added after the members, so that Release starts with the same four in the same order.
    ASSERT_EQ(ManAddProjectConfig(p->GetName(), p->GetCurrentConfigName(), "Release"), 1);
  }
  // GetNextMember returns the member at pos and moves pos on; a null pos ends the list.
  static std::vector<std::string> members(CManConfig* c) {
    std::vector<std::string> out;
    for (ManPos pos = c->GetFirstMemberPos(); pos != nullptr;) out.push_back(c->GetNextMember(pos)->GetName());
    return out;
  }
  CManConfig* config(const std::string& name) { return p->FindConfig(name); }
  CManProject* p = nullptr;
};

TEST_F(LinkOrderModelTest, OkGivesTheMovedOrderToTheConfigurationAndItsProjectFile) {
  const std::string current = p->GetCurrentConfigName();
  CManGuiLinkOrder d(p);
  ASSERT_EQ(d.entries.size(), 2u);
  EXPECT_EQ(d.entries[static_cast<size_t>(d.shown)].text, current);
  // Only what the linker takes is listed, in the member list's order.
  EXPECT_EQ(d.rows(), (std::vector<std::string>{"a.c", "b.asm", "c.obj"}));
  // The selection follows the moved row, so the second OnUp moves the same file: c.obj goes from
  // row 2 to 1 and then to 0.
  d.OnSelection({2});
  d.OnUp();
  d.OnUp();
  // Cleared after the moves, so that the flag tested below can come only from OnOK.
  p->ClearModified();
  d.OnOK();
  // The library stays behind the linked files.
  EXPECT_EQ(members(config(current)), (std::vector<std::string>{"c.obj", "a.c", "b.asm", "lib.lib"}));
  EXPECT_EQ(members(config("Release")), (std::vector<std::string>{"a.c", "lib.lib", "b.asm", "c.obj"}));
  EXPECT_TRUE(p->IsModified());
  ASSERT_EQ(ManSaveProjectFile(*p, 0), 1);
  std::ifstream in(p->GetFullPath());
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Searching from the member section on keeps an earlier mention of a file name from deciding the
  // comparison.
  const size_t section = text.find("[MEMBER");
  ASSERT_NE(section, std::string::npos);
  EXPECT_LT(text.find("c.obj", section), text.find("a.c", section));
  // A dialog closed without a move changes nothing.
  CManGuiLinkOrder untouched(p);
  p->ClearModified();
  untouched.OnOK();
  EXPECT_FALSE(p->IsModified());
}

TEST_F(LinkOrderModelTest, ExportThroughTheItemChoiceGivesTheOrderToTheCheckedEntry) {
  CManGuiLinkOrder d(p);
  d.OnSelection({1});
  d.OnDown();
  std::vector<std::string> offered;
  // The handler plays the user while OnExport runs the modal choice, so it must be set beforehand.
  // The cast of r.data holds only for the item choice, hence the check of the template id.
  host.answer_modal([&](const ManModalRequest& r) {
    auto* choice = static_cast<CManGuiSelectItems*>(r.data);
    EXPECT_EQ(r.template_id, man_select_ids::kDialog);
    offered = choice->names;
    choice->OnCheck(0, true);
    choice->OnOK();
    return kManAnswerOk;
  });
  d.OnExport();
  EXPECT_EQ(offered, std::vector<std::string>{"Release"});
  d.OnOK();
  EXPECT_EQ(members(config("Release")), (std::vector<std::string>{"a.c", "c.obj", "b.asm", "lib.lib"}));
  // Cancelled, the choice gives nothing.
  CManGuiLinkOrder again(p);
  again.OnSelection({0});
  again.OnDown();
  host.answer_modal([](const ManModalRequest&) { return kManAnswerCancel; });
  again.OnExport();
  // With two entries, 1 minus the shown index is the other one.
  EXPECT_FALSE(again.entries[1 - static_cast<size_t>(again.shown)].changed);
}

TEST(LinkOrder, OneEntryDisablesTheComboAndExport) {
  CManGuiLinkOrder d({{"Debug", {"a"}}}, 0);
  EXPECT_FALSE(d.combo_enabled);
  EXPECT_FALSE(d.export_enabled);
  // A single row is both first and last, so neither move is possible.
  d.OnSelection({0});
  EXPECT_FALSE(d.up_enabled);
  EXPECT_FALSE(d.down_enabled);
}

}  // namespace
