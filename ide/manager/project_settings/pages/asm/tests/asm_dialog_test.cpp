// The assembler page inside the settings dialog on a scratch workspace:
// a member's edit gives it options of its own, Reset to common takes them
// away again, and the Options box shows the dialog's folders.
#include <gtest/gtest.h>

#include "ide/manager/model/project/project_ops.h"
#include "ide/manager/model/tests/model_fixture.h"
#include "ide/manager/projectwindow/prj_page.h"
#include "ide/manager/project_settings/pages/asm/asm_page.h"
#include "ide/manager/project_settings/pages/page_texts.h"
#include "ide/manager/project_settings/sheet/prj_set.h"

namespace {

namespace ids = man_asm_page_ids;

// Members are built before SetUp runs, but the tree is filled only there, once the workspace
// exists.
class AsmDialogTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    ManRegisterSettingsPages();
    host.page = &tree;
    w = open_workspace();
    tree.Create(w);
    project = w->CreateProject(new_project("p.prj"));
    ASSERT_NE(project, nullptr);
    w->SetActiveProject(project);
    member = ManAddMember(*project, write("p/a.asm", "        .END\n"), 0, nullptr);
    ASSERT_NE(member, nullptr);
  }
  void TearDown() override {
    // The host still points at the tree while the base class tears down; the pointer is cleared
    // before the tree itself is destroyed.
    ModelTest::TearDown();
    host.page = nullptr;
  }
  // The page of the dialog shown for the item.
  CManGuiTolOptAsmSeries* open_on(CManGuiPrjSet& d, const CManItem* item) {
    // The order matters: the dialog is initialized, the item is selected in its tree, and only
    // then is the page fetched and made active. A failure at any step gives null, so the tests
    // check the result before using it.
    if (!d.OnInitDialog()) return nullptr;
    d.OnTreeLButtonDown(d.ItemOf(item), 0);
    auto* page = dynamic_cast<CManGuiTolOptAsmSeries*>(d.sheet()->GetAssemblerPage());
    if (page != nullptr && !d.sheet()->SetActivePage(page)) return nullptr;
    return page;
  }
  int own_options(CManGuiPrjSet& d) {
    const ManPrjSetMemberCopy* mc = d.work().FindMember(member);
    // Reads the dialog's working copy, not the project. The result is 1 for options of the
    // member's own, 0 for the common ones and -1 when the member has no copy or entry.
    const ManPrjSetMemberEntry* me = mc != nullptr ? mc->Find(mc->order.front()) : nullptr;
    return me != nullptr ? me->own_options : -1;
  }

  CPrjPage tree;
  CManWorkspace* w = nullptr;
  CManProject* project = nullptr;
  CManPrjMember* member = nullptr;
};

TEST_F(AsmDialogTest, AMembersEditGivesItOwnOptionsThatResetToCommonTakesAway) {
  CManGuiPrjSet d(w);
  CManGuiTolOptAsmSeries* page = open_on(d, member);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->member_mode());
  EXPECT_FALSE(page->reset_enabled);
  page->general.OnListChosen(ids::kWarning, 3);
  EXPECT_EQ(own_options(d), 1);
  EXPECT_TRUE(page->reset_enabled);
  EXPECT_TRUE(d.changes_pending());
  host.answer(kManAnswerYes);
  page->OnReset();
  EXPECT_EQ(own_options(d), 0);
  EXPECT_FALSE(page->reset_enabled);
  // The reset leaves no trace in the record either, so a later apply does not reset again.
  EXPECT_EQ(d.work().Records().asm_own_options, 0);
  EXPECT_FALSE(d.work().Records().asm_reset_own);
  // The project's level again on the page.
  EXPECT_EQ(page->general.lists[ids::kWarning].sel, 2);
}

TEST_F(AsmDialogTest, TheOptionsBoxShowsTheFoldersOfTheDialogsCopies) {
  CManGuiPrjSet d(w);
  CManGuiTolOptAsmSeries* page = open_on(d, project);
  ASSERT_NE(page, nullptr);
  // The folder is changed in the record and applied to the dialog's copies only. OK is not
  // pressed, so the project itself cannot be where the box finds it.
  d.work().Records().gen.SetObjectFolder("objects");
  d.ApplyPageChanges(kManPageGeneral);
  page->general.OnEditChanged(ids::kOther, "-x %(OBJPATH)");
  const std::string& text = page->options_text;
  const std::string want = "-x " + dir + "p/objects\r\n";
  // Only the end is compared, as other switches come first. Without this check a shorter text
  // would make the subtraction below wrap.
  ASSERT_GE(text.size(), want.size());
  EXPECT_EQ(text.substr(text.size() - want.size()), want) << text;
}

}  // namespace
